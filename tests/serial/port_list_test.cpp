/*
 * Checks how port names are sorted and how serial ports are found from a sysfs-style folder. The
 * sort runs over a table of given and expected lists. The scan gets a folder tree built under the
 * test's temporary directory, so its result does not depend on the hardware of the machine.
 */
#include "link/port_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct OrderCase {
  std::vector<std::string> given;
  std::vector<std::string> expected;
};

class PortOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PortOrder, SortsNaturallyAndKeepsTies) {
  auto names = GetParam().given;
  rxlink::SortPortNames(names);
  EXPECT_EQ(names, GetParam().expected);
}

// ttyUSB without a number sorts before ttyUSB0. The 20-digit ttyS number is larger than 64 bits
// can hold and must still come after ttyS3.
INSTANTIATE_TEST_SUITE_P(
    Table, PortOrder,
    ::testing::Values(
        OrderCase{{"COM10", "COM2", "COM1"}, {"COM1", "COM2", "COM10"}},
        OrderCase{{"COM2", "COM02", "COM1"}, {"COM1", "COM2", "COM02"}},  // equal numbers keep their order
        OrderCase{{"/dev/ttyUSB10", "/dev/ttyS1", "/dev/ttyUSB2", "/dev/ttyACM0", "/dev/ttyS0"},
                  {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB2", "/dev/ttyUSB10"}},
        OrderCase{{"/dev/ttyUSB1", "/dev/ttyUSB", "/dev/ttyUSB0"}, {"/dev/ttyUSB", "/dev/ttyUSB0", "/dev/ttyUSB1"}},
        OrderCase{{"/dev/ttyS99999999999999999999", "/dev/ttyS3"}, {"/dev/ttyS3", "/dev/ttyS99999999999999999999"}},
        OrderCase{{}, {}}));

TEST(ListPorts, TakesEveryDeviceBackedTtyWithoutALimit) {
  namespace fs = std::filesystem;
  fs::path sys = fs::path(::testing::TempDir()) / "ports-sysfs";
  fs::remove_all(sys);
  std::vector<std::string> withDevice;
  // Made from ttyUSB13 down to ttyUSB0, so a list in creation order would fail the checks.
  for (int i = 0; i < 14; ++i) withDevice.push_back("ttyUSB" + std::to_string(13 - i));
  withDevice.push_back("ttyACM0");
  // 127 characters long, to show that the name comes back whole.
  const std::string longName = "ttyAMA" + std::string(120, 'x') + "1";
  withDevice.push_back(longName);
  for (const auto& name : withDevice) fs::create_directories(sys / name / "device");
  fs::create_directories(sys / "tty0");   // a virtual terminal: no device
  fs::create_directories(sys / "ptmx");

  auto ports = rxlink::ListPorts(sys.string(), "/dev");
  // 14 ttyUSB names, ttyACM0 and the long one; tty0 and ptmx have no device entry and are left
  // out.
  ASSERT_EQ(ports.size(), 16u);
  EXPECT_EQ(ports.front(), "/dev/ttyACM0");
  EXPECT_EQ(ports[1], "/dev/" + longName);
  EXPECT_EQ(ports[2], "/dev/ttyUSB0");
  // ttyUSB0 is at index 2, so ttyUSB9 is at 11 and ttyUSB13 at 15, the last.
  EXPECT_EQ(ports[11], "/dev/ttyUSB9");
  EXPECT_EQ(ports.back(), "/dev/ttyUSB13");
  fs::remove_all(sys);
}

TEST(ListPorts, MissingFolderGivesNoPorts) {
  EXPECT_TRUE(rxlink::ListPorts("/nonexistent/sys/class/tty").empty());
}

}  // namespace
