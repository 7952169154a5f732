/*
 * Checks the operations that add, delete, move, swap and number satellites and transponders in the
 * database tables. The tables are linked by numbers: a transponder holds the index of its
 * satellite, and a channel holds the ID of its transponder. Reordering satellites therefore has to
 * rewrite the indexes in the transponders, and a delete has to take the dependent records along.
 * The tests build a small database, run an operation and compare the resulting lists, or the whole
 * database with a copy taken before. Messages to the user are caught by FakePrompts and compared
 * as recorded.
 */
#include "editor/satellites/satellite_ops.h"

#include <gtest/gtest.h>

#include "satellite_fixtures.h"
#include "tests/support/fake_prompts.h"

namespace {

using namespace veltrin;
using namespace sattest;
using chdb::ServiceKind;

// Five satellites A..E, two transponders each (frequencies 1000*s + 1, + 2; IDs 10*s, 10*s+1),
// one TV and one radio channel per transponder.
std::unique_ptr<ChannelDatabase> FiveSatellites() {
  // Satellite B (s = 1) with t = 1 gets ID 11, frequency 2002 and the channels "tv11" and "r11".
  // Its place in the transponder table is 2 * 1 + 1 = 3, so IDs and table indexes differ and a
  // test notices when they are mixed up.
  auto db = NewDatabase();
  for (int s = 0; s < 5; ++s) AddSat(*db, std::string(1, static_cast<char>('A' + s)));
  for (int s = 0; s < 5; ++s)
    for (int t = 0; t < 2; ++t) {
      uint16_t tpId = static_cast<uint16_t>(10 * s + t);
      AddTp(*db, s, static_cast<uint16_t>(1000 * (s + 1) + t + 1), tpId);
      AddChannel(*db, ServiceKind::Tv, "tv" + std::to_string(tpId), tpId, 1);
      AddChannel(*db, ServiceKind::Radio, "r" + std::to_string(tpId), tpId, 1);
    }
  return db;
}

TEST(NewRecordDefaults, SatelliteAndTransponderStartFromTheirDefaults) {
  chdb::SatelliteRecord sat = NewSatelliteDefaults();
  EXPECT_EQ(sat.Name(), "New SAT");
  EXPECT_TRUE(sat.Universal());
  EXPECT_EQ(sat.lnbLow, 9750);
  EXPECT_EQ(sat.lnbHigh, 10600);
  EXPECT_EQ(sat.position, 0u);
  EXPECT_EQ(sat.lnbFlags, 1u);  // only universal

  chdb::TransponderRecord tp = NewTransponderDefaults(7);
  EXPECT_EQ(tp.frequency, 11747);
  EXPECT_EQ(tp.symbolRate, 27500);
  EXPECT_EQ(tp.Polarisation(), 1u);
  EXPECT_EQ(tp.Fec(), 3u);
  EXPECT_EQ(tp.Satellite(), 7u);
  // The ID is only a starting value, since AddTransponder replaces it with a free one.
  EXPECT_EQ(tp.TpId(), 0u);
  EXPECT_EQ(tp.TextCount(), 0u);
  EXPECT_EQ(tp.opaque16, 0);
  EXPECT_EQ(tp.textLengths, 0);
}

struct IdCase {
  std::vector<uint32_t> used;
  int expected;
};

TEST(NextTransponderId, SmallestFreeIdIgnoringIdsAbove3999) {
  // The search starts at 0 and does not depend on table order: with 3, 2, 1 and 0 taken the answer
  // is 4. A repeated ID counts once, and 4000 and 4095 do not push the result up, so 0, 4000 and
  // 4095 give 1.
  const IdCase cases[] = {
      {{}, 0}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{3, 2, 1, 0}, 4}, {{0, 4000, 4095}, 1}, {{0, 0, 1}, 2},
  };
  for (const auto& c : cases) {
    auto db = NewDatabase();
    AddSat(*db, "S");
    for (uint32_t id : c.used) AddTp(*db, 0, static_cast<uint16_t>(1000 + db->transponderCount), id);
    EXPECT_EQ(NextTransponderId(*db), c.expected) << "case with " << c.used.size() << " IDs";
  }
}

TEST(NextTransponderId, FreedIdIsTakenAgain) {
  auto db = NewDatabase();
  AddSat(*db, "S");
  for (uint32_t id : {0u, 1u, 3u}) AddTp(*db, 0, static_cast<uint16_t>(1000 + id), id);
  EXPECT_EQ(NextTransponderId(*db), 2);
  // The argument is a table index, not an ID; here the record at index 0 also has ID 0. With it
  // gone, 0 is free again and is preferred to the gap at 2.
  ASSERT_TRUE(DeleteTransponder(*db, 0));  // ID 0
  EXPECT_EQ(NextTransponderId(*db), 0);
}

TEST(NextTransponderId, FullRangeMinusOneGivesTheGap) {
  auto db = NewDatabase();
  AddSat(*db, "S");
  // The loop adds 3999 records whose IDs run from 0 to 1233 and from 1235 to 3999, so 1234 is the
  // only free one in that range. Frequencies repeat because only the IDs matter here.
  for (uint32_t id = 0; id < 3999; ++id) AddTp(*db, 0, 1000, id < 1234 ? id : id + 1);
  EXPECT_EQ(NextTransponderId(*db), 1234);
}

// The two flags are the expected answers for the same candidate, first with FEC ignored and then
// with FEC compared.
struct DuplicateCase {
  const char* what;
  chdb::TransponderRecord candidate;
  bool withoutFec;
  bool withFec;
};

TEST(FindDuplicateTransponder, ComparesSatelliteFrequencyRatePolarisationAndOptionallyFec) {
  auto db = NewDatabase();
  AddSat(*db, "A");
  AddSat(*db, "B");
  // The stored record has ID 5 and the candidates have ID 0, so "identical" also shows that IDs
  // are left out of the comparison.
  db->transponders[db->transponderCount++] = Transponder(0, 11747, 1, 27500, 3, 5);
  const DuplicateCase cases[] = {
      {"identical", Transponder(0, 11747, 1, 27500, 3), true, true},
      {"other FEC", Transponder(0, 11747, 1, 27500, 2), true, false},
      {"other satellite", Transponder(1, 11747, 1, 27500, 3), false, false},
      {"other polarisation", Transponder(0, 11747, 0, 27500, 3), false, false},
      {"other frequency", Transponder(0, 11748, 1, 27500, 3), false, false},
      {"other rate", Transponder(0, 11747, 1, 27501, 3), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindDuplicateTransponder(*db, c.candidate, false), c.withoutFec) << c.what;
    EXPECT_EQ(FindDuplicateTransponder(*db, c.candidate, true), c.withFec) << c.what;
  }
}

TEST(AddTransponder, AppendsWithFreshIdKeepingOtherFlagBits) {
  auto db = NewDatabase();
  AddSat(*db, "A");
  AddTp(*db, 0, 10000, 0);
  AddTp(*db, 0, 10001, 2);
  FakePrompts prompts;
  // The 3999 given here must not be kept. IDs 0 and 2 are taken, so the record is stored with ID
  // 1.
  chdb::TransponderRecord tp = Transponder(0, 12000, 1, 22000, 5, 3999);
  // Replacing the ID must change only the ID's own bits, so polarisation, FEC and these two bits
  // are checked after the call.
  tp.tpFlags |= 0x80000020u;  // carried bits 5 and 31
  tp.opaque16 = 0x1234;
  auto index = AddTransponder(*db, prompts, tp);
  ASSERT_EQ(index, 2);
  EXPECT_TRUE(prompts.seen.empty());
  const auto& stored = db->transponders[2];
  EXPECT_EQ(stored.TpId(), 1u);
  EXPECT_EQ(stored.tpFlags & 0x80000020u, 0x80000020u);
  EXPECT_EQ(stored.Fec(), 5u);
  EXPECT_EQ(stored.Polarisation(), 1u);
  EXPECT_EQ(stored.opaque16, 0x1234);
  EXPECT_EQ(db->transponderCount, 3);
}

TEST(AddTransponder, RefusesDuplicateAndFullTableWithTheirMessages) {
  auto db = NewDatabase();
  AddSat(*db, "A");
  AddSat(*db, "B");
  AddTp(*db, 0, 11747, 0, 1);
  {
    FakePrompts prompts;
    // Each refusal is checked against a copy, because a refused record must leave no trace, not
    // even in a slot beyond the count.
    auto before = Copy(*db);
    // Same frequency, rate and polarisation, other FEC: still refused.
    EXPECT_FALSE(AddTransponder(*db, prompts, Transponder(0, 11747, 1, 27500, 1)));
    EXPECT_TRUE(SameDatabase(*db, *before));
    EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                                {"message", "Tp is already exist", "Add Transponder", PromptIcon::Stop}}));
    // On the other satellite it is accepted.
    EXPECT_TRUE(AddTransponder(*db, prompts, Transponder(1, 11747, 1, 27500, 1)));
  }
  // The table is filled directly with AddTp, one frequency per index, until no slot is left.
  while (db->transponderCount < chdb::kMaxTransponders)
    AddTp(*db, 0, static_cast<uint16_t>(db->transponderCount), static_cast<uint32_t>(db->transponderCount));
  FakePrompts prompts;
  auto before = Copy(*db);
  // Satellite B has nothing on frequency 20000, so this is no duplicate and the full table is the
  // only reason to refuse it.
  EXPECT_FALSE(AddTransponder(*db, prompts, Transponder(1, 20000, 0)));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Transponder are full", "Add Transponder", PromptIcon::Stop}}));
}

TEST(CheckEditedTransponder, UnchangedIsRefusedAndFecOnlyChangeAccepted) {
  auto db = NewDatabase();
  AddSat(*db, "A");
  AddTp(*db, 0, 11747, 4, 1);
  FakePrompts prompts;
  // The record being edited is still in the table, so an unchanged copy matches itself and is
  // refused. Here FEC takes part in the comparison, unlike when adding, so changing it from 3 to 1
  // is enough.
  chdb::TransponderRecord edited = db->transponders[0];
  EXPECT_FALSE(CheckEditedTransponder(*db, prompts, edited));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Tp is already exist", "Edit Transponder", PromptIcon::Stop}}));
  edited.SetFec(1);
  EXPECT_TRUE(CheckEditedTransponder(*db, prompts, edited));
  // The count is still 1, so the accepted edit brought up no message.
  EXPECT_EQ(prompts.seen.size(), 1u);
}

TEST(RemoveChannelsOfTransponder, DropsExactlyItsChannelsKeepingTheOrderOfBothTables) {
  auto db = NewDatabase();
  // ID 7 sits at the start, at the end and twice in a row, where a loop that steps on after
  // removing an entry would miss one. Four TV and two radio channels go, which makes the 6
  // returned below.
  const uint16_t tv[] = {7, 3, 7, 7, 5, 3, 7};
  for (int i = 0; i < 7; ++i) AddChannel(*db, ServiceKind::Tv, "t" + std::to_string(i), tv[i], 1);
  AddChannel(*db, ServiceKind::Radio, "r0", 7, 1);
  AddChannel(*db, ServiceKind::Radio, "r1", 4, 1);
  AddChannel(*db, ServiceKind::Radio, "r2", 7, 2);
  EXPECT_EQ(RemoveChannelsOfTransponder(*db, 7), 6);
  EXPECT_EQ(ChannelNames(*db, ServiceKind::Tv), (std::vector<std::string>{"t1", "t4", "t5"}));
  EXPECT_EQ(ChannelNames(*db, ServiceKind::Radio), (std::vector<std::string>{"r1"}));
  EXPECT_EQ(RemoveChannelsOfTransponder(*db, 99), 0);
}

TEST(RemoveChannelsOfTransponder, LeavesFavouriteEntriesForThePurge) {
  auto db = NewDatabase();
  AddChannel(*db, ServiceKind::Tv, "gone", 7, 1);
  // The key is built from the same transponder ID and service number as the channel added above,
  // so the entry points to a channel that is about to go.
  db->favGroups[0].entries[0] = chdb::MakeChannelKey(7, 1);
  db->favGroups[0].tvCount = 1;
  RemoveChannelsOfTransponder(*db, 7);
  EXPECT_EQ(db->favGroups[0].tvCount, 1);
}

TEST(DeleteTransponder, RemovesRecordAndChannelsAndShiftsLaterRecords) {
  auto db = FiveSatellites();
  ASSERT_TRUE(DeleteTransponder(*db, 3));  // satellite B, ID 11
  EXPECT_EQ(db->transponderCount, 9);
  // Index 3 now holds what was at index 4, the first transponder of satellite C, and index 2 has
  // not moved.
  EXPECT_EQ(db->transponders[3].TpId(), 20u);
  EXPECT_EQ(db->transponders[2].TpId(), 10u);
  EXPECT_EQ(db->tvCount, 9);
  EXPECT_EQ(db->radioCount, 9);
  for (int i = 0; i < db->tvCount; ++i) EXPECT_NE(db->tvChannels[i].tpId, 11);
  EXPECT_EQ(db->tvChannels[3].Name(), "tv20");
  // Nine records are left, at indexes 0 to 8, so 9 is the first index past the end.
  EXPECT_FALSE(DeleteTransponder(*db, 9));
  EXPECT_FALSE(DeleteTransponder(*db, -1));
}

TEST(DeleteSatellite, SecondOfFiveTakesItsTranspondersAndChannelsAndRenumbersTheRest) {
  auto db = FiveSatellites();
  // Transponders 2001 and 2002 go with satellite B, and the satellite numbers 2, 3 and 4 become 1,
  // 2 and 3. The IDs stay as they were, so channels such as "tv20" still find their transponder
  // without being changed.
  ASSERT_TRUE(DeleteSatellite(*db, 1));
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"A", "C", "D", "E"}));
  EXPECT_EQ(TransponderOwners(*db), (std::vector<std::pair<int, int>>{
                                        {0, 1001}, {0, 1002}, {1, 3001}, {1, 3002}, {2, 4001}, {2, 4002}, {3, 5001},
                                        {3, 5002}}));
  EXPECT_EQ(ChannelNames(*db, ServiceKind::Tv),
            (std::vector<std::string>{"tv0", "tv1", "tv20", "tv21", "tv30", "tv31", "tv40", "tv41"}));
  EXPECT_EQ(db->radioCount, 8);
}

TEST(DeleteSatellite, LastAndOnlySatellite) {
  auto db = FiveSatellites();
  // No satellite comes after the last one, so here nothing has to be renumbered.
  ASSERT_TRUE(DeleteSatellite(*db, 4));
  EXPECT_EQ(db->satelliteCount, 4);
  EXPECT_EQ(db->transponderCount, 8);
  auto single = NewDatabase();
  AddSat(*single, "only");
  AddTp(*single, 0, 1000, 0);
  ASSERT_TRUE(DeleteSatellite(*single, 0));
  EXPECT_EQ(single->satelliteCount, 0);
  EXPECT_EQ(single->transponderCount, 0);
  // The table is empty by now, so even index 0 is refused.
  EXPECT_FALSE(DeleteSatellite(*single, 0));
}

// The target is the index the satellite has after the move, and the satellites in between shift by
// one place: moving 0 to 3 turns ABCDE into BCDAE.
struct MoveCase {
  int from, to;
  const char* order;  // satellite names after the move
};

TEST(MoveSatellite, TranspondersFollowTheirSatellite) {
  const MoveCase cases[] = {
      {0, 3, "BCDAE"}, {3, 0, "DABCE"}, {1, 4, "ACDEB"}, {4, 0, "EABCD"}, {2, 2, "ABCDE"}, {0, 1, "BACDE"},
  };
  for (const auto& c : cases) {
    auto db = FiveSatellites();
    ASSERT_EQ(MoveSatellite(*db, c.from, c.to), MoveResult::Done);
    std::string order;
    for (const auto& name : SatelliteNames(*db)) order += name;
    EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
    // Every transponder still names the satellite it was created for (frequency 1000 * (letter + 1)).
    for (int i = 0; i < db->transponderCount; ++i) {
      const auto& tp = db->transponders[i];
      // For example, frequency 2001 gives 2001 / 1000 - 1 = 1, and the satellite its transponder
      // points to must be B, whose letter is also 1 after 'A'.
      EXPECT_EQ(db->satellites[tp.Satellite()].Name()[0] - 'A', tp.frequency / 1000 - 1) << c.from << "->" << c.to;
    }
  }
}

TEST(MoveSatellite, MovingBackRestoresTheDatabase) {
  auto db = FiveSatellites();
  auto before = Copy(*db);
  ASSERT_EQ(MoveSatellite(*db, 0, 3), MoveResult::Done);
  // This makes sure that the first move changed something; otherwise the comparison after moving
  // back would prove nothing.
  EXPECT_FALSE(SameDatabase(*db, *before));
  ASSERT_EQ(MoveSatellite(*db, 3, 0), MoveResult::Done);
  EXPECT_TRUE(SameDatabase(*db, *before));
}

TEST(MoveSatellite, TargetsOutsideTheTableChangeNothing) {
  // Valid indexes are 0 to 4. A target of 5 is refused too and is not taken as a move to behind
  // the last satellite.
  for (auto [from, to] : {std::pair{0, -1}, {0, 5}, {2, 100}, {-1, 0}, {5, 0}}) {
    auto db = FiveSatellites();
    auto before = Copy(*db);
    EXPECT_EQ(MoveSatellite(*db, from, to), MoveResult::OutOfRange);
    EXPECT_EQ(SwapSatellites(*db, from, to), MoveResult::OutOfRange);
    EXPECT_TRUE(SameDatabase(*db, *before));
  }
}

TEST(SwapSatellites, ExchangesRecordsAndTheirTransponders) {
  auto db = FiveSatellites();
  // The transponders stay in their places and only their satellite numbers change: 2001 goes from
  // 1 to 3 and 4001 from 3 to 1. Both must be exchanged in one go, since turning 1 into 3 first
  // and then 3 into 1 would give all four to the same satellite.
  ASSERT_EQ(SwapSatellites(*db, 1, 3), MoveResult::Done);
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"A", "D", "C", "B", "E"}));
  EXPECT_EQ(TransponderOwners(*db), (std::vector<std::pair<int, int>>{{0, 1001}, {0, 1002}, {3, 2001}, {3, 2002},
                                                                      {2, 3001}, {2, 3002}, {1, 4001}, {1, 4002},
                                                                      {4, 5001}, {4, 5002}}));
  auto before = Copy(*db);
  // Swapping a satellite with itself counts as done, not as out of range, and changes nothing.
  EXPECT_EQ(SwapSatellites(*db, 2, 2), MoveResult::Done);
  EXPECT_TRUE(SameDatabase(*db, *before));
}

TEST(AddSatellite, HundredthIsTheLast) {
  auto db = NewDatabase();
  for (int i = 0; i < 99; ++i) AddSat(*db, "S" + std::to_string(i));
  FakePrompts prompts;
  // With 99 satellites stored, the new one takes index 99 and fills the table. The next call is
  // refused, and the single recorded message shows that this call was silent.
  EXPECT_EQ(AddSatellite(*db, prompts, NewSatelliteDefaults()), 99);
  EXPECT_EQ(db->satellites[99].Name(), "New SAT");
  auto before = Copy(*db);
  EXPECT_EQ(AddSatellite(*db, prompts, NewSatelliteDefaults()), std::nullopt);
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Satellites are full,can't append the satellite", "", PromptIcon::None}}));
}

TEST(UpdateSatellite, ReplacesTheWholeRecordOnlyInRange) {
  auto db = FiveSatellites();
  chdb::SatelliteRecord sat = Satellite("Z");
  // All flag bits are set, including those that belong to no field, so the comparison of the whole
  // record shows if one is lost.
  sat.lnbFlags = 0xFFFFFFFFu;
  EXPECT_TRUE(UpdateSatellite(*db, 2, sat));
  EXPECT_EQ(std::memcmp(&db->satellites[2], &sat, sizeof sat), 0);
  // Updating cannot append: with five satellites, index 5 is refused.
  EXPECT_FALSE(UpdateSatellite(*db, 5, sat));
}

TEST(TransponderNumbering, PositionAmongItsSatellitesTransponders) {
  auto db = NewDatabase();
  AddSat(*db, "A");
  AddSat(*db, "B");
  // The transponders of the two satellites alternate in the table, so a table index and a number
  // within a satellite cannot be confused.
  AddTp(*db, 0, 1000, 0);
  AddTp(*db, 1, 2000, 1);
  AddTp(*db, 0, 1001, 2);
  AddTp(*db, 1, 2001, 3);
  AddTp(*db, 0, 1002, 4);
  EXPECT_EQ(TranspondersOfSatellite(*db, 0), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(TranspondersOfSatellite(*db, 1), (std::vector<int>{1, 3}));
  // Index 4 is the third transponder of satellite A, after indexes 0 and 2. Numbers start at 1,
  // which leaves 0 free as the answer for an index outside the table, such as 5.
  EXPECT_EQ(TransponderNumberInSatellite(*db, 4), 3);
  EXPECT_EQ(TransponderNumberInSatellite(*db, 3), 2);
  EXPECT_EQ(TransponderNumberInSatellite(*db, 5), 0);
}

}  // namespace
