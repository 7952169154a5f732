// The reasons told under "The COM is occupied by other application or other reasons".
#include "upgrade/serial/port_problem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "upgrade/serial/serial_port.h"

namespace {

using namespace upgrade;

TEST(PortProblem, BusyDeviceNamesItsHoldersAndTheServicesThatGrabAdapters) {
  struct Case {
    std::vector<PortHolder> holders;
    std::string reason;
  };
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

TEST(PortProblem, HoldersAreFoundThroughAnyNameOfTheFile) {
  const std::string path = ::testing::TempDir() + "held-" + std::to_string(::getpid());
  std::ofstream(path) << "x";
  const std::string link = path + ".link";
  std::filesystem::create_symlink(path, link);
  EXPECT_TRUE(FindPortHolders(path).empty());
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::ifstream comm("/proc/self/comm");
  std::string command;
  std::getline(comm, command);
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
  const Case cases[] = {
      {"/dev/ttyUSB0", ENOENT, "No such device: /dev/ttyUSB0"},
      {"/dev/ttyS9", ENXIO, "No such device: /dev/ttyS9"},
      {file, ENOTTY, "Not a serial device: " + file + " (Inappropriate ioctl for device)"},
      {file, EIO, file + ": Input/output error"},
      {file, EBUSY, "The device is in use by another program."},
  };
  for (const Case& c : cases) EXPECT_EQ(PortFailureReason(c.path, c.error), c.reason) << c.error;
  // What the port itself reports for those it can tell.
  EXPECT_EQ(SerialPort::Probe(file), ENOTTY);
  EXPECT_EQ(SerialPort::Probe(file + ".none"), ENOENT);
  std::filesystem::remove(file);
}

}  // namespace
