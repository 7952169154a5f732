// One transfer over a serial port, without any window: opens the link, runs the transfer's
// state machine on a worker thread, and tears everything down again (the stop sequence).
// The upgrade dialog's controller and ostrak-cli both drive transfers through it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "common/prompts.h"
#include "upgrade/serial/serial_port.h"
#include "upgrade/serial/transfer_file.h"
#include "upgrade/serial/transfer_job.h"
#include "upgrade/serial/transfer_sink.h"
#include "upgrade/serial/upgrade_mode.h"
#include "upgrade/serial/upload_save.h"

namespace upgrade {

struct SessionConfig {
  std::string portPath;
  UpgradeMode mode = UpgradeMode::DownloadSoftware;
  bool usbAdapter = false;
  std::string uploadDirectory = ".";  // where an uploaded database is written
  int stallTimeoutMs = 0;             // 0: wait for the receiver as long as it takes
};

// Called on the worker thread while a transfer runs. They may wait for another thread to
// handle them, but never for the thread that calls Stop() (which joins the worker).
struct SessionCallbacks {
  std::function<void(const std::string&)> status;
  std::function<void(ProgressOp)> progress;
  // Writes an uploaded database; when empty, SaveUploadedDatabase into uploadDirectory.
  std::function<UploadSaveResult(const chdb::SdxHeader&, const uint8_t*, std::size_t)> saveUpload;
  // After an upload was handled (written or not).
  std::function<void(const UploadSaveResult&)> uploadSaved;
  // The transfer ended by itself (success, refused, device lost, stalled). The port is
  // already closed; the owner completes the stop sequence by calling Stop(false) from its
  // own thread, never from inside this callback.
  std::function<void(TransferEnd)> ended;
};

struct OwnEnd {
  TransferEnd end = TransferEnd::Completed;
  std::string status;  // the transfer's last status text, such as "Upgrade successfully!"
};

class TransferSession {
 public:
  TransferSession(Prompts& prompts, SessionCallbacks callbacks);
  ~TransferSession();
  TransferSession(const TransferSession&) = delete;
  TransferSession& operator=(const TransferSession&) = delete;

  // OpenLink: opens and sets up the port and starts the worker. The session keeps file until
  // the next Stop, also when opening fails. Returns false, after telling the user, when the port
  // cannot be used; false without a message when a transfer is already running.
  bool Start(const SessionConfig& config, std::unique_ptr<TransferFile> file);

  // StopLink, the stop sequence. With askUser and a transfer running, asks "Do you really want to
  // stop?" first and returns false, changing nothing, on No.
  bool Stop(bool askUser = true);

  bool running() const { return running_.load(); }
  // How the last transfer ended by itself, and the last status text it reported; nullopt while
  // it runs and when the user stopped it first. Also set when a stop came too late: the
  // receiver had already answered the last step.
  std::optional<OwnEnd> ownEnd() const;
  // The protocol state of the running transfer, or the mode's initial state.
  int transferState() const { return state_.load(); }
  // The mode whose initial state transferState() reports while idle.
  void SetMode(UpgradeMode mode);

 private:
  class WorkerSink;
  void WorkerMain();
  TransferEnd RunTransfer(WorkerSink& sink);
  void JoinWorker();

  Prompts& prompts_;
  SessionCallbacks callbacks_;
  SessionConfig config_;
  SerialPort port_;
  std::unique_ptr<TransferFile> file_;
  std::unique_ptr<TransferJob> job_;
  std::thread worker_;
  int wakeFd_ = -1;
  std::atomic<bool> running_{false};
  std::string lastStatus_;  // the worker's
  mutable std::mutex endMutex_;
  std::optional<OwnEnd> ownEnd_;
  std::atomic<int> state_{0};
  std::atomic<UpgradeMode> mode_{UpgradeMode::DownloadSoftware};  // whose initial state Stop restores
};

}  // namespace upgrade
