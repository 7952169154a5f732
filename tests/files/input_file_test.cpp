/*
 * Builds small files, a FIFO and a sparse file in a temporary folder and checks what ReadInputFile
 * makes of each. A regular file within the limit converts to true and carries its bytes; the
 * refused inputs convert to false, carry no bytes and give a refusal code with matching reason
 * text. SizeText is checked separately.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/input_file.h"
#include "sdx_test_util.h"

namespace {

using files::InputRefusal;

TEST(InputFile, ReadsARegularFileUpToItsLimit) {
  testdb::TempDir dir;
  // The limit is inclusive: 100 bytes pass a limit of 100, while the next test's 101 bytes are
  // refused.
  testdb::WriteBytes(dir.file("exact"), std::vector<uint8_t>(100, 'a'));
  testdb::WriteBytes(dir.file("empty"), {});

  const files::InputFile exact = files::ReadInputFile(dir.file("exact"), 100);
  ASSERT_TRUE(exact) << exact.Reason();
  EXPECT_EQ(exact.bytes, std::vector<uint8_t>(100, 'a'));
  const files::InputFile empty = files::ReadInputFile(dir.file("empty"), 100);
  // Success shows in the object itself, because an empty file is accepted with no bytes.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.bytes.empty());
}

// Each refused input with the reason a message shows. None of them may block or allocate the
// file's size: the FIFO has no writer, /dev/zero never ends, the sparse file claims 2 GB.
TEST(InputFile, RefusesWhatIsNoRegularFileOrTooLarge) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("over"), std::vector<uint8_t>(101, 'a'));
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  {
    const int fd = ::open(dir.file("sparse").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length to 2 * 2^30 = 2147483648 bytes without writing data; off_t keeps the shift
    // out of int, which it would overflow.
    ASSERT_EQ(ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
  }
  struct Case {
    std::string path;
    std::size_t limit;
    InputRefusal refusal;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {dir.file("missing"), 100, InputRefusal::CannotOpen, "No such file or directory"},
      {dir.path().string(), 100, InputRefusal::Folder, "is a folder"},
      {dir.file("fifo"), 100, InputRefusal::NotRegularFile, "is not a regular file"},
      {"/dev/zero", 100, InputRefusal::NotRegularFile, "is not a regular file"},
      {dir.file("over"), 100, InputRefusal::TooLarge, "is larger than 100 bytes"},
      {dir.file("sparse"), files::kTextFileLimit, InputRefusal::TooLarge, "is larger than 16 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const files::InputFile file = files::ReadInputFile(c.path, c.limit);
    EXPECT_FALSE(file);
    EXPECT_EQ(file.refusal, c.refusal);
    EXPECT_EQ(file.Reason(), c.reason);
    EXPECT_TRUE(file.bytes.empty());
  }
}

TEST(InputFile, SizeTextNamesTheUnit) {
  // 16u << 20 is 16777216; 1000 is no whole number of KiB, so it stays in bytes.
  EXPECT_EQ(files::SizeText(16u << 20), "16 MiB");
  EXPECT_EQ(files::SizeText(64u << 10), "64 KiB");
  EXPECT_EQ(files::SizeText(1000), "1000 bytes");
}

}  // namespace
