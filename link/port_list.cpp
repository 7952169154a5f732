/*
 * Lists the serial ports found in sysfs in natural order and turns typed port text into a device
 * path. ListPorts walks the tty folder, drops entries without a device and 8250 slots without
 * hardware, and has SortPortNames order the rest. That order rests on KeyOf, which splits a name
 * into the stem and number that PortNameLess compares.
 */
#include "link/port_list.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>

namespace rxlink {
namespace {

// Splits "ttyUSB10" into ("ttyUSB", 10, true); a name without a trailing number has none.
struct PortKey {
  std::string stem;
  bool hasNumber = false;
  unsigned long long number = 0;
};

PortKey KeyOf(const std::string& name) {
  PortKey key;
  std::size_t end = name.size();
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  key.stem = name.substr(0, start);
  if (start < end) {
    key.hasNumber = true;
    // Compare at most 18 digits numerically; longer runs fall back to their length.
    std::string digits = name.substr(start);
    // Leading zeros go, but one digit stays: "007" becomes "7", and "000" becomes "0" because npos
    // is cut to the length less one.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Runs still over 18 digits all get the largest value, which keeps stoull from throwing; they
    // sort last within their stem and equal to each other.
    key.number = digits.size() > 18 ? ~0ull : std::stoull(digits);
  }
  return key;
}

bool IsUnused8250Slot(const std::string& device) {
  // O_NONBLOCK keeps open from waiting for a carrier, and O_NOCTTY keeps the port from becoming
  // the controlling terminal.
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // cannot tell (no permission): offer it
  struct serial_struct info {};
  // A failed ioctl counts as in use, so a port is left out only when the driver itself reports no
  // UART.
  bool unused = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type == PORT_UNKNOWN;
  ::close(fd);
  return unused;
}

}  // namespace

bool PortNameLess(const std::string& a, const std::string& b) {
  PortKey ka = KeyOf(a), kb = KeyOf(b);
  // false sorts before true, so "ttyS" comes before "ttyS0"; the stem decides first, so "ttyS10"
  // comes before "ttyUSB2".
  return std::tie(ka.stem, ka.hasNumber, ka.number) < std::tie(kb.stem, kb.hasNumber, kb.number);
}

void SortPortNames(std::vector<std::string>& names) { std::stable_sort(names.begin(), names.end(), PortNameLess); }

std::vector<std::string> ListPorts(const std::string& sysdir, const std::string& devdir) {
  namespace fs = std::filesystem;
  std::vector<std::string> ports;
  std::error_code ec;
  for (fs::directory_iterator it(sysdir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path();
    std::error_code e2;
    if (!fs::exists(entry / "device", e2)) continue;  // virtual terminals, pseudo-terminals
    const std::string name = entry.filename().string();
    const std::string device = devdir + "/" + name;
    const fs::path driver = fs::read_symlink(entry / "device" / "driver", e2);
    // The driver is checked first, so ports of other drivers are not opened just to be listed.
    if (!e2 && driver.filename() == "serial8250" && IsUnused8250Slot(device)) continue;
    ports.push_back(device);
  }
  SortPortNames(ports);
  return ports;
}

std::string PortDevicePath(const std::string& portText) {
  const auto first = portText.find_first_not_of(" \t");
  // Blank text gives an empty path; past this line name has at least one character, which front()
  // needs.
  if (first == std::string::npos) return {};
  const auto last = portText.find_last_not_of(" \t");
  std::string name = portText.substr(first, last - first + 1);
  if (name.front() != '/') name = "/dev/" + name;  // never a file relative to the working folder
  return name;
}

}  // namespace rxlink
