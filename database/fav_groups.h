// Keeping the eight favourite groups in step with the channels' favBits.
#pragma once

#include <vector>

#include "records.h"

namespace chdb {

// 1 appended; -1 group above 7; -2 the group already holds 200 entries.
int AddToFavGroup(ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind);
// 1 removed; -1 group above 7; -2 the key is not among the entries of that kind.
int RemoveFromFavGroup(ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind);
// Position among the entries of that kind (first match); -1 group above 7; -2 absent.
int FindInFavGroup(const ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind);
// Drops entries with no channel of that kind carrying the key and the group's bit; returns
// the number dropped, -1 for a group above 7.
int PurgeFavGroup(ChannelDatabase& db, int group, ServiceKind kind);
// Adds or removes the key for each group whose bit changed (groups 0..7 in order);
// returns the groups that were full.
std::vector<int> ApplyFavChanges(ChannelDatabase& db, uint8_t oldBits, uint8_t newBits, ChannelKey key,
                                 ServiceKind kind);

// After a file is read: gives each group the keys of its TV channels, then of its radio
// channels, in table order (at most 200 in all), keeping entries already present.
void RebuildFavGroups(ChannelDatabase& db);

}  // namespace chdb
