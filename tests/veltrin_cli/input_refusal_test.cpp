// veltrin-cli on inputs that are no files to read (a device, a FIFO without a writer, a sparse
// file far beyond any real one, a folder) and on a standard output that cannot be written: one
// line naming the cause, exit 1, and OUT never written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/sdx_file.h"
#include "tests/database/sdx_test_util.h"
#include "tests/support/run_command.h"

namespace {

const std::string kDemo = std::string(PROJECT_SOURCE_DIR) + "/examples/demo.sdx";
const std::string kData = PROJECT_DATA_DIR;

// "timeout" only keeps a program that waits forever from stalling the test run.
CommandResult RunCli(const std::string& args) {
  return RunCommand("timeout 120 " + std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args);
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class InputRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    out = dir.file("out.sdx");
    fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    sparse = dir.file("sparse");
    const int fd = ::open(sparse.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);  // 2 GiB, no block written
    ::close(fd);
    folder = dir.file("folder");
    std::filesystem::create_directory(folder);
  }

  testdb::TempDir dir;
  std::string out, fifo, sparse, folder;
};

TEST_F(InputRefusal, EveryReaderRefusesWhatIsNoFileWithinItsLimit) {
  struct Input {
    std::string path, reason;
  };
  const std::vector<Input> inputs = {{"/dev/zero", "is not a regular file"},
                                     {fifo, "is not a regular file"},
                                     {sparse, "is larger than"},
                                     {folder, "is a folder"}};
  // X stands for the refused input.
  const std::vector<std::string> commands = {
      "info X",
      "resave X OUT",
      "dump --json X",
      "import-scan " + kDemo + " X OUT --new-satellite",
      "import-channels " + kDemo + " X OUT --satellite 0",
      "import-html " + kDemo + " X OUT",
  };
  for (const std::string& command : commands) {
    for (const Input& input : inputs) {
      std::string args = command;
      args.replace(args.find('X'), 1, input.path);
      if (const std::size_t at = args.find("OUT"); at != std::string::npos) args.replace(at, 3, out);
      SCOPED_TRACE(args);
      const CommandResult r = RunCli(args);
      EXPECT_EQ(r.status, 1) << r.out;
      EXPECT_EQ(Lines(r.out), 1) << r.out;
      EXPECT_NE(r.out.find(input.path + ": " + input.reason), std::string::npos) << r.out;
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

TEST_F(InputRefusal, TheSdxLimitIsNamedAndAFileJustWithinItIsRead) {
  const std::string large = dir.file("large.sdx");
  testdb::WriteBytes(large, std::vector<uint8_t>(64 + 1048576 + 1, 0));
  CommandResult r = RunCli("info " + large);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(large + ": is larger than the largest SDX file (1048640 bytes"), std::string::npos) << r.out;
  // A file within the limit is read and found not to be an SDX file.
  testdb::WriteBytes(large, std::vector<uint8_t>(64 + 1048576, 0));
  r = RunCli("info " + large);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("not a correct SDX file"), std::string::npos) << r.out;
}

TEST(StandardOutput, AWriteThatFailsEndsWithExitOneAndOneLine) {
  testdb::TempDir dir;
  const std::string vdr = kData + "/services/vdr-channels.conf";
  const std::string table = kData + "/dvb-s/Thor-1.0W";
  for (const std::string& args : std::vector<std::string>{
           "--help",
           "--version",
           "info --help",
           "info " + kDemo,
           "dump --json " + kDemo,
           "dump --lines " + kDemo,
           "tree " + kDemo,
           "duplicates " + kDemo,
           "duplicates " + kDemo + " --radio",
           "diff " + kDemo + " " + kDemo,
           "import-scan " + kDemo + " " + table + " " + dir.file("scan.sdx") + " --new-satellite",
           "import-channels " + kDemo + " " + vdr + " " + dir.file("channels.sdx") + " --satellite 0",
       }) {
    SCOPED_TRACE(args);
    // Standard output to /dev/full; standard error to the test.
    const CommandResult r = RunCommand("( " + std::string(PROJECT_BIN_DIR) + "/veltrin-cli " + args + " >/dev/full )");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, "veltrin-cli: cannot write to standard output: No space left on device\n");
  }
}

}  // namespace
