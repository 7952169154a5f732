/*
 * Runs the built veltrin-cli as a separate process and checks its exit status, its output and the
 * files it writes. Expected results are either fixed text or computed in the test process with the
 * same database and editor code, so that the command line and the editor cannot drift apart.
 * Inputs are the demo file, a fixture with known duplicate groups and small databases saved into a
 * temporary folder of the test. Output that a script would parse is compared exactly on standard
 * output alone, while error messages are searched for in both streams together. Status 0 means
 * success, 1 a refusal, and 3 is what diff returns for files that differ.
 */
#include <gtest/gtest.h>
#include <string>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "editor/channels/duplicates.h"
#include "tests/database/sdx_test_util.h"
#include "tests/support/duplicates_fixture.h"
#include "tests/support/run_command.h"
#include "tests/editor_channels/db_builder.h"

namespace {

// The result holds standard output and standard error together, which the checks of error messages
// need. The shell splits args, so paths in it must hold no spaces or shell characters.
CommandResult RunCli(const std::string& args) {
  return RunCommand(std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args);
}

// Standard output alone: what a script that parses it would read.
CommandResult RunCliStdout(const std::string& args) {
  return RunCommand("( " + std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args + " 2>/dev/null )");
}

const std::string kDemo = std::string(PROJECT_SOURCE_DIR) + "/examples/demo.sdx";

// The fixture with known duplicate groups, written as a file.
std::string WriteDuplicatesFixture(const testdb::TempDir& dir, const std::string& name = "dups.sdx") {
  auto db = testdb::DuplicatesDatabase();
  // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that returns
  // void.
  EXPECT_EQ(chdb::WriteSdxFile(dir.file(name), *db), chdb::WriteOutcome::Written);
  return dir.file(name);
}

// Reads a file as the editor's Open does.
std::unique_ptr<chdb::ChannelDatabase> Load(const std::string& path) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  std::vector<uint8_t> bytes = testdb::ReadBytes(path);
  // A failed read marks the test as failed but still returns the database object, never null.
  EXPECT_TRUE(chdb::ReadSdxBytes(bytes.data(), bytes.size(), *db)) << path;
  // Reading alone is not the whole of Open: the favourite groups are rebuilt from the loaded data
  // as a second step, and the dedupe test looks at them.
  chdb::RebuildFavGroups(*db);
  return db;
}

TEST(VeltrinCli, InfoShowsTheCounts) {
  CommandResult r = RunCli("info " + kDemo);
  EXPECT_EQ(r.status, 0) << r.out;
  // The expected counts come from the demo's own header, so the test still holds when the demo
  // file is replaced.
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
  // Brackets inside strings, such as in a channel name, must not count towards the depth.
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
      // Without this check a text such as "}{" would also come back to depth 0.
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
  // Both the unpacked contents and the stored block must match, so packing has to give the same
  // bytes again and not just equivalent ones.
  EXPECT_EQ(before.payload, after.payload);
  EXPECT_EQ(before.block, after.block);
}

TEST(VeltrinCli, NewWritesTheDefaults) {
  testdb::TempDir dir;
  ASSERT_EQ(RunCli("new " + dir.file("n.sdx")).status, 0);
  CommandResult r = RunCli("info " + dir.file("n.sdx"));
  EXPECT_EQ(r.status, 0);
  // Pins the size of a new file's payload, not the default values in it.
  EXPECT_NE(r.out.find("payloadLength: 6672"), std::string::npos) << r.out;
}

TEST(VeltrinCli, RefusedFilesNameTheFileAndFail) {
  testdb::TempDir dir;
  // Longer than the 64-byte header, so the file is refused for its contents and not for being too
  // short to hold one.
  testdb::WriteBytes(dir.file("bad.sdx"), std::vector<uint8_t>(100, 'x'));
  struct Case {
    std::string args;
    // Only a part of the output; the rest of the message may change without breaking the test.
    std::string expected;
  } cases[] = {
      {"info " + dir.file("missing.sdx"), dir.file("missing.sdx") + ": cannot open"},
      {"dump " + dir.file("bad.sdx"), dir.file("bad.sdx") + ": not a correct SDX file"},
      {"resave " + dir.file("bad.sdx") + " " + dir.file("o.sdx"), "not a correct SDX file"},
      {"resave " + kDemo + " " + dir.file("no/such/dir/o.sdx"), "cannot write"},
      {"export " + kDemo + " " + dir.file("no/such/dir/o.csv"),
       dir.file("no/such/dir/o.csv") + ": cannot write the file: No such file or directory"},
      {"info " + dir.path().string(), dir.path().string() + ": is a folder"},
  };
  for (const Case& c : cases) {
    CommandResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
  }
  // The refused resave of bad.sdx named this file as OUT and must not have created it.
  EXPECT_FALSE(std::filesystem::exists(dir.file("o.sdx")));
  EXPECT_EQ(RunCli("info --help").status, 0);
  EXPECT_NE(RunCli("bogus").status, 0);
}

TEST(VeltrinCli, DuplicatesPrintsTheKnownGroupsAsJson) {
  testdb::TempDir dir;
  const std::string file = WriteDuplicatesFixture(dir);
  CommandResult r = RunCliStdout("duplicates " + file);
  EXPECT_EQ(r.status, 0);
  // The numbers are positions in the TV table, counted from 0. One channel can stand in both
  // lists: 0 and 3 are the same service and also share a name with 2.
  EXPECT_EQ(r.out, "{\"service\": [[0, 3], [1, 5, 8]], \"name\": [[0, 2, 3], [4, 9]]}\n");
  // The option may stand before or after the file.
  for (const std::string& args : {"duplicates " + file + " --radio", "duplicates --radio " + file}) {
    r = RunCliStdout(args);
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.out, "{\"service\": [[0, 2]], \"name\": []}\n") << args;
  }
}

TEST(VeltrinCli, DuplicatesOfTheDemoAreThoseTheEditorFinds) {
  auto demo = Load(kDemo);
  // Expected groups come from the editor's own search, once for each table, so this holds whatever
  // the demo contains.
  for (bool radio : {false, true}) {
    const veltrin::DuplicateGroups groups =
        veltrin::FindDuplicates(*demo, radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv);
    CommandResult r = RunCliStdout("duplicates " + kDemo + (radio ? " --radio" : ""));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, veltrin::DuplicateGroupsJson(groups) + "\n");
  }
}

TEST(VeltrinCli, DedupeRemovesTheServiceCopiesOfBothTablesAndWritesOut) {
  testdb::TempDir dir;
  const std::string in = WriteDuplicatesFixture(dir);
  // Taken before the run, to show that dedupe leaves IN untouched when OUT is another file.
  const std::vector<uint8_t> inBytes = testdb::ReadBytes(in);
  CommandResult r = RunCliStdout("dedupe " + in + " " + dir.file("out.sdx"));
  ASSERT_EQ(r.status, 0);
  // Each group keeps its first entry: [0, 3] loses 3 and [1, 5, 8] loses 5 and 8, which makes
  // three TV channels. The radio group [0, 2] loses 2.
  EXPECT_EQ(r.out, "tvRemoved: 3\nradioRemoved: 1\n");
  EXPECT_EQ(testdb::ReadBytes(in), inBytes);  // IN as it was

  auto out = Load(dir.file("out.sdx"));
  // "das erste  " stays although it matches "Das Erste" by name, since only copies of the same
  // service are removed. The list ends in two entries with empty names.
  EXPECT_EQ(testdb::Names(*out, chdb::ServiceKind::Tv), "Das Erste,ZDF,das erste  ,arte,3sat,Das Erste HD,Arte,,");
  EXPECT_EQ(testdb::Names(*out, chdb::ServiceKind::Radio), "Radio A,Radio B");
  // The same as the editor's code leaves it, favourite groups included.
  auto expected = testdb::DuplicatesDatabase();
  veltrin::RemoveServiceDuplicates(*expected);
  // Comparing whole payloads also catches a change to a part of the database that the checks by
  // name do not look at.
  EXPECT_EQ(chdb::BuildSdxPayload(*out), chdb::BuildSdxPayload(*expected));
  EXPECT_EQ(testdb::GroupKeys(*out, 0, chdb::ServiceKind::Tv), (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(1, 10)}));
  EXPECT_EQ(testdb::GroupKeys(*out, 1, chdb::ServiceKind::Tv), std::vector<chdb::ChannelKey>{});

  // Only the name groups are left; a second dedupe removes nothing.
  r = RunCliStdout("duplicates " + dir.file("out.sdx"));
  // The old name groups [0, 2, 3] and [4, 9] after the removal of 3, 5 and 8: 3 is gone, 4 moves
  // up by one to 3, and 9 moves up by three to 6. The two empty names form no group.
  EXPECT_EQ(r.out, "{\"service\": [], \"name\": [[0, 2], [3, 6]]}\n");
  // IN and OUT are the same path here, so the file must be read completely before it is replaced.
  r = RunCliStdout("dedupe " + dir.file("out.sdx") + " " + dir.file("out.sdx"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "tvRemoved: 0\nradioRemoved: 0\n");
  // Written by rename: nothing but the two files is left in the folder.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    EXPECT_TRUE(entry.path().filename() == "dups.sdx" || entry.path().filename() == "out.sdx") << entry.path();
  }
  EXPECT_EQ(files, 2);
}

TEST(VeltrinCli, DuplicatesAndDedupeRefuseBadInputAndLeaveOutAlone) {
  testdb::TempDir dir;
  const std::string in = WriteDuplicatesFixture(dir);
  testdb::WriteBytes(dir.file("bad.sdx"), std::vector<uint8_t>(100, 'x'));
  // Three bytes that are no SDX file, so that any write to this path would show. Two of the dedupe
  // cases below name it as OUT.
  testdb::WriteBytes(dir.file("keep.sdx"), std::vector<uint8_t>{1, 2, 3});
  struct Case {
    std::string args;
    std::string expected;
  } cases[] = {
      {"duplicates", "usage: veltrin-cli duplicates FILE [--radio]"},
      {"duplicates " + in + " " + in, "usage: veltrin-cli duplicates FILE [--radio]"},
      {"duplicates " + in + " --tv", "unknown option '--tv'"},
      {"duplicates " + dir.file("bad.sdx"), "not a correct SDX file"},
      {"dedupe " + in, "usage: veltrin-cli dedupe IN OUT"},
      {"dedupe " + dir.file("missing.sdx") + " " + dir.file("keep.sdx"), "cannot open"},
      {"dedupe " + dir.file("bad.sdx") + " " + dir.file("keep.sdx"), "not a correct SDX file"},
      {"dedupe " + in + " " + dir.file("no/such/dir/o.sdx"), "cannot write"},
  };
  for (const Case& c : cases) {
    // Uses both streams, because the usage and error texts are part of what is checked.
    CommandResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
  }
  // Checked after all cases, so it covers the missing input as well as the damaged one.
  EXPECT_EQ(testdb::ReadBytes(dir.file("keep.sdx")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(RunCli("duplicates --help").status, 0);
  EXPECT_EQ(RunCli("dedupe --help").status, 0);
}

TEST(VeltrinCli, DiffPrintsTheChangesAndExitsThreeWhenTheyDiffer) {
  testdb::TempDir dir;
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "ASTRA");
  testdb::AddTransponder(*db, 0, 7);
  // All four channels have the same name, so diff can tell them apart only by key, made of
  // transponder 7 and service 1 to 4.
  for (uint16_t s = 1; s <= 4; ++s) testdb::Append(*db, chdb::ServiceKind::Tv, testdb::Channel("ch", 7, s));
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("a.sdx"), *db), chdb::WriteOutcome::Written);
  // B: channel 1 moved to the end, channel 2 deleted, channel 3 renamed, a radio channel and a
  // satellite added (with a name outside ASCII), the transponder retuned, the PIN changed.
  std::swap(db->tvChannels[0], db->tvChannels[3]);  // 4 2 3 1
  std::swap(db->tvChannels[0], db->tvChannels[2]);  // 3 2 4 1
  std::swap(db->tvChannels[0], db->tvChannels[1]);  // 2 3 4 1
  db->tvChannels[0] = db->tvChannels[1];            // drop 2: 3 3 4 1
  db->tvChannels[1] = db->tvChannels[2];
  db->tvChannels[2] = db->tvChannels[3];
  db->tvCount = 3;                                  // 3 4 1
  // Position 0 now holds channel 3, whose name changes from "ch" to "cX".
  db->tvChannels[0].name[1] = 'X';
  testdb::Append(*db, chdb::ServiceKind::Radio, testdb::Channel("r", 7, 20));
  // The byte FC is "ü" in Latin-1. The JSON is expected to carry it as UTF-8, the two bytes C3 BC.
  testdb::AddSatellite(*db, "T\xfcrksat");
  db->transponders[0].frequency = 12000;
  db->settings.pin[0] = '9';
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("b.sdx"), *db), chdb::WriteOutcome::Written);

  CommandResult r = RunCliStdout("diff " + dir.file("a.sdx") + " " + dir.file("b.sdx"));
  // A status of its own for differences lets a script tell them from an error, which gives 1.
  EXPECT_EQ(r.status, 3);
  // Channels appear in the JSON as their decimal key, so the expected text is built with the same
  // key function.
  const auto key = [](int s) { return std::to_string(chdb::MakeChannelKey(7, static_cast<uint16_t>(s))); };
  // Without the deleted channel 2 the order goes from 1 3 4 to 3 4 1. Channels 3 and 4 keep their
  // order to each other, so only 1 counts as moved; positions that shift because of a deletion are
  // not reported. The renamed channel 3 is listed under "changed" alone.
  EXPECT_EQ(r.out,
            "{\n"
            "  \"satellites\": {\n    \"added\": [\n      \"T\xc3\xbcrksat\"\n    ],\n    \"removed\": [],\n"
            "    \"changed\": []\n  },\n"
            "  \"transponders\": {\n    \"added\": [],\n    \"removed\": [],\n    \"changed\": [\n      7\n    ]\n  },\n"
            "  \"tv\": {\n    \"added\": [],\n    \"removed\": [\n      " + key(2) + "\n    ],\n"
            "    \"changed\": [\n      " + key(3) + "\n    ],\n    \"moved\": [\n      " + key(1) + "\n    ]\n  },\n"
            "  \"radio\": {\n    \"added\": [\n      " + key(20) + "\n    ],\n    \"removed\": [],\n"
            "    \"changed\": [],\n    \"moved\": []\n  },\n"
            "  \"settings\": true\n"
            "}\n");

  // A file compared with itself has no differences and gives 0, and the settings entry is still
  // printed, as false.
  r = RunCliStdout("diff " + dir.file("a.sdx") + " " + dir.file("a.sdx"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"settings\": false"), std::string::npos) << r.out;

  testdb::WriteBytes(dir.file("bad.sdx"), std::vector<uint8_t>(100, 'x'));
  // A bad file in second place, a missing one in first place and a missing argument: each must
  // give 1 and not be taken for a difference.
  for (const std::string& args : {"diff " + dir.file("a.sdx") + " " + dir.file("bad.sdx"),
                                  "diff " + dir.file("missing.sdx") + " " + dir.file("a.sdx"),
                                  "diff " + dir.file("a.sdx")}) {
    r = RunCli(args);
    EXPECT_EQ(r.status, 1) << args << "\n" << r.out;
  }
}

}  // namespace
