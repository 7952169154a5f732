// The reasons told under "The COM is occupied by other application or other reasons".
#include "link/port_problem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/link_reasons.h"
#include "link/serial_port.h"
namespace {

using namespace rxlink;
using common::BusyPortReason;
using common::PortFailureReason;

// The reason told for a device that failed to open with error.
std::string ReasonFor(const std::string& path, int error) {
  // The kind is Occupied for each call, so the different texts expected below follow from the path
  // and the error alone.
  return PortFailureReason(DescribePortProblem(PortOpenProblem::Kind::Occupied, path, error));
}

TEST(PortProblem, BusyDeviceNamesItsHoldersAndTheServicesThatGrabAdapters) {
  struct Case {
    std::vector<PortHolder> holders;
    std::string reason;
  };
  // The holders are joined with commas and a final "and". Only the two service names add a second
  // line with advice; minicom and the made-up names do not.
  const Case cases[] = {
      {{}, "The device is in use by another program."},
      {{{812, "minicom"}}, "The device is in use by process 812 (minicom)."},
      {{{3, "a"}, {4, "b"}, {5, "c"}}, "The device is in use by processes 3 (a), 4 (b) and 5 (c)."},
      {{{640, "ModemManager"}},
       "The device is in use by process 640 (ModemManager).\n"
       "ModemManager opens USB serial adapters to look for modems. Stop it with \"sudo systemctl stop "
       "ModemManager\", or remove it if you have no modem."},
      {{{701, "brltty"}},
       "The device is in use by process 701 (brltty).\n"
       "brltty takes USB serial adapters for Braille displays. Remove it with \"sudo apt remove brltty\" if you "
       "do not use a Braille display."},
  };
  for (const Case& c : cases) EXPECT_EQ(BusyPortReason(c.holders), c.reason);
}

TEST(PortProblem, HolderOfAnotherUserIsToldWithTheServicesThatGrabAdapters) {
  // The second argument says that a holder exists which could not be looked at. As it may be
  // either service, the advice for both is given.
  EXPECT_EQ(BusyPortReason({}, true),
            "The device is in use by a process of another user, which this program may not look at.\n"
            "ModemManager opens USB serial adapters to look for modems. Stop it with \"sudo systemctl stop "
            "ModemManager\", or remove it if you have no modem.\n"
            "brltty takes USB serial adapters for Braille displays. Remove it with \"sudo apt remove brltty\" if "
            "you do not use a Braille display.");
  // A holder in sight is named, whatever else is hidden.
  EXPECT_EQ(BusyPortReason({{812, "minicom"}}, true), "The device is in use by process 812 (minicom).");
}

// A pseudo-terminal's far end held open by a child process, the way another program holds a
// serial adapter. Kills the child when it goes.
class HeldTerminal {
 public:
  // Returns only after the child has answered through the pipe, so the terminal is already held
  // when the test goes on. An early return leaves held_ false, which the tests assert on before
  // they use the path.
  HeldTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    // ptsname returns a buffer that a later call may overwrite, so the path is copied.
    path_ = ::ptsname(master_);
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
      (void)!::write(ready[1], fd >= 0 ? "y" : "n", 1);
      // The child must never leave the constructor, or it would run the rest of the tests as a
      // second process. It sleeps here, keeping the terminal open, until the destructor kills it.
      for (;;) ::pause();
    }
    // Stays 'n' if the child dies without answering: the parent closes its own write end first, so
    // the read then meets the end of the pipe and does not block.
    char answer = 'n';
    ::close(ready[1]);
    if (child_ > 0) (void)!::read(ready[0], &answer, 1);
    ::close(ready[0]);
    held_ = answer == 'y';
  }
  ~HeldTerminal() {
    // The check matters beyond tidiness: kill with a pid of -1, the value left by an early return
    // or a failed fork, would signal every process the user may signal.
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  bool held() const { return held_; }
  const std::string& path() const { return path_; }
  pid_t child() const { return child_; }

 private:
  int master_ = -1;
  pid_t child_ = -1;
  bool held_ = false;
  std::string path_;
};

// Root passes every lock and exclusive mode a holder can set; it must still not share a line
// that another program uses, and says which one it is.
TEST(PortProblem, RootRefusesADeviceAnotherProcessHoldsAndNamesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root opens a device past its holder";
  HeldTerminal terminal;
  ASSERT_TRUE(terminal.held());
  SerialPort port;
  const SerialPort::OpenResult opened = port.Open(terminal.path());
  EXPECT_EQ(opened.status, SerialPort::OpenStatus::Occupied);
  EXPECT_EQ(opened.error, EBUSY);
  EXPECT_FALSE(port.isOpen());
  // Probe must give the same verdict as Open, as a bare errno value.
  EXPECT_EQ(SerialPort::Probe(terminal.path()), EBUSY);
  const std::string reason = ReasonFor(terminal.path(), EBUSY);
  // rfind from position 0 tests for a prefix. The text stops at the parenthesis because the child
  // is a fork without exec and so carries the test program's own name.
  EXPECT_EQ(reason.rfind("The device is in use by process " + std::to_string(terminal.child()) + " (", 0), 0u)
      << reason;
}

// Seen from an unprivileged user, root's holder is hidden: the reason says that a process of
// another user holds the device.
TEST(PortProblem, HiddenHolderIsReportedAsAnotherUsersProcess) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold the device and to become another user";
  HeldTerminal terminal;
  ASSERT_TRUE(terminal.held());
  // Carries the text back from the viewer, which cannot return to root once it has changed its
  // user.
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  const pid_t viewer = ::fork();
  // The viewer ends with _exit, so it does not run the destructor of its copy of terminal, nor go
  // on with the remaining tests.
  if (viewer == 0) {
    ::close(result[0]);
    // The group goes first: after setuid the process no longer has the right to change it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const std::string reason = ReasonFor(terminal.path(), EBUSY);
    (void)!::write(result[1], reason.data(), reason.size());
    ::_exit(0);
  }
  ::close(result[1]);
  std::string reason;
  char buffer[512];
  // Reads in pieces until end of file, which comes only when no write end is open. That is why the
  // parent closed its own before this loop.
  for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, static_cast<std::size_t>(n));
  ::close(result[0]);
  int status = 0;
  ::waitpid(viewer, &status, 0);
  // Status 2 means that the user could not be changed; the text would then say nothing about a
  // hidden holder.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(reason, BusyPortReason({}, true));
}

TEST(PortProblem, HoldersAreFoundThroughAnyNameOfTheFile) {
  // The process id keeps test runs that go on at the same time apart.
  const std::string path = ::testing::TempDir() + "held-" + std::to_string(::getpid());
  std::ofstream(path) << "x";
  const std::string link = path + ".link";
  std::filesystem::create_symlink(path, link);
  // The stream above was a temporary and is closed by now, so nobody holds the file yet.
  EXPECT_TRUE(FindPortHolders(path).empty());
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // Linux cuts this name to 15 characters, so the expected command is read from the kernel and not
  // derived from the program's file name.
  std::ifstream comm("/proc/self/comm");
  std::string command;
  std::getline(comm, command);
  // The file was opened by its real path and is looked up through the link, so the holder has to
  // be matched by the file and not by its name. The descriptor must stay open until this call
  // returns.
  const std::vector<PortHolder> holders = FindPortHolders(link);
  ::close(fd);
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0].pid, ::getpid());
  EXPECT_EQ(holders[0].command, command);
  std::filesystem::remove(link);
  std::filesystem::remove(path);
}

TEST(PortProblem, EachFailureHasItsReason) {
  const std::string file = ::testing::TempDir() + "plain-" + std::to_string(::getpid());
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    int error;
    std::string reason;
  };
  // A plain file stands in for a device in the last three cases. Nobody holds it, so EBUSY gives
  // the general sentence without a process.
  const Case cases[] = {
      {"/dev/ttyUSB0", ENOENT, "No such device: /dev/ttyUSB0"},
      {"/dev/ttyS9", ENXIO, "No such device: /dev/ttyS9"},
      {file, ENOTTY, "Not a serial device: " + file + " (Inappropriate ioctl for device)"},
      {file, EIO, file + ": Input/output error"},
      {file, EBUSY, "The device is in use by another program."},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonFor(c.path, c.error), c.reason) << c.error;
  // What the port itself reports for those it can tell.
  EXPECT_EQ(SerialPort::Probe(file), ENOTTY);
  // No file of this name was made, so the probe fails at opening.
  EXPECT_EQ(SerialPort::Probe(file + ".none"), ENOENT);
  std::filesystem::remove(file);
}

}  // namespace
