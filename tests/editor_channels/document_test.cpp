/*
 * Drives the document through its whole life: New, Open, Save, Save As and Close, plus opening a
 * given path or untitled bytes. FakePrompts supplies the queued answers and records each dialog
 * and message, while RecordingView records what observers are told, so a test can check the files,
 * the state and what the user saw together. Answers must be queued before the command that asks
 * for them. A command's return value tells whether it went through; after a refusal or failure the
 * tests also check that path, modified state and events are unchanged.
 */
#include "editor/document/chanvel_doc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "database/sdx_file.h"
#include "db_builder.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;
namespace fs = std::filesystem;

namespace {

// Keeps the notifications as text in order of arrival, so one comparison covers content and
// sequence, and an empty list proves that observers heard nothing.
class RecordingView : public DocumentObserver {
 public:
  void DatabaseOpened() override { events.push_back("opened"); }
  void DatabaseClosed() override { events.push_back("closed"); }
  void TitleChanged(const std::string& title) override { events.push_back("title " + title); }
  std::vector<std::string> events;
};

// Each test gets its own folder and document. The view is not attached at first: a test attaches
// it at the point from which events matter.
class DocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("veltrin-doc-" + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Has to happen before the members are destroyed: view is declared after doc and goes first,
    // which would leave doc with a dangling observer. It also runs for tests that never attached
    // the view.
    doc.Detach(&view);
    fs::remove_all(dir);
  }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A database file with two satellites' worth of channels in favourite groups.
  std::string WriteSampleFile(const std::string& name, int tvInFav1 = 3) {
    auto db = testdb::OpenDatabase();
    testdb::AddSatellite(*db, "Astra");
    testdb::AddTransponder(*db, 0, 10);
    // Channel i gets service i + 1 and favourite bit 0x01, which puts it in group 0 on opening;
    // the radio channel's 0xF0 stands for groups 4 to 7.
    for (int i = 0; i < tvInFav1; ++i)
      testdb::Append(*db, ServiceKind::Tv, testdb::Channel("tv" + std::to_string(i), 10, static_cast<uint16_t>(i + 1), 0x01));
    chdb::ChannelRecord radio = testdb::Channel("radio", 10, 900, 0xF0);  // FAV5..FAV8
    radio.videoPid = 8191;
    testdb::Append(*db, ServiceKind::Radio, radio);
    std::string path = PathOf(name);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_EQ(chdb::WriteSdxFile(path, *db), chdb::WriteOutcome::Written);
    return path;
  }

  void OpenFile(const std::string& path) {
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(doc.OnOpenDatabase());
  }

  fs::path dir;
  FakePrompts prompts;
  CChanvelDoc doc{prompts};
  RecordingView view;
};

TEST_F(DocumentTest, CommandsAreEnabledByTheOpenState) {
  auto enabled = [&] {
    // One digit per command in the order New, Open, Save, SaveAs, Close: 11000 while nothing is
    // open, 00111 while a database is.
    std::string out;
    for (DocCommand c : {DocCommand::New, DocCommand::Open, DocCommand::Save, DocCommand::SaveAs, DocCommand::Close})
      out += doc.IsCommandEnabled(c) ? '1' : '0';
    return out;
  };
  EXPECT_EQ(enabled(), "11000");
  OpenFile(WriteSampleFile("a.sdx"));
  EXPECT_EQ(enabled(), "00111");
  ASSERT_TRUE(doc.OnCloseDatabase());
  EXPECT_EQ(enabled(), "11000");
}

TEST_F(DocumentTest, NewNamesTheFileByItsEnding) {
  struct Case {
    std::string chosen, created;
  };
  // An ending in all lower or all upper case is kept; mixed case such as ".Sdx", or ".sdx" in the
  // middle of the name, gets ".sdx" added.
  for (const Case& c : {Case{"chan", "chan.sdx"}, Case{"chan.SDX", "chan.SDX"}, Case{"chan.sdx", "chan.sdx"},
                        Case{"chan.Sdx", "chan.Sdx.sdx"}, Case{"chan.bin", "chan.bin.sdx"},
                        Case{"x.sdx.old", "x.sdx.old.sdx"}}) {
    prompts.pathAnswers.push_back(PathOf(c.chosen));
    // The third case meets the chan.sdx that the first one made. The replace question comes up
    // only for an existing file, so an answer is queued only then.
    if (fs::exists(PathOf(c.created))) prompts.yesNoAnswers.push_back(true);  // replace it
    ASSERT_TRUE(doc.OnNewDatabase()) << c.chosen;
    EXPECT_EQ(doc.db().path, PathOf(c.created));
    EXPECT_TRUE(fs::exists(PathOf(c.created))) << c.created;
    EXPECT_EQ(doc.Title(), "VQ Channel Editor --- " + PathOf(c.created));
    ASSERT_TRUE(doc.OnCloseDatabase());
  }
  EXPECT_EQ(NewDatabaseFileName("a.bin"), "a.bin.sdx");
}

TEST_F(DocumentTest, NewEmptiesAnExistingFileAndGivesTheDefaults) {
  std::string path = WriteSampleFile("old.sdx");
  doc.Attach(&view);
  prompts.pathAnswers.push_back(path);
  prompts.yesNoAnswers.push_back(true);
  ASSERT_TRUE(doc.OnNewDatabase());
  // New truncates the file at once, and the defaults exist only in memory until the first real
  // save.
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_TRUE(doc.db().databaseOpen);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.db().tvCount, 0);
  EXPECT_EQ(doc.db().settings.FavName(0), "Movie");
  EXPECT_EQ(view.events, (std::vector<std::string>{"opened", "title VQ Channel Editor --- " + path}));
  // Replacing the file is asked first.
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"open", "New File", kNewFileFilter, PromptIcon::None},
                              {"yesno", ReplaceFileQuestion(path), "New File", PromptIcon::Exclamation}}));
  // Save before any change writes nothing.
  EXPECT_FALSE(doc.OnSaveDatabase());
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(DocumentTest, CancelledNewAndOpenChangeNothing) {
  doc.Attach(&view);
  prompts.pathAnswers = {std::nullopt, std::nullopt};
  // A separate copy, because doc.db() refers to the live database that the commands work on.
  auto before = testdb::Snapshot(doc.db());
  EXPECT_FALSE(doc.OnNewDatabase());
  EXPECT_FALSE(doc.OnOpenDatabase());
  EXPECT_TRUE(testdb::SameDatabase(*before, doc.db()));
  EXPECT_TRUE(view.events.empty());
  // seen[0] is New's dialog, seen[1] Open's.
  EXPECT_EQ(prompts.seen[1], (RecordedPrompt{"open", "Select File", kSdxOpenFilter, PromptIcon::None}));
}

TEST_F(DocumentTest, NewInAFolderThatCannotBeWrittenOpensNothing) {
  // The folder "missing" does not exist, so creating the file fails and only the message is left
  // to see.
  prompts.pathAnswers.push_back(PathOf("missing/chan"));
  EXPECT_FALSE(doc.OnNewDatabase());
  EXPECT_FALSE(doc.db().databaseOpen);
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Can not save file!"}));
}

TEST_F(DocumentTest, OpenReadsTheFileAndRebuildsTheGroups) {
  std::string path = WriteSampleFile("sample.sdx");
  doc.Attach(&view);
  OpenFile(path);
  const chdb::ChannelDatabase& db = doc.db();
  EXPECT_TRUE(db.databaseOpen);
  EXPECT_EQ(db.path, path);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(db.tvCount, 3);
  // The groups come from each channel's favourite bits, in table order: tv0 to tv2 carry 0x01 and
  // give services 1, 2 and 3 in group 0.
  EXPECT_EQ(testdb::GroupKeys(db, 0, ServiceKind::Tv),
            (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(10, 1), chdb::MakeChannelKey(10, 2),
                                           chdb::MakeChannelKey(10, 3)}));
  for (int g = 4; g < 8; ++g)
    EXPECT_EQ(testdb::GroupKeys(db, g, ServiceKind::Radio), (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(10, 900)}));
  // No channel carries the bit 0x02, so group 1 stays empty.
  EXPECT_TRUE(testdb::GroupKeys(db, 1, ServiceKind::Tv).empty());
  // An opened file is titled "Channel Editor v1.6", whereas New and Save As give "VQ Channel
  // Editor ---".
  EXPECT_EQ(view.events, (std::vector<std::string>{"opened", "title Channel Editor v1.6 " + path}));
}

TEST_F(DocumentTest, OpenGivesAGroupAtMostTwoHundredEntriesInTableOrder) {
  // All 250 channels carry the bit for group 0, but only services 1 to 200 get in; the 50 later
  // ones are left out of the group, not moved elsewhere.
  OpenFile(WriteSampleFile("many.sdx", 250));
  auto keys = testdb::GroupKeys(doc.db(), 0, ServiceKind::Tv);
  ASSERT_EQ(keys.size(), 200u);
  EXPECT_EQ(keys.front(), chdb::MakeChannelKey(10, 1));
  EXPECT_EQ(keys.back(), chdb::MakeChannelKey(10, 200));
  EXPECT_TRUE(testdb::GroupKeys(doc.db(), 0, ServiceKind::Radio).empty());
}

TEST_F(DocumentTest, RefusedOpensLeaveNoDatabase) {
  std::string garbage = PathOf("garbage.sdx");
  // Long enough to hold a header, so it is refused for its content and not for being too short.
  std::ofstream(garbage) << "QVD this is not an SDX database at all, but long enough to have a header............";
  const std::string fifo = PathOf("fifo.sdx");
  // Opening a FIFO for reading normally blocks until a writer appears, so its type has to be found
  // out before a plain open; otherwise this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = PathOf("large.sdx");
  std::ofstream(large).close();
  // 2 << 30 is 2 GiB of size without the disk space. The limit in the message is 64 + 1048576 =
  // 1048640 bytes, so the size alone must refuse it.
  fs::resize_file(large, std::uintmax_t{2} << 30);  // sparse
  struct Case {
    std::string path;
    RecordedPrompt message;
  };
  // Missing file, folder, device, FIFO and oversized file share one message, the last three with a
  // reason added. Only the readable file with wrong content gets the other message and the Stop
  // icon.
  const Case cases[] = {
      {PathOf("nothing-here.sdx"), {"message", "Can't not open the file!", "", PromptIcon::Exclamation}},
      {dir.string(), {"message", "Can't not open the file!", "", PromptIcon::Exclamation}},
      {"/dev/zero",
       {"message", "Can't not open the file!", "", PromptIcon::Exclamation, "/dev/zero is not a regular file."}},
      {fifo, {"message", "Can't not open the file!", "", PromptIcon::Exclamation, fifo + " is not a regular file."}},
      {large,
       {"message", "Can't not open the file!", "", PromptIcon::Exclamation,
        large + " is larger than the largest SDX file (1048640 bytes: the 64-byte header and at most 1 MiB of "
                "compressed data)."}},
      {garbage, {"message", "This file is not a correct file,please select another!", "", PromptIcon::Stop}},
  };
  doc.Attach(&view);
  for (const Case& c : cases) {
    prompts.seen.clear();
    prompts.pathAnswers.push_back(c.path);
    EXPECT_FALSE(doc.OnOpenDatabase());
    // The file dialog and then one message.
    ASSERT_EQ(prompts.seen.size(), 2u);
    EXPECT_EQ(prompts.seen[1], c.message);
    EXPECT_FALSE(doc.db().databaseOpen);
    EXPECT_TRUE(doc.db().path.empty());
    EXPECT_TRUE(doc.IsCommandEnabled(DocCommand::New));
    // A refused open leaves the document as if nothing had been tried, so the user can go on with
    // New or Open.
    EXPECT_TRUE(doc.IsCommandEnabled(DocCommand::Open));
    // A path given (command line, recent files) is refused with the same message, unasked.
    prompts.seen.clear();
    EXPECT_FALSE(doc.OpenPath(c.path));
    EXPECT_EQ(prompts.seen, std::vector<RecordedPrompt>{c.message});
    EXPECT_FALSE(doc.db().databaseOpen);
  }
  // Nothing was opened, so observers must hear neither "opened" nor "closed" for any of the cases.
  EXPECT_TRUE(view.events.empty());
}

TEST_F(DocumentTest, OpenPathOpensTheGivenFileWithoutAskingWhileNoneIsOpen) {
  const std::string path = WriteSampleFile("given.sdx");
  doc.Attach(&view);
  EXPECT_TRUE(doc.OpenPath(path));
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_EQ(doc.db().path, path);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(view.events, (std::vector<std::string>{"opened", "title Channel Editor v1.6 " + path}));
  // With a database open, a second path is refused and the first stays; the caller has to close
  // before opening another.
  EXPECT_FALSE(doc.OpenPath(WriteSampleFile("other.sdx")));
  EXPECT_EQ(doc.db().path, path);
}

TEST_F(DocumentTest, OpenRefusesAFileThatCannotBeWrittenBack) {
  // Permission bits do not stop root, so the file would open and the expectation below could not
  // hold.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::string path = WriteSampleFile("ro.sdx");
  // Reading would still work; the open is refused because a later Save could not write to the
  // file.
  fs::permissions(path, fs::perms::owner_read);
  prompts.pathAnswers.push_back(path);
  EXPECT_FALSE(doc.OnOpenDatabase());
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Can't not open the file!"}));
}

TEST_F(DocumentTest, SaveWritesOnlyWhenModified) {
  std::string path = WriteSampleFile("s.sdx");
  OpenFile(path);
  std::string original = FileBytes(path);
  // Unmodified, so Save returns false without touching the file.
  EXPECT_FALSE(doc.OnSaveDatabase());
  EXPECT_EQ(FileBytes(path), original);

  // This edit goes round Apply, so nameLength (7 letters in "renamed") and the modified flag have
  // to be set by hand.
  chdb::SetFieldText(doc.db().tvChannels[0].name, 28, "renamed");
  doc.db().tvChannels[0].nameLength = 7;
  doc.SetModified(true);
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_FALSE(doc.IsModified());
  ASSERT_TRUE(doc.OnCloseDatabase());
  // Reopening reads the name from disk, which proves that it was written and not just kept in
  // memory.
  OpenFile(path);
  EXPECT_EQ(doc.db().tvChannels[0].Name(), "renamed");
  EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DocumentTest, FailedSaveKeepsTheChangesAndTheOldFile) {
  fs::create_directories(dir / "sub");
  std::string path = WriteSampleFile("sub/s.sdx");
  OpenFile(path);
  doc.SetModified(true);
  // Takes away the folder under the open document. This makes the save fail for root as well,
  // which permission bits would not do.
  fs::remove_all(dir / "sub");
  EXPECT_FALSE(doc.OnSaveDatabase());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.db().databaseOpen);
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", "Can not save file!", "", PromptIcon::Stop}));
}

TEST_F(DocumentTest, SaveAsNamesTheTargetAndTakesItOver) {
  struct Case {
    std::string chosen, written;
  };
  OpenFile(WriteSampleFile("s.sdx"));
  doc.Attach(&view);
  // Save As accepts ".sdx" or ".SDX" anywhere in the name, so "backup.sdx.old" stays as typed,
  // while New would add an ending to it. Mixed case gets ".sdx" in both.
  for (const Case& c : {Case{"backup.sdx.old", "backup.sdx.old"}, Case{"copy", "copy.sdx"},
                        Case{"COPY.SDX.bak", "COPY.SDX.bak"}, Case{"b.Sdx", "b.Sdx.sdx"}}) {
    // Set again in each round, so that the check for a cleared flag below says something about
    // this save.
    doc.SetModified(true);
    prompts.pathAnswers.push_back(PathOf(c.chosen));
    ASSERT_TRUE(doc.OnSaveDatabaseAs()) << c.chosen;
    EXPECT_EQ(doc.db().path, PathOf(c.written));
    // More than the 64-byte header, so the list itself was written.
    EXPECT_GT(fs::file_size(PathOf(c.written)), 64u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.events.back(), "title VQ Channel Editor --- " + PathOf(c.written));
  }
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"save", "Select File", kSdxOpenFilter, PromptIcon::None}));
}

TEST_F(DocumentTest, FailedOrCancelledSaveAsChangesNothing) {
  std::string path = WriteSampleFile("s.sdx");
  OpenFile(path);
  doc.SetModified(true);
  // The first call is cancelled in the dialog, the second fails on a folder that does not exist.
  // Neither may move the document to the new name.
  prompts.pathAnswers = {std::nullopt, PathOf("missing/x.sdx")};
  EXPECT_FALSE(doc.OnSaveDatabaseAs());
  EXPECT_FALSE(doc.OnSaveDatabaseAs());
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", "Can't not save the file\n", "", PromptIcon::Exclamation}));
  EXPECT_EQ(doc.db().path, path);
  EXPECT_TRUE(doc.IsModified());
  // Still the title of an opened file, as the switch to the Save As form happens only on success.
  EXPECT_EQ(doc.Title(), "Channel Editor v1.6 " + path);
}

TEST_F(DocumentTest, CloseAsksOnlyWhenModified) {
  std::string path = WriteSampleFile("s.sdx");
  OpenFile(path);
  // Attached after opening, so the events hold only those of the close.
  doc.Attach(&view);
  ASSERT_TRUE(doc.OnCloseDatabase());
  EXPECT_EQ(prompts.seen.size(), 1u);  // only the Open dialog
  EXPECT_FALSE(doc.db().databaseOpen);
  EXPECT_TRUE(doc.db().path.empty());
  EXPECT_EQ(view.events, (std::vector<std::string>{"closed", "title VQ Channel Editor  "}));
}

TEST_F(DocumentTest, CloseAnsweredNoDiscardsTheChanges) {
  std::string path = WriteSampleFile("s.sdx");
  OpenFile(path);
  std::string original = FileBytes(path);
  // Shortens the list in memory only; the 3 read back at the end shows that the file never got
  // this change.
  doc.db().tvCount = 1;
  doc.SetModified(true);
  prompts.yesNoAnswers = {false};
  ASSERT_TRUE(doc.OnCloseDatabase());
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"yesno", "Do you want to save changed data ?", "", PromptIcon::Question}));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(FileBytes(path), original);
  OpenFile(path);
  EXPECT_EQ(doc.db().tvCount, 3);
}

TEST_F(DocumentTest, CloseAnsweredYesSaves) {
  std::string path = WriteSampleFile("s.sdx");
  OpenFile(path);
  doc.db().tvCount = 1;
  doc.SetModified(true);
  prompts.yesNoAnswers = {true};
  ASSERT_TRUE(doc.OnCloseDatabase());
  EXPECT_FALSE(doc.db().databaseOpen);
  OpenFile(path);
  // The file gives back the shortened count, so Yes wrote the change before closing.
  EXPECT_EQ(doc.db().tvCount, 1);
}

TEST_F(DocumentTest, CloseWhoseSaveFailsKeepsTheDatabaseOpenAndModified) {
  fs::create_directories(dir / "sub");
  std::string path = WriteSampleFile("sub/s.sdx");
  OpenFile(path);
  doc.Attach(&view);
  doc.db().tvCount = 1;
  doc.SetModified(true);
  // The save that the Yes leads to has no folder to write to. Closing anyway would lose the only
  // copy of the changes.
  fs::remove_all(dir / "sub");
  prompts.yesNoAnswers = {true};
  EXPECT_FALSE(doc.OnCloseDatabase());
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", "Can not save file!", "", PromptIcon::Stop}));
  EXPECT_TRUE(doc.db().databaseOpen);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.db().path, path);
  EXPECT_EQ(doc.db().tvCount, 1);
  // The close was given up before observers were told, so views still show the open database.
  EXPECT_TRUE(view.events.empty());
  // The user can still decide to drop the changes.
  prompts.yesNoAnswers = {false};
  EXPECT_TRUE(doc.OnCloseDatabase());
}

}  // namespace

// New and Save As ask before replacing a file, about the name they really write (after ".sdx"
// is added), exactly once; No goes back to the file dialog, and Cancel there changes nothing.
TEST_F(DocumentTest, NewAndSaveAsAskBeforeReplacingTheFinalName) {
  const std::string kept = "earlier contents";
  struct Case {
    bool saveAs;
    std::string typed, existing;
  };
  // For both commands, one name that needs ".sdx" added and one that has it: typing "out1" must
  // ask about out1.sdx.
  for (const Case& c : {Case{false, "out1", "out1.sdx"}, Case{false, "out2.sdx", "out2.sdx"},
                        Case{true, "out3", "out3.sdx"}, Case{true, "out4.sdx", "out4.sdx"}}) {
    SCOPED_TRACE(c.typed);
    std::string source = WriteSampleFile("source.sdx");
    // Save As needs an open database, New needs none open.
    if (c.saveAs) OpenFile(source);
    std::ofstream(PathOf(c.existing), std::ios::binary) << kept;

    // No, then Cancel in the dialog shown again: the file is untouched.
    prompts.seen.clear();
    prompts.pathAnswers = {PathOf(c.typed), std::nullopt};
    prompts.yesNoAnswers = {false};
    EXPECT_FALSE(c.saveAs ? doc.OnSaveDatabaseAs() : doc.OnNewDatabase());
    EXPECT_EQ(FileBytes(PathOf(c.existing)), kept);
    // Dialog, replace question, dialog again: No leads back to choosing a name and does not end
    // the command.
    ASSERT_EQ(prompts.seen.size(), 3u);
    EXPECT_EQ(prompts.seen[1], (RecordedPrompt{"yesno", ReplaceFileQuestion(PathOf(c.existing)),
                                               c.saveAs ? "Select File" : "New File", PromptIcon::Exclamation}));
    EXPECT_EQ(prompts.seen[2].kind, c.saveAs ? "save" : "open");

    // Yes replaces it, asked once.
    prompts.seen.clear();
    prompts.pathAnswers = {PathOf(c.typed)};
    prompts.yesNoAnswers = {true};
    EXPECT_TRUE(c.saveAs ? doc.OnSaveDatabaseAs() : doc.OnNewDatabase());
    // Dialog and question only; the write that follows must not ask a second time.
    EXPECT_EQ(prompts.seen.size(), 2u);
    EXPECT_NE(FileBytes(PathOf(c.existing)), kept);
    EXPECT_EQ(doc.db().path, PathOf(c.existing));
    // Makes sure the close asks nothing, as no answer is queued for it.
    doc.SetModified(false);
    EXPECT_TRUE(doc.OnCloseDatabase());
  }
  // A name that does not exist yet is taken without a question.
  prompts.seen.clear();
  prompts.pathAnswers = {PathOf("fresh")};
  EXPECT_TRUE(doc.OnNewDatabase());
  EXPECT_EQ(prompts.seen.size(), 1u);
}

// A database received from the receiver (or a backup) has no file: it opens untitled and
// modified, stays modified whatever is undone, and Save asks for a name as Save As does.
TEST_F(DocumentTest, UntitledListIsModifiedAndSaveAsksForAName) {
  const std::string sample = WriteSampleFile("sample.sdx");
  std::ifstream in(sample, std::ios::binary);
  // The bytes of a valid file stand in for a list that arrived without one.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  doc.Attach(&view);

  // The name serves only for display; path stays empty, and that makes Save ask for a target.
  ASSERT_TRUE(doc.OpenUntitled(bytes, "Untitled (received from the receiver)"));
  EXPECT_TRUE(doc.db().databaseOpen);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.db().path, "");
  EXPECT_EQ(doc.db().tvCount, 3);
  EXPECT_EQ(doc.db().favGroups[0].tvCount, 3);  // groups rebuilt as after Open
  EXPECT_EQ(view.events, (std::vector<std::string>{"opened", "title VQ Channel Editor --- Untitled (received from the receiver)"}));

  doc.Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 77;
    return ChangedIf(true);
  });
  ASSERT_TRUE(doc.Undo());
  // Undo returns to the state first opened, which for a list with a file would mean unmodified.
  // Here no file holds that state, so closing must still offer to save it.
  EXPECT_TRUE(doc.IsModified());

  prompts.pathAnswers.push_back(PathOf("kept.sdx"));
  // Save goes through the Save As dialog, and from here on the document has a path and counts as
  // saved.
  EXPECT_TRUE(doc.OnSaveDatabase());
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"save", "Select File", kSdxOpenFilter, PromptIcon::None}));
  EXPECT_EQ(doc.db().path, PathOf("kept.sdx"));
  EXPECT_FALSE(doc.IsModified());
  const std::string kept = FileBytes(PathOf("kept.sdx"));
  // Fatal on purpose: the next line reads a byte at a fixed offset and needs the header to be
  // there.
  ASSERT_GT(kept.size(), 64u);
  EXPECT_EQ(kept[36], 3);  // tvCount in the header written

  // Bytes that are no SDX file are refused with Open's message; nothing opens.
  ASSERT_TRUE(doc.OnCloseDatabase());
  // Three bytes cannot even hold the 64-byte header.
  EXPECT_FALSE(doc.OpenUntitled({1, 2, 3}, "x"));
  EXPECT_FALSE(doc.db().databaseOpen);
  EXPECT_EQ(prompts.messages().back(), "This file is not a correct file,please select another!");
}
