// veltrin-cli tree, run as a program: the tree of the sample database with every node
// expanded, indented two spaces per level, and clear failures on bad input.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/sdx_file.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "tests/support/run_command.h"

namespace {

std::string Cli() { return std::string(PROJECT_BIN_DIR) + "/veltrin-cli"; }
std::string Demo() { return std::string(EXAMPLES_DIR) + "/demo.sdx"; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty last line, so the output can be compared with a plain list of
  // nodes.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TreeCli, PrintsEveryNodeOfTheSampleDatabaseIndentedByLevel) {
  CommandResult run = RunCommand(Cli() + " tree " + Demo());
  ASSERT_EQ(run.status, 0) << run.out;

  auto db = std::make_unique<chdb::ChannelDatabase>();
  ASSERT_TRUE(chdb::ReadSdxFile(Demo(), *db));

  // The expected tree is built from the same file and the shared node text functions, in the order
  // the program prints it.
  std::vector<std::string> expected = {"All Services", "Antenna"};
  for (int s = 0; s < db->satelliteCount; ++s) {
    expected.push_back("  " + veltrin::SatelliteNodeText(db->satellites[s], s + 1));
    // Transponder numbers restart at 1 under each satellite.
    int n = 0;
    for (int t : veltrin::TranspondersOfSatellite(*db, s))
      expected.push_back("    " + veltrin::TransponderNodeText(db->transponders[t], ++n));
  }
  expected.push_back("Channel List");
  expected.push_back("FAV List");
  for (int g = 0; g < chdb::kFavGroupCount; ++g) expected.push_back("  " + db->settings.FavName(g));
  expected.push_back("Parental Control");
  expected.push_back("Other Setting");
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines, expected);
  // The comparison above does not stop the test, so this guards the two indexed lines below.
  ASSERT_GT(lines.size(), 3u);
  // Literal texts pin the format itself, which a list built with the shared text functions could
  // not do if those changed.
  EXPECT_EQ(lines[2], "  | 1 | ASTRA 19.2E | Universal | LNB1 |");
  EXPECT_EQ(lines[3], "    1 | 11362 | HOR | 22000 | 2/3");
}

// Each failure needs a nonzero exit status, and the first two need a message as well: the usage
// line without a file, the program's prefix for a missing one.
TEST(TreeCli, RefusesMissingAndBrokenFiles) {
  CommandResult none = RunCommand(Cli() + " tree");
  EXPECT_NE(none.status, 0);
  EXPECT_NE(none.out.find("usage: veltrin-cli tree FILE"), std::string::npos);
  CommandResult missing = RunCommand(Cli() + " tree /nonexistent/x.sdx");
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.out.find("veltrin-cli: "), std::string::npos);
  // This file exists but is a web page, so the failure must come from its content, with no part of
  // a tree printed first.
  CommandResult notSdx = RunCommand(Cli() + " tree " + std::string(PROJECT_TEST_DATA_DIR) + "/html/plain_rows.htm");
  EXPECT_NE(notSdx.status, 0);
  EXPECT_EQ(notSdx.out.find("All Services"), std::string::npos);
}

}  // namespace
