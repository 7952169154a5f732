// The document against its file on disk: Save asks before replacing a file another program
// changed since it was opened or saved, writes a deleted one again without asking, and a
// recovered database is saved to its original file under the same rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "database/sdx_file.h"
#include "db_builder.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/file_stamp.h"
#include "editor/document/recovery_store.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder with a two-channel list.sdx in it. The tests drive the document
// through queued prompt answers and change the file behind its back with WriteList.
class DiskChangesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("veltrin-disk-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // Drops what an earlier run under the same process id may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "list.sdx").string();
    WriteList(path, {"one", "two"});
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes straight to disk without going through doc, so once doc has the file open, a call to
  // this plays the other program. Services are numbered from 1 in the order of the names.
  static void WriteList(const std::string& target, const std::vector<std::string>& names) {
    auto db = testdb::OpenDatabase();
    testdb::AddSatellite(*db, "Astra");
    testdb::AddTransponder(*db, 0, 10);
    uint16_t service = 1;
    for (const std::string& name : names) testdb::Append(*db, ServiceKind::Tv, testdb::Channel(name, 10, service++));
    ASSERT_EQ(chdb::WriteSdxFile(target, *db), chdb::WriteOutcome::Written);
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Decodes the file into a fresh database, independent of what doc holds in memory. A file that
  // cannot be decoded gives a marker text, so the comparison fails with a clear message.
  static std::string NamesIn(const std::string& file) {
    auto db = testdb::OpenDatabase();
    const std::string bytes = Bytes(file);
    if (!chdb::ReadSdxBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), *db)) return "<unreadable>";
    return testdb::Names(*db, ServiceKind::Tv);
  }

  void Open() {
    // The answer has to be queued before the command runs, as the command asks for the path while
    // it runs.
    prompts.pathAnswers.push_back(path);
    ASSERT_TRUE(doc.OnOpenDatabase());
  }
  // Appends one channel through Apply, so the document itself registers the change and becomes
  // modified.
  void Edit(const std::string& name) {
    doc.Apply("Add Channel", [&](chdb::ChannelDatabase& db) {
      testdb::Append(db, ServiceKind::Tv, testdb::Channel(name, 10, 99));
      return ChangedIf(true);
    });
  }

  fs::path dir;
  std::string path;
  FakePrompts prompts;
  // Declared after prompts because it is built from it: members are constructed in this order and
  // destroyed in reverse.
  CChanvelDoc doc{prompts};
};

TEST_F(DiskChangesTest, ContentChangedLooksAtSizeAndChecksumOnly) {
  const FileStamp base{true, 10, 1000, 0xABCD};
  struct Case {
    const char* what;
    FileStamp now;
    bool changed;
  };
  // The touched case differs only in the third value, 2000 against 1000, and counts as unchanged.
  // A different checksum or size is enough alone. A deleted file counts as changed here, although
  // doc.FileChangedOnDisk reports false for one.
  for (const Case& c : {Case{"the same", base, false}, Case{"touched", {true, 10, 2000, 0xABCD}, false},
                        Case{"other bytes", {true, 10, 1000, 0xABCE}, true},
                        Case{"other size", {true, 11, 1000, 0xABCD}, true}, Case{"deleted", {}, true}})
    EXPECT_EQ(ContentChanged(base, c.now), c.changed) << c.what;
}

TEST_F(DiskChangesTest, StampFollowsTheFile) {
  const FileStamp first = StampOfFile(path);
  EXPECT_TRUE(first.exists);
  EXPECT_EQ(first.size, fs::file_size(path));
  EXPECT_FALSE(ContentChanged(first, StampOfFile(path)));
  // Replaces the second name, so the content really differs and not just the time of writing.
  WriteList(path, {"one", "three"});
  EXPECT_TRUE(ContentChanged(first, StampOfFile(path)));
  EXPECT_FALSE(StampOfFile((dir / "missing.sdx").string()).exists);
  EXPECT_FALSE(StampOfFile(dir.string()).exists);  // a folder is no file
}

TEST_F(DiskChangesTest, SaveOfAnUnchangedFileAsksNothing) {
  Open();
  Edit("added");
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_EQ(NamesIn(path), "one,two,added");
  // The file just saved is the one remembered: the next Save asks nothing either.
  Edit("again");
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_EQ(NamesIn(path), "one,two,added,again");
  // Across both saves the only prompt is the dialog from Open.
  EXPECT_TRUE(prompts.seen.size() == 1 && prompts.seen[0].kind == "open");
}

TEST_F(DiskChangesTest, SaveOfAFileChangedElsewhereAsksFirst) {
  struct Case {
    PromptAnswer answer;
    bool saved;
    std::string onDisk;  // the names the original file holds afterwards
  };
  // No keeps the other program's file and saves nothing; Yes overwrites it; Other turns the save
  // into a Save As and leaves the original alone.
  for (const Case& c : {Case{PromptAnswer::No, false, "other"}, Case{PromptAnswer::Yes, true, "one,two,added"},
                        Case{PromptAnswer::Other, true, "other"}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Each round starts again from the two-name list, as the round before may have left "other" on
    // disk.
    WriteList(path, {"one", "two"});
    Open();
    Edit("added");
    WriteList(path, {"other"});  // another program writes the file
    const std::string before = Bytes(path);
    // Forgets the open dialog, so that seen[0] below is the question Save asks.
    prompts.seen.clear();
    prompts.yesNoOtherAnswers.push_back(c.answer);
    const std::string copyPath = (dir / "copy.sdx").string();
    // Only the Other answer leads to a file dialog, so only then is a path queued.
    if (c.answer == PromptAnswer::Other) prompts.pathAnswers.push_back(copyPath);
    EXPECT_EQ(doc.OnSaveDatabase(), c.saved);
    ASSERT_FALSE(prompts.seen.empty());
    EXPECT_EQ(prompts.seen[0], RecordedPrompt("yesnoother", ChangedElsewhereQuestion(path), "",
                                              PromptIcon::Exclamation, kSaveAsButton));
    EXPECT_EQ(prompts.seen[0].text,
              path + " was changed by another program since it was opened.\nReplace it with this list?");
    EXPECT_EQ(NamesIn(path), c.onDisk);
    if (c.answer == PromptAnswer::No) {
      EXPECT_EQ(Bytes(path), before);  // nothing written
      EXPECT_TRUE(doc.IsModified());
    }
    if (c.answer == PromptAnswer::Other) {
      EXPECT_EQ(NamesIn(copyPath), "one,two,added");
      // As after a plain Save As, the document now belongs to the copy.
      EXPECT_EQ(doc.db().path, copyPath);
    }
    EXPECT_EQ(doc.IsModified(), !c.saved);
    // After No the document is still modified; closing this way asks nothing and lets the next
    // round open the file again.
    doc.CloseWithoutSaving();
  }
}

TEST_F(DiskChangesTest, CloseWithSaveAsksTooAndStaysOpenOnNo) {
  Open();
  Edit("added");
  WriteList(path, {"other"});
  // Two questions follow each other: whether to save at all, then whether to replace the changed
  // file. No to the second stops the save, and with it the close, so no edit is lost.
  prompts.yesNoAnswers.push_back(true);  // save the changes
  prompts.yesNoOtherAnswers.push_back(PromptAnswer::No);
  EXPECT_FALSE(doc.OnCloseDatabase());
  EXPECT_TRUE(doc.db().databaseOpen);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(NamesIn(path), "other");
}

TEST_F(DiskChangesTest, DeletedFileIsWrittenAgainWithoutAQuestion) {
  Open();
  Edit("added");
  fs::remove(path);
  // There is no foreign content left to overwrite, so a missing file does not count as changed.
  EXPECT_FALSE(doc.FileChangedOnDisk());
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_EQ(NamesIn(path), "one,two,added");
  EXPECT_EQ(prompts.seen.size(), 1u);  // the open dialog only
}

TEST_F(DiskChangesTest, FileChangedOnDiskFollowsOpenSaveAndOtherWriters) {
  EXPECT_FALSE(doc.FileChangedOnDisk());  // nothing open
  Open();
  EXPECT_FALSE(doc.FileChangedOnDisk());
  WriteList(path, {"other"});
  EXPECT_TRUE(doc.FileChangedOnDisk());
  Edit("added");
  prompts.yesNoOtherAnswers.push_back(PromptAnswer::Yes);
  ASSERT_TRUE(doc.OnSaveDatabase());
  // The save took over the new state of the file, so the document's own write is not mistaken for
  // a foreign one.
  EXPECT_FALSE(doc.FileChangedOnDisk());
}

TEST_F(DiskChangesTest, RecoveredDatabaseOpensModifiedUnderItsOriginalName) {
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "Astra");
  testdb::AddTransponder(*db, 0, 10);
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("recovered", 10, 1));
  chdb::WriteOutcome outcome;
  // The image is built in memory and outcome reports whether that worked; nothing reaches the disk
  // here.
  const std::vector<uint8_t> image = chdb::BuildSdxImage(*db, outcome);
  ASSERT_EQ(outcome, chdb::WriteOutcome::Written);

  RecoveryCopy copy;
  copy.original = path;
  copy.name = path;
  // The stamp tells Save which file state the copy was based on. It is taken before "newer" is
  // written below, which is what makes Save ask.
  copy.originalStamp = StampOfFile(path);
  ASSERT_TRUE(doc.OpenRecovered(image, copy));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.db().path, path);
  EXPECT_EQ(doc.Title(), OpenedFileTitle(path));
  EXPECT_EQ(testdb::Names(doc.db(), ServiceKind::Tv), "recovered");
  // The recovered state is the starting point, so there is no earlier step to go back to.
  EXPECT_FALSE(doc.UndoHistory().CanUndo());
  EXPECT_EQ(NamesIn(path), "one,two");  // the file is left alone until Save

  // The file changed after the copy's document opened it: Save asks.
  WriteList(path, {"newer"});
  prompts.yesNoOtherAnswers.push_back(PromptAnswer::No);
  EXPECT_FALSE(doc.OnSaveDatabase());
  EXPECT_EQ(NamesIn(path), "newer");
  // After No the file still differs from the stamp, so a second Save asks again and needs its own
  // answer.
  prompts.yesNoOtherAnswers.push_back(PromptAnswer::Yes);
  ASSERT_TRUE(doc.OnSaveDatabase());
  EXPECT_EQ(NamesIn(path), "recovered");
}

TEST_F(DiskChangesTest, RecoveredUntitledDatabaseKeepsItsName) {
  auto db = testdb::OpenDatabase();
  chdb::WriteOutcome outcome;
  const std::vector<uint8_t> image = chdb::BuildSdxImage(*db, outcome);
  RecoveryCopy copy;
  // With original left empty, the document gets no path and the name is used for display only.
  copy.name = "Untitled (received from the receiver)";
  ASSERT_TRUE(doc.OpenRecovered(image, copy));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.db().path.empty());
  EXPECT_EQ(doc.DisplayName(), copy.name);
}

}  // namespace
