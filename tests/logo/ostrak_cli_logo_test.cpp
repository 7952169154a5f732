// ostrak-cli --convert-logo: the command-line road to logo.bin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "test_files.h"
#include "tests/support/run_command.h"

namespace {

// args is pasted into the shell command as it stands, so the caller does any quoting.
// PROJECT_BIN_DIR has to be absolute, because the tests run the program from different folders.
CommandResult OstrakCli(const std::string& args) { return RunCommand(std::string(PROJECT_BIN_DIR) + "/ostrak-cli " + args); }

TEST(OstrakCliLogo, ConvertsAPictureIntoLogoBin) {
  logo_test::WriteBytes("pic.bmp", logo_test::Bmp24(64, 48, logo_test::GradientPicture(64, 48)));
  const CommandResult r = OstrakCli("--convert-logo pic.bmp --radio");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Conversion OK"), std::string::npos) << r.out;
  const std::vector<uint8_t> bin = logo_test::ReadBytes("logo.bin");
  // Must stop the test on a short file: the next lines read up to byte 19, and size() - 28 is
  // unsigned and would wrap round.
  ASSERT_GT(bin.size(), 28u);
  // Bytes 4 to 7 hold the number of bytes after the first 28.
  EXPECT_EQ(logo_test::GetLe32(bin, 4), bin.size() - 28);
  EXPECT_EQ(logo_test::GetLe16(bin, 14), 7);
  EXPECT_EQ(logo_test::GetLe16(bin, 16), 20);
  EXPECT_EQ(bin[19], 1);  // radio logo
  // The frame has its full size although the picture is 64 x 48: 414720 bytes of Y and half as
  // many of chroma, 622080 in all.
  EXPECT_EQ(logo_test::ReadBytes("logo0.yuv").size(), 720u * 576 * 3 / 2);
}

TEST(OstrakCliLogo, RefusesAPictureItCannotLoad) {
  logo_test::WriteBytes("pic.png", {0x89, 'P', 'N', 'G'});
  const CommandResult r = OstrakCli("--convert-logo pic.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Can not load picture file \"pic.png\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Not surpported,please select another!"), std::string::npos) << r.out;
  EXPECT_FALSE(logo_test::FileExists("logo.bin"));
}

// A folder or disk that takes no files is no fault of the picture: the reason is told instead
// of "Not surpported,please select another!", and no success line is printed.
TEST(OstrakCliLogo, FilesThatCannotBeWrittenAreReportedWithTheirReason) {
  logo_test::WriteBytes("pic.bmp", logo_test::Bmp24(64, 48, logo_test::GradientPicture(64, 48)));
  // 64 KiB per file: logo0.yuv (about 600 KiB) cannot be written.
  const CommandResult r = RunCommand("bash -c 'ulimit -f 64 && exec " + std::string(PROJECT_BIN_DIR) +
                                     "/ostrak-cli --convert-logo pic.bmp'");
  // Status 5 keeps a failed write apart from the 1 given for a picture that cannot be loaded.
  EXPECT_EQ(r.status, 5) << r.out;
  // Passing the limit raises SIGXFSZ, which by default ends the process. This text can only appear
  // if the program survives the signal and sees the write fail.
  EXPECT_NE(r.out.find("cannot write logo.bin: File too large"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Not surpported"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Conversion OK"), std::string::npos) << r.out;
  EXPECT_FALSE(logo_test::FileExists("logo.bin"));
}

TEST(OstrakCliLogo, ReadOnlyFolderIsReportedWithItsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  logo_test::WriteBytes("pic.bmp", logo_test::Bmp24(64, 48, logo_test::GradientPicture(64, 48)));
  std::filesystem::create_directory("sealed");
  // Without write permission the folder can still be entered, but no file can be created in it.
  std::filesystem::permissions("sealed", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const CommandResult r = RunCommand("cd sealed && " + std::string(PROJECT_BIN_DIR) + "/ostrak-cli --convert-logo ../pic.bmp");
  // Given back before the checks, so that whatever is in the folder can be deleted before the next
  // run.
  std::filesystem::permissions("sealed", std::filesystem::perms::owner_all);
  EXPECT_EQ(r.status, 5) << r.out;
  EXPECT_NE(r.out.find("cannot write logo.bin: Permission denied"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Not surpported"), std::string::npos) << r.out;
}

}  // namespace
