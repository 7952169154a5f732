// The receiver link, link/: everything that talks to the receiver over the serial cable and is
// shared by the editor, the upgrade tool and the command-line tools: the serial port, the port
// list and why a port cannot be used, the protocol bytes, the three transfers as state machines,
// the session that runs one of them on a worker thread, the in-memory database exchange, and
// the files a transfer keeps (uploaded databases, numbered and receiver backups). It uses only
// database/ and files/, never Qt, and has no texts for the user: it asks nothing, and
// reports outcomes as values (status steps, ends, LinkOpening, UploadSaveResult) that each
// program words its own way.
//
// This header: one transfer over a serial port, without any window. It opens the link, runs the
// transfer's state machine on a worker thread, and tears everything down again (the stop
// sequence). The upgrade dialog's controller, ostrak-cli and the database exchange drive
// transfers through it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/port_problem.h"
#include "link/serial_port.h"
#include "link/transfer_file.h"
#include "link/transfer_job.h"
#include "link/transfer_sink.h"
#include "link/upgrade_mode.h"
#include "link/upload_save.h"

namespace rxlink {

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
  std::function<void(TransferStatus)> status;
  std::function<void(ProgressOp)> progress;
  // Writes an uploaded database; when empty, SaveUploadedDatabase into uploadDirectory.
  std::function<UploadSaveResult(const chdb::SdxHeader&, const uint8_t*, std::size_t)> saveUpload;
  // After an upload was handled (written or not).
  std::function<void(const UploadSaveResult&)> uploadSaved;
  // The transfer ended by itself (success, refused, device lost, stalled). The port is
  // already closed; the owner completes the stop sequence by calling Stop() from its
  // own thread, never from inside this callback.
  std::function<void(TransferEnd)> ended;
};

struct OwnEnd {
  TransferEnd end = TransferEnd::Completed;
  std::optional<TransferStatus> status;  // the transfer's last status step, such as UpgradeDone
};

// What opening the link found.
struct LinkOpening {
  bool opened = false;
  // The port's current settings could not be read; not fatal, and it comes before any problem.
  bool readSettingsFailed = false;
  // Why the link was not opened; nullopt when it was, and when a transfer already runs.
  std::optional<PortOpenProblem> problem;
};

class TransferSession {
 public:
  explicit TransferSession(SessionCallbacks callbacks);
  ~TransferSession();
  TransferSession(const TransferSession&) = delete;
  TransferSession& operator=(const TransferSession&) = delete;

  // OpenLink, first half: opens and sets up the port for config. The session keeps file until the
  // next Stop, also when opening fails. Nothing is opened while a transfer runs.
  LinkOpening Open(const SessionConfig& config, std::unique_ptr<TransferFile> file);
  // OpenLink, second half: starts the worker on the opened port. false when nothing is open or
  // no thread could be started (the port is closed again).
  bool Run();
  // Open and Run at once, for owners that tell the user about the opening afterwards.
  LinkOpening Start(const SessionConfig& config, std::unique_ptr<TransferFile> file);

  // StopLink, the stop sequence, without any question: an owner that asks the user whether to
  // stop does so before calling it. Also the owner's last step after a transfer ended by itself.
  void Stop();

  bool running() const { return running_.load(); }
  // How the last transfer ended by itself, and the last status step it reported; nullopt while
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

  SessionCallbacks callbacks_;
  SessionConfig config_;
  SerialPort port_;
  std::unique_ptr<TransferFile> file_;
  std::unique_ptr<TransferJob> job_;
  std::thread worker_;
  int wakeFd_ = -1;
  std::atomic<bool> running_{false};
  std::optional<TransferStatus> lastStatus_;  // the worker's
  mutable std::mutex endMutex_;
  std::optional<OwnEnd> ownEnd_;
  std::atomic<int> state_{0};
  std::atomic<UpgradeMode> mode_{UpgradeMode::DownloadSoftware};  // whose initial state Stop restores
};

}  // namespace rxlink
