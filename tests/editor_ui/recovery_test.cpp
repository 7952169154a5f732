// Recovery of unsaved changes in the window: the copy kept while there are changes, a crash
// (the window destroyed without closing) leaving it, the offer at the next start, and the
// window's reaction to its file changed by another program.
#include <QStatusBar>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "database/sdx_file.h"
#include "editor/document/recovery_store.h"
#include "editor/shell/recovery_keeper.h"
#include "tests/support/editor_window_test.h"

namespace {

using namespace editortest;
using veltrin::RecoveryCopy;
namespace fs = std::filesystem;

class RecoveryTest : public WindowTest {
 protected:
  void SetUp() override {
    App();
    fs::remove_all(veltrin::RecoveryFolder());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    fs::remove_all(veltrin::RecoveryFolder());
  }

  veltrin::RecoveryKeeper& Keeper() { return frame->Recovery(); }
  std::vector<RecoveryCopy> Copies() { return veltrin::RecoveryStore(veltrin::RecoveryFolder()).List(); }

  // Two edits through the window's own commands and the document: sorts Z to A, renames the
  // first channel. Returns the payload the database then packs to.
  std::vector<uint8_t> EditTwice() {
    ShowAllChannels();
    ClickIntoList();
    EXPECT_TRUE(frame->Action(MainAction::SortZA)->isEnabled());
    frame->Action(MainAction::SortZA)->trigger();
    doc->Apply("Rename", [&](chdb::ChannelDatabase& db) {
      chdb::ChannelRecord& first = db.Channels(chdb::ServiceKind::Tv)[0];
      std::snprintf(first.name, sizeof first.name, "%s", "Recovered");
      return veltrin::ChangedIf(true);
    });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(Keeper().WritePending());
    return RoundTrip(Db());
  }
  // The payload of db as a file keeps it: written and read back.
  static std::vector<uint8_t> RoundTrip(chdb::ChannelDatabase& db) {
    const chdb::SdxHeader header = db.header;
    chdb::WriteOutcome outcome;
    const std::vector<uint8_t> image = chdb::BuildSdxImage(db, outcome);
    db.header = header;
    auto read = std::make_unique<chdb::ChannelDatabase>();
    EXPECT_TRUE(chdb::ReadSdxBytes(image.data(), image.size(), *read));
    return chdb::BuildSdxPayload(*read);
  }
  // Writes the copy as the quiet timer would, then destroys the window and the document
  // without closing them: what a crash leaves behind.
  void Crash() {
    Keeper().WriteNow();
    Keeper().Flush();
    frame.reset();
    doc.reset();
  }
  // The next start's window.
  void NewWindow() {
    frame.reset();
    doc = std::make_unique<veltrin::CChanvelDoc>(prompts);
    frame = std::make_unique<veltrin::CMainFrame>(*doc);
    frame->show();
  }
  // The next start's window, offering the copies left behind.
  bool Restart(const std::string& preferred = {}) {
    NewWindow();
    const bool opened = Keeper().OfferCopies(preferred);
    Keeper().Flush();
    return opened;
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> out;
    for (const auto& p : fake.seen)
      if (p.kind == "yesno") out.push_back(p.text);
    return out;
  }
};

TEST_F(RecoveryTest, CrashLeavesACopyThatTheNextStartRestores) {
  const std::string path = OpenDemo();
  const std::vector<uint8_t> edited = EditTwice();
  Crash();

  const std::vector<RecoveryCopy> left = Copies();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].original, path);
  EXPECT_GT(left[0].channels, 0);

  fake.seen.clear();
  fake.yesNoAnswers = {true};
  ASSERT_TRUE(Restart());
  EXPECT_EQ(Questions(), std::vector<std::string>{veltrin::RecoveredQuestion(left[0])});
  EXPECT_EQ(Questions()[0], "Unsaved changes to " + path + " from " + veltrin::RecoveryTimeText(left[0].writtenAt) +
                                " were recovered. Open them?");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Db().path, path);
  EXPECT_EQ(RoundTrip(Db()), edited);
  EXPECT_EQ(NameAt(chdb::ServiceKind::Tv, 0), "Recovered");
  EXPECT_EQ(ShownTitle(*frame), veltrin::OpenedFileTitle(path) + "*");
  EXPECT_FALSE(doc->UndoHistory().CanUndo());
  // The file itself still holds the database as it was before the edits.
  auto originalHeld = std::make_unique<chdb::ChannelDatabase>();  // too large for the stack
  chdb::ChannelDatabase& original = *originalHeld;
  ASSERT_TRUE(chdb::ReadSdxFile(path, original));
  EXPECT_NE(RoundTrip(original), edited);

  // Saving writes the recovered edits to the file and removes the copy.
  EXPECT_EQ(Copies().size(), 1u);
  frame->Action(MainAction::Save)->trigger();
  Keeper().Flush();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(Copies().empty());
  ASSERT_TRUE(chdb::ReadSdxFile(path, original));
  EXPECT_EQ(RoundTrip(original), edited);
}

TEST_F(RecoveryTest, CopyIsRemovedWhenTheChangesAreSavedClosedOrUndone) {
  enum class Way { Save, CloseWithNo, ExitWithNo, UndoToSaved };
  for (Way way : {Way::Save, Way::CloseWithNo, Way::ExitWithNo, Way::UndoToSaved}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (!frame->isVisible()) frame->show();
    if (Db().databaseOpen) doc->CloseWithoutSaving();
    OpenDemo();
    EditTwice();
    Keeper().WriteNow();
    Keeper().Flush();
    ASSERT_EQ(Copies().size(), 1u);
    switch (way) {
      case Way::Save:
        frame->Action(MainAction::Save)->trigger();
        break;
      case Way::CloseWithNo:
        fake.yesNoAnswers = {false};
        frame->Action(MainAction::Close)->trigger();
        break;
      case Way::ExitWithNo:
        fake.yesNoAnswers = {false};
        EXPECT_TRUE(frame->close());
        break;
      case Way::UndoToSaved:
        EXPECT_TRUE(doc->Undo());
        EXPECT_TRUE(doc->Undo());
        break;
    }
    Keeper().Flush();
    EXPECT_TRUE(Copies().empty());
    EXPECT_FALSE(Keeper().WritePending());
  }
}

TEST_F(RecoveryTest, NoAsksToKeepOrDeleteAndTheNextCopyFollows) {
  struct Case {
    bool keepFirst;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.keepFirst);
    if (Db().databaseOpen) doc->CloseWithoutSaving();
    Keeper().Flush();
    fs::remove_all(veltrin::RecoveryFolder());
    // Two documents left behind by two crashed runs, the first one older.
    const std::string first = OpenDemo();
    EditTwice();
    Crash();
    NewWindow();
    const std::string second = CopyDemo("second.sdx");
    ASSERT_TRUE(frame->OpenFile(QString::fromStdString(second)));
    const std::vector<uint8_t> secondEdits = EditTwice();
    Keeper().WriteNow();
    Keeper().Flush();
    std::vector<RecoveryCopy> left = Copies();
    ASSERT_EQ(left.size(), 2u);
    // Make the order certain: the first document's copy is the older one.
    if (left[0].original != first) std::swap(left[0], left[1]);
    left[0].writtenAt -= 60;
    const veltrin::RecoveryStore store(veltrin::RecoveryFolder());
    ASSERT_TRUE(store.Write(left[0], store.ReadImage(left[0]).bytes));
    Crash();

    fake.seen.clear();
    fake.yesNoAnswers = {false, c.keepFirst, true};  // not the first; keep it or not; the second yes
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Questions(), (std::vector<std::string>{veltrin::RecoveredQuestion(left[0]),
                                                      veltrin::KeepRecoveredQuestion(left[0]),
                                                      veltrin::RecoveredQuestion(left[1])}));
    EXPECT_EQ(Db().path, second);
    EXPECT_EQ(RoundTrip(Db()), secondEdits);
    const std::vector<RecoveryCopy> after = Copies();
    const bool firstKept = std::any_of(after.begin(), after.end(), [&](const RecoveryCopy& copy) { return copy.original == first; });
    EXPECT_EQ(firstKept, c.keepFirst);
    doc->CloseWithoutSaving();
  }
}

TEST_F(RecoveryTest, FileNamedOnTheCommandLineIsOfferedFirst) {
  const std::string first = OpenDemo();
  EditTwice();
  Crash();
  NewWindow();
  const std::string second = CopyDemo("second.sdx");
  ASSERT_TRUE(frame->OpenFile(QString::fromStdString(second)));
  EditTwice();
  Crash();

  fake.seen.clear();
  fake.yesNoAnswers = {true};
  ASSERT_TRUE(Restart(second));
  EXPECT_EQ(Db().path, second);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Copies().size(), 2u);  // the other copy waits for the next start
}

TEST_F(RecoveryTest, UnreadableCopiesAreReportedAndKept) {
  const std::string folder = veltrin::RecoveryFolder();
  const veltrin::RecoveryStore store(folder);
  RecoveryCopy broken;
  broken.id = "broken";
  broken.name = broken.original = "/lists/broken.sdx";
  broken.writtenAt = 100;
  ASSERT_TRUE(store.Write(broken, {'n', 'o', 't', ' ', 's', 'd', 'x'}));
  std::ofstream(store.DescriptionPath("damaged")) << "no description";

  fake.seen.clear();
  EXPECT_FALSE(Restart());
  const std::vector<std::string> shown = fake.messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], veltrin::UnreadableRecoveryMessage(store.DescriptionPath("damaged"), "its description is damaged", folder));
  EXPECT_EQ(shown[1], veltrin::UnreadableRecoveryMessage("/lists/broken.sdx", "it is not a correct SDX file", folder));
  EXPECT_TRUE(Questions().empty());
  EXPECT_FALSE(Db().databaseOpen);
  EXPECT_TRUE(fs::exists(store.ImagePath("broken")));
  EXPECT_TRUE(fs::exists(store.DescriptionPath("damaged")));
}

// Another program writes the file the window has open.
class DiskChangeTest : public WindowTest {
 protected:
  void ChangeOnDisk(const std::string& path) {
    auto otherHeld = std::make_unique<chdb::ChannelDatabase>();  // too large for the stack
    chdb::ChannelDatabase& other = *otherHeld;
    ASSERT_TRUE(chdb::ReadSdxFile(path, other));
    --other.tvCount;  // the last channel goes
    ASSERT_EQ(chdb::WriteSdxFile(path, other), chdb::WriteOutcome::Written);
  }
  // The window loses the focus to another one and gets it back.
  void Refocus() {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(frame.get());
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

TEST_F(DiskChangeTest, UnmodifiedDocumentOffersToReloadOnFocus) {
  struct Case {
    bool reload;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.reload);
    if (Db().databaseOpen) doc->CloseWithoutSaving();
    const std::string path = OpenDemo();
    const int before = Db().tvCount;
    Refocus();  // nothing changed: nothing asked
    ChangeOnDisk(path);
    fake.seen.clear();
    fake.yesNoAnswers = {c.reload};
    Refocus();
    EXPECT_EQ(fake.seen.size(), 1u);
    ASSERT_FALSE(fake.seen.empty());
    EXPECT_EQ(fake.seen[0].text, path + " was changed by another program.\nReload it?");
    EXPECT_EQ(Db().tvCount, c.reload ? before - 1 : before);
    EXPECT_FALSE(doc->IsModified());
    Refocus();  // asked once about one change
    EXPECT_EQ(fake.seen.size(), 1u);
  }
}

TEST_F(DiskChangeTest, ModifiedDocumentSaysSoOnceAndSaveAsks) {
  const std::string path = OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  frame->Action(MainAction::SortZA)->trigger();
  ASSERT_TRUE(doc->IsModified());
  ChangeOnDisk(path);
  const auto size = fs::file_size(path);
  fake.seen.clear();
  Refocus();
  EXPECT_TRUE(fake.seen.empty());
  EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), veltrin::ChangedOnDiskNotice(path));
  frame->statusBar()->clearMessage();
  Refocus();
  EXPECT_NE(frame->statusBar()->currentMessage().toStdString(), veltrin::ChangedOnDiskNotice(path));  // said once

  fake.yesNoOtherAnswers = {PromptAnswer::No};
  frame->Action(MainAction::Save)->trigger();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(fs::file_size(path), size);
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0].text, veltrin::ChangedElsewhereQuestion(path));
}

TEST_F(DiskChangeTest, DeletedFileIsSavedAgainWithoutAQuestion) {
  const std::string path = OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  frame->Action(MainAction::SortZA)->trigger();
  fs::remove(path);
  fake.seen.clear();
  Refocus();
  frame->Action(MainAction::Save)->trigger();
  EXPECT_TRUE(fake.seen.empty());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
