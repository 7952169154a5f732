/*
 * Runs the channel table operations on small in-memory databases and checks the order, counts and
 * return values they leave behind. A test fills its own database through the testdb builders,
 * calls an operation and reads the table back, mostly as joined names, so that a wrong order shows
 * up as a readable text difference. The sorts and moves are stable or local by contract, which is
 * why the data holds ties, unlisted rows and a second table that must stay as they were. No state
 * passes from one test to the next.
 */
#include "editor/channels/channel_table_ops.h"

#include <gtest/gtest.h>

#include <numeric>

#include "db_builder.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// Gives 0 to Count(kind) - 1, so an operation that works on listed positions covers the whole
// table; an empty table gives an empty list.
std::vector<int> AllPositions(const chdb::ChannelDatabase& db, ServiceKind kind) {
  std::vector<int> positions(db.Count(kind));
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

// One input list with its direction; expected joins name#serviceNumber pairs, where the number is
// the index the name had before the sort.
struct NameSortCase {
  std::vector<std::string> names;
  bool descending;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a failed
// case in place of its raw bytes.
void PrintTo(const NameSortCase& c, std::ostream* os) {
  *os << (c.descending ? "Z--->A" : "A--->Z") << " expecting " << c.expected;
}

class NameSort : public testing::TestWithParam<NameSortCase> {};

TEST_P(NameSort, OrdersByUpperCaseStably) {
  auto db = testdb::OpenDatabase();
  // Service numbers tell equal names apart in the result.
  for (std::size_t i = 0; i < GetParam().names.size(); ++i)
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel(GetParam().names[i], 0, static_cast<uint16_t>(i)));
  SortPositionsByName(db->tvChannels.data(), AllPositions(*db, ServiceKind::Tv), GetParam().descending);
  std::string got;
  for (int i = 0; i < db->tvCount; ++i)
    got += (i ? "," : "") + testdb::NameAt(*db, ServiceKind::Tv, i) + "#" + std::to_string(db->tvChannels[i].serviceNumber);
  EXPECT_EQ(got, GetParam().expected);
}

// Folding to upper case decides where "_" (0x5F) goes: after "Z" (0x5A), while folding to lower
// case would put it before "a" (0x61). The descending result is not the ascending one reversed,
// since b#0 still comes before B#2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameSort,
    testing::Values(
        // Ties keep their previous order in both directions; "_" sorts after the letters.
        NameSortCase{{"b", "A", "B", "_x"}, false, "A#1,b#0,B#2,_x#3"},
        NameSortCase{{"b", "A", "B", "_x"}, true, "_x#3,b#0,B#2,A#1"},
        // A prefix first; an empty name before everything.
        NameSortCase{{"abc", "ab", "", "ABD"}, false, "#2,ab#1,abc#0,ABD#3"},
        NameSortCase{{"abc", "ab", "", "ABD"}, true, "ABD#3,abc#0,ab#1,#2"},
        // Bytes above 0x7F compare unsigned: after every ASCII letter.
        NameSortCase{{"\xC3\x84rd", "Zed", "zz"}, false, "Zed#1,zz#2,\xC3\x84rd#0"},
        // "[" and "`" sort after the letters once lower case became upper case.
        NameSortCase{{"[a", "a", "`b", "Z"}, false, "a#1,Z#3,[a#0,`b#2"}));

TEST(NameSortPositions, OnlyTheListedPositionsTakePart) {
  auto db = testdb::OpenDatabase();
  for (const char* n : {"d", "x", "c", "y", "b", "z", "a"}) testdb::Append(*db, ServiceKind::Tv, testdb::Channel(n));
  // Rows 0, 2, 4 and 6 hold d, c, b, a and receive a, b, c, d; x, y and z on the odd rows keep
  // their places.
  SortPositionsByName(db->tvChannels.data(), {0, 2, 4, 6}, false);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "a,x,b,y,c,z,d");
}

TEST(TransponderSort, StableOnTpIdWithUnplacedChannelsLast) {
  auto db = testdb::OpenDatabase();
  struct In { const char* name; uint16_t tpId; };
  // Id 0 puts d first, 2 gives b then e, 7 gives a then c, 3999 gives f; 4000 and 65535 end up
  // last.
  for (In in : {In{"u1", 4000}, In{"a", 7}, In{"b", 2}, In{"c", 7}, In{"u2", 65535}, In{"d", 0}, In{"e", 2},
                In{"f", 3999}})
    testdb::Append(*db, ServiceKind::Radio, testdb::Channel(in.name, in.tpId));
  // A channel in the other table shows that sorting Radio leaves Tv alone.
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv", 9));
  SortTableByTransponder(*db, ServiceKind::Radio);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Radio), "d,b,e,a,c,f,u1,u2");
  EXPECT_EQ(db->radioCount, 8);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "tv");
}

TEST(SatelliteSort, StableOnSatelliteOfFirstTransponder) {
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "S0");
  testdb::AddSatellite(*db, "S1");
  // The arguments are satellite index, then transponder id. If the later entry for id 10 counted,
  // x10 and v10 would land on satellite 0 instead of 1.
  testdb::AddTransponder(*db, 1, 10);
  testdb::AddTransponder(*db, 0, 20);
  testdb::AddTransponder(*db, 0, 10);  // a second transponder with id 10: the first one counts
  testdb::AddTransponder(*db, 1, 30);
  // Only satellites 0 and 1 exist, so "far" is treated like "nobody", whose id 55 has no
  // transponder at all.
  testdb::AddTransponder(*db, 120, 40);  // satellite index out of range
  struct In { const char* name; uint16_t tpId; };
  for (In in : {In{"x10", 10}, In{"nobody", 55}, In{"y20", 20}, In{"z30", 30}, In{"far", 40}, In{"w20", 20},
                In{"v10", 10}})
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel(in.name, in.tpId));
  SortTableBySatellite(*db, ServiceKind::Tv);
  // Satellite 0: y20, w20; satellite 1: x10, z30, v10 (not regrouped by transponder);
  // then the unplaced in their previous order.
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "y20,w20,x10,z30,v10,nobody,far");
}

TEST(RemoveChannels, RemovesExactlyTheGivenPositions) {
  auto db = testdb::OpenDatabase();
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) testdb::Append(*db, ServiceKind::Tv, testdb::Channel(n));
  // Positions refer to the table before the call: 4, 1 and 5 are e, b and f. The repeated 4
  // removes nothing further, and 99 and -3 are ignored.
  RemoveChannelsAt(*db, ServiceKind::Tv, {4, 1, 4, 99, -3, 5});
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "a,c,d");
  EXPECT_EQ(db->tvCount, 3);
}

TEST(MoveAmongPositions, ShiftsOnlyTheListedPositions) {
  auto db = testdb::OpenDatabase();
  for (int i = 0; i < 20; ++i) testdb::Append(*db, ServiceKind::Tv, testdb::Channel("c" + std::to_string(i)));
  std::vector<int> rows = {10, 12, 14, 16, 18};
  // The last two arguments index rows, not the table: entry 4 (row 18) goes to entry 1 (row 12),
  // and entries 1 to 3 each shift one listed row down.
  MoveAmongPositions(db->tvChannels.data(), rows, 4, 1);
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 10), "c10");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 12), "c18");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 14), "c12");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 16), "c14");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 18), "c16");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 11), "c11");
  MoveAmongPositions(db->tvChannels.data(), rows, 1, 3);  // forwards: back to the old order for 12..16
  // c18 went from entry 1 to entry 3, which is row 16, and c12 and c14 moved up. Row 18 lies
  // outside entries 1 to 3.
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 12), "c12");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 14), "c14");
  EXPECT_EQ(testdb::NameAt(*db, ServiceKind::Tv, 16), "c18");
}

TEST(NextServiceNumber, LargestOnTheTransponderInBothTablesPlusOne) {
  auto db = testdb::OpenDatabase();
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("a", 5, 5));
  testdb::Append(*db, ServiceKind::Radio, testdb::Channel("b", 5, 9));
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("c", 6, 40));
  // Transponder 5 has service 5 in Tv and 9 in Radio, giving 10; transponder 6 has 40, giving 41;
  // transponder 7 has no channel and starts at 1.
  EXPECT_EQ(NextServiceNumber(*db, 5), 10);
  EXPECT_EQ(NextServiceNumber(*db, 6), 41);
  EXPECT_EQ(NextServiceNumber(*db, 7), 1);
}

TEST(AppendChannel, PicksTheTableByVideoPidAndRefusesAFullDatabase) {
  auto db = testdb::OpenDatabase();
  chdb::ChannelRecord radio = testdb::Channel("r");
  // The builder sets videoPid 100, which goes to Tv; 8191 sends the record to Radio.
  radio.videoPid = 8191;
  EXPECT_EQ(AppendChannel(*db, radio), ServiceKind::Radio);
  EXPECT_EQ(AppendChannel(*db, testdb::Channel("t")), ServiceKind::Tv);
  EXPECT_EQ(db->radioCount, 1);
  EXPECT_EQ(db->tvCount, 1);
  // Setting the count alone is enough to fake a full database: 6099 TV plus 1 radio make 6100. The
  // limit spans both tables, so the radio record is refused too.
  db->tvCount = 6099;
  EXPECT_FALSE(AppendChannel(*db, testdb::Channel("t")).has_value());
  EXPECT_FALSE(AppendChannel(*db, radio).has_value());
  EXPECT_EQ(db->radioCount, 1);
}

}  // namespace
