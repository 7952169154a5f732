/*
 * Builds the rows of the channel list from the database. ListChannels walks the table of the
 * listing's kind, keeps the positions that pass the filter, then drops those that do not match the
 * find query; RefreshListing and FindChannels change one setting and call it. Rows hold table
 * positions, not records, so they must be rebuilt when the table changes.
 */
#include "editor/channels/channel_listing.h"

#include <algorithm>

#include "database/fav_groups.h"

namespace veltrin {

bool PassesFilter(const chdb::ChannelDatabase& db, const chdb::ChannelRecord& channel, ListFilter filter) {
  switch (filter.kind) {
    case FilterKind::AllServices:
      return true;
    case FilterKind::Satellite:
      return db.selectedSatellite >= 0 && chdb::SatelliteOfChannel(db, channel) == db.selectedSatellite;
    case FilterKind::Transponder:
      return db.selectedTransponderId >= 0 && channel.tpId == db.selectedTransponderId;
    case FilterKind::FavGroup:
      return filter.favGroup >= 0 && filter.favGroup < chdb::kFavGroupCount &&
             (channel.favBits >> filter.favGroup & 1) != 0;
  }
  return false;
}

namespace {

// The satellite filter looks up the transponder of every channel; a table from tpId to the
// first transponder's satellite keeps a full listing linear.
void ListBySatellite(const chdb::ChannelDatabase& db, const chdb::ChannelRecord* channels, int count,
                     std::vector<int>& rows) {
  constexpr int kIdSpace = 1 << 12;  // tpId is a 12-bit field of the transponder record
  std::vector<int> satelliteOfId(kIdSpace, -1);
  std::vector<bool> seen(kIdSpace, false);
  for (int t = 0; t < db.transponderCount && t < chdb::kMaxTransponders; ++t) {
    uint32_t id = db.transponders[t].TpId();
    // The first transponder with an id decides. If two entries have id 7, on satellites 1 and 3,
    // channels with tpId 7 are listed under satellite 1.
    if (!seen[id]) {
      seen[id] = true;
      satelliteOfId[id] = static_cast<int>(db.transponders[t].Satellite());
    }
  }
  for (int pos = 0; pos < count; ++pos) {
    uint16_t id = channels[pos].tpId;
    // The channel's tpId is a 16-bit field and can exceed the lookup table: an id of 5000 is
    // skipped before it is used as an index.
    if (id < kIdSpace && seen[id] && satelliteOfId[id] == db.selectedSatellite) rows.push_back(pos);
  }
}

}  // namespace

void ListChannels(chdb::ChannelDatabase& db, ChannelListing& listing, ListFilter filter) {
  listing.filter = filter;
  listing.rows.clear();
  if (!db.databaseOpen) return;

  const chdb::ChannelRecord* channels = db.Channels(listing.kind);
  // The count is limited to the table's size before it serves as the loop's end.
  int count = std::clamp<int>(db.Count(listing.kind), 0, chdb::kMaxChannels);
  listing.rows.reserve(count);
  if (filter.kind == FilterKind::Satellite) {
    if (db.selectedSatellite >= 0 && db.selectedSatellite < db.satelliteCount) ListBySatellite(db, channels, count, listing.rows);
  } else {
    for (int pos = 0; pos < count; ++pos)
      if (PassesFilter(db, channels[pos], filter)) listing.rows.push_back(pos);
  }
  if (!listing.find.Empty())
    std::erase_if(listing.rows, [&](int pos) { return !MatchesFind(channels[pos], listing.find); });

  // Because of this call, listing a favourite group can change the database, so db is not const.
  if (filter.kind == FilterKind::FavGroup) chdb::PurgeFavGroup(db, filter.favGroup, listing.kind);
}

void RefreshListing(chdb::ChannelDatabase& db, ChannelListing& listing, chdb::ServiceKind kind) {
  listing.kind = kind;
  ListChannels(db, listing, listing.filter);
}

void FindChannels(chdb::ChannelDatabase& db, ChannelListing& listing, FindQuery query) {
  listing.find = std::move(query);
  ListChannels(db, listing, listing.filter);
}

void ClearRows(ChannelListing& listing) { listing.rows.clear(); }

// Walking the rows puts the result in row order, and a position that is not listed is left out:
// rows {2, 5, 9} with positions {9, 3, 2} give {0, 2}.
std::vector<int> RowsOfPositions(const ChannelListing& listing, const std::vector<int>& positions) {
  std::vector<int> rows;
  for (int row = 0; row < listing.RowCount(); ++row)
    if (std::find(positions.begin(), positions.end(), listing.rows[row]) != positions.end()) rows.push_back(row);
  return rows;
}

int LastSelectedRow(const ChannelListing& listing, const std::vector<int>& selectedRows) {
  int last = -1;
  for (int row : selectedRows)
    if (listing.ValidRow(row)) last = std::max(last, row);
  return last;
}

}  // namespace veltrin
