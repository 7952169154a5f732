// What differs between two channel databases, from the first ("before", e.g. what the receiver
// holds) to the second ("after", e.g. the edited list):
// - channels are matched by ChannelKey, the k-th channel with a key in one table with the k-th
//   channel with that key in the other;
// - transponders by tpId and satellites by name, the first record of each in either table;
// - a matched record is changed when its stored (packed) bytes differ in any byte;
// - a matched channel is moved when it lies outside one longest common subsequence of the
//   matched channels' orders, so adding or deleting channels moves nothing and moving one
//   channel moves exactly that one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace chdb {

// A matched record whose stored bytes differ, with the fields that differ.
template <typename Id>
struct RecordChange {
  Id id;
  std::vector<std::string> fields;
  bool operator==(const RecordChange&) const = default;
};

struct SatelliteDiff {
  std::vector<std::string> added, removed;  // names as stored (the name set's bytes)
  std::vector<RecordChange<std::string>> changed;
};

struct TransponderDiff {
  std::vector<uint32_t> added, removed;  // tpIds
  std::vector<RecordChange<uint32_t>> changed;
};

struct ChannelTableDiff {
  std::vector<ChannelKey> added, removed;
  std::vector<RecordChange<ChannelKey>> changed;
  std::vector<ChannelKey> moved;
  bool Empty() const { return added.empty() && removed.empty() && changed.empty() && moved.empty(); }
};

// Every list is sorted ascending (by stored name bytes, tpId or key).
struct DatabaseDiff {
  SatelliteDiff satellites;
  TransponderDiff transponders;
  ChannelTableDiff tv, radio;
  bool settingsDiffer = false;  // the stored settings or the extra block

  const ChannelTableDiff& Table(ServiceKind kind) const { return kind == ServiceKind::Tv ? tv : radio; }
  bool Equal() const;
};

DatabaseDiff CompareDatabases(const ChannelDatabase& before, const ChannelDatabase& after);

// The first byte at which two byte strings differ, as "byte N (0xAA, expected 0xBB)" or a
// length mismatch; empty when they are equal. Used to name the first difference of a payload
// read back from the receiver.
std::string FirstByteDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual);

}  // namespace chdb
