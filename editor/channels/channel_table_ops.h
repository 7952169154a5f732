// Operations on the TV and radio channel tables. Channels are identified by their position
// in one table; nothing else refers to a position, so records move freely. Favourite groups
// hold ChannelKeys, which travel with the records.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "database/records.h"

namespace veltrin {

// The largest serviceNumber among the TV and radio channels on tpId, plus 1; 1 when none.
uint16_t NextServiceNumber(const chdb::ChannelDatabase& db, uint16_t tpId);

// Whether another channel fits (TV and radio together below 6100).
bool ChannelTablesFull(const chdb::ChannelDatabase& db);

// Appends the record to the radio table when its videoPid is 8191, else to the TV table.
// Returns the table it went into, or nothing when the tables are full.
std::optional<chdb::ServiceKind> AppendChannel(chdb::ChannelDatabase& db, const chdb::ChannelRecord& record);

// Removes the channels at the given positions of one table (any order, duplicates and
// positions outside the table ignored); the others close up in their order.
void RemoveChannelsAt(chdb::ChannelDatabase& db, chdb::ServiceKind kind, std::vector<int> positions);

// Moves the record at positions[from] to positions[to]; the records at the positions in
// between shift by one place towards from. Positions outside positions[] stay put.
void MoveAmongPositions(chdb::ChannelRecord* table, const std::vector<int>& positions, int from, int to);

// Reorders the records at the given positions among themselves by name (upper-case,
// unsigned byte comparison, a prefix first); stable in both directions. Returns where each
// record came from: the record now at positions[k] was at the k-th returned position.
std::vector<int> SortPositionsByName(chdb::ChannelRecord* table, const std::vector<int>& positions, bool descending);

// Stable sorts of a whole table. Channels that cannot be placed (a tpId of 4000 or more;
// for the satellite sort also a tpId no transponder has, or a satellite index of 100 or
// more) follow all placed channels, in their previous order.
void SortTableByTransponder(chdb::ChannelDatabase& db, chdb::ServiceKind kind);
void SortTableBySatellite(chdb::ChannelDatabase& db, chdb::ServiceKind kind);

// Name comparison of the name sort: negative, zero or positive.
int CompareChannelNames(const chdb::ChannelRecord& a, const chdb::ChannelRecord& b);

}  // namespace veltrin
