#include <gtest/gtest.h>
#include <string>

#include "tests/database/sdx_test_util.h"
#include "tests/support/run_command.h"

namespace {

CommandResult RunCli(const std::string& args) {
  return RunCommand(std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args);
}

const std::string kDemo = std::string(PROJECT_SOURCE_DIR) + "/examples/demo.sdx";

TEST(VeltrinCli, InfoShowsTheCounts) {
  CommandResult r = RunCli("info " + kDemo);
  EXPECT_EQ(r.status, 0) << r.out;
  const chdb::SdxHeader h = testdb::SplitSdx(testdb::ReadBytes(kDemo)).header;
  for (const std::string& line :
       {"satellites: " + std::to_string(h.satelliteCount), "transponders: " + std::to_string(h.transponderCount),
        "tvChannels: " + std::to_string(h.tvCount), "radioChannels: " + std::to_string(h.radioCount)})
    EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\n" << r.out;
}

TEST(VeltrinCli, DumpIsJsonWithTheRecordFields) {
  CommandResult r = RunCli("dump --json " + kDemo);
  ASSERT_EQ(r.status, 0);
  for (const char* key : {"\"header\"", "\"satellites\"", "\"transponders\"", "\"tvChannels\"", "\"radioChannels\"",
                          "\"settings\"", "\"favGroups\"", "\"tpFlags\"", "\"polarisation\"", "\"textCount\"",
                          "\"favNames\"", "\"ASTRA 19.2E\""})
    EXPECT_NE(r.out.find(key), std::string::npos) << key;
  // The document is balanced and ends with the top-level object.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < r.out.size(); ++i) {
    char c = r.out[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      ASSERT_GT(depth, 0);
      --depth;
    }
  }
  EXPECT_EQ(depth, 0);
}

TEST(VeltrinCli, ResaveReproducesThePayload) {
  testdb::TempDir dir;
  ASSERT_EQ(RunCli("resave " + kDemo + " " + dir.file("out.sdx")).status, 0);
  testdb::SdxParts before = testdb::SplitSdx(testdb::ReadBytes(kDemo));
  testdb::SdxParts after = testdb::SplitSdx(testdb::ReadBytes(dir.file("out.sdx")));
  EXPECT_EQ(before.payload, after.payload);
  EXPECT_EQ(before.block, after.block);
}

TEST(VeltrinCli, NewWritesTheDefaults) {
  testdb::TempDir dir;
  ASSERT_EQ(RunCli("new " + dir.file("n.sdx")).status, 0);
  CommandResult r = RunCli("info " + dir.file("n.sdx"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("payloadLength: 6672"), std::string::npos) << r.out;
}

TEST(VeltrinCli, RefusedFilesNameTheFileAndFail) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("bad.sdx"), std::vector<uint8_t>(100, 'x'));
  struct Case {
    std::string args;
    std::string expected;
  } cases[] = {
      {"info " + dir.file("missing.sdx"), dir.file("missing.sdx") + ": cannot open"},
      {"dump " + dir.file("bad.sdx"), dir.file("bad.sdx") + ": not a correct SDX file"},
      {"resave " + dir.file("bad.sdx") + " " + dir.file("o.sdx"), "not a correct SDX file"},
      {"resave " + kDemo + " " + dir.file("no/such/dir/o.sdx"), "cannot write"},
  };
  for (const Case& c : cases) {
    CommandResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("o.sdx")));
  EXPECT_EQ(RunCli("info --help").status, 0);
  EXPECT_NE(RunCli("bogus").status, 0);
}

}  // namespace
