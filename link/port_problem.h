// Why a serial device cannot be used, told in words a user can act on: the device is missing,
// the user may not open it (and which group would let them), another program holds it (and
// which one), or it is not a serial device at all.
#pragma once

#include <string>
#include <vector>

namespace upgrade {

// A process that has the device open.
struct PortHolder {
  int pid = 0;
  std::string command;  // its command name, as /proc/PID/comm gives it
};

// The processes whose open files include the device at path (through any name or link to it).
// Processes of other users whose files cannot be looked at are not found; someHidden, when
// given, tells whether there were any such processes.
std::vector<PortHolder> FindPortHolders(const std::string& path, bool* someHidden = nullptr);

// The holders other than this process.
std::vector<PortHolder> OtherPortHolders(const std::string& path);

// The reason for a device in use, naming its holders; ModemManager and brltty, which take
// USB serial adapters on their own, get a word on what to do about them. Without a holder in
// sight while other users' processes were hidden, the holder is one of those.
std::string BusyPortReason(const std::vector<PortHolder>& holders, bool holderHidden = false);

// The reason the device at path could not be opened with the system error `error` (an errno
// value), one or more lines without a final line break.
std::string PortFailureReason(const std::string& path, int error);

}  // namespace upgrade
