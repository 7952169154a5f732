/*
 * Exercises undo and redo at two levels: the history on its own, and the document that feeds it.
 * The history stores whole database states and a current position; recording adds a state behind
 * that position, while undo and redo load a neighbouring one. One state may be marked as clean,
 * meaning equal to the saved file, and the document's modified flag follows it. On the document,
 * edits run through Apply, which records a step if the content changed and tells the attached
 * observer. The last tests damage stored states to show that a failed restore changes nothing.
 */
#include "editor/document/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "database/sdx_file.h"
#include "db_builder.h"
#include "editor/document/chanvel_doc.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// Five channels, tv0 to tv4, use services 1 to 5 on transponder 10, which belongs to the satellite
// at index 0. Tests rely on these names and on there being no second satellite yet.
std::unique_ptr<chdb::ChannelDatabase> SmallDatabase() {
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "Astra");
  testdb::AddTransponder(*db, 0, 10);
  for (int i = 0; i < 5; ++i) testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv" + std::to_string(i), 10, static_cast<uint16_t>(i + 1), 0));
  return db;
}

// Changes of every part of the database, each followed by Record.
TEST(History, UndoAndRedoWalkThroughEveryRecordedStateExactly) {
  auto db = SmallDatabase();
  History history;
  history.Reset(*db);
  EXPECT_FALSE(history.CanUndo());
  // Entry 0 is the base and entry i the state after i changes, so changes[i - 1] names the step
  // between entries i - 1 and i.
  std::vector<std::vector<uint8_t>> payloads{chdb::BuildSdxPayload(*db)};
  // The order matters: the transponder is added to satellite 1, which exists only once the
  // satellite step has run.
  const std::pair<const char*, std::function<void(chdb::ChannelDatabase&)>> changes[] = {
      {"channel", [](chdb::ChannelDatabase& d) { d.tvChannels[2].videoPid = 4000; }},
      {"delete", [](chdb::ChannelDatabase& d) { --d.tvCount; }},
      {"radio", [](chdb::ChannelDatabase& d) { testdb::Append(d, ServiceKind::Radio, testdb::Channel("r", 10, 9, 0x80)); }},
      {"satellite", [](chdb::ChannelDatabase& d) { testdb::AddSatellite(d, "Hotbird"); }},
      {"transponder", [](chdb::ChannelDatabase& d) { testdb::AddTransponder(d, 1, 20); }},
      {"settings", [](chdb::ChannelDatabase& d) { d.settings.rfChannel = 40; }},
      {"groups", [](chdb::ChannelDatabase& d) { d.favGroups[3].tvCount = 1; }},
  };
  for (const auto& [name, change] : changes) {
    change(*db);
    ASSERT_TRUE(history.Record(*db, name));
    payloads.push_back(chdb::BuildSdxPayload(*db));
  }
  EXPECT_EQ(history.StepCount(), 7u);
  EXPECT_EQ(history.UndoName(), "groups");
  // Set after the last Record, so no stored state contains it. Undo must leave it in place, or
  // going back would detach the database from its file.
  db->path = "kept.sdx";
  // Seven changes give eight payloads. The first round has i = 7: the step to undo is "groups",
  // and the result must equal payload 6.
  for (std::size_t i = payloads.size() - 1; i > 0; --i) {
    EXPECT_EQ(history.UndoName(), changes[i - 1].first);
    ASSERT_TRUE(history.Undo(*db));
    EXPECT_EQ(chdb::BuildSdxPayload(*db), payloads[i - 1]) << i;
  }
  EXPECT_FALSE(history.Undo(*db));
  EXPECT_EQ(db->path, "kept.sdx");  // not part of the content
  EXPECT_TRUE(db->databaseOpen);
  for (std::size_t i = 1; i < payloads.size(); ++i) {
    EXPECT_EQ(history.RedoName(), changes[i - 1].first);
    ASSERT_TRUE(history.Redo(*db));
    EXPECT_EQ(chdb::BuildSdxPayload(*db), payloads[i]) << i;
  }
  EXPECT_FALSE(history.CanRedo());
}

TEST(History, UnchangedDatabaseRecordsNothingAndANewStepEndsTheUndoneOnes) {
  auto db = SmallDatabase();
  History history;
  history.Reset(*db);
  // Record compares with the current state and refuses an equal one, which saves the user an undo
  // step without effect.
  EXPECT_FALSE(history.Record(*db, "nothing"));
  EXPECT_FALSE(history.CanUndo());
  db->tvChannels[0].videoPid = 1;
  ASSERT_TRUE(history.Record(*db, "first"));
  db->tvChannels[0].videoPid = 2;
  ASSERT_TRUE(history.Record(*db, "second"));
  ASSERT_TRUE(history.Undo(*db));
  EXPECT_EQ(db->tvChannels[0].videoPid, 1);
  db->tvChannels[0].videoPid = 3;
  // The states hold 1, 2 and the new 3. Recording from the state with 1 discards "second", leaving
  // the steps "first" and "third".
  ASSERT_TRUE(history.Record(*db, "third"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.StepCount(), 2u);
  ASSERT_TRUE(history.Undo(*db));
  EXPECT_EQ(history.UndoName(), "first");
}

TEST(History, CleanStateFollowsSaveUndoAndRedo) {
  auto db = SmallDatabase();
  History history;
  history.Reset(*db);
  EXPECT_TRUE(history.AtClean());
  db->tvChannels[0].videoPid = 1;
  history.Record(*db, "a");
  EXPECT_FALSE(history.AtClean());
  // Numbered from the base at 0, the clean state is 1. Undoing "b" returns to 1, a further undo to
  // 0 is no longer clean, and redo reaches 1 again.
  history.MarkClean();  // saved here
  db->tvChannels[0].videoPid = 2;
  history.Record(*db, "b");
  history.Undo(*db);
  EXPECT_TRUE(history.AtClean());
  history.Undo(*db);
  EXPECT_FALSE(history.AtClean());
  history.Redo(*db);
  EXPECT_TRUE(history.AtClean());
  // A new step after undoing past the saved state makes that state unreachable.
  history.Undo(*db);
  db->tvChannels[0].videoPid = 9;
  // Recorded from state 0, this replaces states 1 and 2, and the clean one goes with them.
  history.Record(*db, "c");
  history.Undo(*db);
  EXPECT_FALSE(history.AtClean());
}

// Cleared after a file is opened, the history keeps the state to go back to only when the
// first change comes; Undo of that change brings back the database as it was before it.
TEST(History, TheFirstChangeAfterClearGoesBackToTheStateBeforeIt) {
  auto db = SmallDatabase();
  History history;
  history.Clear();
  EXPECT_EQ(history.ByteSize(), 0u);
  EXPECT_TRUE(history.AtClean());
  const std::vector<uint8_t> opened = chdb::BuildSdxPayload(*db);
  // Has to run before the edit, since the history holds no state after Clear. If the second call
  // below replaced this base, Record would find the database unchanged and there would be nothing
  // to undo.
  history.KeepBase(*db);
  db->tvChannels[0].videoPid = 4000;
  history.KeepBase(*db);  // one is kept already: this changes nothing
  ASSERT_TRUE(history.Record(*db, "edit"));
  EXPECT_FALSE(history.AtClean());
  ASSERT_TRUE(history.Undo(*db));
  EXPECT_EQ(chdb::BuildSdxPayload(*db), opened);
  EXPECT_TRUE(history.AtClean());

  // A database no file holds stays modified whatever is undone, also with the base kept late.
  history.Clear();
  // Clear by itself leaves the history clean, so this must come after it, and keeping a base later
  // must not undo its effect.
  history.ForgetClean();
  history.KeepBase(*db);
  EXPECT_FALSE(history.AtClean());
}

TEST(History, OldestStepsAreDroppedPastTheByteLimit) {
  auto db = SmallDatabase();
  History unlimited;
  unlimited.Reset(*db);
  const std::size_t perState = unlimited.ByteSize();
  // Room for three and a half states: the half allows for states that differ a little in size. A
  // fourth state exceeds the limit and pushes out the oldest.
  History history(perState * 3 + perState / 2);
  history.Reset(*db);
  for (int i = 0; i < 10; ++i) {
    db->tvChannels[0].videoPid = static_cast<uint16_t>(1000 + i);
    ASSERT_TRUE(history.Record(*db, "step " + std::to_string(i)));
    EXPECT_LE(history.ByteSize(), perState * 3 + perState / 2);
  }
  EXPECT_GE(history.StepCount(), 1u);
  EXPECT_LT(history.StepCount(), 10u);
  while (history.Undo(*db)) {
  }
  // Step 0 set 1000, so a larger value means that its state is gone. If three states are left,
  // they are those of steps 7 to 9, and undoing stops at 1007.
  EXPECT_GT(db->tvChannels[0].videoPid, 1000);  // the first states are gone
  EXPECT_FALSE(history.AtClean());             // and with them the state that was clean
}

// The document: New, Open and Close forget the history; Save makes the current state clean.
TEST(DocumentHistory, FileCommandsResetItAndSaveMarksTheStateClean) {
  // The process id keeps test runs at the same time from sharing a directory.
  const auto dir = std::filesystem::temp_directory_path() / ("veltrin-history-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "h.sdx").string();
  auto source = SmallDatabase();
  ASSERT_EQ(chdb::WriteSdxFile(path, *source), chdb::WriteOutcome::Written);

  FakePrompts prompts;
  CChanvelDoc doc(prompts);
  prompts.pathAnswers = {path};
  ASSERT_TRUE(doc.OnOpenDatabase());
  EXPECT_FALSE(doc.UndoHistory().CanUndo());
  doc.Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 700;
    return ChangedIf(true);
  });
  EXPECT_TRUE(doc.IsModified());
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_FALSE(doc.IsModified());
  // Saving does not clear the history, so the step made before it can still be undone. It moves
  // the clean mark to the current state, which is why undo now makes the document modified.
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.IsModified());  // differs from the file now
  ASSERT_TRUE(doc.Redo());
  EXPECT_FALSE(doc.IsModified());
  prompts.yesNoAnswers = {};
  ASSERT_TRUE(doc.OnCloseDatabase());
  EXPECT_FALSE(doc.UndoHistory().CanUndo());
  EXPECT_FALSE(doc.Undo());
  std::filesystem::remove_all(dir);
}

// An untitled document opened on SmallDatabase, as a received list is opened.
struct OpenDocument {
  // The view is attached after opening, so it receives no events from the opening itself.
  OpenDocument() {
    auto source = SmallDatabase();
    chdb::WriteOutcome outcome{};
    const std::vector<uint8_t> file = chdb::BuildSdxImage(*source, outcome);
    EXPECT_TRUE(doc.OpenUntitled(file, "Untitled"));
    doc.Attach(&view);
  }
  // Members are destroyed in reverse order, the view before the document, so it has to be detached
  // while both still exist.
  ~OpenDocument() { doc.Detach(&view); }

  // Writes each notification as a string, which lets a test check kinds and order together. The
  // number after "edited" counts the positions in focus after the step.
  struct View : DocumentObserver {
    std::vector<std::string> events;
    void DatabaseEdited(const StepFocus& focus) override { events.push_back("edited " + std::to_string(focus.after.size())); }
    void HistoryChanged() override { events.push_back("history"); }
    void DatabaseRestored() override { events.push_back("restored"); }
    void ModifiedChanged(bool modified) override { events.push_back(modified ? "modified" : "unmodified"); }
  };
  FakePrompts prompts;
  CChanvelDoc doc{prompts};
  View view;
};

TEST(DocumentApply, RecordsOneStepForAChangeAndNoneForAnEditThatChangesNothing) {
  OpenDocument f;
  // Starts from an unmodified document, so that the effect of each Apply on the flag can be seen.
  f.doc.SetModified(false);
  f.view.events.clear();
  // An edit that returns no value was cancelled: Apply returns false, records nothing and notifies
  // nobody.
  EXPECT_FALSE(f.doc.Apply("Cancelled", [](chdb::ChannelDatabase&) { return std::optional<StepFocus>(); }));
  EXPECT_FALSE(f.doc.IsModified());
  EXPECT_EQ(f.doc.UndoHistory().StepCount(), 0u);
  EXPECT_TRUE(f.view.events.empty());

  // Confirmed but left as it was: modified, as the command said, yet no step to undo.
  EXPECT_TRUE(f.doc.Apply("Edit Channel", [](chdb::ChannelDatabase&) { return ChangedIf(true); }));
  EXPECT_TRUE(f.doc.IsModified());
  EXPECT_EQ(f.doc.UndoHistory().StepCount(), 0u);

  f.view.events.clear();
  EXPECT_TRUE(f.doc.Apply("Swap Channel", [](chdb::ChannelDatabase& db) {
    std::swap(db.tvChannels[1], db.tvChannels[3]);
    return std::optional(StepFocus{ServiceKind::Tv, {1}, {3}});
  }));
  // No "modified" event is expected, because the previous Apply already set the flag.
  EXPECT_EQ(f.view.events, (std::vector<std::string>{"edited 1", "history"}));
  EXPECT_EQ(f.doc.UndoHistory().StepCount(), 1u);
  EXPECT_EQ(f.doc.UndoHistory().UndoName(), "Swap Channel");
  ASSERT_TRUE(f.doc.Undo());
  EXPECT_EQ(std::string(f.doc.db().tvChannels[1].name), "tv1");
  // The swap named position 1 as its focus before and 3 after; undo offers the one from before.
  EXPECT_EQ(f.doc.UndoHistory().RestoredPositions(), std::vector<int>{1});

  f.doc.CloseWithoutSaving();
  bool ran = false;
  EXPECT_FALSE(f.doc.Apply("Edit Channel", [&](chdb::ChannelDatabase&) {
    ran = true;
    return ChangedIf(true);
  }));
  EXPECT_FALSE(ran);  // no database is open to change
}

}  // namespace

namespace veltrin {
// Damages the stored states, as a fault in memory or in the compression would.
struct HistoryTestAccess {
  // The document owns its history as a non-const object; it only hands it out as const.
  static void Damage(const History& history, std::size_t state) {
    auto& data = const_cast<History&>(history).states_.at(state).data;
    // Half of the data cannot yield a complete state, so restoring it has to fail. Index 0 is the
    // oldest state.
    data.resize(data.size() / 2);
  }
};
}  // namespace veltrin

namespace {

TEST(History, AStateThatCannotBeRestoredLeavesTheDatabaseAndThePositionAsTheyWere) {
  auto db = SmallDatabase();
  History history;
  history.Reset(*db);
  db->tvChannels[0].videoPid = 1;
  ASSERT_TRUE(history.Record(*db, "a"));
  db->tvChannels[0].videoPid = 2;
  ASSERT_TRUE(history.Record(*db, "b"));
  ASSERT_TRUE(history.Undo(*db));
  // After one undo the position is state 1, so damaging 0 and 2 breaks both directions. A restore
  // must therefore check the state before it writes to the database or moves the position.
  HistoryTestAccess::Damage(history, 0);
  HistoryTestAccess::Damage(history, 2);
  const std::vector<uint8_t> before = SnapshotBytes(*db);
  EXPECT_FALSE(history.Undo(*db));
  EXPECT_FALSE(history.Redo(*db));
  EXPECT_EQ(SnapshotBytes(*db), before);
  EXPECT_EQ(history.UndoName(), "a");
  EXPECT_EQ(history.RedoName(), "b");
}

TEST(DocumentHistory, AStepWhoseStateIsDamagedIsReportedAndChangesNothing) {
  OpenDocument f;
  ASSERT_TRUE(f.doc.Apply("Edit Channel", [](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 700;
    return ChangedIf(true);
  }));
  // State 0 is the one from before the edit, which the single undo step needs.
  HistoryTestAccess::Damage(f.doc.UndoHistory(), 0);
  f.view.events.clear();
  EXPECT_FALSE(f.doc.Undo());
  EXPECT_EQ(f.prompts.seen, (std::vector<RecordedPrompt>{{"message", kCannotUndoText, "", PromptIcon::Stop}}));
  EXPECT_EQ(f.doc.db().tvChannels[0].videoPid, 700);
  EXPECT_EQ(f.doc.UndoHistory().UndoName(), "Edit Channel");
  EXPECT_TRUE(f.doc.IsModified());
  // The view must not be told of a restore that did not take place, or it would refresh for
  // nothing.
  EXPECT_TRUE(f.view.events.empty());
}

}  // namespace
