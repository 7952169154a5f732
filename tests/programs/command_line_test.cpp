// --help, --version and wrong arguments, for every program, as a user or a script meets them:
// the window programs answer without a display, help goes to stdout, a usage error is one
// line on stderr and exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_command.h"

namespace {

const std::string kBin = PROJECT_BIN_DIR;
const std::string kDemo = std::string(PROJECT_SOURCE_DIR) + "/examples/demo.sdx";

// Without a display or a chosen Qt platform, as on a console or an ssh session.
std::string NoDisplay(const std::string& program) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + kBin + "/" + program;
}

CommandResult Stdout(const std::string& command) { return RunCommand("( " + command + " 2>/dev/null )"); }
CommandResult Stderr(const std::string& command) { return RunCommand("( " + command + " 2>&1 >/dev/null )"); }

int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

const char* const kPrograms[] = {"veltrin", "ostrak", "veltrin-cli", "ostrak-cli", "rxemu"};

TEST(ProgramCommandLine, HelpAndVersionGoToStdoutWithoutADisplay) {
  for (const std::string program : kPrograms) {
    CommandResult help = Stdout(NoDisplay(program) + " --help");
    EXPECT_EQ(help.status, 0) << program;
    EXPECT_NE(help.out.find(program), std::string::npos) << program << ":\n" << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << program << ":\n" << help.out;

    CommandResult version = Stdout(NoDisplay(program) + " --version");
    EXPECT_EQ(version.status, 0) << program;
    EXPECT_EQ(version.out, program + " " + PROJECT_VERSION + "\n");
  }
}

TEST(ProgramCommandLine, UsageErrorsAreOneLineOnStderrAndStatusOne) {
  const std::string cases[] = {
      NoDisplay("veltrin") + " --bogus",
      NoDisplay("veltrin") + " one.sdx two.sdx",
      NoDisplay("ostrak") + " --bogus",
      NoDisplay("ostrak") + " file.bin",
      NoDisplay("veltrin-cli"),
      NoDisplay("veltrin-cli") + " bogus",
      NoDisplay("veltrin-cli") + " --bogus",
      NoDisplay("veltrin-cli") + " --charset",
      NoDisplay("veltrin-cli") + " --charset KOI8-R info " + kDemo,
      NoDisplay("veltrin-cli") + " info",
      NoDisplay("veltrin-cli") + " dump --xml " + kDemo,
      NoDisplay("ostrak-cli") + " --bogus",
      NoDisplay("ostrak-cli") + " --mode bogus --port /dev/null",
      NoDisplay("rxemu") + " --bogus",
      // Frames and transfers count from 1: a fault at 0 would never happen. (timeout: an
      // emulator that took the value would run until stopped.)
      "timeout 10 " + NoDisplay("rxemu") + " --fault-transfer 0",
      "timeout 10 " + NoDisplay("rxemu") + " --stall-after 0",
      "timeout 10 " + NoDisplay("rxemu") + " --hangup-after 0",
      "timeout 10 " + NoDisplay("rxemu") + " --stall-after ''",
  };
  for (const std::string& command : cases) {
    EXPECT_EQ(Stdout(command).out, "") << command;
    CommandResult err = Stderr(command);
    EXPECT_EQ(err.status, 1) << command;
    ASSERT_FALSE(err.out.empty()) << command;
    // The window programs add a second line pointing at --help; the reason is the first.
    EXPECT_LE(Lines(err.out), 2) << command << ":\n" << err.out;
  }
}

TEST(ProgramCommandLine, UnknownOptionIsNamedAsTyped) {
  const std::pair<std::string, std::string> cases[] = {
      {"veltrin --bogus", "veltrin: Unknown option '--bogus'.\n"},
      {"veltrin -bogus", "veltrin: Unknown option '-bogus'.\n"},
      {"ostrak --bogus=3", "ostrak: Unknown option '--bogus'.\n"},
  };
  for (const auto& [command, firstLine] : cases) {
    const CommandResult err = Stderr(NoDisplay(command));
    EXPECT_EQ(err.status, 1) << command;
    EXPECT_EQ(err.out.substr(0, err.out.find('\n') + 1), firstLine) << command;
  }
}

TEST(ProgramCommandLine, QtOptionsAreTakenByTheWindowPrograms) {
  // Qt's own options pass the program's parser; --version still answers first.
  for (const std::string program : {"veltrin", "ostrak"}) {
    CommandResult r = Stdout(NoDisplay(program) + " -platform offscreen -reverse --version");
    EXPECT_EQ(r.status, 0) << program;
    EXPECT_EQ(r.out, program + " " + PROJECT_VERSION + "\n");
  }
}

TEST(ProgramCommandLine, EveryVeltrinCliCommandHasHelp) {
  CommandResult all = Stdout(NoDisplay("veltrin-cli") + " --help");
  ASSERT_EQ(all.status, 0);
  // Under "commands:", a command's line is indented by two spaces and starts with its name;
  // its summary follows on a line indented further.
  const size_t start = all.out.find("commands:\n");
  ASSERT_NE(start, std::string::npos);
  const size_t end = all.out.find("\n\n", start);
  size_t count = 0;
  for (size_t at = start + 10; at < end;) {
    const size_t eol = all.out.find('\n', at);
    const std::string line = all.out.substr(at, eol - at);
    at = eol + 1;
    if (line.rfind("   ", 0) == 0) continue;
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    CommandResult help = Stdout(NoDisplay("veltrin-cli") + " " + name + " --help");
    EXPECT_EQ(help.status, 0) << name;
    EXPECT_EQ(help.out.rfind("usage: veltrin-cli " + name, 0), 0u) << help.out;
    ++count;
  }
  EXPECT_GE(count, 9u);
}

TEST(ProgramCommandLine, VeltrinCliDumpHasTwoFormats) {
  CommandResult json = Stdout(NoDisplay("veltrin-cli") + " dump " + kDemo);
  CommandResult explicitJson = Stdout(NoDisplay("veltrin-cli") + " dump --json " + kDemo);
  CommandResult lines = Stdout(NoDisplay("veltrin-cli") + " dump --lines " + kDemo);
  ASSERT_EQ(json.status, 0);
  ASSERT_EQ(lines.status, 0);
  EXPECT_EQ(json.out, explicitJson.out);
  EXPECT_NE(json.out.find("\"name\": \"ASTRA 19.2E\""), std::string::npos);
  for (const char* line : {"header.magic = \"", "satellites[0].name = \"ASTRA 19.2E\"\n", "tvChannels[0].audio[0].pid = ",
                           "settings.favNames[7] = \"", "favGroups[0].tvCount = "})
    EXPECT_NE(lines.out.find(line), std::string::npos) << line;
  EXPECT_EQ(lines.out.find('{'), std::string::npos);
}

TEST(ProgramCommandLine, VeltrinCliRefusedWritesSayWhy) {
  CommandResult r = Stderr(NoDisplay("veltrin-cli") + " resave " + kDemo + " /nonexistent-folder/out.sdx");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "veltrin-cli: /nonexistent-folder/out.sdx: cannot write the file: No such file or directory\n");
  r = Stderr(NoDisplay("veltrin-cli") + " new /");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "veltrin-cli: /: cannot write the file: Is a directory\n");
}

}  // namespace
