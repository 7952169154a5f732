// Why a serial device cannot be used, as values: the kind of failure, the system error, and for
// a device in use the processes that hold it. The words for them are in common/link_reasons.h.
#pragma once

#include <string>
#include <vector>

namespace rxlink {

// A process that has the device open.
struct PortHolder {
  int pid = 0;
  std::string command;  // its command name, as /proc/PID/comm gives it
  bool operator==(const PortHolder&) const = default;
};

// Why a serial device could not be used for a transfer.
struct PortOpenProblem {
  enum class Kind {
    Occupied,     // it cannot be opened, or another program holds it
    SetupFailed,  // its line settings were refused
    NoWakeEvent,  // the worker's wake-up event could not be made
  };
  Kind kind = Kind::Occupied;
  std::string path;
  int error = 0;                    // the errno value (EBUSY: another program holds it)
  std::vector<PortHolder> holders;  // for a device in use: the processes that have it open
  bool holdersHidden = false;       // for a device in use: other users' processes could not be looked at
};

// The problem of kind with the device at path that failed with error; for a device in use, with
// the processes that hold it.
PortOpenProblem DescribePortProblem(PortOpenProblem::Kind kind, const std::string& path, int error);

// The processes whose open files include the device at path (through any name or link to it).
// Processes of other users whose files cannot be looked at are not found; someHidden, when
// given, tells whether there were any such processes.
std::vector<PortHolder> FindPortHolders(const std::string& path, bool* someHidden = nullptr);

// The holders other than this process.
std::vector<PortHolder> OtherPortHolders(const std::string& path);

}  // namespace rxlink
