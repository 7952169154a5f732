// veltrin-cli import-html, run as a program on files whose names carry the degree sign as
// the single byte 0xB0 and as UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "database/default_database.h"
#include "database/sdx_file.h"

namespace {

namespace fs = std::filesystem;

// The status is the program's exit code, or -1 if the pipe could not be opened or the program did
// not exit normally.
struct CliRun {
  int status;
  std::string output;
};

CliRun RunCli(const std::string& args) {
  // Error output is merged into the same pipe, so a test comparing the whole output also proves
  // that no stray message was printed.
  std::string command = std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  std::array<char, 512> buffer;
  while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), got);
  // The pipe is read to its end first. Closing it earlier could break off a program that is still
  // writing.
  int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Needed for characters such as é that take two bytes in UTF-8, where std::string(13, c) can
// repeat only a single byte.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

// Page names hold spaces and bytes outside ASCII, and single quotes make the shell pass them on
// unchanged. The path itself must not contain a single quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

class ImportHtmlCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("import_html_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    auto db = std::make_unique<chdb::ChannelDatabase>();
    chdb::ResetToNewDatabase(*db);
    // The input is a new database without satellites, so the first one an import adds is satellite
    // 1.
    input_ = (dir_ / "in.sdx").string();
    ASSERT_EQ(chdb::WriteSdxFile(input_, *db), chdb::WriteOutcome::Written);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The page content is the same for every name, so differences between results come from the file
  // name alone. copy_file throws if the target exists, so a name can be used again only after its
  // page is removed.
  std::string Page(const std::string& fileName) {
    std::string path = (dir_ / fileName).string();
    fs::copy_file(std::string(PROJECT_TEST_DATA_DIR) + "/html/linked_rows.htm", path);
    return path;
  }
  // Returns null when the file cannot be read, so callers assert on the pointer before using it.
  std::unique_ptr<chdb::ChannelDatabase> Read(const std::string& path) {
    auto db = std::make_unique<chdb::ChannelDatabase>();
    bool ok = chdb::ReadSdxFile(path, *db);
    return ok ? std::move(db) : nullptr;
  }

  fs::path dir_;
  std::string input_;
};

TEST_F(ImportHtmlCli, BothDegreeSignEncodingsGiveTheSameSatellites) {
  for (const std::string& degree : {std::string("\xB0"), std::string("\xC2\xB0")}) {
    std::string page = Page("Example Sat 2B at 19.2" + degree + "W.htm");
    std::string out = (dir_ / "out.sdx").string();
    CliRun run = RunCli("import-html " + Quoted(input_) + " " + Quoted(page) + " " + Quoted(out));
    EXPECT_EQ(run.status, 0) << run.output;
    // Names are cut to 16 characters: "C_Example Sat 2B" just fits, while the longer prefix of
    // "Ku_Example Sat 2" costs the B.
    EXPECT_EQ(run.output,
              "added satellite 1 \"C_Example Sat 2B\" with 5 transponders\n"
              "added satellite 2 \"Ku_Example Sat 2\" with 0 transponders\n");
    auto db = Read(out);
    ASSERT_TRUE(db);
    ASSERT_EQ(db->satelliteCount, 2);
    EXPECT_EQ(db->transponderCount, 5);
    // The angle is kept in tenths of a degree, so 19.2 becomes 192, and the W in the name sets the
    // westward flag.
    EXPECT_EQ(db->satellites[0].Angle(), 192u);
    EXPECT_EQ(db->satellites[0].Westward(), 1u);
    EXPECT_EQ(db->satellites[1].Westward(), 1u);
    fs::remove(page);
    fs::remove(out);
  }
}

// File names in UTF-8 are stored in the names' character set and every command shows them
// in UTF-8 again; a character the set lacks is stored as '?', and a cut never splits one.
TEST_F(ImportHtmlCli, NamesAreStoredInTheChosenCharacterSetAndShownAsUtf8) {
  struct Case {
    std::string charset, fileName, shown, stored;
  };
  // An empty charset leaves the option out, and the default then stores ü as the same byte as
  // ISO-8859-9 does. The last name is cut to 16 stored bytes, 2 for "C_" and 14 letters, although
  // those letters take 28 bytes in UTF-8.
  const Case cases[] = {
      {"", "Türksat 4A at 42.0°E.htm", "C_Türksat 4A", "C_T\xFCrksat 4A"},
      {"ISO-8859-9", "Türksat 4A at 42.0°E.htm", "C_Türksat 4A", "C_T\xFCrksat 4A"},
      {"ISO-8859-5", "Ямал 401 at 90.0°E.htm", "C_Ямал 401", "C_\xCF\xDC\xD0\xDB 401"},
      {"", "Ямал 401 at 90.0°E.htm", "C_???? 401", "C_???? 401"},
      {"", "Éééééééééééééééé at 1.0°E.htm", "C_É" + Repeat("é", 13), "C_\xC9" + std::string(13, '\xE9')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charset + " " + c.fileName);
    const std::string option = c.charset.empty() ? "" : "--charset " + c.charset + " ";
    std::string page = Page(c.fileName);
    std::string out = (dir_ / "out.sdx").string();
    CliRun run = RunCli(option + "import-html " + Quoted(input_) + " " + Quoted(page) + " " + Quoted(out));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
              "added satellite 1 \"" + c.shown + "\" with 5 transponders");
    auto db = Read(out);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->satellites[0].Name(), c.stored);

    // The same option is passed again for reading, since the stored bytes 0xCF 0xDC 0xD0 0xDB read
    // as Ямал only in ISO-8859-5.
    CliRun tree = RunCli(option + "tree " + Quoted(out));
    EXPECT_NE(tree.output.find("  | 1 | " + c.shown + " | "), std::string::npos) << tree.output;
    CliRun dump = RunCli(option + "dump --json " + Quoted(out));
    EXPECT_NE(dump.output.find("\"name\": \"" + c.shown + "\""), std::string::npos) << dump.output;
    fs::remove(page);
    fs::remove(out);
  }
  // The input file is a good one, so the character set alone causes the failure.
  CliRun unknown = RunCli("--charset KOI8-R tree " + Quoted(input_));
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.output.find("unknown character set 'KOI8-R'"), std::string::npos) << unknown.output;
}

TEST_F(ImportHtmlCli, UnreadablePageShowsTheMessagesAndWritesNothing) {
  std::string out = (dir_ / "out.sdx").string();
  CliRun run = RunCli("import-html " + Quoted(input_) + " " + Quoted((dir_ / "gone at 1.htm").string()) + " " +
                   Quoted(out));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("message: Can't open file !\nmessage: Can't open file !\n"), std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(out));
  // Leaving out the page and the output path is also an error with status 1.
  EXPECT_EQ(RunCli("import-html " + Quoted(input_)).status, 1);
}

// Files named as pages that hold no listing: refused in one line naming the file, OUT unwritten.
TEST_F(ImportHtmlCli, AFileThatIsNoListingPageIsRefused) {
  std::string binary;
  // 7 and 256 share no factor, so the 4096 steps run through all 256 byte values 16 times,
  // including zero and line breaks.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 7 % 256);
  struct Case {
    std::string fileName, contents, cause;
    bool folder;
  };
  const Case cases[] = {
      {"empty at 19.2E.htm", "", "not a saved listing page", false},
      {"binary at 19.2E.htm", binary, "not a saved listing page", false},
      {"folder at 19.2E.htm", "", "is a folder", true},
  };
  const std::string out = (dir_ / "out.sdx").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const std::string page = (dir_ / c.fileName).string();
    if (c.folder)
      fs::create_directory(page);
    else
      std::ofstream(page, std::ios::binary) << c.contents;
    CliRun run = RunCli("import-html " + Quoted(input_) + " " + Quoted(page) + " " + Quoted(out));
    EXPECT_EQ(run.status, 1);
    // Exactly one line break means one line of output, unlike the missing page above, which gives
    // its message twice.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find(page + ": " + c.cause), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out));
  }
}

// "plain.htm" has no " at " part to take a satellite from. That is not an error: the status is 0
// and the output is written, still without satellites.
TEST_F(ImportHtmlCli, NameWithoutMarkerAddsNothingAndStillWrites) {
  std::string out = (dir_ / "out.sdx").string();
  CliRun run = RunCli("import-html " + Quoted(input_) + " " + Quoted(Page("plain.htm")) + " " + Quoted(out));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "nothing added\n");
  auto db = Read(out);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->satelliteCount, 0);
}

}  // namespace
