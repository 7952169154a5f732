#include "database/database_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor_channels/db_builder.h"

namespace {

using chdb::ChannelKey;
using chdb::ServiceKind;

constexpr ChannelKey Key(uint16_t service) { return chdb::MakeChannelKey(7, service); }

// Five TV channels on transponder 7, services 1..5, named A..E; two satellites, two transponders.
std::unique_ptr<chdb::ChannelDatabase> Base() {
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "ASTRA");
  testdb::AddSatellite(*db, "HOTBIRD");
  testdb::AddTransponder(*db, 0, 7, 11494);
  testdb::AddTransponder(*db, 1, 9, 12111);
  for (uint16_t s = 1; s <= 5; ++s)
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel(std::string(1, static_cast<char>('A' + s - 1)), 7, s));
  testdb::Append(*db, ServiceKind::Radio, testdb::Channel("R", 9, 40));
  return db;
}

void Erase(chdb::ChannelDatabase& db, int position) {
  auto* table = db.Channels(ServiceKind::Tv);
  std::copy(table + position + 1, table + db.tvCount, table + position);
  --db.tvCount;
}

void MoveTo(chdb::ChannelDatabase& db, int from, int to) {
  auto* table = db.Channels(ServiceKind::Tv);
  const chdb::ChannelRecord ch = table[from];
  Erase(db, from);
  std::copy_backward(table + to, table + db.tvCount, table + db.tvCount + 1);
  table[to] = ch;
  ++db.tvCount;
}

struct ChannelCase {
  const char* name;
  std::function<void(chdb::ChannelDatabase&)> edit;
  std::vector<ChannelKey> added, removed, moved;
  std::vector<chdb::RecordChange<ChannelKey>> changed;
};

class ChannelRules : public testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelRules, ReportExactlyTheEditedChannels) {
  const ChannelCase& c = GetParam();
  auto before = Base();
  auto after = Base();
  c.edit(*after);
  const chdb::DatabaseDiff diff = chdb::CompareDatabases(*before, *after);
  EXPECT_EQ(diff.tv.added, c.added);
  EXPECT_EQ(diff.tv.removed, c.removed);
  EXPECT_EQ(diff.tv.moved, c.moved);
  EXPECT_EQ(diff.tv.changed, c.changed);
  EXPECT_TRUE(diff.radio.Empty());
  EXPECT_EQ(diff.Equal(), c.added.empty() && c.removed.empty() && c.moved.empty() && c.changed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ChannelRules,
    testing::Values(
        ChannelCase{"Nothing", [](auto&) {}, {}, {}, {}, {}},
        // Deleting or inserting shifts the others, but moves nothing.
        ChannelCase{"DeleteOne", [](auto& db) { Erase(db, 1); }, {}, {Key(2)}, {}, {}},
        ChannelCase{"InsertOne",
                    [](auto& db) {
                      testdb::Append(db, ServiceKind::Tv, testdb::Channel("N", 7, 9));
                      MoveTo(db, db.tvCount - 1, 0);
                    },
                    {Key(9)}, {}, {}, {}},
        // Moving one channel from the front to the end moves exactly that channel.
        ChannelCase{"MoveOneToTheEnd", [](auto& db) { MoveTo(db, 0, 4); }, {}, {}, {Key(1)}, {}},
        ChannelCase{"MoveOneForward", [](auto& db) { MoveTo(db, 4, 1); }, {}, {}, {Key(5)}, {}},
        // Swapping two channels that are apart moves both.
        ChannelCase{"SwapTwo", [](auto& db) { std::swap(db.tvChannels[0], db.tvChannels[3]); }, {}, {},
                    {Key(1), Key(4)}, {}},
        ChannelCase{"EditNameAndPid",
                    [](auto& db) {
                      chdb::SetFieldText(db.tvChannels[2].name, 28, "Cee");
                      db.tvChannels[2].nameLength = 3;
                      db.tvChannels[4].videoPid = 512;
                      db.tvChannels[4].favBits = 0x04;
                    },
                    {}, {}, {}, {{Key(3), {"name"}}, {Key(5), {"favBits", "videoPid"}}}},
        // A byte after the name that the file does not store is no change.
        ChannelCase{"UnstoredByte", [](auto& db) { db.tvChannels[0].name[20] = 'x'; }, {}, {}, {}, {}},
        // A second channel with a key already present is the key's second occurrence: added.
        ChannelCase{"DuplicateAdded",
                    [](auto& db) { testdb::Append(db, ServiceKind::Tv, testdb::Channel("A2", 7, 1)); },
                    {Key(1)}, {}, {}, {}}),
    [](const testing::TestParamInfo<ChannelCase>& info) { return info.param.name; });

TEST(DatabaseDiff, DuplicatesMatchByOccurrence) {
  // Before: A and B share key 1. After deleting A, B is key 1's first occurrence, so it is
  // matched with A (changed) and key 1's second occurrence is the one removed.
  auto before = Base();
  before->tvChannels[1].serviceNumber = 1;
  auto after = Base();
  after->tvChannels[1].serviceNumber = 1;
  Erase(*after, 0);
  chdb::DatabaseDiff diff = chdb::CompareDatabases(*before, *after);
  EXPECT_EQ(diff.tv.removed, std::vector<ChannelKey>{Key(1)});
  EXPECT_EQ(diff.tv.changed, (std::vector<chdb::RecordChange<ChannelKey>>{{Key(1), {"name"}}}));
  EXPECT_TRUE(diff.tv.moved.empty());

  // Trading the places of the two: both occurrences hold the other record, nothing moves.
  auto swapped = Base();
  swapped->tvChannels[1].serviceNumber = 1;
  std::swap(swapped->tvChannels[0], swapped->tvChannels[1]);
  diff = chdb::CompareDatabases(*before, *swapped);
  EXPECT_TRUE(diff.tv.moved.empty());
  EXPECT_EQ(diff.tv.changed,
            (std::vector<chdb::RecordChange<ChannelKey>>{{Key(1), {"name"}}, {Key(1), {"name"}}}));
}

TEST(DatabaseDiff, SatellitesTranspondersAndSettings) {
  auto before = Base();
  auto after = Base();
  after->satellites[0].lnbLow = 9750;                            // ASTRA changed
  chdb::SetFieldText(after->satellites[1].name, 16, "EUTELSAT");  // HOTBIRD renamed: removed + added
  after->transponders[0].frequency = 11495;                      // tp 7 changed
  after->transponders[1].SetTpId(10);                            // tp 9 gone, tp 10 new
  after->radioChannels[0].tpId = 10;
  std::memcpy(after->settings.pin, "4321", 4);
  const chdb::DatabaseDiff diff = chdb::CompareDatabases(*before, *after);
  EXPECT_EQ(diff.satellites.added, std::vector<std::string>{"EUTELSAT"});
  EXPECT_EQ(diff.satellites.removed, std::vector<std::string>{"HOTBIRD"});
  ASSERT_EQ(diff.satellites.changed.size(), 1u);
  EXPECT_EQ(diff.satellites.changed[0], (chdb::RecordChange<std::string>{"ASTRA", {"lnbLow"}}));
  EXPECT_EQ(diff.transponders.added, std::vector<uint32_t>{10});
  EXPECT_EQ(diff.transponders.removed, std::vector<uint32_t>{9});
  ASSERT_EQ(diff.transponders.changed.size(), 1u);
  EXPECT_EQ(diff.transponders.changed[0], (chdb::RecordChange<uint32_t>{7, {"frequency"}}));
  EXPECT_EQ(diff.radio.added, std::vector<ChannelKey>{chdb::MakeChannelKey(10, 40)});
  EXPECT_EQ(diff.radio.removed, std::vector<ChannelKey>{chdb::MakeChannelKey(9, 40)});
  EXPECT_TRUE(diff.settingsDiffer);
  EXPECT_FALSE(diff.Equal());
}

TEST(DatabaseDiff, MovedIsMinimalOnAShuffle) {
  // 0..9 reordered as 3 4 5 0 1 2 6 7 8 9: the longest kept order has 7 channels, so 3 move.
  auto before = testdb::OpenDatabase();
  for (uint16_t s = 0; s < 10; ++s) testdb::Append(*before, ServiceKind::Tv, testdb::Channel("x", 7, s));
  auto after = testdb::OpenDatabase();
  for (uint16_t s : {3, 4, 5, 0, 1, 2, 6, 7, 8, 9})
    testdb::Append(*after, ServiceKind::Tv, testdb::Channel("x", 7, s));
  EXPECT_EQ(chdb::CompareDatabases(*before, *after).tv.moved.size(), 3u);
}

TEST(DatabaseDiff, FirstByteDifferenceNamesTheOffset) {
  EXPECT_EQ(chdb::FirstByteDifference({1, 2, 3}, {1, 2, 3}), "");
  EXPECT_EQ(chdb::FirstByteDifference({1, 2, 3}, {1, 0x82, 3}), "byte 1 is 0x82 where 0x02 was sent");
  EXPECT_EQ(chdb::FirstByteDifference({1, 2, 3}, {1, 2}), "2 bytes came back where 3 were sent");
}

}  // namespace
