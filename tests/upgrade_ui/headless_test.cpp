// The controller without any window, over the real serial session, against rxemu: how a
// console front end (ostrak-cli) drives the same rules as the dialog. The front end's loop
// waits for the wake-up and lets the controller handle what the worker handed over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>

#include "tests/upgrade_ui/controller_fakes.h"
#include "tests/upgrade_ui/test_files.h"
#include "upgrade/shell/upgrade_controller.h"
#include "upgrade/texts/status_texts.h"

namespace upgrade_test {
namespace {

using rxlink::TransferEnd;
using rxlink::UpgradeMode;

// rxemu as a child process; its first output line is the device path.
class ChildRxemu {
 public:
  // Starts PROJECT_BIN_DIR/rxemu with args and blocks until it prints its first line. A failed
  // pipe leaves device_ empty, and the test checks that before it goes on.
  explicit ChildRxemu(std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    args.insert(args.begin(), PROJECT_BIN_DIR "/rxemu");
    // argv points into the strings of args, so args must not change from here on. It is built
    // before fork, which leaves the child only calls such as dup2 and execv.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
    char line[512];
    // The parent holds no write end any more, so a child that exits early, for example with 127
    // after a failed execv, gives end of file here instead of a wait without end.
    if (out_ && std::fgets(line, sizeof line, out_)) {
      device_ = line;
      while (!device_.empty() && (device_.back() == '\n' || device_.back() == '\r')) device_.pop_back();
    }
  }
  // Ends the child and reaps it, so that no rxemu outlives its test case.
  ~ChildRxemu() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    // Closed after the child is reaped, so that rxemu does not write into a pipe without a reader
    // while it still runs.
    if (out_) std::fclose(out_);
  }
  const std::string& device() const { return device_; }

 private:
  // Stays -1 without a child. The destructor signals only a positive pid, because kill(-1, ...)
  // would reach every process the user may signal.
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  std::string device_;
};

struct Case {
  const char* name;
  UpgradeMode mode;
  std::vector<std::string> rxemuArgs;  // "DIR/" is replaced by the test's folder
  std::vector<uint8_t> file;           // opened with Open unless empty
  // The exact status texts in their order, without the "status:" prefix the log puts before them.
  std::vector<std::string> statuses;   // after Start
  TransferEnd end;
};

TEST(HeadlessControllerTest, TransfersRunWithoutAWindow) {
  const std::vector<Case> cases = {
      {"database download",
       UpgradeMode::DownloadData,
       {"--sdx-out", "DIR/rx.sdx"},
       SdxFile(513),
       {"Downloading the Data ...", "End !!!"},
       TransferEnd::Completed},
      {"firmware with a NAK and a split answer",
       UpgradeMode::DownloadSoftware,
       {"--image-out", "DIR/rx.bin", "--nak-frame", "2", "--extra-bytes", "2", "--erase-ms", "20"},
       ImageFile(1000),
       {"Sending main software ...", "Erasing flash and writing data,please wait ...", "Upgrade successfully!"},
       TransferEnd::Completed},
      {"receiver gone mid-transfer",
       UpgradeMode::DownloadSoftware,
       {"--hangup-after", "2"},
       ImageFile(3000),
       {"Sending main software ...", upgrade::text::kDeviceLost},
       TransferEnd::DeviceLost},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    TempDir dir;
    std::vector<std::string> args = testCase.rxemuArgs;
    for (auto& arg : args)
      if (arg.rfind("DIR/", 0) == 0) arg = dir.file(arg.substr(4));
    // Declared after dir, so it is destroyed first: rxemu is gone before the folder it writes into
    // is removed.
    ChildRxemu rx(args);
    ASSERT_FALSE(rx.device().empty());

    // Guards wake alone. The callbacks below capture these locals by reference, so they are
    // declared before the controller and outlive it.
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
    std::optional<TransferEnd> end;
    std::vector<std::string> log;
    FakeView view(log);
    LoggingPrompts prompts(log);
    upgrade::ControllerServices services;
    services.listPorts = [&] { return std::vector<std::string>{rx.device()}; };
    services.currentDirectory = [&] { return dir.path(); };
    // Setting the flag under the lock keeps a wake-up from getting lost between the loop's check
    // of wake and its sleep.
    services.wake = [&] {
      std::lock_guard lock(mutex);
      wake = true;
      woken.notify_all();
    };
    services.transferEnded = [&](TransferEnd e) { end = e; };
    upgrade::UpgradeController controller(view, prompts, std::move(services));
    controller.Initialise();
    controller.ChangeMode(testCase.mode);
    view.controls.portText = rx.device();
    if (!testCase.file.empty()) {
      WriteFile(dir.file("sent"), testCase.file);
      // The queued answer stands in for the user's choice when Open asks for a path.
      prompts.pathAnswers.push_back(dir.file("sent"));
      controller.Open();
    }
    // Drops what Initialise, ChangeMode and Open logged, so that only entries from Start on are
    // compared.
    log.clear();
    ASSERT_TRUE(controller.Start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!end && std::chrono::steady_clock::now() < deadline) {
      {
        std::unique_lock lock(mutex);
        // The 50 ms limit lets the loop look at the deadline and call ProcessPending even when no
        // wake-up comes.
        woken.wait_for(lock, std::chrono::milliseconds(50), [&] { return wake; });
        // Cleared before ProcessPending runs: a wake-up that arrives during the processing stays
        // set and starts the next round at once.
        wake = false;
      }
      // Called without the lock, since the wake callback takes the same mutex and would deadlock
      // if it ran on this thread.
      controller.ProcessPending();
    }
    ASSERT_TRUE(end.has_value()) << "the transfer did not end";
    EXPECT_EQ(*end, testCase.end);
    std::vector<std::string> statuses;
    for (const auto& entry : log)
      if (entry.rfind("status:", 0) == 0) statuses.push_back(entry.substr(7));
    EXPECT_EQ(statuses, testCase.statuses);
    EXPECT_EQ(view.progress.back(), rxlink::ProgressOp::Position(0));
    EXPECT_FALSE(controller.running());
    // The idle set of controls, the reverse of the running one; it must come back after a lost
    // device too.
    EXPECT_EQ(view.enables, (ControlEnables{true, true, true, true, false}));
    // Only a completed transfer leaves a whole file to compare. Header and contents must both
    // arrive: 64 + 513 = 577 bytes for the database, 28 + 1000 = 1028 for the firmware.
    if (testCase.end == TransferEnd::Completed) {
      const std::string received = dir.file(testCase.mode == UpgradeMode::DownloadData ? "rx.sdx" : "rx.bin");
      EXPECT_EQ(ReadFile(received), testCase.file);
    }
  }
}

}  // namespace
}  // namespace upgrade_test
