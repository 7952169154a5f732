// veltrin-cli import-scan, import-channels and export run as programs on the shared data: the
// report keys, the exit status, and OUT left unwritten for a file of another kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "database/default_database.h"
#include "database/sdx_file.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = PROJECT_DATA_DIR;

class ExchangeCli : public ::testing::Test {
 protected:
  // Only in.sdx is written here. out is just a name, so its existence after a command shows that
  // the command wrote it. The process ID in the folder name keeps test programs that run at the
  // same time apart; within one program the tests share the name in turn, which works because
  // TearDown removes the folder.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("exchange_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto db = std::make_unique<chdb::ChannelDatabase>();
    chdb::ResetToNewDatabase(*db);
    in = (dir / "in.sdx").string();
    out = (dir / "out.sdx").string();
    ASSERT_EQ(chdb::WriteSdxFile(in, *db), chdb::WriteOutcome::Written);
  }
  void TearDown() override { fs::remove_all(dir); }

  static CommandResult Cli(const std::string& args) {
    return RunCommand(std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args);
  }
  std::unique_ptr<chdb::ChannelDatabase> Read(const std::string& path) {
    // A failed read is recorded with EXPECT, not ASSERT, because ASSERT cannot be used in a
    // function that returns a value. The caller goes on with whatever the database then holds.
    auto db = std::make_unique<chdb::ChannelDatabase>();
    EXPECT_TRUE(chdb::ReadSdxFile(path, *db));
    return db;
  }

  fs::path dir;
  std::string in, out;
};

TEST_F(ExchangeCli, ScanTableThenChannelsThenExport) {
  // Each command works on the file the one before it wrote: in.sdx to out.sdx to channels.sdx, and
  // from there to the two exports. A failing step therefore stops the test with ASSERT.
  const CommandResult table = Cli("import-scan " + in + " " + kData + "/dvb-s/Astra-19.2E " + out +
                                  " --new-satellite");
  ASSERT_EQ(table.status, 0) << table.out;
  // Nothing is added because the one entry counted is an S2 one, yet the satellite is still
  // created. The channel import below needs it as satellite 0.
  EXPECT_EQ(table.out, "added: 0\npresent: 0\nskipped-s2: 1\nskipped-fec: 0\nskipped-full: 0\nskipped-range: 0\n");
  auto db = Read(out);
  ASSERT_EQ(db->satelliteCount, 1);
  EXPECT_EQ(db->satellites[0].Name(), "Astra-19.2E");
  // Angles are kept in tenths of a degree, so 19.2 in the file name becomes 192.
  EXPECT_EQ(db->satellites[0].Angle(), 192u);

  const std::string withChannels = (dir / "channels.sdx").string();
  const CommandResult channels =
      Cli("import-channels " + out + " " + kData + "/services/vdr-channels.conf " + withChannels + " --satellite 0");
  ASSERT_EQ(channels.status, 0) << channels.out;
  std::istringstream lines(channels.out);
  std::string line;
  std::vector<std::string> keys;
  while (std::getline(lines, line)) keys.push_back(line.substr(0, line.find(':')));
  // Comparing the whole list fixes the order of the keys too, not just their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"added", "present", "skipped-s2", "skipped-fec", "skipped-full",
                                            "skipped-range", "skipped-other-satellite", "tv-added", "radio-added",
                                            "channels-present", "channels-skipped-s2", "channels-skipped-full",
                                            "unreadable-lines"}));
  db = Read(withChannels);
  // The report counts what was added and the database counts what it holds. They can agree here
  // only because the database had no channels before the import.
  EXPECT_NE(channels.out.find("tv-added: " + std::to_string(db->tvCount) + "\n"), std::string::npos);
  EXPECT_NE(channels.out.find("radio-added: " + std::to_string(db->radioCount) + "\n"), std::string::npos);
  EXPECT_GT(db->tvCount, 0);

  const std::string csv = (dir / "all.csv").string();
  ASSERT_EQ(Cli("export " + withChannels + " " + csv + " --all").status, 0);
  std::ifstream csvFile(csv, std::ios::binary);
  int rows = 0;
  while (std::getline(csvFile, line)) ++rows;
  // The extra row is the CSV header. The channels.conf export below has none, so there the rows
  // equal the radio count exactly.
  EXPECT_EQ(rows, 1 + db->tvCount + db->radioCount);
  const std::string conf = (dir / "radio.conf").string();
  ASSERT_EQ(Cli("export " + withChannels + " " + conf + " --radio").status, 0);
  std::ifstream confFile(conf, std::ios::binary);
  rows = 0;
  while (std::getline(confFile, line)) ++rows;
  EXPECT_EQ(rows, db->radioCount);
}

// The value of "key: value" in a report; -1 when the key is missing.
int KeyValue(const std::string& report, const std::string& key) {
  // The key must stand at the start of the report or right after a line break. Otherwise
  // "skipped-full" would also match inside "channels-skipped-full" and return the wrong number.
  const std::string start = key + ": ";
  std::size_t at = 0;
  if (report.rfind(start, 0) != 0) {
    at = report.find("\n" + start);
    if (at == std::string::npos) return -1;
    // Steps over the line break that was part of the search text, so that adding the length of
    // start lands on the first digit. stoi then stops at the end of that line.
    ++at;
  }
  return std::stoi(report.substr(at + start.size()));
}

TEST_F(ExchangeCli, EntriesOutsideTheReceiversRangeAreReported) {
  const std::string table = (dir / "table").string(), list = (dir / "channels.conf").string();
  // The first entry is in range. The second fails on its frequency and the third on its symbol
  // rate, which gives added 1 and skipped-range 2. The temporary stream closes at the end of the
  // statement, so the file is complete before the program reads it.
  std::ofstream(table) << "S 11000000 H 27500000 3/4\nS 37366000 H 27500000 3/4\nS 11500000 V 1000000 3/4\n";
  // The same pattern as a channel list: A is in range, Far fails on its frequency and Slow on its
  // symbol rate of 900.
  std::ofstream(list) << "A;X:11836:hC34:S:27500:101:102:0:0:1:1:1:0\n"
                         "Far;X:37366:hC34:S:27500:101:102:0:0:2:1:1:0\n"
                         "Slow;X:11900:hC34:S:900:101:102:0:0:3:1:1:0\n";
  const CommandResult scan = Cli("import-scan " + in + " " + table + " " + out + " --new-satellite");
  ASSERT_EQ(scan.status, 0) << scan.out;
  EXPECT_EQ(scan.out,
            "added: 1\npresent: 0\nskipped-s2: 0\nskipped-fec: 0\nskipped-full: 0\nskipped-range: 2\n");
  const CommandResult channels = Cli("import-channels " + out + " " + list + " " + (dir / "c.sdx").string() +
                                     " --satellite 0");
  ASSERT_EQ(channels.status, 0) << channels.out;
  EXPECT_EQ(KeyValue(channels.out, "skipped-full"), 0) << channels.out;
  EXPECT_EQ(KeyValue(channels.out, "skipped-range"), 2) << channels.out;
  // The two out-of-range entries must not be counted as a full table, and the three keys must
  // follow each other directly.
  EXPECT_NE(channels.out.find("\nskipped-full: 0\nskipped-range: 2\nskipped-other-satellite: 0\n"), std::string::npos)
      << channels.out;
}

// A list far longer than the tables: every service of the file is in one of the channel keys.
TEST_F(ExchangeCli, TheChannelKeysAccountForEveryServiceOfTheList) {
  const int kServices = 200000;
  std::ostringstream text;
  int repeated = 0, unreadable = 0, s2 = 0;
  for (int i = 0; i < kServices; ++i) {
    const int serviceId = i % 60000 + 1;
    if (i < 200 && i % 2 == 1) {  // the line before once more: present by then
      text << "S" << i - 1 << ";X:10700:hC34:S:27500:" << ((i - 1) % 3 == 0 ? 0 : 101) << ":102:0:0:" << serviceId - 1
           << ":1:1:0\n";
      ++repeated;
    } else if (i % 50 == 7) {
      text << "Broken;X:no-frequency:hC34:S:27500:101:102:0:0:1:1:1:0\n";
      ++unreadable;
    } else if (i % 50 == 13) {
      // The S1 in the parameter field marks the service as DVB-S2.
      text << "HD;X:11493:HC23M5O35S1:S:22000:5101:5102:0:0:" << serviceId << ":1:1:0\n";
      ++s2;
    } else {
      // Every third index gets video PID 0, which makes the service a radio one; the others carry
      // 101 and are TV. Both added counts are therefore above zero.
      text << "S" << i << ";X:" << 10700 + i / 60000 << ":hC34:S:27500:" << (i % 3 == 0 ? 0 : 101) << ":102:0:0:"
           << serviceId << ":1:1:0\n";
    }
  }
  const std::string list = (dir / "long.conf").string();
  std::ofstream(list) << text.str();
  const std::string table = (dir / "table").string();
  std::ofstream(table) << "S 10700000 H 27500000 3/4\n";
  const std::string withSatellite = (dir / "sat.sdx").string();
  // The channel import needs an existing satellite for --satellite 0, so this step creates one
  // first.
  ASSERT_EQ(Cli("import-scan " + in + " " + table + " " + withSatellite + " --new-satellite").status, 0);

  const CommandResult r = Cli("import-channels " + withSatellite + " " + list + " " + out + " --satellite 0");
  ASSERT_EQ(r.status, 0) << r.out;
  int sum = 0;
  for (const char* key : {"tv-added", "radio-added", "skipped-other-satellite", "channels-present",
                          "channels-skipped-s2", "channels-skipped-full", "unreadable-lines"}) {
    const int value = KeyValue(r.out, key);
    EXPECT_GE(value, 0) << key << "\n" << r.out;
    // The text provokes each of the other keys at least once. Only the count for other satellites
    // may be zero.
    if (std::string(key) != "skipped-other-satellite") {
      EXPECT_GT(value, 0) << key << "\n" << r.out;
    }
    sum += value;
  }
  // The sum matches only if each line is counted under exactly one key: a line missed or counted
  // twice would shift it.
  EXPECT_EQ(sum, kServices) << r.out;
  EXPECT_EQ(KeyValue(r.out, "channels-present"), repeated) << r.out;
  EXPECT_EQ(KeyValue(r.out, "channels-skipped-s2"), s2) << r.out;
  EXPECT_EQ(KeyValue(r.out, "unreadable-lines"), unreadable) << r.out;
  const auto db = Read(out);
  EXPECT_EQ(db->tvCount + db->radioCount, KeyValue(r.out, "tv-added") + KeyValue(r.out, "radio-added"));
  // The limit covers TV and radio together, not each table by itself.
  EXPECT_EQ(db->tvCount + db->radioCount, chdb::kMaxChannels);
}

TEST_F(ExchangeCli, AFileOfAnotherKindLeavesOutUnwritten) {
  // file is the path that the error message must name. In the third case a database is passed
  // where a transponder table belongs.
  struct Case {
    std::string args, file;
  };
  const std::string vdr = kData + "/services/vdr-channels.conf";
  const std::string table = kData + "/dvb-s/Hotbird-13.0E";
  for (const Case& c : std::vector<Case>{{"import-scan " + in + " " + vdr + " " + out + " --new-satellite", vdr},
                                         {"import-channels " + in + " " + table + " " + out + " --satellite 0", table},
                                         {"import-scan " + in + " " + in + " " + out + " --satellite 0", in}}) {
    const CommandResult r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    // The failure is reported in one line, not as the list of keys a successful import prints.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_NE(r.out.find(c.file), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(out)) << c.args;
  }
}

TEST_F(ExchangeCli, RefusesBadArguments) {
  // The cases are: neither satellite option, both at once, a satellite number the new database
  // lacks, --new-satellite on a channel import, and an export path whose extension names no
  // format.
  for (const std::string& args :
       {"import-scan " + in + " " + kData + "/dvb-s/Thor-1.0W " + out,  // neither option
        "import-scan " + in + " " + kData + "/dvb-s/Thor-1.0W " + out + " --satellite 0 --new-satellite",
        "import-scan " + in + " " + kData + "/dvb-s/Thor-1.0W " + out + " --satellite 0",  // no satellite 0
        "import-channels " + in + " " + kData + "/services/vdr-channels.conf " + out + " --new-satellite",
        "export " + in + " " + (dir / "list.txt").string()}) {
    const CommandResult r = Cli(args);
    EXPECT_NE(r.status, 0) << args;
    EXPECT_FALSE(fs::exists(out)) << args;
  }
}

}  // namespace
