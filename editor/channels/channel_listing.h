// What the channel list shows: which table, which filter, and the table positions behind
// its rows. Views hold only this; they rebuild it from the database after every command.
#pragma once

#include <vector>

#include "database/records.h"
#include "editor/channels/channel_find.h"

namespace veltrin {

enum class FilterKind { AllServices, Satellite, Transponder, FavGroup };

// The satellite and transponder of the middle two filters are the tree's selection stored
// in the database (selectedSatellite, selectedTransponderId); a favourite group is
// remembered here so that refreshing the listing shows the group's current rows.
struct ListFilter {
  FilterKind kind = FilterKind::AllServices;
  int favGroup = 0;  // 0..7, for FilterKind::FavGroup

  static ListFilter All() { return {}; }
  static ListFilter Satellite() { return {FilterKind::Satellite, 0}; }
  static ListFilter Transponder() { return {FilterKind::Transponder, 0}; }
  static ListFilter Fav(int group) { return {FilterKind::FavGroup, group}; }
};

struct ChannelListing {
  chdb::ServiceKind kind = chdb::ServiceKind::Tv;
  ListFilter filter;
  // What the find box looks for; it narrows every listing until it is changed.
  FindQuery find;
  // Table positions in display order; row r is shown with Index r + 1. Every channel that
  // passes the filter and matches the find query gets a row (a table holds at most 6100
  // channels).
  std::vector<int> rows;
  // The 1-based row at which the last Move put a channel; 0 at first.
  int moveTarget = 0;

  int RowCount() const { return static_cast<int>(rows.size()); }
  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
};

// Records the filter and lists the channels of the listing's kind that pass it and match the
// listing's find query, in table order. Listing a favourite group then purges the group's
// stale entries of that kind.
// Without an open database the listing is empty.
void ListChannels(chdb::ChannelDatabase& db, ChannelListing& listing, ListFilter filter);
// Sets the service kind and lists again for the current filter.
void RefreshListing(chdb::ChannelDatabase& db, ChannelListing& listing, chdb::ServiceKind kind);
// Takes a new find query and lists again for the current kind and filter.
void FindChannels(chdb::ChannelDatabase& db, ChannelListing& listing, FindQuery query);
// Drops all rows; the filter, find query and move target stay.
void ClearRows(ChannelListing& listing);

// Whether a channel passes the filter (the satellite and transponder come from the database).
bool PassesFilter(const chdb::ChannelDatabase& db, const chdb::ChannelRecord& channel, ListFilter filter);

// The rows that show channels at the given table positions, in row order.
std::vector<int> RowsOfPositions(const ChannelListing& listing, const std::vector<int>& positions);

// The last selected row: the highest of the selected rows that the listing holds; -1 if none.
int LastSelectedRow(const ChannelListing& listing, const std::vector<int>& selectedRows);

}  // namespace veltrin
