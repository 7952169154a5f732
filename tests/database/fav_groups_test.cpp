/*
 * Checks the favourite groups, arrays of 200 keys that both kinds share: TV keys grow upwards from
 * slot 0 and radio keys downwards from slot 199. Adding, removing, finding and purging are called
 * directly, while ApplyFavChanges and RebuildFavGroups are judged by the groups they leave. A
 * group number out of range answers -1, and a full group or a key that is not there answers -2.
 * Purging and rebuilding compare with the channel tables, so AddChannel must fill those first.
 */
#include <gtest/gtest.h>

#include "database/fav_groups.h"
#include "database_fixtures.h"

namespace {

using chdb::ServiceKind;
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

chdb::ChannelRecord& AddChannel(chdb::ChannelDatabase& db, ServiceKind kind, uint16_t tpId, uint16_t sid,
                                uint8_t favBits) {
  // Count() gives a reference, so the increment both picks the next free record and counts it.
  chdb::ChannelRecord& ch = db.Channels(kind)[db.Count(kind)++];
  ch.tpId = tpId;
  ch.serviceNumber = sid;
  ch.favBits = favBits;
  return ch;
}

TEST(FavGroups, TvFromTheFrontRadioFromTheBackUntilFull) {
  auto db = testdb::NewDatabase();
  for (int i = 0; i < 120; ++i) ASSERT_EQ(chdb::AddToFavGroup(*db, 2, 1000 + i, kTv), 1);
  for (int i = 0; i < 80; ++i) ASSERT_EQ(chdb::AddToFavGroup(*db, 2, 5000 + i, kRadio), 1);
  const chdb::FavGroup& g = db->favGroups[2];
  EXPECT_EQ(g.entries[0], 1000);
  EXPECT_EQ(g.entries[119], 1119);
  EXPECT_EQ(g.entries[199], 5000);
  // Radio key number i goes to slot 199 - i, so the last one, i = 79, lands in 120, right behind
  // the last TV key in 119.
  EXPECT_EQ(g.entries[120], 5079);
  EXPECT_EQ(g.changed, 1);

  // A refused add must leave the group untouched byte for byte, counts and changed flag included.
  chdb::FavGroup before = g;
  EXPECT_EQ(chdb::AddToFavGroup(*db, 2, 1, kTv), -2);
  EXPECT_EQ(chdb::AddToFavGroup(*db, 2, 1, kRadio), -2);
  EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);
}

TEST(FavGroups, RemovingClosesUpAndLeavesMinusOne) {
  auto db = testdb::NewDatabase();
  // These land in slots 199, 198 and 197. Removing 12 from the middle moves 13 to 198 and puts -1
  // in 197.
  for (int key : {11, 12, 13}) chdb::AddToFavGroup(*db, 0, key, kRadio);
  for (int key : {1, 2}) chdb::AddToFavGroup(*db, 0, key, kTv);
  EXPECT_EQ(chdb::RemoveFromFavGroup(*db, 0, 12, kRadio), 1);
  const chdb::FavGroup& g = db->favGroups[0];
  EXPECT_EQ(g.entries[199], 11);
  EXPECT_EQ(g.entries[198], 13);
  EXPECT_EQ(g.entries[197], -1);
  EXPECT_EQ(g.radioCount, 2);
  EXPECT_EQ(g.entries[0], 1);
  EXPECT_EQ(g.entries[1], 2);
  EXPECT_EQ(chdb::RemoveFromFavGroup(*db, 0, 12, kRadio), -2);
  EXPECT_EQ(chdb::RemoveFromFavGroup(*db, 0, 11, kTv), -2);  // only the TV side is searched

  EXPECT_EQ(chdb::RemoveFromFavGroup(*db, 0, 1, kTv), 1);
  EXPECT_EQ(g.entries[0], 2);
  EXPECT_EQ(g.entries[1], -1);
}

TEST(FavGroups, FindAnswersTheFirstPosition) {
  auto db = testdb::NewDatabase();
  // The same key can be added twice, and the search then answers the earlier one.
  for (int key : {5, 7, 7}) chdb::AddToFavGroup(*db, 1, key, kRadio);
  // Positions count from the side's own start, so radio position 1 is slot 198.
  EXPECT_EQ(chdb::FindInFavGroup(*db, 1, 7, kRadio), 1);
  EXPECT_EQ(chdb::FindInFavGroup(*db, 1, 5, kRadio), 0);
  EXPECT_EQ(chdb::FindInFavGroup(*db, 1, 9, kRadio), -2);
  EXPECT_EQ(chdb::FindInFavGroup(*db, 1, 5, kTv), -2);
}

TEST(FavGroups, GroupNumberOutOfRangeChangesNothing) {
  auto db = testdb::NewDatabase();
  const auto before = db->favGroups;
  // Valid group numbers are 0 to 7, so 8 is the first one past the end.
  for (int group : {8, 100, -1}) {
    EXPECT_EQ(chdb::AddToFavGroup(*db, group, 1, kTv), -1);
    EXPECT_EQ(chdb::RemoveFromFavGroup(*db, group, 1, kTv), -1);
    EXPECT_EQ(chdb::FindInFavGroup(*db, group, 1, kTv), -1);
    EXPECT_EQ(chdb::PurgeFavGroup(*db, group, kTv), -1);
  }
  EXPECT_EQ(std::memcmp(&before, &db->favGroups, sizeof before), 0);
}

TEST(FavGroups, PurgeDropsEntriesWithoutTheirChannel) {
  auto db = testdb::NewDatabase();
  // 0x08 is bit 3, membership of group 3.
  AddChannel(*db, kTv, 1, 10, 0x08);
  AddChannel(*db, kTv, 1, 20, 0x08);
  AddChannel(*db, kTv, 1, 40, 0x00);  // no longer in group 3
  // Sid 30 has no channel record and 40 has one without bit 3, so both go. 20 and 10 stay in the
  // order of the group, not of the table.
  for (int sid : {20, 30, 10, 40}) chdb::AddToFavGroup(*db, 3, chdb::MakeChannelKey(1, sid), kTv);
  // The adds raised the flag, so it is cleared to show that the purge raises it by itself.
  db->favGroups[3].changed = 0;

  EXPECT_EQ(chdb::PurgeFavGroup(*db, 3, kTv), 2);
  const chdb::FavGroup& g = db->favGroups[3];
  EXPECT_EQ(g.tvCount, 2);
  EXPECT_EQ(g.entries[0], chdb::MakeChannelKey(1, 20));
  EXPECT_EQ(g.entries[1], chdb::MakeChannelKey(1, 10));
  // Key 10 moved from slot 2 to slot 1 and its old copy stays behind, so after a purge only
  // tvCount tells which entries are valid.
  EXPECT_EQ(g.entries[2], chdb::MakeChannelKey(1, 10));  // freed slots keep their contents
  EXPECT_EQ(g.entries[3], chdb::MakeChannelKey(1, 40));
  EXPECT_EQ(g.changed, 1);

  db->favGroups[3].changed = 0;
  // With nothing to drop, the purge must not raise the flag.
  EXPECT_EQ(chdb::PurgeFavGroup(*db, 3, kTv), 0);
  EXPECT_EQ(g.changed, 0);
}

TEST(FavGroups, PurgeWithAnEmptyTableEmptiesThatSide) {
  auto db = testdb::NewDatabase();
  chdb::AddToFavGroup(*db, 4, 1, kRadio);
  chdb::AddToFavGroup(*db, 4, 2, kRadio);
  chdb::AddToFavGroup(*db, 4, 3, kTv);
  // A TV record does not help the radio side: the radio table is empty, so both radio entries go
  // and the TV entry stays.
  AddChannel(*db, kTv, 0, 3, 0x10);
  EXPECT_EQ(chdb::PurgeFavGroup(*db, 4, kRadio), 2);
  EXPECT_EQ(db->favGroups[4].radioCount, 0);
  EXPECT_EQ(db->favGroups[4].tvCount, 1);
}

TEST(FavGroups, ApplyChangesAddsAndRemovesInGroupOrder) {
  auto db = testdb::NewDatabase();
  const chdb::ChannelKey key = chdb::MakeChannelKey(2, 9);
  chdb::AddToFavGroup(*db, 0, key, kTv);
  for (int i = 0; i < 200; ++i) chdb::AddToFavGroup(*db, 6, i, kRadio);  // group 6 is full

  // The old bits hold group 0 and the new ones groups 1, 4 and 6. The key leaves 0, enters 1 and
  // 4, and the full group 6 is reported back.
  auto full = chdb::ApplyFavChanges(*db, 0x01, 0x12 | 0x40, key, kTv);
  EXPECT_EQ(full, std::vector<int>{6});
  EXPECT_EQ(db->favGroups[0].tvCount, 0);
  EXPECT_EQ(chdb::FindInFavGroup(*db, 1, key, kTv), 0);
  EXPECT_EQ(chdb::FindInFavGroup(*db, 4, key, kTv), 0);
  EXPECT_EQ(db->favGroups[6].tvCount, 0);
  // Equal old and new bits mean there is nothing to do.
  EXPECT_TRUE(chdb::ApplyFavChanges(*db, 0x12, 0x12, key, kTv).empty());
}

TEST(RebuildFavGroups, GroupsFollowTableOrderAndTheLimit) {
  auto db = testdb::NewDatabase();
  for (int i = 0; i < 250; ++i) AddChannel(*db, kTv, 3, static_cast<uint16_t>(i + 1), 0x01);
  AddChannel(*db, kRadio, 4, 1, 0x01);     // group 0 is already full with TV
  AddChannel(*db, kRadio, 4, 2, 0xF0);     // groups 4..7
  AddChannel(*db, kTv, 5, 1, 0x80);
  chdb::RebuildFavGroups(*db);

  const chdb::FavGroup& g0 = db->favGroups[0];
  EXPECT_EQ(g0.tvCount, 200);
  EXPECT_EQ(g0.radioCount, 0);
  // The first 200 of the 250 channels win, in table order. Service numbers start at 1, hence i +
  // 1.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(g0.entries[i], chdb::MakeChannelKey(3, i + 1));
  EXPECT_EQ(g0.changed, 1);
  for (int g = 4; g < 8; ++g) {
    EXPECT_EQ(db->favGroups[g].radioCount, 1) << g;
    EXPECT_EQ(db->favGroups[g].entries[199], chdb::MakeChannelKey(4, 2)) << g;
  }
  EXPECT_EQ(db->favGroups[7].tvCount, 1);
  for (int g = 1; g < 4; ++g) {
    EXPECT_EQ(db->favGroups[g].tvCount + db->favGroups[g].radioCount, 0) << g;
    // Groups that no channel belongs to are not marked as changed.
    EXPECT_EQ(db->favGroups[g].changed, 0) << g;
  }
}

TEST(RebuildFavGroups, RadioSideTakesWhatTvLeaves) {
  auto db = testdb::NewDatabase();
  for (int i = 0; i < 150; ++i) AddChannel(*db, kTv, 1, static_cast<uint16_t>(i + 1), 0x02);
  for (int i = 0; i < 80; ++i) AddChannel(*db, kRadio, 2, static_cast<uint16_t>(i + 1), 0x02);
  chdb::RebuildFavGroups(*db);
  EXPECT_EQ(db->favGroups[1].tvCount, 150);
  // TV takes 150 of the 200 slots, so 50 of the 80 radio channels fit: the first in slot 199, the
  // fiftieth in 150.
  EXPECT_EQ(db->favGroups[1].radioCount, 50);
  EXPECT_EQ(db->favGroups[1].entries[199], chdb::MakeChannelKey(2, 1));
  EXPECT_EQ(db->favGroups[1].entries[150], chdb::MakeChannelKey(2, 50));
}

}  // namespace
