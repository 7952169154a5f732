// Small databases for the satellite, transponder, import and settings tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/default_database.h"
#include "database/records.h"

namespace sattest {

using chdb::ChannelDatabase;

// The open flag is set after the reset, so it is true whatever the reset leaves in it.
inline std::unique_ptr<ChannelDatabase> NewDatabase() {
  auto db = std::make_unique<ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  db->databaseOpen = true;
  return db;
}

// The memset clears each byte of the record before the name goes in, because the tests compare
// whole records with memcmp. LNB values, flags and position therefore start at 0.
inline chdb::SatelliteRecord Satellite(const std::string& name) {
  chdb::SatelliteRecord sat;
  std::memset(&sat, 0, sizeof sat);
  chdb::SetFieldText(sat.name, sizeof sat.name, name);
  return sat;
}

// The old count is both the slot written and the index returned: with two satellites stored, the
// third goes to slot 2 and the count becomes 3. The caller must stay below the table's capacity.
inline int AddSat(ChannelDatabase& db, const std::string& name) {
  db.satellites[db.satelliteCount] = Satellite(name);
  return db.satelliteCount++;
}

// The defaults give a record that the tree shows as HOR with FEC 3/4. The memset has to come
// first, since it would wipe whatever the setters store.
inline chdb::TransponderRecord Transponder(int satellite, uint16_t frequency, uint32_t polarisation = 0,
                                           uint16_t symbolRate = 27500, uint32_t fec = 3, uint32_t tpId = 0) {
  chdb::TransponderRecord tp;
  std::memset(&tp, 0, sizeof tp);
  tp.frequency = frequency;
  tp.symbolRate = symbolRate;
  tp.SetPolarisation(polarisation);
  tp.SetFec(fec);
  tp.SetSatellite(static_cast<uint32_t>(satellite));
  tp.SetTpId(tpId);
  return tp;
}

// Appends a transponder with the given ID and returns its index.
inline int AddTp(ChannelDatabase& db, int satellite, uint16_t frequency, uint32_t tpId, uint32_t polarisation = 0) {
  // This writes straight into the table with no duplicate, ID or capacity check, so a test can
  // build tables that AddTransponder would refuse, such as many records on one frequency.
  db.transponders[db.transponderCount] = Transponder(satellite, frequency, polarisation, 27500, 3, tpId);
  return db.transponderCount++;
}

// The name must fit into the field with one byte to spare, because nameLength takes the length of
// the whole string.
inline chdb::ChannelRecord Channel(const std::string& name, uint16_t tpId, uint16_t serviceNumber) {
  chdb::ChannelRecord ch;
  std::memset(&ch, 0, sizeof ch);
  std::strncpy(ch.name, name.c_str(), sizeof ch.name - 1);
  ch.nameLength = static_cast<uint8_t>(name.size());
  ch.tpId = tpId;
  ch.serviceNumber = serviceNumber;
  return ch;
}

inline void AddChannel(ChannelDatabase& db, chdb::ServiceKind kind, const std::string& name, uint16_t tpId,
                       uint16_t serviceNumber) {
  // The kind picks both the table and the counter that grows, so TV and radio channels fill up
  // independently.
  db.Channels(kind)[db.Count(kind)++] = Channel(name, tpId, serviceNumber);
}

inline std::vector<std::string> ChannelNames(const ChannelDatabase& db, chdb::ServiceKind kind) {
  std::vector<std::string> names;
  for (int i = 0; i < db.Count(kind); ++i) names.push_back(db.Channels(kind)[i].Name());
  return names;
}

inline std::vector<std::string> SatelliteNames(const ChannelDatabase& db) {
  std::vector<std::string> names;
  for (int i = 0; i < db.satelliteCount; ++i) names.push_back(db.satellites[i].Name());
  return names;
}

// (satellite, frequency) of every transponder in table order.
inline std::vector<std::pair<int, int>> TransponderOwners(const ChannelDatabase& db) {
  // The first number is the satellite's table index, so a test can see renumbering: {1, 3001}
  // means that frequency 3001 belongs to the second satellite.
  std::vector<std::pair<int, int>> owners;
  for (int i = 0; i < db.transponderCount; ++i)
    owners.emplace_back(static_cast<int>(db.transponders[i].Satellite()), db.transponders[i].frequency);
  return owners;
}

// Every byte of the database that a file or a view could see.
inline bool SameDatabase(const ChannelDatabase& a, const ChannelDatabase& b) {
  // The tables are compared at their full size, not just up to the counts, so a record left behind
  // in an unused slot counts as a difference.
  return a.satelliteCount == b.satelliteCount && a.transponderCount == b.transponderCount &&
         a.tvCount == b.tvCount && a.radioCount == b.radioCount &&
         std::memcmp(a.satellites.data(), b.satellites.data(), sizeof a.satellites) == 0 &&
         std::memcmp(a.transponders.data(), b.transponders.data(), sizeof a.transponders) == 0 &&
         std::memcmp(a.tvChannels.data(), b.tvChannels.data(), sizeof a.tvChannels) == 0 &&
         std::memcmp(a.radioChannels.data(), b.radioChannels.data(), sizeof a.radioChannels) == 0 &&
         std::memcmp(&a.settings, &b.settings, sizeof a.settings) == 0 &&
         std::memcmp(a.extraBlock, b.extraBlock, sizeof a.extraBlock) == 0 &&
         std::memcmp(a.favGroups.data(), b.favGroups.data(), sizeof a.favGroups) == 0 &&
         std::memcmp(&a.header, &b.header, sizeof a.header) == 0 && a.selectedSatellite == b.selectedSatellite &&
         a.selectedTransponderId == b.selectedTransponderId && a.databaseOpen == b.databaseOpen && a.path == b.path;
}

// Take the copy before the operation under test and hand both to SameDatabase afterwards.
inline std::unique_ptr<ChannelDatabase> Copy(const ChannelDatabase& db) { return std::make_unique<ChannelDatabase>(db); }

}  // namespace sattest
