/*
 * Checks how copies of a receiver's channel list are stored, listed and reported when they cannot
 * be written. Each test that writes works in its own temporary folder, with small SDX byte blocks
 * made from a header and filler. The environment is changed for the whole process: the first test
 * sets the time zone to UTC, as the file names and dates depend on local time.
 */
#include "link/receiver_backups.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/link_reasons.h"

namespace {

namespace fs = std::filesystem;
using rxlink::ListReceiverBackups;
using rxlink::WriteReceiverBackup;

// Ten filler bytes follow the header, so copies can be told apart by their content as well as by
// their counts.
std::vector<uint8_t> SdxBytes(const char* signature, int16_t tv, uint8_t fill) {
  chdb::SdxHeader h {};
  std::memcpy(h.magic, "QVD", 3);
  // Copies at most one byte less than the field holds; the zeroed header keeps the last byte as
  // terminator.
  std::strncpy(h.signature, signature, sizeof h.signature - 1);
  h.satelliteCount = 2;
  h.transponderCount = 3;
  h.tvCount = tv;
  h.radioCount = 1;
  std::vector<uint8_t> bytes(sizeof h + 10, fill);
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}

std::vector<uint8_t> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempFolder {
  TempFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "backups-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path); }
  std::string path;
};

TEST(ReceiverBackups, NamedByTimeAndSignatureNeverOverwrittenListedNewestFirst) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  TempFolder dir;
  const std::string folder = dir.path + "/veltrin/backups";  // made on first use
  const std::time_t when = 1797380100;                       // 2026-12-16 00:15:00 UTC
  const auto a = SdxBytes("CHAN.SDX", 5, 0xAA);
  const auto b = SdxBytes("CHAN.SDX", 6, 0xBB);
  // Slashes cannot stand in a file name, so they become "_" there, while the listing gives the
  // signature as the header has it.
  const auto c = SdxBytes("a/b\\c", 7, 0xCC);

  const rxlink::BackupWrite first = WriteReceiverBackup(folder, when, a);
  ASSERT_TRUE(first.written) << common::BackupWriteReason(first);
  EXPECT_EQ(first.path, folder + "/2026-12-16-001500-CHAN.SDX.sdx");
  const rxlink::BackupWrite same = WriteReceiverBackup(folder, when, b);  // the same second
  ASSERT_TRUE(same.written);
  // The second copy of the same second and signature gets "-2" and leaves the first one untouched,
  // as the content checks below confirm.
  EXPECT_EQ(same.path, folder + "/2026-12-16-001500-CHAN.SDX-2.sdx");
  const rxlink::BackupWrite later = WriteReceiverBackup(folder, when + 61, c);
  EXPECT_EQ(later.path, folder + "/2026-12-16-001601-a_b_c.sdx");
  EXPECT_EQ(Read(first.path), a);
  EXPECT_EQ(Read(same.path), b);

  // Has the right ending but not the content of a backup. The listing must skip it, though it
  // counts as the fourth entry in the folder at the end.
  std::ofstream(folder + "/notes.sdx") << "not a backup";
  const auto list = ListReceiverBackups(folder);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].path, later.path);
  EXPECT_EQ(list[0].date, "2026-12-16 00:16:01");
  EXPECT_EQ(list[0].signature, "a/b\\c");
  EXPECT_EQ(list[0].tv, 7);
  EXPECT_EQ(list[0].satellites, 2);
  EXPECT_EQ(list[0].transponders, 3);
  EXPECT_EQ(list[0].radio, 1);
  // Only the three copies are there: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST(ReceiverBackups, FolderFollowsXdgDataHome) {
  // Copied into a string, because the pointer from getenv may not survive the setenv calls below.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  // XDG_DATA_HOME wins while it is set; without it the path is built from HOME.
  EXPECT_EQ(rxlink::ReceiverBackupFolder(), "/data/home/veltrin/backups");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/user", 1);
  EXPECT_EQ(rxlink::ReceiverBackupFolder(), "/home/user/.local/share/veltrin/backups");
  ::setenv("HOME", home.c_str(), 1);
}

TEST(ReceiverBackups, AFolderThatCannotBeMadeIsReported) {
  TempFolder dir;
  // A regular file where a parent folder is needed makes creation fail with ENOTDIR, for root too,
  // unlike a folder without write permission.
  std::ofstream(dir.path + "/file") << "x";
  const rxlink::BackupWrite w = WriteReceiverBackup(dir.path + "/file/backups", 0, SdxBytes("X.SDX", 1, 0));
  EXPECT_FALSE(w.written);
  EXPECT_EQ(w.failure, rxlink::BackupWrite::Failure::FolderNotMade);
  EXPECT_EQ(w.where, dir.path + "/file/backups");
  EXPECT_EQ(w.error, ENOTDIR);
  const std::string reason = common::BackupWriteReason(w);
  EXPECT_NE(reason.find("cannot be made"), std::string::npos) << reason;
}

}  // namespace
