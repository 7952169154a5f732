/*
 * Makes chdb::WriteSdxFile fail in several ways and checks what is left on disk, then checks a
 * successful replacement through a symbolic link. Where a file must survive or be replaced, known
 * bytes are written first and compared afterwards. Folder modes, the size limit and the signal
 * handler are changed just around the call and put back before the results are checked.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "database/sdx_file.h"
#include "database_fixtures.h"
#include "sdx_test_util.h"

namespace {

const std::vector<uint8_t> kEarlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};

TEST(SdxWriteFailure, UnwritableFolderLeavesTheEarlierFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("db.sdx"), kEarlier);
  // Mode 0555 forbids new entries in the folder but not writing to the existing file, so the
  // expected CannotOpen rests on the folder and not on db.sdx.
  chmod(dir.path().c_str(), 0555);
  auto db = testdb::EdgeDatabase(1);
  EXPECT_EQ(chdb::WriteSdxFile(dir.file("db.sdx"), *db), chdb::WriteOutcome::CannotOpen);
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(testdb::ReadBytes(dir.file("db.sdx")), kEarlier);
}

TEST(SdxWriteFailure, MissingFolderIsCannotOpen) {
  testdb::TempDir dir;
  auto db = testdb::EdgeDatabase(1);
  EXPECT_EQ(chdb::WriteSdxFile(dir.file("no/such/folder/db.sdx"), *db), chdb::WriteOutcome::CannotOpen);
}

// A file-size limit makes write() fail part-way, as a full disk does.
TEST(SdxWriteFailure, FullDiskLeavesTheEarlierFileAndNoTemporary) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("db.sdx"), kEarlier);
  auto db = testdb::EdgeDatabase(2);

  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  // The soft limit alone drops, so it can be raised again without privileges.
  small.rlim_cur = 100;
  // SIGXFSZ ends the process by default; once ignored, writing past byte 100 returns an error
  // instead.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const chdb::WriteOutcome outcome = chdb::WriteSdxFile(dir.file("db.sdx"), *db);
  // The limit holds for the whole process, so it is lifted before gtest may have to write a
  // report.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(outcome, chdb::WriteOutcome::CannotOpen);
  EXPECT_EQ(testdb::ReadBytes(dir.file("db.sdx")), kEarlier);
  int files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(SdxWriteFailure, ReplacingKeepsPermissionsAndFollowsLinks) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("real.sdx"), kEarlier);
  chmod(dir.file("real.sdx").c_str(), 0640);
  // The target is relative and resolves against the link's own folder, not the working directory.
  ASSERT_EQ(symlink("real.sdx", dir.file("link.sdx").c_str()), 0);
  auto db = testdb::EdgeDatabase(3);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("link.sdx"), *db), chdb::WriteOutcome::Written);
  struct stat st {};
  // lstat looks at the link itself; a writer that renamed its result over link.sdx would leave a
  // regular file here.
  ASSERT_EQ(lstat(dir.file("link.sdx").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.file("real.sdx").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_NE(testdb::ReadBytes(dir.file("real.sdx")), kEarlier);
}

}  // namespace
