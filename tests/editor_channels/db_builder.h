// Small databases for the channel and document tests.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/default_database.h"
#include "database/records.h"

namespace testdb {

// The reset comes first and the open flag after it, so the result counts as open although no file
// was read and no path set here.
inline std::unique_ptr<chdb::ChannelDatabase> OpenDatabase() {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  db->databaseOpen = true;
  return db;
}

// Returns the new satellite's index, the value AddTransponder takes as its satellite; the caller
// must leave room in the table.
inline int AddSatellite(chdb::ChannelDatabase& db, const std::string& name) {
  chdb::SatelliteRecord& s = db.satellites[db.satelliteCount];
  // Clears every byte, padding included, because SameDatabase compares whole tables as raw memory.
  std::memset(&s, 0, sizeof s);
  chdb::SetFieldText(s.name, sizeof s.name, name);
  return db.satelliteCount++;
}

// The satellite index is not checked against satelliteCount, so a test can store one that names no
// satellite. The result is the table position, not the tpId.
inline int AddTransponder(chdb::ChannelDatabase& db, int satellite, uint32_t tpId, uint16_t frequency = 11000,
                          uint32_t polarisation = 0, uint16_t symbolRate = 27500, uint32_t fec = 3) {
  chdb::TransponderRecord& t = db.transponders[db.transponderCount];
  std::memset(&t, 0, sizeof t);
  t.frequency = frequency;
  t.symbolRate = symbolRate;
  t.SetPolarisation(polarisation);
  t.SetFec(fec);
  t.SetSatellite(static_cast<uint32_t>(satellite));
  t.SetTpId(tpId);
  return db.transponderCount++;
}

// Builds a record with videoPid 100, which AppendChannel takes for TV; a test that wants a radio
// channel sets videoPid to 8191 itself.
inline chdb::ChannelRecord Channel(const std::string& name, uint16_t tpId = 0, uint16_t serviceNumber = 1,
                                   uint8_t favBits = 0) {
  chdb::ChannelRecord ch;
  std::memset(&ch, 0, sizeof ch);
  chdb::SetFieldText(ch.name, sizeof ch.name, name);
  ch.nameLength = static_cast<uint8_t>(name.size());
  ch.videoPid = 100;
  ch.pcrPid = 100;
  ch.teletextPid = 8191;
  ch.tpId = tpId;
  ch.serviceNumber = serviceNumber;
  ch.favBits = favBits;
  return ch;
}

inline int Append(chdb::ChannelDatabase& db, chdb::ServiceKind kind, const chdb::ChannelRecord& ch) {
  // A reference into the database, so the increment below updates the table's own count and
  // returns the old one, the new record's position. The table follows from kind alone, not from
  // videoPid.
  int16_t& count = db.Count(kind);
  db.Channels(kind)[count] = ch;
  return count++;
}

inline std::string NameAt(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, int position) {
  const chdb::ChannelRecord& ch = db.Channels(kind)[position];
  return chdb::FieldText(ch.name, sizeof ch.name);
}

// Names of a whole table, joined with commas.
inline std::string Names(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  std::string out;
  for (int i = 0; i < db.Count(kind); ++i) out += (i ? "," : "") + NameAt(db, kind, i);
  return out;
}

// Every byte of the tables, counts, settings and groups, and the open state.
inline bool SameDatabase(const chdb::ChannelDatabase& a, const chdb::ChannelDatabase& b) {
  // Since x is a reference, sizeof gives the size of the whole table. Records beyond the counts
  // are compared too.
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return same(a.satellites, b.satellites) && a.satelliteCount == b.satelliteCount &&
         same(a.transponders, b.transponders) && a.transponderCount == b.transponderCount &&
         same(a.tvChannels, b.tvChannels) && a.tvCount == b.tvCount && same(a.radioChannels, b.radioChannels) &&
         a.radioCount == b.radioCount && same(a.settings, b.settings) && same(a.extraBlock, b.extraBlock) &&
         same(a.favGroups, b.favGroups) && a.selectedSatellite == b.selectedSatellite &&
         a.selectedTransponderId == b.selectedTransponderId && a.databaseOpen == b.databaseOpen && a.path == b.path;
}

// An independent copy to compare with after a command that must change nothing.
inline std::unique_ptr<chdb::ChannelDatabase> Snapshot(const chdb::ChannelDatabase& db) {
  return std::make_unique<chdb::ChannelDatabase>(db);
}

// The keys of one side of a favourite group, in group order.
inline std::vector<chdb::ChannelKey> GroupKeys(const chdb::ChannelDatabase& db, int group, chdb::ServiceKind kind) {
  const chdb::FavGroup& g = db.favGroups[group];
  std::vector<chdb::ChannelKey> keys;
  int n = kind == chdb::ServiceKind::Tv ? g.tvCount : g.radioCount;
  // TV and radio share one entries array: TV fills it from slot 0 upwards, radio from the last
  // slot downwards, so radio entry 0 is at kFavSlots - 1 and entry 1 just below it.
  for (int p = 0; p < n; ++p) keys.push_back(g.entries[kind == chdb::ServiceKind::Tv ? p : chdb::kFavSlots - 1 - p]);
  return keys;
}

}  // namespace testdb
