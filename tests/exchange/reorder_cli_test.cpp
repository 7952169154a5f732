// veltrin-cli reorder run as a program on the sample database: the report lines, the options,
// OUT written and IN left alone, and a reference of no known format refused with OUT unwritten.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own temporary folder with the sample copied to IN and no OUT. The process ID in
// the name keeps test processes running at the same time apart; tests within one process run in
// turn and can reuse the name because TearDown removes the folder.
class ReorderCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("reorder_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    in = (dir / "in.sdx").string();
    out = (dir / "out.sdx").string();
    fs::copy_file(PROJECT_SOURCE_DIR "/examples/demo.sdx", in);
  }
  void TearDown() override { fs::remove_all(dir); }

  static CommandResult Cli(const std::string& args) {
    return RunCommand(std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args);
  }
  // Reads in binary mode so that IN before and after a run is compared byte for byte. A file that
  // cannot be opened gives an empty string.
  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path dir;
  std::string in, out;
};

TEST_F(ReorderCli, PrintsTheReportAndWritesOut) {
  const std::string radio = (dir / "radio.csv").string();
  ASSERT_EQ(Cli("export " + in + " " + radio + " --radio").status, 0);
  const std::string before = Contents(in);
  struct Case {
    const char* options;
    const char* report;
  };
  // The sample has 374 TV and 62 radio channels, and the reference lists the radio ones alone.
  // Without options the 374 TV channels are left over; --radio takes them out of the count; --tv
  // leaves the 62 radio entries out, so they are not reported as not-found either.
  const Case cases[] = {
      {"", "matched-by-service: 62\nmatched-by-name: 0\nambiguous: 0\nnot-found: 0\nnot-in-reference: 374\n"
           "removed: 0\nunknown-groups: 0\n"},
      {"--radio --favourites --locks", "matched-by-service: 62\nmatched-by-name: 0\nambiguous: 0\nnot-found: 0\n"
                                       "not-in-reference: 0\nremoved: 0\nunknown-groups: 0\n"},
      {"--tv --remove-unmatched", "matched-by-service: 0\nmatched-by-name: 0\nambiguous: 0\nnot-found: 0\n"
                                  "not-in-reference: 374\nremoved: 374\nunknown-groups: 0\n"},
  };
  for (const Case& c : cases) {
    // Deletes the OUT of the case before, so that the exists check below proves this run wrote it.
    // Having nothing to delete on the first pass is no error.
    fs::remove(out);
    const CommandResult r = Cli("reorder " + in + " " + radio + " " + out + " " + c.options);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, c.report) << c.options;
    EXPECT_TRUE(fs::exists(out)) << c.options;
    EXPECT_EQ(Contents(in), before);
  }
  // OUT still holds the result of the last case, --tv --remove-unmatched, so the order of the
  // cases matters: the 374 TV channels are gone and the 62 radio channels remain.
  const CommandResult info = Cli("info " + out);
  EXPECT_NE(info.out.find("tvChannels: 0\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("radioChannels: 62\n"), std::string::npos) << info.out;
}

TEST_F(ReorderCli, AReferenceThatCannotBeReadLeavesOutUnwritten) {
  const std::string text = (dir / "notes.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // program reads it.
  std::ofstream(text) << "nothing of a channel list here\n";
  const struct {
    std::string reference, message;
  } cases[] = {
      {text, "veltrin-cli: " + text + ": is neither an SDX database, a CSV channel list nor a VDR channels.conf; " +
                 out + " not written\n"},
      {(dir / "missing.conf").string(), "veltrin-cli: " + (dir / "missing.conf").string() +
                                            ": cannot open: No such file or directory; " + out + " not written\n"},
      {dir.string(), "veltrin-cli: " + dir.string() + ": is a folder; " + out + " not written\n"},
  };
  for (const auto& c : cases) {
    const CommandResult r = Cli("reorder " + in + " " + c.reference + " " + out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.message);
    EXPECT_FALSE(fs::exists(out));
  }
  EXPECT_EQ(Cli("reorder " + in + " " + text).status, 1);
  EXPECT_EQ(Cli("reorder " + in + " " + text + " " + out + " --backwards").status, 1);
  const CommandResult help = Cli("--help");
  EXPECT_NE(help.out.find("  reorder IN REF OUT [--tv|--radio|--all] [--remove-unmatched] [--favourites] [--locks]\n"),
            std::string::npos);
}

}  // namespace
