// "veltrin-cli print" writes its PDF file as the SDX files are saved: a failed write leaves the
// earlier file, a symbolic link and the permissions stay, and the PDF carries the title.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/database/sdx_test_util.h"
#include "tests/support/run_command.h"

namespace {

const std::string kCli = std::string(PROJECT_BIN_DIR) + "/veltrin-cli";
const std::string kDemo = std::string(PROJECT_SOURCE_DIR) + "/examples/demo.sdx";

// Sorted, because directory_iterator gives entries in no fixed order. The tests compare the whole
// list to show that no temporary file stays behind.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Looks for the end mark in the last 32 bytes only, so a cut file fails: with 1000 bytes the
// search starts at 968. Up to 32 bytes it starts at 0, which keeps the unsigned subtraction from
// wrapping.
bool LooksLikeACompletePdf(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  return text.rfind("%PDF-", 0) == 0 && text.find("%%EOF", text.size() > 32 ? text.size() - 32 : 0) != std::string::npos;
}

// A size limit makes the writes fail part-way, as a full disk does (SIGXFSZ ignored, so the
// writes return EFBIG instead of ending the process).
TEST(CliPrintOutput, FailedWriteKeepsTheEarlierPdfAndSaysWhy) {
  testdb::TempDir dir;
  const std::string pdf = dir.file("t.pdf");
  CommandResult first = RunCommand(kCli + " print " + kDemo + " " + pdf);
  ASSERT_EQ(first.status, 0) << first.out;
  const std::vector<uint8_t> earlier = testdb::ReadBytes(pdf);
  ASSERT_TRUE(LooksLikeACompletePdf(earlier));

  // In bash, ulimit -f 8 means 8 KiB. The limit and the ignored signal both survive exec, and exec
  // makes the status that of veltrin-cli itself.
  CommandResult cut = RunCommand("bash -c \"trap '' XFSZ; ulimit -f 8; exec " + kCli + " print --radio " + kDemo +
                                 " " + pdf + "\"");
  EXPECT_EQ(cut.status, 1) << cut.out;
  EXPECT_NE(cut.out.find(pdf + ": cannot write the file: "), std::string::npos) << cut.out;
  EXPECT_EQ(testdb::ReadBytes(pdf), earlier);
  // The partly written output must be gone as well, not just kept away from t.pdf.
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"t.pdf"});
}

TEST(CliPrintOutput, ReplacesTheFileALinkNamesAndKeepsItsPermissions) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("real.pdf"), {'o', 'l', 'd'});
  // 0600 differs from what a new file gets under a common umask such as 022, so a replacement with
  // default permissions would show.
  ASSERT_EQ(chmod(dir.file("real.pdf").c_str(), 0600), 0);
  // The target is relative and resolves against the link's folder, not against the working
  // directory of the command.
  ASSERT_EQ(symlink("real.pdf", dir.file("link.pdf").c_str()), 0);

  CommandResult r = RunCommand(kCli + " print " + kDemo + " " + dir.file("link.pdf"));
  ASSERT_EQ(r.status, 0) << r.out;
  struct stat st {};
  // lstat looks at the link itself, while the stat below follows a link to its target.
  ASSERT_EQ(lstat(dir.file("link.pdf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.file("real.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(LooksLikeACompletePdf(testdb::ReadBytes(dir.file("real.pdf"))));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.pdf", "real.pdf"}));
}

TEST(CliPrintOutput, PdfCarriesTheDocumentTitle) {
  testdb::TempDir dir;
  CommandResult r = RunCommand(kCli + " print " + kDemo + " " + dir.file("t.pdf"));
  ASSERT_EQ(r.status, 0) << r.out;
  // Needs pdfinfo on the PATH; without it the status check below fails the test.
  CommandResult info = RunCommand("pdfinfo " + dir.file("t.pdf"));
  ASSERT_EQ(info.status, 0) << info.out;
  const std::size_t title = info.out.find("Title:");
  ASSERT_NE(title, std::string::npos) << info.out;
  // Skips the six characters of "Title:" and the padding after them; the value then runs to the
  // end of the line. It holds the path just as it was given to print.
  const std::size_t value = info.out.find_first_not_of(' ', title + 6);
  EXPECT_EQ(info.out.substr(value, info.out.find('\n', value) - value), "Channel Editor v1.6 " + kDemo);
}

}  // namespace
