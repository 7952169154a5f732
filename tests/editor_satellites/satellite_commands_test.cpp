/*
 * Runs the satellite and transponder commands on a small database in memory, with scripted dialogs
 * and recorded prompts in place of a user. A test queues its answers, calls a command, and then
 * compares the database, the values the dialogs opened with and the prompts shown. Where a command
 * must change nothing, the database is usually copied first and compared afterwards. Commands take
 * indexes counted from 0, while the move dialog shows and returns positions counted from 1. The
 * name character set is shared by the whole process, so a test that changes it has to put the
 * default back.
 */
#include "editor/satellites/satellite_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

#include "database/name_charset.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "satellite_fixtures.h"
#include "tests/support/fake_prompts.h"

namespace {

using namespace veltrin;
using namespace sattest;
using chdb::ServiceKind;

// Dialogs that record what they open with and answer from queues; an empty queue fails the test.
struct ScriptedDialogs {
  // An answer is a function of the form the dialog opened with, so a test can accept the form as
  // it is, change some fields, or return nullopt to cancel.
  std::deque<std::function<std::optional<SatelliteForm>(SatelliteForm)>> satelliteAnswers;
  std::deque<std::function<std::optional<TransponderForm>(TransponderForm)>> transponderAnswers;
  std::deque<std::optional<int>> moveAnswers;
  std::vector<SatelliteForm> satelliteOpened;
  std::vector<TransponderForm> transponderOpened;
  std::vector<std::pair<int, int>> moveOpened;

  // The returned functions hold a pointer to this object, so it must stay in place and outlive
  // them. They read the queues when called, so answers may still be added later. The
  // transponderList function is not set here; a test that needs it assigns its own.
  SatelliteDialogs Functions() {
    SatelliteDialogs d;
    d.satelliteParameters = [this](const SatelliteForm& form) -> std::optional<SatelliteForm> {
      // The form is recorded before an answer is looked for, so even an unexpected dialog shows up
      // in the record.
      satelliteOpened.push_back(form);
      if (satelliteAnswers.empty()) {
        // ADD_FAILURE does not stop the test, so the dialog then acts as cancelled instead of
        // taking the front of an empty queue.
        ADD_FAILURE() << "unexpected satellite dialog";
        return std::nullopt;
      }
      // The answer is copied out because pop_front destroys the queued one before it is called.
      auto answer = satelliteAnswers.front();
      satelliteAnswers.pop_front();
      return answer(form);
    };
    d.transponderParameters = [this](const TransponderForm& form) -> std::optional<TransponderForm> {
      transponderOpened.push_back(form);
      if (transponderAnswers.empty()) {
        ADD_FAILURE() << "unexpected transponder dialog";
        return std::nullopt;
      }
      auto answer = transponderAnswers.front();
      transponderAnswers.pop_front();
      return answer(form);
    };
    d.move = [this](int from, int to) -> std::optional<int> {
      moveOpened.emplace_back(from, to);
      if (moveAnswers.empty()) {
        ADD_FAILURE() << "unexpected move dialog";
        return std::nullopt;
      }
      auto answer = moveAnswers.front();
      moveAnswers.pop_front();
      return answer;
    };
    return d;
  }
};

// The generic parameter lets one helper fit both the satellite and the transponder queue.
auto Cancel() {
  return [](auto) { return std::nullopt; };
}
auto AcceptSatellite() {
  return [](SatelliteForm f) -> std::optional<SatelliteForm> { return f; };
}
auto AcceptTransponder() {
  return [](TransponderForm f) -> std::optional<TransponderForm> { return f; };
}
// The symbol rate stays as the dialog opened with it. The lambda keeps the pointer to the
// frequency text, so pass a string literal. Polarisation 0 shows as HOR and 1 as VER; FEC 0 shows
// as Auto, 2 as 2/3 and 3 as 3/4.
auto TransponderWith(const char* frequency, int polarisation, int fec) {
  return [=](TransponderForm f) -> std::optional<TransponderForm> {
    f.frequencyText = frequency;
    f.polarisationSelection = polarisation;
    f.fecSelection = fec;
    return f;
  };
}

// Alpha owns transponders 0, 2 and 3, Beta owns 1 and Gamma none. Beta's sits between Alpha's on
// purpose for these tests: from Alpha's second line on, a position within the satellite differs
// from the index in the table.
std::unique_ptr<ChannelDatabase> ThreeSatellites() {
  auto db = NewDatabase();
  for (const char* name : {"Alpha", "Beta", "Gamma"}) AddSat(*db, name);
  AddTp(*db, 0, 10714, 0, 0);
  AddTp(*db, 1, 11000, 1, 1);
  AddTp(*db, 0, 10762, 2, 1);
  AddTp(*db, 0, 10800, 3, 0);
  // "one" and "two" belong to transponder 2 and "three" to transponder 3, so all the channels hang
  // on Alpha and go when it is deleted.
  AddChannel(*db, ServiceKind::Tv, "one", 2, 1);
  AddChannel(*db, ServiceKind::Radio, "two", 2, 2);
  AddChannel(*db, ServiceKind::Tv, "three", 3, 1);
  return db;
}

TEST(AddAntennaCommand, OpensOnDefaultsAndStoresEmptyTransponderSelectionAs255) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.satelliteAnswers.push_back(AcceptSatellite());
  auto added = AddAntennaCommand(*db, prompts, dialogs.Functions());
  ASSERT_EQ(added, 3);
  ASSERT_EQ(dialogs.satelliteOpened.size(), 1u);
  const SatelliteForm& opened = dialogs.satelliteOpened[0];
  EXPECT_EQ(opened.name, "New SAT");
  EXPECT_TRUE(opened.transponderEntries.empty());
  EXPECT_EQ(opened.transponderSelection, -1);
  EXPECT_EQ(opened.lnbSelection, 0);
  EXPECT_EQ(opened.angleText, "0");
  const auto& sat = db->satellites[3];
  EXPECT_EQ(sat.Name(), "New SAT");
  // A new satellite has no transponders to choose from. The form says so with -1, the stored
  // record with 255.
  EXPECT_EQ(sat.SelectedTpIndex(), 255u);
  EXPECT_TRUE(sat.Universal());
  // LNB selection 0 is the universal one, with the pair 9750 and 10600.
  EXPECT_EQ(sat.lnbLow, 9750);
  EXPECT_EQ(sat.lnbHigh, 10600);
  EXPECT_TRUE(prompts.seen.empty());
}

TEST(AddAntennaCommand, FullTableRefusesBeforeAnyDialogAndCancelChangesNothing) {
  auto db = NewDatabase();
  // The table holds 100 satellites. With 99 in place one more fits, at index 99, and the call
  // after that is refused.
  for (int i = 0; i < 99; ++i) AddSat(*db, "S");
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.satelliteAnswers.push_back(Cancel());
  auto before = Copy(*db);
  EXPECT_EQ(AddAntennaCommand(*db, prompts, dialogs.Functions()), std::nullopt);
  EXPECT_TRUE(SameDatabase(*db, *before));

  dialogs.satelliteAnswers.push_back(AcceptSatellite());
  EXPECT_EQ(AddAntennaCommand(*db, prompts, dialogs.Functions()), 99);
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_EQ(dialogs.satelliteOpened.size(), 2u);

  // The answer queue is empty by now, so opening a dialog here would fail the test by itself.
  EXPECT_EQ(AddAntennaCommand(*db, prompts, dialogs.Functions()), std::nullopt);
  EXPECT_EQ(dialogs.satelliteOpened.size(), 2u);  // no dialog
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Satellites are full,can't append the satellite", "", PromptIcon::None}}));
}

TEST(EditAntennaCommand, ListsItsTranspondersAndStoresTheEditedForm) {
  auto db = ThreeSatellites();
  db->satellites[0].SetSelectedTpIndex(1);
  db->satellites[0].lnbFlags |= 0x80000000u;  // carried bit
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.satelliteAnswers.push_back([](SatelliteForm f) -> std::optional<SatelliteForm> {
    f.name = "Renamed";
    f.transponderSelection = 2;
    f.lnbSelection = 3;
    f.diseqcSelection = 6;
    f.angleText = "19.2";
    f.directionSelection = 1;
    return f;
  });
  ASSERT_TRUE(EditAntennaCommand(*db, dialogs.Functions(), 0));
  // The entries are numbered from 0 within the satellite, so Alpha's table indexes 0, 2 and 3 are
  // listed as 0, 1 and 2.
  EXPECT_EQ(dialogs.satelliteOpened[0].transponderEntries,
            (std::vector<std::string>{"| 0 | 10714 | HOR | 27500 |", "| 1 | 10762 | VER | 27500 |",
                                      "| 2 | 10800 | HOR | 27500 |"}));
  EXPECT_EQ(dialogs.satelliteOpened[0].transponderSelection, 1);
  const auto& sat = db->satellites[0];
  EXPECT_EQ(sat.Name(), "Renamed");
  // The selection is stored as a position in the satellite's own list: 2 means the 10800
  // transponder, whose table index is 3.
  EXPECT_EQ(sat.SelectedTpIndex(), 2u);
  EXPECT_FALSE(sat.Universal());
  // LNB selection 3 is a single-frequency one, so both fields hold 5750 and the universal flag is
  // cleared.
  EXPECT_EQ(sat.lnbLow, 5750);
  EXPECT_EQ(sat.lnbHigh, 5750);
  EXPECT_EQ(sat.Diseqc(), 6u);
  EXPECT_EQ(sat.Angle(), 192u);
  EXPECT_EQ(sat.Westward(), 1u);
  // The edit may replace only the bits it owns in lnbFlags, and the top bit set before must
  // survive.
  EXPECT_EQ(sat.lnbFlags & 0x80000000u, 0x80000000u);

  auto before = Copy(*db);
  dialogs.satelliteAnswers.push_back(Cancel());
  EXPECT_FALSE(EditAntennaCommand(*db, dialogs.Functions(), 0));
  EXPECT_TRUE(SameDatabase(*db, *before));
}

TEST(MoveAntennaCommand, RemembersTargetAcrossOpeningsEvenWhenOutOfRange) {
  auto db = NewDatabase();
  for (const char* name : {"A", "B", "C", "D", "E"}) AddSat(*db, name);
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  // The target lives outside the command, so each opening can propose the position after the last
  // answer, even a refused one. The answer 4 leads to proposal 5, and 0 leads to 1. After 5 the
  // proposal would be 6, but with five satellites it falls back to 1 when the dialog opens.
  SatelliteMoveTarget target;
  dialogs.moveAnswers = {4, 0, 5, 7, std::nullopt};
  auto d = dialogs.Functions();

  EXPECT_TRUE(MoveAntennaCommand(*db, prompts, d, target, 0));  // A to 4
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
  auto before = Copy(*db);
  EXPECT_FALSE(MoveAntennaCommand(*db, prompts, d, target, 1));  // To 0
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_TRUE(MoveAntennaCommand(*db, prompts, d, target, 1));  // proposed 1, moves C to 5
  EXPECT_FALSE(MoveAntennaCommand(*db, prompts, d, target, 2));  // proposed 6 > 5 resets to 1; To 7
  EXPECT_FALSE(MoveAntennaCommand(*db, prompts, d, target, 2));  // proposed 8 > 5 resets to 1; Cancel
  // Cancel gives no answer to count on from, so the proposal stays at the 1 it was reset to on
  // opening.
  EXPECT_EQ(target.proposed, 1);
  EXPECT_EQ(dialogs.moveOpened,
            (std::vector<std::pair<int, int>>{{1, 1}, {2, 5}, {2, 1}, {3, 1}, {3, 1}}));
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"B", "D", "A", "E", "C"}));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message", "Out ot range", "", PromptIcon::None},
                                                       {"message", "Out ot range", "", PromptIcon::None}}));
}

TEST(SwapAntennaCommand, AlwaysProposesOneAndSwapsWithItselfAsAChange) {
  auto db = NewDatabase();
  for (const char* name : {"A", "B", "C"}) AddSat(*db, name);
  // The transponder belongs to C, so the swap can be seen to carry it along: its satellite number
  // goes from 2 to 0.
  AddTp(*db, 2, 3000, 0);
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.moveAnswers = {1, 3, 4};
  auto d = dialogs.Functions();
  EXPECT_TRUE(SwapAntennaCommand(*db, prompts, d, 0));  // itself: a change that changes nothing
  EXPECT_TRUE(SwapAntennaCommand(*db, prompts, d, 0));
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(db->transponders[0].Satellite(), 0u);
  // Position 4 is past the three satellites, so the swap is refused with a message.
  EXPECT_FALSE(SwapAntennaCommand(*db, prompts, d, 1));
  // The second number is 1 at each opening. Unlike a move, a swap does not remember the last
  // answer.
  EXPECT_EQ(dialogs.moveOpened, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Out ot range"}));
}

TEST(DeleteAntennaCommand, AsksByNameAndNoChangesNothing) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  // The same question is asked twice, answered first with no and then with yes.
  prompts.yesNoAnswers = {false, true};
  auto before = Copy(*db);
  EXPECT_FALSE(DeleteAntennaCommand(*db, prompts, 0));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_TRUE(DeleteAntennaCommand(*db, prompts, 0));
  EXPECT_EQ(SatelliteNames(*db), (std::vector<std::string>{"Beta", "Gamma"}));
  // Alpha takes three of the four transponders with it, along with both TV channels and the radio
  // channel.
  EXPECT_EQ(db->transponderCount, 1);
  EXPECT_EQ(db->tvCount, 0);
  EXPECT_EQ(db->radioCount, 0);
  RecordedPrompt question{"yesno", "Are you sure to delete (Alpha) satellite?", "", PromptIcon::None};
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{question, question}));
}

TEST(AddTransponderCommand, OpensOnDefaultsForTheSatelliteAndRefusesDuplicates) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  // The first two answers accept the same defaults, so the second one asks for a transponder Gamma
  // already has. The third differs in frequency, polarisation and FEC and is stored.
  dialogs.transponderAnswers = {AcceptTransponder(), AcceptTransponder(), TransponderWith("12000", 0, 5)};
  auto d = dialogs.Functions();
  auto first = AddTransponderCommand(*db, prompts, d, 2);
  ASSERT_EQ(first, 4);
  EXPECT_EQ(dialogs.transponderOpened[0],
            (TransponderForm{"11747", 1, "27500", 3}));
  // A new transponder goes to the end of the table, and its id equals its index there.
  EXPECT_EQ(db->transponders[4].TpId(), 4u);
  EXPECT_EQ(db->transponders[4].Satellite(), 2u);

  auto before = Copy(*db);
  EXPECT_EQ(AddTransponderCommand(*db, prompts, d, 2), std::nullopt);
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Tp is already exist", "Add Transponder", PromptIcon::Stop}}));

  ASSERT_EQ(AddTransponderCommand(*db, prompts, d, 2), 5);
  EXPECT_EQ(db->transponders[5].frequency, 12000);
  EXPECT_EQ(db->transponders[5].Polarisation(), 0u);
  EXPECT_EQ(db->transponders[5].Fec(), 5u);
  EXPECT_EQ(db->transponders[5].TpId(), 5u);
}

TEST(EditTransponderCommand, UnchangedIsRefusedFecChangeStoredCancelNothing) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  // The duplicate check does not leave out the transponder being edited, so accepting it unchanged
  // is refused. FEC counts in the comparison: the second answer keeps 10762 and VER, changes only
  // FEC from 3 to 0, and is stored.
  dialogs.transponderAnswers = {AcceptTransponder(), TransponderWith("10762", 1, 0), Cancel()};
  auto d = dialogs.Functions();
  auto before = Copy(*db);
  EXPECT_FALSE(EditTransponderCommand(*db, prompts, d, 2));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "Tp is already exist", "Edit Transponder", PromptIcon::Stop}}));
  EXPECT_TRUE(EditTransponderCommand(*db, prompts, d, 2));
  EXPECT_EQ(db->transponders[2].Fec(), 0u);
  EXPECT_EQ(db->transponders[2].TpId(), 2u);
  auto edited = Copy(*db);
  EXPECT_FALSE(EditTransponderCommand(*db, prompts, d, 2));
  EXPECT_TRUE(SameDatabase(*db, *edited));
}

TEST(DeleteTransponderCommand, QuestionShowsPositionWithinSatellite) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  prompts.yesNoAnswers = {false, true};
  auto before = Copy(*db);
  EXPECT_FALSE(DeleteTransponderCommand(*db, prompts, 2));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_TRUE(DeleteTransponderCommand(*db, prompts, 2));
  // The 2 counts from 1 within Alpha, where 10762 comes second. Beta's transponder before it in
  // the table is not counted.
  RecordedPrompt question{"yesno", "Are you sure to delete this transponder ?\n2 | 10762 | VER | 27500 | 3/4", "",
                          PromptIcon::None};
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{question, question}));
  EXPECT_EQ(db->transponderCount, 3);
  // Only "three" is left because "one" and the radio channel "two" were on the deleted
  // transponder.
  EXPECT_EQ(ChannelNames(*db, ServiceKind::Tv), (std::vector<std::string>{"three"}));
  EXPECT_EQ(db->radioCount, 0);
}

TEST(TransponderListEditor, LinesTitleAndAddRecordingItsIndex) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.transponderAnswers = {TransponderWith("12345", 0, 0), AcceptTransponder(), Cancel()};
  auto d = dialogs.Functions();
  TransponderListEditor editor(*db, prompts, d.transponderParameters, 0);
  EXPECT_EQ(editor.Title(), "Alpha--Transponder List");
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"01    10714    HOR     27500   3/4",
                                                      "02    10762    VER     27500   3/4",
                                                      "03    10800    HOR     27500   3/4"}));
  // Each line of the editor maps to a table index through this list, and 1 is missing because it
  // belongs to Beta.
  EXPECT_EQ(editor.Indexes(), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(editor.Add());
  // The added transponder gets table index 4 and is recorded as the last line, so the list stays
  // usable without building a new editor.
  EXPECT_EQ(editor.Indexes(), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(editor.Lines().back(), "04    12345    HOR     27500   Auto");
  EXPECT_TRUE(editor.ChangeReported());
  EXPECT_TRUE(editor.Add());  // the defaults: 11747 V is new on this satellite
  EXPECT_FALSE(editor.Add());  // Cancel
  // The three lines at the start and two successful adds make five; the cancelled one leaves no
  // trace.
  EXPECT_EQ(editor.Indexes().size(), 5u);
}

TEST(TransponderListEditor, DelOfSeveralLinesAdjustsRecordedIndexes) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  // Deleting opens no dialog, so none is passed.
  TransponderListEditor editor(*db, prompts, nullptr, 0);
  editor.Del({2, 0});  // transponders 0 and 3, no confirmation
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_EQ(TransponderOwners(*db), (std::vector<std::pair<int, int>>{{1, 11000}, {0, 10762}}));
  EXPECT_EQ(editor.Indexes(), (std::vector<int>{1}));
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"01    10762    VER     27500   3/4"}));
  // "three" went with transponder 3. "one" stays, although its transponder now has another index.
  EXPECT_EQ(ChannelNames(*db, ServiceKind::Tv), (std::vector<std::string>{"one"}));
  EXPECT_TRUE(editor.ChangeReported());
  EXPECT_TRUE(editor.DatabaseChanged());
}

TEST(TransponderListEditor, EditWithoutSelectionReportsNothingAndCancelledEditStillReports) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  dialogs.transponderAnswers = {Cancel(), TransponderWith("10900", 1, 2)};
  auto d = dialogs.Functions();
  TransponderListEditor editor(*db, prompts, d.transponderParameters, 0);
  auto before = Copy(*db);
  editor.Edit({});
  editor.Del({7});
  EXPECT_FALSE(editor.ChangeReported());
  // Each selected line gets its own dialog, in the order given, and cancelling one does not stop
  // the rest: 10714 stays as it was and 10800 becomes 10900.
  editor.Edit({0, 2});  // first cancelled, second stored
  EXPECT_TRUE(editor.ChangeReported());
  EXPECT_EQ(dialogs.transponderOpened[0].frequencyText, "10714");
  EXPECT_EQ(dialogs.transponderOpened[1].frequencyText, "10800");
  EXPECT_EQ(db->transponders[0].frequency, 10714);
  EXPECT_EQ(db->transponders[3].frequency, 10900);
  EXPECT_EQ(editor.Lines()[2], "03    10900    VER     27500   2/3");
}

TEST(ModifyTranspondersCommand, ReportsWhatTheDialogDid) {
  auto db = ThreeSatellites();
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  auto d = dialogs.Functions();
  // The list dialog is a function that gets the editor, so a test plays the user by calling the
  // editor's methods in it. An empty one stands for opening the dialog and closing it again.
  d.transponderList = [](TransponderListEditor&) {};
  auto before = Copy(*db);
  auto nothing = ModifyTranspondersCommand(*db, prompts, d, 1);
  EXPECT_FALSE(nothing.changeReported);
  EXPECT_FALSE(nothing.databaseChanged);
  EXPECT_TRUE(SameDatabase(*db, *before));
  d.transponderList = [](TransponderListEditor& editor) { editor.Del({0}); };
  auto deleted = ModifyTranspondersCommand(*db, prompts, d, 1);
  EXPECT_TRUE(deleted.changeReported);
  EXPECT_TRUE(deleted.databaseChanged);
  EXPECT_EQ(db->transponderCount, 3);
}

TEST(MoveAntennaCommand, TheLargestToProposesOneNextTime) {
  auto db = NewDatabase();
  for (const char* name : {"A", "B"}) AddSat(*db, name);
  FakePrompts prompts;
  ScriptedDialogs dialogs;
  SatelliteMoveTarget target;
  // Proposing the answer plus one would overflow int here, which is undefined behaviour, so the
  // proposal must be 1 right after the refused move and not only at the next opening.
  dialogs.moveAnswers = {std::numeric_limits<int>::max(), std::nullopt};
  auto d = dialogs.Functions();
  EXPECT_FALSE(MoveAntennaCommand(*db, prompts, d, target, 0));
  EXPECT_EQ(target.proposed, 1);
  EXPECT_FALSE(MoveAntennaCommand(*db, prompts, d, target, 0));
  EXPECT_EQ(dialogs.moveOpened, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}}));
}

// Names are stored bytes of the chosen character set; whatever shows them gets UTF-8.
TEST(NamesShownToTheUser, AreConvertedFromTheChosenCharacterSet) {
  auto db = NewDatabase();
  AddSat(*db, "T\xFCrksat");
  // These bytes spell История in ISO-8859-5. The name is looked at only after that set is chosen.
  chdb::SetFieldText(db->settings.favNames[0], 16, "\xB8\xE1\xE2\xDE\xE0\xD8\xEF");
  FakePrompts prompts;
  prompts.yesNoAnswers = {false};
  EXPECT_FALSE(DeleteAntennaCommand(*db, prompts, 0));
  EXPECT_EQ(prompts.seen.back().text, "Are you sure to delete (Türksat) satellite?");
  // substr counts bytes, not characters: 6 for "| 1 | ", 8 for Türksat, whose ü takes two, and 1
  // for the space make 15.
  EXPECT_EQ(SatelliteNodeText(db->satellites[0], 1).substr(0, 15), "| 1 | Türksat ");
  EXPECT_EQ(TransponderListTitle(db->satellites[0]), "Türksat--Transponder List");
  ASSERT_TRUE(chdb::SetNameCharset("ISO-8859-5"));
  EXPECT_EQ(FavGroupNodeText(*db, 0), "История");
  // The stored byte 0xFC has not changed, but it means ü in the default set and ќ in ISO-8859-5.
  // Names are converted each time they are shown.
  EXPECT_EQ(TransponderListTitle(db->satellites[0]), "Tќrksat--Transponder List");
  // The checks since the switch are EXPECTs, which do not end the test, so the default is put back
  // even when one of them fails.
  ASSERT_TRUE(chdb::SetNameCharset(chdb::kDefaultNameCharset));
}

}  // namespace
