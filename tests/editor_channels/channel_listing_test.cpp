/*
 * Checks how a filter, the listed kind and the tree's selection become rows of table positions,
 * and how cell texts, headers and column choices are read. The fixture fills a small database; a
 * test sets the selection in it and the kind in the listing, calls ListChannels, and reads the
 * names back row by row. RefreshListing follows an earlier ListChannels and repeats its filter,
 * with the selection as it is by then and the kind it is given. Listing a favourite group also
 * changes the database, since it removes stale entries from that group. The last tests need no
 * fixture.
 */
#include "editor/channels/channel_listing.h"

#include <gtest/gtest.h>

#include "database/fav_groups.h"
#include "db_builder.h"
#include "editor/channels/channel_columns.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// Two satellites; transponders 10 and 11 on satellite 0, 20 on satellite 1; TV and radio
// channels spread over them, plus one channel whose transponder does not exist.
class ListingTest : public testing::Test {
 protected:
  void SetUp() override {
    testdb::AddSatellite(*db, "Astra");
    testdb::AddSatellite(*db, "Hotbird");
    testdb::AddTransponder(*db, 0, 10);
    testdb::AddTransponder(*db, 0, 11);
    testdb::AddTransponder(*db, 1, 20);
    // The last argument gives the favourite groups as bits: 0x05 sets bits 0 and 2, which puts
    // tv-c in groups 0 and 2. tv-lost names transponder 99, which is not added above.
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv-a", 10, 1, 0x01));
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv-b", 20, 1, 0x04));
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv-c", 11, 1, 0x05));
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv-lost", 99, 1));
    testdb::Append(*db, ServiceKind::Radio, testdb::Channel("r-a", 20, 2, 0x01));
    testdb::Append(*db, ServiceKind::Radio, testdb::Channel("r-b", 10, 2, 0x00));
    testdb::Append(*db, ServiceKind::Radio, testdb::Channel("r-c", 11, 2, 0x01));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // Names come through ChannelCellText, so the tests check the step from row to channel as well
    // as the number of rows.
    for (int row = 0; row < listing.RowCount(); ++row) names.push_back(ChannelCellText(*db, listing, row, kColumnName));
    return names;
  }
  using Names = std::vector<std::string>;

  std::unique_ptr<chdb::ChannelDatabase> db = testdb::OpenDatabase();
  ChannelListing listing;
};

TEST_F(ListingTest, FiltersPickTheChannelsOfTheListedTable) {
  struct Case {
    ServiceKind kind;
    ListFilter filter;
    int satellite;
    int transponder;
    Names expected;
  };
  // Here -1 means nothing is selected. The satellite filter drops tv-lost because no satellite
  // holds its transponder, yet the transponder filter finds it by the id in the channel itself.
  // The favourite filters work with nothing selected.
  const Case cases[] = {
      {ServiceKind::Tv, ListFilter::All(), -1, -1, {"tv-a", "tv-b", "tv-c", "tv-lost"}},
      {ServiceKind::Radio, ListFilter::All(), -1, -1, {"r-a", "r-b", "r-c"}},
      {ServiceKind::Tv, ListFilter::Satellite(), 0, -1, {"tv-a", "tv-c"}},
      {ServiceKind::Radio, ListFilter::Satellite(), 0, -1, {"r-b", "r-c"}},
      {ServiceKind::Radio, ListFilter::Satellite(), 1, -1, {"r-a"}},
      {ServiceKind::Tv, ListFilter::Satellite(), -1, -1, {}},
      {ServiceKind::Tv, ListFilter::Transponder(), 0, 11, {"tv-c"}},
      {ServiceKind::Tv, ListFilter::Transponder(), 0, 99, {"tv-lost"}},
      {ServiceKind::Radio, ListFilter::Transponder(), 1, 20, {"r-a"}},
      {ServiceKind::Tv, ListFilter::Fav(0), -1, -1, {"tv-a", "tv-c"}},
      {ServiceKind::Tv, ListFilter::Fav(2), -1, -1, {"tv-b", "tv-c"}},
      {ServiceKind::Radio, ListFilter::Fav(0), -1, -1, {"r-a", "r-c"}},
      {ServiceKind::Radio, ListFilter::Fav(7), -1, -1, {}},
  };
  for (const Case& c : cases) {
    db->selectedSatellite = c.satellite;
    db->selectedTransponderId = c.transponder;
    listing.kind = c.kind;
    ListChannels(*db, listing, c.filter);
    EXPECT_EQ(Shown(), c.expected) << "filter " << static_cast<int>(c.filter.kind) << " kind "
                                   << static_cast<int>(c.kind) << " sat " << c.satellite;
  }
}

TEST_F(ListingTest, ClosedDatabaseListsNothing) {
  // The channels stay in the tables; the flag alone must empty the listing.
  db->databaseOpen = false;
  ListChannels(*db, listing, ListFilter::All());
  EXPECT_EQ(listing.RowCount(), 0);
}

TEST_F(ListingTest, RefreshKeepsTheFavouriteGroupAcrossTheTvRadioSwitch) {
  ListChannels(*db, listing, ListFilter::Fav(0));
  EXPECT_EQ(Shown(), (Names{"tv-a", "tv-c"}));
  RefreshListing(*db, listing, ServiceKind::Radio);
  EXPECT_EQ(Shown(), (Names{"r-a", "r-c"}));
  // Clearing the bit in the record is enough to drop r-a at the next refresh, as the rows follow
  // each channel's favBits.
  db->radioChannels[0].favBits = 0;
  RefreshListing(*db, listing, ServiceKind::Radio);
  EXPECT_EQ(Shown(), (Names{"r-c"}));
}

TEST_F(ListingTest, RefreshRereadsTheTreeSelection) {
  db->selectedSatellite = 0;
  ListChannels(*db, listing, ListFilter::Satellite());
  db->selectedSatellite = 1;
  RefreshListing(*db, listing, ServiceKind::Tv);
  EXPECT_EQ(Shown(), (Names{"tv-b"}));
}

TEST_F(ListingTest, ListingAFavouriteGroupPurgesItsStaleEntriesOfThatKind) {
  chdb::RebuildFavGroups(*db);
  ASSERT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv).size(), 2u);
  // tv-a leaves the table; the group still names it until the group is listed.
  db->tvChannels[0] = db->tvChannels[1];
  // The channels are moved up by hand, so the group lists hear nothing of it; that is what leaves
  // tv-a's key stale.
  db->tvChannels[1] = db->tvChannels[2];
  db->tvChannels[2] = db->tvChannels[3];
  db->tvCount = 3;
  db->radioCount = 0;
  ASSERT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv).size(), 2u);
  ListChannels(*db, listing, ListFilter::Fav(0));
  // A key is made from transponder and service number, so 11 and 1 name tv-c, the one member still
  // in the table.
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv), (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(11, 1)}));
  // The radio side is purged only when the radio list shows the group.
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Radio).size(), 2u);
  RefreshListing(*db, listing, ServiceKind::Radio);
  EXPECT_TRUE(testdb::GroupKeys(*db, 0, ServiceKind::Radio).empty());
}

TEST_F(ListingTest, EveryChannelOfAFullTableGetsItsOwnRow) {
  // Starting from an empty table makes row and position equal, as each channel added below sits on
  // transponder 10 of satellite 0.
  db->tvCount = 0;
  for (int i = 0; i < chdb::kMaxChannels; ++i)
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("c" + std::to_string(i), 10, static_cast<uint16_t>(i)));
  db->selectedSatellite = 0;
  ListChannels(*db, listing, ListFilter::Satellite());
  // ASSERT ends the test here if rows are missing, since the loop below indexes rows directly.
  ASSERT_EQ(listing.RowCount(), chdb::kMaxChannels);
  for (int row : {0, 3999, 4000, 6099}) {
    EXPECT_EQ(listing.rows[row], row);
    EXPECT_EQ(ChannelCellText(*db, listing, row, kColumnName), "c" + std::to_string(row));
  }
}

TEST_F(ListingTest, CellTextsComeFromTheListedTable) {
  // TV and radio channels at the same position differ in every column.
  chdb::ChannelRecord& tv = db->tvChannels[0];
  chdb::ChannelRecord& radio = db->radioChannels[0];
  tv.SetCaField(0);
  radio.SetCaField(0x0100);
  radio.SetLocked(true);
  radio.audio[2] = chdb::SetAudioPid(0, 4321);
  // The audio column shows the PID of the default track, so 4321 from entry 2 is expected below.
  radio.SetDefaultAudio(2);
  radio.pcrPid = 77;
  radio.teletextPid = 88;
  radio.videoPid = 8191;
  tv.audio[0] = chdb::SetAudioPid(0, 1234);

  listing.kind = ServiceKind::Radio;
  ListChannels(*db, listing, ListFilter::All());
  std::vector<std::string> cells;
  for (int c = 0; c < kChannelColumnCount; ++c) cells.push_back(ChannelCellText(*db, listing, 0, c));
  EXPECT_EQ(cells, (Names{"1", "r-a", "CAS", "Lock", "8191", "4321", "77", "88", "Yes", " ", " ", " ", " ", " ", " ", " "}));

  listing.kind = ServiceKind::Tv;
  ListChannels(*db, listing, ListFilter::All());
  EXPECT_EQ(ChannelCellText(*db, listing, 0, kColumnFtaCas), "FTA");
  EXPECT_EQ(ChannelCellText(*db, listing, 0, kColumnLock), "Unlock");
  EXPECT_EQ(ChannelCellText(*db, listing, 0, kColumnAudioPid), "1234");
  // A default-audio index past the 32 entries shows 0 instead of reading beyond the record.
  tv.SetDefaultAudio(40);
  // The listing is not rebuilt after the change: a cell text is read from the record at each call.
  EXPECT_EQ(ChannelCellText(*db, listing, 0, kColumnAudioPid), "0");
}

TEST(ChannelColumns, HeadersFollowTheGroupNamesWhileOpen) {
  auto db = testdb::OpenDatabase();
  chdb::SetFieldText(db->settings.favNames[2], 16, "Sports HD");
  EXPECT_EQ(ColumnHeader(*db, 10), "Sports HD");
  EXPECT_EQ(ColumnHeader(*db, 8), "Movie");
  db->databaseOpen = false;
  // Favourite columns start at 8, so column 10 is group index 2. It shows the stored name while
  // the database is open and FAV3, counted from 1, once it is closed.
  EXPECT_EQ(ColumnHeader(*db, 10), "FAV3");
  EXPECT_EQ(ColumnHeader(*db, 0), "Index");
}

TEST(ChannelColumns, ChoicesKeepIndexAndName) {
  ColumnFlags flags = AllColumns();
  flags[kColumnLock] = flags[kColumnTxtPid] = false;
  // Lock is column 3 and the teletext PID column 7. Hiding them leaves gaps, and the columns after
  // them keep their numbers.
  EXPECT_EQ(ShownColumns(flags), (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(ShownColumns(DefaultColumnChoice()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
  ColumnFlags none{};
  EXPECT_EQ(ShownColumns(WithFixedColumns(none)), (std::vector<int>{0, 1}));
}

TEST(LastSelectedRow, HighestRowTheListingHolds) {
  ChannelListing listing;
  listing.rows = {4, 5, 6};
  EXPECT_EQ(LastSelectedRow(listing, {}), -1);
  // Selected values are row indexes, not the positions 4 to 6 held in the rows. Index 7 lies past
  // the three rows, so a selection of 1 and 7 gives 1.
  EXPECT_EQ(LastSelectedRow(listing, {2, 0}), 2);
  EXPECT_EQ(LastSelectedRow(listing, {1, 7}), 1);
}

}  // namespace
