// The serial ports offered to the user.
#pragma once

#include <string>
#include <vector>

namespace rxlink {

// Natural order of port names: by the name without its trailing number, then by that number
// ("/dev/ttyS2" before "/dev/ttyS10", "COM2" before "COM10").
bool PortNameLess(const std::string& a, const std::string& b);

// Sorts in natural order; names that compare equal keep their order.
void SortPortNames(std::vector<std::string>& names);

// The system's serial ports as device paths ("/dev/ttyUSB0"), in natural order: every tty in
// sysdir (normally /sys/class/tty) backed by a device, leaving out the unused slots of the
// legacy 8250 driver.
std::vector<std::string> ListPorts(const std::string& sysdir = "/sys/class/tty", const std::string& devdir = "/dev");

// The device to open for what the port box holds: an absolute path is taken as it stands,
// anything else ("ttyUSB0", "pts/3") is looked up under /dev; surrounding blanks are dropped.
std::string PortDevicePath(const std::string& portText);

}  // namespace rxlink
