// A full database for the benchmarks: 6100 TV channels on 4000 transponders of 100
// satellites, named after a real channel list; and prompts that answer Yes to everything.
#pragma once

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "database/default_database.h"
#include "database/records.h"

namespace benchdb {

// The yes covers askYesNo alone: both path questions return nullopt, so code that needs a file
// name gets none, and messages are dropped.
class YesPrompts : public Prompts {
 public:
  void message(const std::string&, const std::string&, PromptIcon) override {}
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return true; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

// Takes the text before the first ";", ":" or "," of each line, cut to 20 bytes; a line starting
// with one of these gives nothing and is skipped. A file that is missing or yields no names leaves
// the built-in list, so the result is never empty and FillFullDatabase can take a remainder by its
// size.
inline std::vector<std::string> ServiceNames() {
  std::vector<std::string> names;
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/services/vdr-channels.conf");
  for (std::string line; std::getline(in, line);) {
    std::string name = line.substr(0, line.find_first_of(";:,"));
    if (!name.empty()) names.push_back(name.substr(0, 20));
  }
  if (names.empty()) names = {"Das Erste", "ZDF", "arte", "3sat", "BBC One", "rtl", "sat.1"};
  return names;
}

inline void FillFullDatabase(chdb::ChannelDatabase& db) {
  chdb::ResetToNewDatabase(db);
  db.databaseOpen = true;
  // The fixed seed repeats the same draws on every run, so timings stay comparable; adding or
  // moving a draw changes all the records after it.
  std::mt19937 random(42);
  db.satelliteCount = chdb::kMaxSatellites;
  for (int s = 0; s < chdb::kMaxSatellites; ++s) chdb::SetFieldText(db.satellites[s].name, 16, "Sat " + std::to_string(s));
  db.transponderCount = chdb::kMaxTransponders;
  for (int t = 0; t < chdb::kMaxTransponders; ++t) {
    chdb::TransponderRecord& tp = db.transponders[t];
    std::memset(&tp, 0, sizeof tp);
    // Runs from 10700 to 12699 and then repeats: transponder 2000 has 10700 again.
    tp.frequency = static_cast<uint16_t>(10700 + t % 2000);
    tp.SetSatellite(random() % chdb::kMaxSatellites);
    // Ids run against the table order, the first record getting the highest and the last 0.
    tp.SetTpId(static_cast<uint32_t>(chdb::kMaxTransponders - 1 - t));
  }
  std::vector<std::string> names = ServiceNames();
  db.tvCount = chdb::kMaxChannels;
  for (int i = 0; i < chdb::kMaxChannels; ++i) {
    chdb::ChannelRecord& ch = db.tvChannels[i];
    std::memset(&ch, 0, sizeof ch);
    std::string name = names[random() % names.size()];
    chdb::SetFieldText(ch.name, sizeof ch.name, name);
    ch.nameLength = static_cast<uint8_t>(name.size());
    // Drawn from the same range as the ids given above, so each value matches a transponder.
    ch.tpId = static_cast<uint16_t>(random() % chdb::kMaxTransponders);
    // Counts from 1, which keeps channels distinct where the random names repeat.
    ch.serviceNumber = static_cast<uint16_t>(i + 1);
    ch.videoPid = 100;
    ch.audioCount = 2;
  }
}

}  // namespace benchdb
