// Finding duplicate channels in one table, and removing the ones the user gives up. Shared by
// Edit > "Find Duplicates...", veltrin-cli duplicates / dedupe and the benchmark.
//
// Two kinds of group, each listing table positions (0-based) in table order, the groups ordered
// by their first member, only groups of two or more:
// - service groups: the channels that are the same service, that is carry the same ChannelKey
//   (tpId and serviceNumber);
// - name groups: the channels that share a name under different keys (often an SD and an HD
//   copy of a programme). Names are compared as stored bytes up to their NUL, ASCII letters
//   without regard to case and trailing blanks (spaces and tabs) ignored; a name that is empty
//   after that shares nothing. A name group holds every channel of that name and has at least
//   two different keys among them; channels that share a name under one key only are a
//   service group's business, not a name group.
// A channel may be a member of one service group and one name group at once.
#pragma once

#include <string>
#include <vector>

#include "database/records.h"

namespace veltrin {

using PositionGroups = std::vector<std::vector<int>>;

struct DuplicateGroups {
  PositionGroups service;
  PositionGroups name;

  bool Empty() const { return service.empty() && name.empty(); }
  bool operator==(const DuplicateGroups&) const = default;
};

// The groups of the kind's table. Linear in the table size up to a sort of the positions.
DuplicateGroups FindDuplicates(const chdb::ChannelDatabase& db, chdb::ServiceKind kind);

// The name as the comparison sees it: trailing blanks dropped, the letters folded to one case
// in the names' character set.
std::u32string DuplicateNameKey(const chdb::ChannelRecord& channel);

// The positions that start ticked: every member but the first of each service group,
// ascending.
std::vector<int> DefaultDuplicateTicks(const DuplicateGroups& groups);

// Removes the channels at the given positions of the kind's table as Delete Channel does (the
// others close up in their order; positions outside the table and repeats are ignored) and
// keeps the favourite groups consistent: for every favourite group and every key of a removed
// channel that had the group's bit, the group keeps at most as many entries of that key on the
// kind's side as channels of the kind still carry the key and the bit (none when no channel
// does); the surplus entries, the later ones, are dropped and the others keep their order.
// Returns the number of channels removed.
int RemoveDuplicateChannels(chdb::ChannelDatabase& db, chdb::ServiceKind kind, std::vector<int> positions);

// Removes every member but the first of each service group in both tables and rebuilds the
// favourite groups as after Open (emptied, then refilled from the channels' bits). Returns the
// number of TV and radio channels removed. veltrin-cli dedupe.
struct DedupeCounts {
  int tv = 0;
  int radio = 0;
};
DedupeCounts RemoveServiceDuplicates(chdb::ChannelDatabase& db);

// What the Find Duplicates dialog shows for one member, as UTF-8 texts.
struct DuplicateMemberTexts {
  std::string number;       // table position + 1, the Index of the "All Services" list
  std::string name;         // the name through the chosen character set
  std::string satellite;    // the satellite's name; empty when the transponder has none
  std::string transponder;  // "11494 HOR 22000"; "tpId 12 (none)" when no transponder has it
  std::string service;      // "tpId/serviceNumber", the ChannelKey in words
  std::string videoPid;
  std::string audioPid;     // the default audio track's PID, as the list shows it
  std::string pcrPid;
  std::string favGroups;    // the names of the favourite groups it belongs to, ", "-separated
};
DuplicateMemberTexts DuplicateMemberTextsOf(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, int position);
// The same for many positions at once (one transponder lookup table for all), in their order.
std::vector<DuplicateMemberTexts> DuplicateMemberTextsOf(const chdb::ChannelDatabase& db, chdb::ServiceKind kind,
                                                         const std::vector<int>& positions);

// The groups as JSON: {"service": [[p, q, ...], ...], "name": [[p, q, ...], ...]}.
std::string DuplicateGroupsJson(const DuplicateGroups& groups);

}  // namespace veltrin
