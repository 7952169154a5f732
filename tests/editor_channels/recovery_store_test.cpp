// Recovery copies on disk: where they live, their descriptions, listing, reading, removing,
// and the writer that does the writing on its own thread in the order asked.
#include "editor/document/recovery_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "editor/document/recovery_writer.h"

using namespace veltrin;
namespace fs = std::filesystem;

namespace {

// Tests get their own folder, told apart by process id and test name, so two runs of the binary at
// the same time do not touch each other's files.
class RecoveryStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("veltrin-recovery-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so leftovers of an earlier run may carry the same name. The folder
    // is removed but not created: a test starts without one, and the store has to make it.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // An empty original stands for a document that was never saved, and the name then becomes
  // "untitled". The counts are fixed, so the round-trip test can compare against plain numbers.
  static RecoveryCopy Copy(const std::string& id, int64_t writtenAt, const std::string& original = "/home/u/a.sdx") {
    RecoveryCopy copy;
    copy.id = id;
    copy.original = original;
    copy.name = original.empty() ? "untitled" : original;
    copy.writtenAt = writtenAt;
    copy.satellites = 3;
    copy.transponders = 40;
    copy.channels = 6100;
    // The third value does not fit in 32 bits, so a description that narrowed it would fail the
    // round trip.
    copy.originalStamp = {true, 123456, 1765860000123456789, 0xDEADBEEF};
    copy.pid = ::getpid();
    return copy;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Keeps the order of the listing, so one comparison checks both which copies are there and how
  // they are sorted.
  static std::vector<std::string> Ids(const std::vector<RecoveryCopy>& copies) {
    std::vector<std::string> ids;
    for (const auto& copy : copies) ids.push_back(copy.id);
    return ids;
  }

  fs::path dir;
};

// Sets an environment variable for one scope, and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable. Only the pointer to the name is kept, so the name must
  // outlive this object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate what getenv returned. An empty
    // optional means the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(RecoveryStoreTest, FolderFollowsTheStateHome) {
  struct Case {
    const char* state;
    const char* folder;
  };
  // Only an absolute XDG_STATE_HOME is used. Unset, empty and relative values all fall back to
  // .local/state under HOME.
  for (const Case& c : {Case{"/var/state", "/var/state/veltrin/recovery"},
                        Case{nullptr, "/home/u/.local/state/veltrin/recovery"},
                        Case{"", "/home/u/.local/state/veltrin/recovery"},
                        Case{"relative/state", "/home/u/.local/state/veltrin/recovery"}}) {
    // Both variables are set inside the loop, so each case restores them before the next one
    // starts.
    ScopedEnv home("HOME", "/home/u");
    ScopedEnv state("XDG_STATE_HOME", c.state);
    EXPECT_EQ(RecoveryFolder(), c.folder) << (c.state ? c.state : "<unset>");
  }
}

// A file's id depends on its whole path, not just its last part, and holds no slash. Untitled
// documents have no path to go by, so each call gives a new id.
TEST_F(RecoveryStoreTest, IdsNameOneCopyPerDocument) {
  EXPECT_EQ(RecoveryIdForFile("/a/list.sdx"), RecoveryIdForFile("/a/list.sdx"));
  EXPECT_NE(RecoveryIdForFile("/a/list.sdx"), RecoveryIdForFile("/b/list.sdx"));
  EXPECT_EQ(RecoveryIdForFile("/a/list.sdx").find('/'), std::string::npos);
  EXPECT_NE(RecoveryIdForUntitled(), RecoveryIdForUntitled());
}

TEST_F(RecoveryStoreTest, DescriptionRoundTrips) {
  for (const RecoveryCopy& copy : {Copy("file-1", 1765860000), Copy("untitled-7-1", 1765860001, "")}) {
    RecoveryCopy read;
    ASSERT_TRUE(ParseDescription(DescriptionText(copy), read)) << DescriptionText(copy);
    EXPECT_EQ(read.original, copy.original);
    EXPECT_EQ(read.name, copy.name);
    EXPECT_EQ(read.writtenAt, copy.writtenAt);
    EXPECT_EQ(read.satellites, 3);
    EXPECT_EQ(read.transponders, 40);
    EXPECT_EQ(read.channels, 6100);
    EXPECT_EQ(read.originalStamp, copy.originalStamp);
    EXPECT_EQ(read.pid, copy.pid);
  }
}

TEST_F(RecoveryStoreTest, DamagedDescriptionsAreRefused) {
  // The texts fail in turn for having nothing usable, no time, no name, an empty name, a time that
  // is not a number, and a count that is not a number.
  for (const char* text : {"", "garbage", "name=a\n", "written=12\n", "name=\nwritten=12\n",
                           "name=a\nwritten=soon\n", "name=a\nwritten=12\nchannels=many\n"}) {
    RecoveryCopy copy;
    EXPECT_FALSE(ParseDescription(text, copy)) << text;
  }
}

TEST_F(RecoveryStoreTest, WriteListReadRemove) {
  RecoveryStore store(dir.string());
  EXPECT_TRUE(store.List().empty());  // no folder yet
  const std::vector<uint8_t> image{'Q', 'V', 'D', 1, 2, 3};
  ASSERT_TRUE(store.Write(Copy("newer", 200), image));
  ASSERT_TRUE(store.Write(Copy("older", 100, ""), {9}));
  // The folder must be open to its owner alone (0700), with no rights for group or others.
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);

  const std::vector<RecoveryCopy> copies = store.List();
  // "older" was written second but carries time 100 against 200, so the order comes from writtenAt
  // and not from the order of writing.
  EXPECT_EQ(Ids(copies), (std::vector<std::string>{"older", "newer"}));  // oldest first
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(copies[1].described);
  EXPECT_EQ(copies[1].original, "/home/u/a.sdx");
  EXPECT_EQ(copies[0].name, "untitled");
  const files::InputFile read = store.ReadImage(copies[1]);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.bytes, image);

  // One call removes both the image and its description.
  store.Remove("older");
  EXPECT_EQ(Ids(store.List()), (std::vector<std::string>{"newer"}));
  EXPECT_FALSE(fs::exists(store.ImagePath("older")));
  EXPECT_FALSE(fs::exists(store.DescriptionPath("older")));
}

TEST_F(RecoveryStoreTest, DamagedOrOrphanedFilesAreListedAsTheyAre) {
  RecoveryStore store(dir.string());
  ASSERT_TRUE(store.Write(Copy("good", 100), {1}));
  // A description that cannot be parsed is still listed, with described false and its own path as
  // the name. An image with no description is not listed at all.
  std::ofstream(store.DescriptionPath("damaged")) << "not a description";
  std::ofstream(store.ImagePath("orphan")) << "a copy without description";
  // A copy of a run that ended (no such process) is offered like any other.
  RecoveryCopy ended = Copy("ended", 50);
  ended.pid = 999999999;
  ASSERT_TRUE(store.Write(ended, {2}));

  const std::vector<RecoveryCopy> copies = store.List();
  ASSERT_EQ(Ids(copies), (std::vector<std::string>{"damaged", "ended", "good"}));
  EXPECT_FALSE(copies[0].described);
  EXPECT_EQ(copies[0].name, store.DescriptionPath("damaged"));
  EXPECT_TRUE(copies[1].described);
  // A description without its database: reading it says why.
  fs::remove(store.ImagePath("good"));
  // The listing was taken before the image was removed, so the failure shows up only when the
  // image is read.
  EXPECT_FALSE(store.ReadImage(copies[2]));
}

TEST_F(RecoveryStoreTest, WriterKeepsTheOrderAsked) {
  RecoveryStore store(dir.string());
  {
    RecoveryWriter writer(store);
    writer.Write(Copy("a", 1), {1});
    writer.Write(Copy("a", 2), {2});  // replaces the first if it has not started
    writer.Write(Copy("b", 3), {3});
    // Were this done ahead of the write of "b", the copy would still be there at the end.
    writer.Remove("b");
    // The writes happen on the writer's thread, so the store may be looked at only after Flush has
    // waited for them.
    writer.Flush();
    EXPECT_EQ(Ids(store.List()), (std::vector<std::string>{"a"}));
    const files::InputFile a = store.ReadImage(store.List()[0]);
    EXPECT_EQ(a.bytes, std::vector<uint8_t>{2});
    EXPECT_EQ(store.List()[0].writtenAt, 2);
    // No Flush follows, so "c" reaches the disk only because the writer's destructor finishes the
    // queue.
    writer.Write(Copy("c", 4), {4});
  }  // the writer finishes what was asked before it stops
  EXPECT_EQ(Ids(store.List()), (std::vector<std::string>{"a", "c"}));
}

TEST_F(RecoveryStoreTest, WriterCountsFailedWrites) {
  fs::create_directories(dir);
  // A regular file in the folder's place makes the write fail even for root, whom permission bits
  // would not stop.
  const fs::path blocked = dir / "file";
  std::ofstream(blocked) << "a file where the folder should be";
  RecoveryWriter writer{RecoveryStore(blocked.string())};
  writer.Write(Copy("a", 1), {1});
  writer.Flush();
  EXPECT_EQ(writer.FailedWrites(), 1);
}

}  // namespace
