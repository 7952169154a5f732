// A small database with known duplicate groups, for the model, CLI and window tests of Find
// Duplicates. Built after Open's rules: the favourite groups are filled from the channels' bits,
// one entry per channel (FAV1 holds 1/10 twice, for TV channels 0 and 3).
//
// TV table (position: name, tpId/serviceNumber, favBits):
//   0 "Das Erste"    1/10 FAV1      service group A, name group X
//   1 "ZDF"          1/11           service group B
//   2 "das erste  "  2/20           name group X (case and trailing blanks ignored)
//   3 "Das Erste"    1/10 FAV1+FAV2 service group A, name group X
//   4 "arte"         2/21           name group Y
//   5 "ZDF"          1/11 FAV2      service group B (same name, same key: no name group)
//   6 "3sat"         3/30
//   7 "Das Erste HD" 3/31           a different name
//   8 "ZDF"          1/11           service group B
//   9 "Arte"         3/32           name group Y
//  10 ""             3/40           empty names share nothing
//  11 ""             3/41
// Radio table:
//   0 "Radio A" 1/50 FAV1, 1 "Radio B" 1/51, 2 "Radio A" 1/50 FAV1: one service group, no name group.
#pragma once

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "database/fav_groups.h"
#include "tests/editor_channels/db_builder.h"

namespace testdb {

inline const std::vector<std::vector<int>> kTvServiceGroups = {{0, 3}, {1, 5, 8}};
inline const std::vector<std::vector<int>> kTvNameGroups = {{0, 2, 3}, {4, 9}};
inline const std::vector<std::vector<int>> kRadioServiceGroups = {{0, 2}};

inline std::unique_ptr<chdb::ChannelDatabase> DuplicatesDatabase() {
  auto db = OpenDatabase();
  db->satelliteCount = 0;
  db->transponderCount = 0;
  int astra = AddSatellite(*db, "ASTRA 19.2E");
  int hotbird = AddSatellite(*db, "HOTBIRD 13E");
  AddTransponder(*db, astra, 1, 11494, 0, 22000);
  AddTransponder(*db, astra, 2, 11836, 0, 27500);
  AddTransponder(*db, hotbird, 3, 12000, 1, 27500);
  db->tvCount = 0;
  db->radioCount = 0;
  const chdb::ServiceKind tv = chdb::ServiceKind::Tv;
  Append(*db, tv, Channel("Das Erste", 1, 10, 0x01));
  Append(*db, tv, Channel("ZDF", 1, 11));
  Append(*db, tv, Channel("das erste  ", 2, 20));
  Append(*db, tv, Channel("Das Erste", 1, 10, 0x03));
  Append(*db, tv, Channel("arte", 2, 21));
  Append(*db, tv, Channel("ZDF", 1, 11, 0x02));
  Append(*db, tv, Channel("3sat", 3, 30));
  Append(*db, tv, Channel("Das Erste HD", 3, 31));
  Append(*db, tv, Channel("ZDF", 1, 11));
  Append(*db, tv, Channel("Arte", 3, 32));
  Append(*db, tv, Channel("", 3, 40));
  Append(*db, tv, Channel("", 3, 41));
  const chdb::ServiceKind radio = chdb::ServiceKind::Radio;
  for (auto [name, service, fav] : {std::tuple{"Radio A", 50, 0x01}, {"Radio B", 51, 0}, {"Radio A", 50, 0x01}}) {
    chdb::ChannelRecord ch = Channel(name, 1, static_cast<uint16_t>(service), static_cast<uint8_t>(fav));
    ch.videoPid = chdb::kNoVideoPid;
    Append(*db, radio, ch);
  }
  std::memset(db->favGroups.data(), 0, sizeof db->favGroups);
  chdb::RebuildFavGroups(*db);
  return db;
}

}  // namespace testdb
