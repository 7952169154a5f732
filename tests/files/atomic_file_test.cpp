#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "files/atomic_file.h"
#include "sdx_test_util.h"

namespace {

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A writer killed before its commit leaves the earlier file and no temporary file beside it.
TEST(AtomicFile, KilledWriterLeavesNothingBehind) {
  testdb::TempDir dir;
  const std::vector<uint8_t> earlier = {'o', 'l', 'd'};
  testdb::WriteBytes(dir.file("t.pdf"), earlier);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files::AtomicFile file(dir.file("t.pdf"));
    if (!file.Open()) _exit(2);
    file.Write("half a file", 11);
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not open the file";
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"t.pdf"});
  EXPECT_EQ(testdb::ReadBytes(dir.file("t.pdf")), earlier);
}

// A writer that opens the output by name (as the PDF printer does) writes the temporary file;
// the commit keeps the target's permissions and a symbolic link in front of it.
TEST(AtomicFile, WritablePathIsCommittedThroughALink) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("real.pdf"), {'o', 'l', 'd'});
  ASSERT_EQ(chmod(dir.file("real.pdf").c_str(), 0640), 0);
  ASSERT_EQ(symlink("real.pdf", dir.file("link.pdf").c_str()), 0);

  files::AtomicFile file(dir.file("link.pdf"));
  ASSERT_TRUE(file.Open());
  const std::string path = file.WritablePath();
  ASSERT_FALSE(path.empty());
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("new pages", out);
  ASSERT_EQ(std::fclose(out), 0);
  ASSERT_TRUE(file.Commit());

  EXPECT_EQ(testdb::ReadBytes(dir.file("real.pdf")), (std::vector<uint8_t>{'n', 'e', 'w', ' ', 'p', 'a', 'g', 'e', 's'}));
  struct stat st {};
  ASSERT_EQ(lstat(dir.file("link.pdf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.file("real.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.pdf", "real.pdf"}));
}

}  // namespace
