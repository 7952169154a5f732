// One port's part of a transfer to several receivers: on a thread of its own it reads the
// backup, sends (or uploads) and reads back, each step a transfer session of the upgrade tool
// on this port alone. Whatever fails ends this port's run only; the outcome says why.
//
// The main thread starts it, may ask it to stop, looks at its progress and takes its events;
// everything it shows the user goes through the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/transfer_sink.h"
#include "link/upgrade_mode.h"
#include "shared_bytes_file.h"

namespace ostrak_cli {

// What every port does; the same for all of them.
struct PortPlan {
  rxlink::UpgradeMode mode = rxlink::UpgradeMode::DownloadSoftware;
  SharedBytes file;  // the checked file or logo.bin; null for an upload
  bool usbAdapter = false;
  int stallTimeoutMs = 0;
  std::string backupFolder;  // data: the receiver's database goes first into <folder>/<device name>/
  bool verify = false;       // data: read the database back and compare it with the file
};

// How a port's run ended. status uses ostrak-cli's exit statuses (0 done).
struct PortOutcome {
  int status = 0;
  std::string result;  // "done", "verified", or why it failed
  uint64_t bytes = 0;  // of the file sent, or of the database received
  double seconds = 0;
};

// The exit statuses a port's outcome uses; the same as a single-port run's.
enum PortStatus { kPortOk = 0, kPortUnusable = 2, kPortStopped = 3, kPortTransferFailed = 4, kPortNotWritten = 5,
                  kPortReadBackDiffers = 6 };

// The last path component of a port: "/dev/ttyUSB0" -> "ttyUSB0", "/dev/pts/5" -> "5".
std::string DeviceName(const std::string& devicePath);

class PortRun {
 public:
  struct Event {
    enum class Kind { Status, Note };  // a status text of the transfer, or a line worth keeping
    Kind kind;
    std::string text;
  };
  struct Progress {
    std::string state;  // the latest status text, or the step under way
    uint64_t done = 0, total = 0;
  };

  // wake is called from the run's threads whenever there is something new to look at.
  PortRun(std::string portText, const PortPlan& plan, std::function<void()> wake);
  ~PortRun();
  PortRun(const PortRun&) = delete;
  PortRun& operator=(const PortRun&) = delete;

  void Start();
  // Ends the transfer under way with its stop sequence; no further step starts. Any thread.
  void RequestStop();
  bool finished() const { return finished_; }
  void Join();

  const std::string& name() const { return name_; }
  Progress progress() const;
  std::vector<Event> TakeEvents();
  // Valid once finished.
  const PortOutcome& outcome() const { return outcome_; }

 private:
  class CapturingPrompts;

  void Main();
  PortOutcome Work();
  std::optional<PortOutcome> ReadBackup();
  std::optional<PortOutcome> Send();
  std::optional<PortOutcome> ReadDatabase(const char* step, std::vector<uint8_t>& database);
  // Waits until the step's transfer ends by itself or a stop is asked for; stop then runs the
  // stop sequence. An end the transfer reached while being stopped still counts.
  rxlink::TransferEnd WaitForEnd(const std::function<void()>& stop);
  void ResetEnd();
  void OnEnded(rxlink::TransferEnd end);
  void Post(Event::Kind kind, const std::string& text);
  void SetState(const std::string& state);
  PortOutcome Failure(int status, const std::string& reason) const;

  const std::string portText_, devicePath_, name_;
  const PortPlan& plan_;
  std::function<void()> wake_;
  std::unique_ptr<CapturingPrompts> prompts_;
  std::thread thread_;
  std::atomic<bool> stopAsked_{false}, finished_{false};
  std::atomic<uint64_t> filePosition_{0}, received_{0}, receiveTotal_{0};

  std::mutex endMutex_;
  std::condition_variable endChanged_;
  std::optional<rxlink::TransferEnd> end_;

  mutable std::mutex shownMutex_;
  std::string state_;
  std::vector<Event> events_;

  PortOutcome outcome_;
};

}  // namespace ostrak_cli
