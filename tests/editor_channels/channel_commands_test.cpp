/*
 * Drives ChannelCommands against a small in-memory database and checks the tables, the favourite
 * groups, the listing, the prompts and the undo history. A command takes row indices of the
 * current listing, which map to table positions, asks through dialog callbacks that the fixture
 * answers from prepared values, and returns whether it made a change. Tests queue those answers
 * before running a command and read the recorded requests afterwards. The listing and the document
 * outlive the command objects, so a test that edits the database directly or goes through Undo has
 * to rebuild the listing before relying on its rows.
 */
#include "editor/channels/channel_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "db_builder.h"
#include "editor/channels/channel_params_form.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// A document holding a small open database: satellite 0 with transponders 10 and 11,
// satellite 1 with transponder 20; six TV channels and three radio channels.
class CommandsTest : public testing::Test {
 protected:
  // Odd TV channels get bit 0x01, so FAV1 starts with t1, t3 and t5; the radio channels carry
  // 0x05, which puts them in FAV1 and FAV3. Service numbers run from 1 to 6 for TV and from 50 to
  // 52 for radio, and many expected keys below are built from them.
  void SetUp() override {
    chdb::ChannelDatabase& d = doc.db();
    chdb::ResetToNewDatabase(d);
    d.databaseOpen = true;
    testdb::AddSatellite(d, "Astra");
    testdb::AddSatellite(d, "Hotbird");
    testdb::AddTransponder(d, 0, 10);
    testdb::AddTransponder(d, 0, 11);
    testdb::AddTransponder(d, 1, 20);
    const char* tvNames[] = {"t0", "t1", "t2", "t3", "t4", "t5"};
    const uint16_t tvTp[] = {10, 20, 10, 11, 20, 10};
    for (int i = 0; i < 6; ++i)
      testdb::Append(d, ServiceKind::Tv, testdb::Channel(tvNames[i], tvTp[i], static_cast<uint16_t>(i + 1), i % 2 ? 0x01 : 0));
    for (int i = 0; i < 3; ++i) {
      chdb::ChannelRecord r = testdb::Channel("r" + std::to_string(i), 20, static_cast<uint16_t>(50 + i), 0x05);
      // 8191 stands for no video here: it is also what the add command offers from a radio listing
      // and what sends a new channel to the radio table.
      r.videoPid = 8191;
      testdb::Append(d, ServiceKind::Radio, r);
    }
    // The groups are built from the favBits of the channels, so this has to come after the last
    // append; the listing is taken last, from the finished tables.
    chdb::RebuildFavGroups(d);
    RefreshListing(d, listing, ServiceKind::Tv);
  }

  // Builds callbacks that capture the fixture, so answers and recordings can be changed after a
  // ChannelCommands object already exists.
  ChannelDialogs Dialogs() {
    ChannelDialogs dialogs;
    dialogs.channelParameters = [this](const ChannelDialogRequest& request) -> std::optional<chdb::ChannelRecord> {
      // Recorded before the answer is chosen, so a cancelled dialog still leaves its request to
      // inspect.
      requests.push_back(request);
      if (!editor) return std::nullopt;
      return editor(request.record);
    };
    dialogs.move = [this](int from, int to) -> std::optional<int> {
      moveRequests.push_back({from, to});
      // An empty queue means the test did not expect this dialog at all, which is a failure; an
      // expected Cancel is queued as nullopt.
      if (moveAnswers.empty()) {
        ADD_FAILURE() << "unexpected Move dialog";
        return std::nullopt;
      }
      auto answer = moveAnswers.front();
      moveAnswers.pop_front();
      return answer;
    };
    return dialogs;
  }
  // Gives a new object on each call. What must last between commands, such as moveTarget, lives in
  // the shared listing, whereas RowsToSelect has to be read from the object that ran the command.
  ChannelCommands Commands() { return ChannelCommands(doc, listing, Dialogs()); }
  chdb::ChannelDatabase& db() { return doc.db(); }

  // Runs a command that must change nothing: the database and the modified flag stay.
  template <typename Command>
  void ExpectNoChange(Command command) {
    auto before = testdb::Snapshot(db());
    EXPECT_FALSE(command());
    EXPECT_TRUE(testdb::SameDatabase(*before, db()));
    EXPECT_FALSE(doc.IsModified());
  }

  // Declared before doc because doc is constructed with it; members are initialised in declaration
  // order and destroyed in reverse.
  FakePrompts prompts;
  CChanvelDoc doc{prompts};
  ChannelListing listing;
  std::function<std::optional<chdb::ChannelRecord>(chdb::ChannelRecord)> editor;  // empty: Cancel
  std::vector<ChannelDialogRequest> requests;
  std::deque<std::optional<int>> moveAnswers;
  std::vector<std::pair<int, int>> moveRequests;
};

TEST_F(CommandsTest, AddRefusedWhenTheTablesAreFull) {
  // The limit counts both tables together: 6099 + 1 = 6100 is refused although neither table
  // reaches that number alone. The counts are simply set, and no records are filled in behind
  // them.
  db().tvCount = 6099;
  db().radioCount = 1;
  ExpectNoChange([&] { return Commands().AddChannel(); });
  EXPECT_TRUE(requests.empty());
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(prompts.seen[0], (RecordedPrompt{"message", "Channels are full,can't append", "Infomation", PromptIcon::Stop}));
}

// No editor is set, so each dialog is cancelled and the three cases can share one database. What
// is checked is the record offered to the dialog, not a stored channel.
TEST_F(CommandsTest, AddTemplateFollowsTheListing) {
  struct Case {
    ServiceKind kind;
    ListFilter filter;
    int selectedTp;
    uint16_t videoPid;
    uint16_t tpId;
    int number;
    bool mayChange;
  };
  // The number offered is the size of the whole table plus one, not the count of listed rows: the
  // satellite listing shows four channels but still offers 6 + 1 = 7. A transponder listing fixes
  // the transponder, while the other two let the user change it.
  for (const Case& c : {Case{ServiceKind::Tv, ListFilter::All(), -1, 0, 0, 7, true},
                        Case{ServiceKind::Radio, ListFilter::Transponder(), 20, 8191, 20, 4, false},
                        Case{ServiceKind::Tv, ListFilter::Satellite(), 11, 0, 11, 7, true}}) {
    db().selectedTransponderId = c.selectedTp;
    db().selectedSatellite = 0;
    listing.kind = c.kind;
    ListChannels(db(), listing, c.filter);
    requests.clear();
    ExpectNoChange([&] { return Commands().AddChannel(); });
    ASSERT_EQ(requests.size(), 1u);
    const ChannelDialogRequest& r = requests[0];
    EXPECT_EQ(r.record.videoPid, c.videoPid);
    EXPECT_EQ(r.record.tpId, c.tpId);
    EXPECT_EQ(r.record.teletextPid, 8191);
    EXPECT_EQ(r.record.serviceNumber, 0);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.radio, c.kind == ServiceKind::Radio);
    EXPECT_EQ(r.mayChangeTransponder, c.mayChange);
  }
}

TEST_F(CommandsTest, AddWithoutVideoGoesToTheRadioTableAndIntoTheTickedGroups) {
  editor = [](chdb::ChannelRecord r) {
    chdb::SetFieldText(r.name, sizeof r.name, "new radio");
    // The listing shows TV, yet this value alone decides the table: the record goes to radio, so
    // tvCount stays at 6.
    r.videoPid = 8191;
    r.tpId = 11;
    r.serviceNumber = 7;
    r.favBits = 0x12;  // FAV2 and FAV5
    return r;
  };
  ASSERT_TRUE(Commands().AddChannel());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(db().radioCount, 4);
  EXPECT_EQ(db().tvCount, 6);
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Radio, 3), "new radio");
  EXPECT_EQ(listing.RowCount(), 6);  // the TV list does not show it
  auto key = chdb::MakeChannelKey(11, 7);
  // 0x12 is 0x02 + 0x10, bits 1 and 4, and group indices count from zero, so FAV2 is index 1 and
  // FAV5 is index 4.
  EXPECT_EQ(testdb::GroupKeys(db(), 1, ServiceKind::Radio), (std::vector<chdb::ChannelKey>{key}));
  EXPECT_EQ(testdb::GroupKeys(db(), 4, ServiceKind::Radio), (std::vector<chdb::ChannelKey>{key}));
  EXPECT_TRUE(testdb::GroupKeys(db(), 1, ServiceKind::Tv).empty());
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(CommandsTest, AddIntoAFullGroupKeepsTheBitAndSaysSoOncePerGroup) {
  chdb::FavGroup& g0 = db().favGroups[0];
  chdb::FavGroup& g3 = db().favGroups[3];
  // TV and radio entries share the slots of a group, so 120 + 80 fills the first group just as 200
  // + 0 fills the fourth.
  g0.tvCount = 120;
  g0.radioCount = 80;
  g3.tvCount = 200;
  g3.radioCount = 0;
  editor = [](chdb::ChannelRecord r) {
    r.videoPid = 300;
    r.tpId = 10;
    r.serviceNumber = 99;
    r.favBits = 0x0B;  // FAV1, FAV2, FAV4
    return r;
  };
  ASSERT_TRUE(Commands().AddChannel());
  // The record keeps all three ticked bits, 0x01 + 0x02 + 0x08, although just index 1 had room for
  // the key. The two full groups give one message each.
  EXPECT_EQ(db().tvChannels[6].favBits, 0x0B);
  EXPECT_EQ(g0.tvCount + g0.radioCount, 200);
  EXPECT_EQ(g3.tvCount, 200);
  EXPECT_EQ(testdb::GroupKeys(db(), 1, ServiceKind::Tv), (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(10, 99)}));
  RecordedPrompt full{"message", "Favor are full,can not store more favor", "", PromptIcon::Exclamation};
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{full, full}));
}

TEST_F(CommandsTest, AddCancelledChangesNothing) {
  ExpectNoChange([&] { return Commands().AddChannel(); });
}

TEST_F(CommandsTest, EditReplacesTheRecordOfTheListedTableOnly) {
  // Row indices mean nothing without the kind, so the radio rows are listed before the command
  // runs; row 1 is then r1 and not t1.
  listing.kind = ServiceKind::Radio;
  ListChannels(db(), listing, ListFilter::All());
  const chdb::ChannelRecord tvBefore = db().tvChannels[1];
  auto groupsBefore = db().favGroups;
  editor = [](chdb::ChannelRecord r) {
    chdb::SetFieldText(r.name, sizeof r.name, "edited");
    r.videoPid = 600;  // stays in the radio table
    return r;
  };
  // With two rows selected a single dialog opens, for row 1; its number 2 is the row index plus
  // one.
  ASSERT_TRUE(Commands().EditChannel({0, 1}));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].number, 2);
  EXPECT_TRUE(requests[0].radio);
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Radio, 1), "edited");
  // Unlike adding, editing does not choose the table by videoPid: the record gets a video PID and
  // keeps its place among the radio channels.
  EXPECT_EQ(db().radioChannels[1].videoPid, 600);
  EXPECT_EQ(std::memcmp(&tvBefore, &db().tvChannels[1], sizeof tvBefore), 0);
  // FAV1 and FAV3 stayed ticked: no group changed.
  EXPECT_EQ(std::memcmp(&groupsBefore, &db().favGroups, sizeof groupsBefore), 0);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, EditClearingAGroupRemovesOnlyThatEntry) {
  listing.kind = ServiceKind::Radio;
  ListChannels(db(), listing, ListFilter::All());
  editor = [](chdb::ChannelRecord r) {
    // r1 started with 0x05, so dropping 0x04 takes its key (20, 51) out of index 2. The keys of r0
    // and r2 stay in order, and FAV1 keeps its three radio entries.
    r.favBits = 0x01;  // FAV3 cleared
    return r;
  };
  ASSERT_TRUE(Commands().EditChannel({1}));
  EXPECT_EQ(testdb::GroupKeys(db(), 2, ServiceKind::Radio),
            (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(20, 50), chdb::MakeChannelKey(20, 52)}));
  EXPECT_EQ(testdb::GroupKeys(db(), 0, ServiceKind::Radio).size(), 3u);
}

TEST_F(CommandsTest, CommandsWithoutASelectionDoNothingAndAskNothing) {
  ExpectNoChange([&] { return Commands().EditChannel({}); });
  ExpectNoChange([&] { return Commands().DeleteChannels({}); });
  ExpectNoChange([&] { return Commands().SwapChannels({}); });
  ExpectNoChange([&] { return Commands().MoveChannel({}); });
  ExpectNoChange([&] { return Commands().EditChannel({42}); });  // a row the listing does not hold
  // The empty selection has to be caught before anything is asked, or the delete question and the
  // Move dialog would show up in these records.
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(moveRequests.empty());
}

TEST_F(CommandsTest, EditCancelledChangesNothing) {
  ExpectNoChange([&] { return Commands().EditChannel({2}); });
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(CommandsTest, DeleteRemovesExactlyTheSelectedRowsOfASatelliteListing) {
  db().selectedSatellite = 0;
  ListChannels(db(), listing, ListFilter::Satellite());  // t0, t2, t3, t5
  prompts.yesNoAnswers = {true};
  // Rows 1 and 3 of this listing are table positions 2 and 5, so t2 and t5 go. Taking the indices
  // as table positions would have removed t1 and t3.
  ASSERT_TRUE(Commands().DeleteChannels({1, 3}));
  EXPECT_EQ(testdb::Names(db(), ServiceKind::Tv), "t0,t1,t3,t4");
  EXPECT_EQ(db().tvCount, 4);
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"yesno", "Are you sure to delete channel ?", "", PromptIcon::Question}}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(listing.RowCount(), 2);  // rebuilt: t0, t3
}

TEST_F(CommandsTest, DeleteAnsweredNoChangesNothing) {
  prompts.yesNoAnswers = {false};
  ExpectNoChange([&] { return Commands().DeleteChannels({0, 1, 2}); });
}

TEST_F(CommandsTest, DeletedChannelLeavesItsGroupOnlyWhenTheGroupIsListed) {
  prompts.yesNoAnswers = {true};
  // Deleting takes the record out of the table but leaves its key in the group. Listing the group
  // is what drops keys without a channel, so t1 is found before ListChannels and gone after it,
  // with t3 and t5 left.
  ASSERT_TRUE(Commands().DeleteChannels({1}));  // t1 is in FAV1
  auto t1 = chdb::MakeChannelKey(20, 2);
  auto keys = testdb::GroupKeys(db(), 0, ServiceKind::Tv);
  EXPECT_NE(std::find(keys.begin(), keys.end(), t1), keys.end());
  ListChannels(db(), listing, ListFilter::Fav(0));
  keys = testdb::GroupKeys(db(), 0, ServiceKind::Tv);
  EXPECT_EQ(std::find(keys.begin(), keys.end(), t1), keys.end());
  EXPECT_EQ(keys.size(), 2u);
}

TEST_F(CommandsTest, SwapChecksTheRangeAndSwapsWholeRecords) {
  // Numbers in the dialog count from 1, so with six rows 0 and 7 lie just outside the range and
  // bring a message each. The third answer is a Cancel and stays silent.
  moveAnswers = {0, 7, std::nullopt};
  ExpectNoChange([&] { return Commands().SwapChannels({2}); });
  ExpectNoChange([&] { return Commands().SwapChannels({2}); });
  ExpectNoChange([&] { return Commands().SwapChannels({2}); });
  RecordedPrompt outOfRange{"message", "Out of Range", "", PromptIcon::None};
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{outOfRange, outOfRange}));
  // Row 2 is shown as number 3, and the target proposed beside it is 1.
  EXPECT_EQ(moveRequests[0], (std::pair<int, int>{3, 1}));

  moveAnswers = {6};
  // Of the two selected rows the later one takes part: row 2 trades places with number 6, which is
  // row 5, so t2 and t5 change over and t0 stays.
  ASSERT_TRUE(Commands().SwapChannels({0, 2}));
  EXPECT_EQ(testdb::Names(db(), ServiceKind::Tv), "t0,t1,t5,t3,t4,t2");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, SwapOntoItselfStillCountsAsAChange) {
  // Row 2 is number 3, so source and target are the same; the tables stay equal byte for byte
  // while the command still returns true and sets the flag.
  moveAnswers = {3};
  auto before = testdb::Snapshot(db());
  ASSERT_TRUE(Commands().SwapChannels({2}));
  EXPECT_TRUE(testdb::SameDatabase(*before, db()));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, MoveShiftsTheListedChannelsAndRemembersTheTarget) {
  // Empties the table so that even positions lie on transponder 10 and odd ones on 11, which makes
  // it visible whether channels outside the listing move.
  db().tvCount = 0;
  for (int i = 0; i < 20; ++i)
    testdb::Append(db(), ServiceKind::Tv, testdb::Channel("c" + std::to_string(i), i % 2 ? 11 : 10, static_cast<uint16_t>(i)));
  db().selectedTransponderId = 10;
  ListChannels(db(), listing, ListFilter::Transponder());  // positions 0, 2, ..., 18
  moveAnswers = {2};
  // Row 9 is position 18 and target 2 is row 1, position 2. c18 lands there and the listed
  // channels between shift by one listed place, so c2 goes to 4 and c16 to 18, while c3 on the
  // other transponder stays at 3.
  ASSERT_TRUE(Commands().MoveChannel({9}));
  EXPECT_EQ(moveRequests.back(), (std::pair<int, int>{10, 1}));
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Tv, 0), "c0");
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Tv, 2), "c18");
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Tv, 4), "c2");
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Tv, 18), "c16");
  EXPECT_EQ(testdb::NameAt(db(), ServiceKind::Tv, 3), "c3");
  EXPECT_EQ(listing.moveTarget, 2);

  // Rows 1 and 2 are below the target: the proposal starts over at 1; later rows get 3.
  struct Case { int selected; int proposed; };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{9, 3}}) {
    // Set again for each case, so that no proposal depends on what the dialog before it left
    // behind. With target 2, row 1 is number 2 and gets 1, while row 2 is number 3 and gets 2 + 1
    // = 3.
    listing.moveTarget = 2;
    moveAnswers = {std::nullopt};
    Commands().MoveChannel({c.selected});
    EXPECT_EQ(moveRequests.back(), (std::pair<int, int>{c.selected + 1, c.proposed})) << c.selected;
  }
}

TEST_F(CommandsTest, MoveOutOfRangeChangesNothing) {
  // Six rows allow 1 to 6. A refused target must not be remembered either, so moveTarget stays at
  // 0.
  moveAnswers = {7, -1};
  ExpectNoChange([&] { return Commands().MoveChannel({0}); });
  ExpectNoChange([&] { return Commands().MoveChannel({0}); });
  EXPECT_EQ(listing.moveTarget, 0);
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Out of Range", "Out of Range"}));
}

TEST_F(CommandsTest, SortsSetTheModifiedFlagAndRebuildTheRows) {
  struct Case {
    std::function<bool(ChannelCommands&)> run;
    std::string expected;
  };
  // None of the transponders from SetUp has this id, so t0 has no satellite to sort by and comes
  // last in the satellite order; in the transponder order it is last as the highest id.
  db().tvChannels[0].tpId = 4095;
  const Case cases[] = {
      {[](ChannelCommands& c) { return c.SortChannelsByName(true); }, "t5,t4,t3,t2,t1,t0"},
      {[](ChannelCommands& c) { return c.SortChannelsBySatellite(); }, "t5,t3,t2,t4,t1,t0"},
      {[](ChannelCommands& c) { return c.SortChannelsByName(false); }, "t0,t1,t2,t3,t4,t5"},
      {[](ChannelCommands& c) { return c.SortChannelsByTransponder(); }, "t2,t5,t3,t1,t4,t0"},
  };
  // The cases run on one database, so their order matters: channels that tie keep the order of the
  // sort before. After Z to A the satellite sort gives t5, t3, t2 for satellite 0; after A to Z
  // the transponder sort gives t2 before t5.
  for (const Case& c : cases) {
    // Cleared on each pass, otherwise the first sort would satisfy the check for the later ones.
    doc.SetModified(false);
    ChannelCommands commands = Commands();
    ASSERT_TRUE(c.run(commands));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(testdb::Names(db(), ServiceKind::Tv), c.expected);
    EXPECT_EQ(listing.RowCount(), 6);
  }
}

TEST_F(CommandsTest, NameSortOfOneRowStillMarksTheDocument) {
  db().selectedTransponderId = 11;
  ListChannels(db(), listing, ListFilter::Transponder());
  // Transponder 11 carries t3 alone, so there is nothing to reorder, yet the command reports
  // success and marks the document.
  ASSERT_EQ(listing.RowCount(), 1);
  auto before = testdb::Snapshot(db());
  EXPECT_TRUE(Commands().SortChannelsByName(false));
  EXPECT_TRUE(testdb::SameDatabase(*before, db()));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(CommandsTest, NothingActsOnAClosedDatabase) {
  db().databaseOpen = false;  // rows still listed from before the close
  // The stale rows are the point of the test: the commands have to look at databaseOpen, because
  // the listing still offers valid-looking indices.
  ASSERT_EQ(listing.RowCount(), 6);
  ExpectNoChange([&] { return Commands().AddChannel(); });
  ExpectNoChange([&] { return Commands().EditChannel({0}); });
  ExpectNoChange([&] { return Commands().DeleteChannels({0}); });
  ExpectNoChange([&] { return Commands().SwapChannels({0}); });
  ExpectNoChange([&] { return Commands().MoveChannel({0}); });
  ExpectNoChange([&] { return Commands().SortChannelsByName(false); });
  ExpectNoChange([&] { return Commands().SortChannelsByTransponder(); });
  ExpectNoChange([&] { return Commands().SortChannelsBySatellite(); });
  // The refusal is silent and comes before the delete question; a Move dialog would fail the test
  // by itself, as no answer is queued.
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_TRUE(requests.empty());
}

TEST_F(CommandsTest, AListingLeftBehindByAnotherChangeIsNotActedOn) {
  db().tvCount = 3;  // e.g. a transponder and its channels went away
  // Row 5 still maps to position 5, but the table now ends at position 2. The sort is refused as a
  // whole rather than applied to the three rows that remain valid.
  ExpectNoChange([&] { return Commands().EditChannel({5}); });
  ExpectNoChange([&] { return Commands().SortChannelsByName(false); });
  EXPECT_TRUE(requests.empty());
}

TEST_F(CommandsTest, AddThroughTheChannelParametersForm) {
  // The dialog's own logic between the command and the database: a new channel on
  // transponder 20 gets the next service number there (TV 2 and 5, radio 50..52).
  ChannelDialogs dialogs = Dialogs();
  dialogs.channelParameters = [&](const ChannelDialogRequest& request) -> std::optional<chdb::ChannelRecord> {
    ChannelParamsForm form(db(), request);
    form.name = "Form made";
    // A video PID other than 8191 makes this a TV channel, so the new record is found at index 6,
    // right after t5.
    form.videoPid = "512";
    form.pcrPid = "513";
    // Transponder 20 is the sole one on this satellite, so choosing the satellite settles tpId.
    form.SelectSatellite(1);
    form.fav[7] = true;
    auto result = form.Accept(prompts);
    if (result.outcome != ChannelParamsForm::Outcome::Accepted) return std::nullopt;
    return result.record;
  };
  ASSERT_TRUE(ChannelCommands(doc, listing, dialogs).AddChannel());
  const chdb::ChannelRecord& added = db().tvChannels[6];
  EXPECT_EQ(added.Name(), "Form made");
  EXPECT_EQ(added.tpId, 20);
  // The highest service number on the transponder counts across both tables: 52 from radio, not 5
  // from TV, so the next one is 53.
  EXPECT_EQ(added.serviceNumber, 53);
  EXPECT_EQ(testdb::GroupKeys(db(), 7, ServiceKind::Tv), (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(20, 53)}));
}

}  // namespace

namespace {

// Each channel command is one step of the undo history, named after it; Undo gives back the
// exact payload from before it and Redo the one after it.
TEST_F(CommandsTest, EveryCommandIsOneUndoableStepThatRestoresThePayloadExactly) {
  // SetUp changed the database without going through commands, so the history has to start from
  // the state it left.
  doc.ResetHistory();
  editor = [](chdb::ChannelRecord r) {
    r.videoPid = 777;
    chdb::SetFieldText(r.name, sizeof r.name, "edited");
    return r;
  };
  prompts.yesNoAnswers = {true};
  // Used by the swap and then the move. By then the table has 6 + 1 - 2 = 5 rows, so both numbers
  // are in range.
  moveAnswers = {4, 5};
  struct Step {
    const char* name;
    std::function<bool(ChannelCommands&)> run;
  };
  const Step steps[] = {
      {"Add Channel", [](ChannelCommands& c) { return c.AddChannel(); }},
      {"Edit Channel", [](ChannelCommands& c) { return c.EditChannel({0}); }},
      {"Delete Channels", [](ChannelCommands& c) { return c.DeleteChannels({1, 2}); }},
      {"Swap Channel", [](ChannelCommands& c) { return c.SwapChannels({0}); }},
      {"Move Channel", [](ChannelCommands& c) { return c.MoveChannel({0}); }},
      {"Sort Channels", [](ChannelCommands& c) { return c.SortChannelsByName(true); }},
      {"Sort Channels by Satellite", [](ChannelCommands& c) { return c.SortChannelsBySatellite(); }},
      {"Sort Channels by Transponder", [](ChannelCommands& c) { return c.SortChannelsByTransponder(); }},
      {"Lock Channels", [](ChannelCommands& c) { return c.ApplyToRows({0, 2}, FlagEdit::Lock); }},
      {"Unlock Channels", [](ChannelCommands& c) { return c.ApplyToRows({2}, FlagEdit::Unlock); }},
      {"Mark Channels Scrambled", [](ChannelCommands& c) { return c.ApplyToRows({1, 3}, FlagEdit::MarkScrambled); }},
      {"Mark Channels Free", [](ChannelCommands& c) { return c.ApplyToRows({1}, FlagEdit::MarkFree); }},
      {"Add to FAV3", [](ChannelCommands& c) { return c.AddRowsToFavourites({0, 1, 4}, 2); }},
      {"Remove from FAV3", [](ChannelCommands& c) { return c.RemoveRowsFromFavourites({1}, 2); }},
      {"Move Channels", [](ChannelCommands& c) { return c.MoveRowsBefore({1, 3}, 0); }},
  };
  // Entry 0 is the start and entry i the payload after step i. Each step builds on the one before,
  // so reordering the table of steps can change row counts and make a step change nothing.
  std::vector<std::vector<uint8_t>> payloads{chdb::BuildSdxPayload(db())};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ChannelCommands commands = Commands();
    ASSERT_TRUE(step.run(commands));
    std::vector<uint8_t> after = chdb::BuildSdxPayload(db());
    // A step that left the payload alone would make the Undo and Redo comparisons below prove
    // nothing, so it stops the test.
    ASSERT_NE(after, payloads.back());
    EXPECT_EQ(doc.UndoHistory().UndoName(), step.name);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(chdb::BuildSdxPayload(db()), payloads.back());
    // In the first pass payloads holds just the start, so Undo must clear the flag; from the
    // second pass on, earlier steps are still applied.
    EXPECT_EQ(doc.IsModified(), payloads.size() > 1);  // unmodified only back at the start
    EXPECT_EQ(doc.UndoHistory().RedoName(), step.name);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(chdb::BuildSdxPayload(db()), after);
    EXPECT_TRUE(doc.IsModified());
    // Undo and Redo replaced the tables behind the listing, so its rows are taken afresh before
    // the next command uses them.
    RefreshListing(db(), listing, ServiceKind::Tv);
    payloads.push_back(after);
  }
  // Back through every step to the start, then forward again.
  for (std::size_t i = payloads.size() - 1; i > 0; --i) {
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(chdb::BuildSdxPayload(db()), payloads[i - 1]) << i;
  }
  // The history ends exactly at the reset: one more Undo is refused and the document counts as
  // unmodified.
  EXPECT_FALSE(doc.Undo());
  EXPECT_FALSE(doc.IsModified());
  for (std::size_t i = 1; i < payloads.size(); ++i) {
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(chdb::BuildSdxPayload(db()), payloads[i]) << i;
  }
  EXPECT_FALSE(doc.Redo());
}

// After a change the rows that show it are selected; after Undo and Redo the document says
// which channels the step touched, by table position.
TEST_F(CommandsTest, ChangesNameTheRowsToSelectAndUndoRedoTheChannelsTouched) {
  doc.ResetHistory();
  editor = [](chdb::ChannelRecord r) {
    r.pcrPid = 4321;
    return r;
  };
  struct Case {
    const char* name;
    std::function<bool(ChannelCommands&)> run;
    std::vector<int> rowsAfter;
    std::vector<int> undoPositions;  // selected after Undo
    std::vector<int> redoPositions;  // selected after Redo
  };
  // The TV table is t0..t5; the listing shows all of it.
  const Case cases[] = {
      {"edit", [](ChannelCommands& c) { return c.EditChannel({3}); }, {3}, {3}, {3}},
      {"move 1 to 4", [this](ChannelCommands& c) {
         // Number 5 is row 4, so t1 passes t2, t3 and t4. The answer is queued inside the case
         // because the dialog consumes it.
         moveAnswers = {5};
         return c.MoveChannel({1});
       }, {4}, {1}, {4}},
      {"delete 2 and 4", [this](ChannelCommands& c) {
         prompts.yesNoAnswers = {true};
         // The selection comes unsorted, but the positions are reported in ascending order. t0,
         // t1, t3, t5 remain, and row 2, where the first deleted channel stood, is selected.
         return c.DeleteChannels({4, 2});
       }, {2}, {2, 4}, {2}},
      {"delete the last row", [this](ChannelCommands& c) {
         prompts.yesNoAnswers = {true};
         // No row follows the deleted one, so the new last row, 4, is selected. After Redo
         // position 5 no longer exists and the list of positions is empty.
         return c.DeleteChannels({5});
       }, {4}, {5}, {}},
      {"drag 0 and 3 before 5", [](ChannelCommands& c) { return c.MoveRowsBefore({0, 3}, 5); }, {3, 4}, {0, 3}, {3, 4}},
      {"lock 1 and 2", [](ChannelCommands& c) { return c.ApplyToRows({1, 2}, FlagEdit::Lock); }, {1, 2}, {1, 2}, {1, 2}},
      {"sort Z to A with 0 and 2 selected", [](ChannelCommands& c) { return c.SortChannelsByName(true, {2, 0}); },
       {3, 5}, {0, 2}, {3, 5}},
      {"sort Z to A with none selected", [](ChannelCommands& c) { return c.SortChannelsByName(true); }, {}, {}, {}},
  };
  // The final Undo of each pass brings back t0 to t5, so every case starts from the same table and
  // its indices can be read on their own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelCommands commands = Commands();
    ASSERT_TRUE(c.run(commands));
    EXPECT_EQ(commands.RowsToSelect(), c.rowsAfter);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.UndoHistory().RestoredKind(), ServiceKind::Tv);
    EXPECT_EQ(doc.UndoHistory().RestoredPositions(), c.undoPositions);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.UndoHistory().RestoredPositions(), c.redoPositions);
    ASSERT_TRUE(doc.Undo());
    RefreshListing(db(), listing, ServiceKind::Tv);
  }
}

// Bulk edits of the selected rows act on the channels the filtered rows show, and keep the
// favourite groups in step: every channel with a group's bit is in that group exactly once.
TEST_F(CommandsTest, BulkEditsActOnTheListedChannelsAndKeepTheGroupsInStep) {
  db().selectedSatellite = 1;
  ListChannels(db(), listing, ListFilter::Satellite());  // t1 and t4 on transponder 20
  ASSERT_EQ(listing.rows, (std::vector<int>{1, 4}));
  ChannelCommands commands = Commands();
  // Rows 0 and 1 are positions 1 and 4. The checks on t0 and t2 would catch a command that took
  // rows for positions.
  ASSERT_TRUE(commands.ApplyToRows({0, 1}, FlagEdit::Lock));
  EXPECT_TRUE(db().tvChannels[1].Locked() && db().tvChannels[4].Locked());
  EXPECT_FALSE(db().tvChannels[0].Locked() || db().tvChannels[2].Locked());
  EXPECT_FALSE(commands.ApplyToRows({0, 1}, FlagEdit::Lock)) << "a change of nothing is no step";

  // Only t4 is new to the group, and that is enough for a change. Removing row 0 then takes out
  // t1, so t3, t4 and t5 are left.
  ASSERT_TRUE(commands.AddRowsToFavourites({0, 1}, 0));  // t1 already in FAV1
  ASSERT_TRUE(commands.RemoveRowsFromFavourites({0}, 0));
  for (int i = 0; i < db().tvCount; ++i) {
    const chdb::ChannelRecord& ch = db().tvChannels[i];
    const bool member = chdb::FindInFavGroup(db(), 0, chdb::KeyOf(ch), ServiceKind::Tv) >= 0;
    // Compares the bit in the record with the key in the group for every TV channel, so a command
    // that updated just one of the two would fail here.
    EXPECT_EQ(member, (ch.favBits & 1) != 0) << i;
  }
  EXPECT_EQ(db().tvChannels[1].favBits & 1, 0);
  EXPECT_EQ(db().tvChannels[4].favBits & 1, 1);

  ASSERT_TRUE(commands.ApplyToRows({1}, FlagEdit::MarkScrambled));
  EXPECT_EQ(db().tvChannels[4].CaField(), 0x8000u);
  EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(CommandsTest, AddingToAFullGroupStopsThereAndSaysSoOnce) {
  // Fills the group with made-up, distinct keys up to one slot below the limit, leaving room for
  // exactly one more channel.
  for (int i = db().favGroups[3].tvCount + db().favGroups[3].radioCount; i < chdb::kFavSlots - 1; ++i)
    chdb::AddToFavGroup(db(), 3, 1000000 + i, ServiceKind::Tv);
  ChannelCommands commands = Commands();
  // t0 takes the last slot; t2 and t4 are refused and, unlike with a newly added channel, do not
  // get the bit. The result is still true because t0 was added, and the message comes once for the
  // whole command.
  ASSERT_TRUE(commands.AddRowsToFavourites({0, 2, 4}, 3));
  EXPECT_EQ(db().tvChannels[0].favBits & 0x08, 0x08);
  EXPECT_EQ(db().tvChannels[2].favBits & 0x08, 0);
  EXPECT_EQ(db().tvChannels[4].favBits & 0x08, 0);
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Favor are full,can not store more favor"}));
}

}  // namespace
