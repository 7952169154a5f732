// The real program under Xvfb: a channel deleted through the window, the program killed with
// SIGKILL once its recovery copy is written, and the next start offering the copy, opening it
// as the modified list and saving it to the file. Driven with xdotool like a user.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "database/records.h"
#include "database/sdx_file.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

int TvCountOf(const std::string& path) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  const bool read = chdb::ReadSdxFile(path, *db);
  return read ? db->tvCount : -1;
}

class CrashRecovery : public testing::Test {
 protected:
  void SetUp() override {
    if (RunCommand("command -v Xvfb && command -v xdotool").status != 0)
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
    root = fs::temp_directory_path() / ("veltrin-crash-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    list = (root / "list.sdx").string();
    fs::copy_file(std::string(EXAMPLES_DIR) + "/demo.sdx", list);
    StartDisplay();
  }
  void TearDown() override {
    if (HasFailure()) {
      const std::string log = RunCommand("cat " + Quoted((root / "veltrin.log").string())).out;
      std::fprintf(stderr, "veltrin's output:\n%s\n", log.c_str());
    }
    for (long pid : {program, xvfb})
      if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
    fs::remove_all(root);
  }

  void StartDisplay() {
    for (int n = 90 + ::getpid() % 100; n < 400; ++n) {
      if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      display = ":" + std::to_string(n);
      xvfb = std::stol("0" + RunCommand("Xvfb " + display + " -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & echo $!").out);
      if (Run("timeout 10 sh -c 'until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.1; done'").status == 0) return;
      ::kill(static_cast<pid_t>(xvfb), SIGKILL);
    }
    FAIL() << "no display could be started";
  }
  // A command line run against the test's display, state and settings folders.
  CommandResult Run(const std::string& command) {
    // In the sanitizer build, strict string checks would stop the program in the X keyboard
    // library (its strndup reads a buffer without a terminating zero, within the length it
    // is given); our own code keeps every other check.
    return RunCommand("env ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0\" DISPLAY=" + display +
                      " QT_QPA_PLATFORM=xcb HOME=" + Quoted((root / "home").string()) +
                      " XDG_STATE_HOME=" + Quoted((root / "state").string()) + " XDG_CONFIG_HOME=" +
                      Quoted((root / "config").string()) + " " + command);
  }
  void StartProgram() {
    program = std::stol("0" + Run(Quoted(std::string(PROJECT_BIN_DIR) + "/veltrin") + " " + Quoted(list) + " >>" +
                              Quoted((root / "veltrin.log").string()) + " 2>&1 & echo $!").out);
    ASSERT_GT(program, 0);
  }
  // The id of the first window whose name matches pattern, waiting for it to appear.
  std::string Window(const std::string& pattern) {
    CommandResult found = Run("timeout 120 xdotool search --sync --onlyvisible --name " + Quoted(pattern));
    const std::string id = found.out.substr(0, found.out.find('\n'));
    EXPECT_EQ(found.status, 0) << "no window " << pattern << ": " << found.out;
    return id;
  }
  void Keys(const std::string& keys) { ASSERT_EQ(Run("xdotool key --delay 100 " + keys).status, 0); }
  // Waits until the window's name matches pattern (grep -E); false after a long wait.
  bool NameBecomes(const std::string& window, const std::string& pattern) {
    return Run("timeout 120 sh -c 'until xdotool getwindowname " + window + " | grep -Eq \"" + pattern +
               "\"; do sleep 0.1; done'").status == 0;
  }
  bool CopyWritten() {
    return Run("timeout 120 sh -c 'until ls " + Quoted((root / "state/veltrin/recovery").string()) +
               "/*.info >/dev/null 2>&1; do sleep 0.2; done'").status == 0;
  }
  std::vector<fs::path> Copies() {
    std::vector<fs::path> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / "state/veltrin/recovery", error)) out.push_back(entry.path());
    return out;
  }
  void KillProgram() {
    ::kill(static_cast<pid_t>(program), SIGKILL);
    while (::kill(static_cast<pid_t>(program), 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    program = 0;
  }

  fs::path root;
  std::string list;
  std::string display;
  long xvfb = 0;
  long program = 0;
};

TEST_F(CrashRecovery, KilledProgramsEditIsOfferedAtTheNextStart) {
  const int before = TvCountOf(list);
  ASSERT_GT(before, 3);
  StartProgram();
  std::string main = Window("^Channel Editor v1.6 ");
  ASSERT_FALSE(main.empty());
  ASSERT_EQ(Run("xdotool windowfocus --sync " + main).status, 0);
  // The tree's "Channel List" (the fourth node from the end) lists every TV channel; the
  // third row is clicked and deleted with the Delete key, confirmed with Yes.
  Keys("End Up Up Up");
  ASSERT_EQ(Run("xdotool mousemove --window " + main + " 330 155 click 1").status, 0);
  Keys("Delete");
  Window("^Chanvel$");
  Keys("alt+y");
  ASSERT_TRUE(NameBecomes(main, "\\*$")) << "the deletion did not modify the list";
  ASSERT_TRUE(CopyWritten());
  KillProgram();
  EXPECT_EQ(TvCountOf(list), before);  // the file was never saved
  EXPECT_EQ(Copies().size(), 2u);       // the database and its description

  // The next start with the same file offers the copy first; Yes opens it modified.
  StartProgram();
  Window("^Chanvel$");
  Keys("alt+y");
  main = Window("^Channel Editor v1.6 ");
  ASSERT_TRUE(NameBecomes(main, "^Channel Editor v1.6 .*list.sdx\\*$"));
  EXPECT_EQ(TvCountOf(list), before);
  // Save writes the recovered list (the file did not change meanwhile: nothing is asked)
  // and removes the copy.
  ASSERT_EQ(Run("xdotool windowfocus --sync " + main).status, 0);
  Keys("ctrl+s");
  ASSERT_TRUE(NameBecomes(main, "list.sdx$"));
  EXPECT_EQ(TvCountOf(list), before - 1);
  for (int i = 0; i < 100 && !Copies().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(Copies().empty());
}

}  // namespace
