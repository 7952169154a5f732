/*
 * Runs one port's whole job on a thread of its own: the optional backup, the transfer, then the
 * optional read-back, with the first failing step deciding the outcome. The transfer callbacks
 * record how a transfer ended under endMutex_, where WaitForEnd waits for that or for a stop
 * request. State text and events are handed over under shownMutex_, and wake_ tells the owner to
 * look. The outcome is complete before finished_ is set.
 */
#include "port_run.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <ctime>
#include <utility>

#include "common/link_reasons.h"
#include "link/database_exchange.h"
#include "link/port_list.h"
#include "link/receiver_backups.h"
#include "link/transfer_session.h"
#include "upgrade/texts/link_texts.h"
#include "upgrade/texts/status_texts.h"

namespace ostrak_cli {

using rxlink::TransferEnd;
using rxlink::UpgradeMode;

// Gives the last part of the path, ignoring trailing slashes: "/dev/ttyUSB0/" becomes "ttyUSB0".
// The result also names this port's upload folder and its backup subfolder.
std::string DeviceName(const std::string& devicePath) {
  std::string path = devicePath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The message boxes of this port's transfers, kept as the reason of a failure instead of being
// shown: several ports' boxes would only interleave. The detail names the cause when there is one.
class PortRun::CapturingPrompts : public Prompts {
 public:
  void message(const std::string& text, const std::string&, PromptIcon) override { Keep(text); }
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string&,
                         PromptIcon) override {
    Keep(detail.empty() ? text : detail);
  }
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return true; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }

  // The last message since the last call, or fallback.
  std::string Take(const std::string& fallback) {
    std::lock_guard lock(mutex_);
    std::string text = last_.empty() ? fallback : last_;
    last_.clear();
    return text;
  }

 private:
  // Keeps the first line of the text, so a reason fits on one line; a later message replaces an
  // earlier one.
  void Keep(const std::string& text) {
    std::lock_guard lock(mutex_);
    const auto lineEnd = text.find('\n');
    last_ = text.substr(0, lineEnd);
  }

  std::mutex mutex_;
  std::string last_;
};

namespace {

std::string EndReason(TransferEnd end) {
  switch (end) {
    case TransferEnd::Completed: return "done";
    case TransferEnd::Refused: return "the receiver announced something this tool cannot take";
    case TransferEnd::DeviceLost: return "the serial device has gone away";
    case TransferEnd::Stalled: return "the receiver stopped answering";
    case TransferEnd::Stopped: return "stopped";
  }
  return {};
}

// Meant for ends other than Completed; the callers test for that first.
int EndStatus(TransferEnd end) { return end == TransferEnd::Stopped ? kPortStopped : kPortTransferFailed; }

// Makes folder (and the folders above it) when missing; empty, or why not.
std::string MakeFolder(const std::string& folder) {
  std::string built;
  std::size_t at = 0;
  while (at != std::string::npos) {
    // Searching from at + 1 steps over a leading slash. For "a/b" the loop makes "a", then finds
    // no further slash and makes "a/b".
    at = folder.find('/', at + 1);
    built = folder.substr(0, at);
    if (built.empty() || ::mkdir(built.c_str(), 0777) == 0 || errno == EEXIST) continue;
    return "cannot make the folder " + built + ": " + std::strerror(errno);
  }
  // EEXIST was accepted above whatever the existing entry is, so a plain file of that name is
  // caught here.
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return folder + " is there but is not a folder";
  return {};
}

}  // namespace

PortRun::PortRun(std::string portText, const PortPlan& plan, std::function<void()> wake)
    : portText_(std::move(portText)),
      devicePath_(rxlink::PortDevicePath(portText_)),
      name_(DeviceName(devicePath_)),
      plan_(plan),
      wake_(std::move(wake)),
      prompts_(std::make_unique<CapturingPrompts>()) {}

PortRun::~PortRun() {
  // The stop request comes first so that Join does not sit through the rest of a transfer. The
  // join is needed because destroying a std::thread that is still joinable ends the program.
  RequestStop();
  Join();
}

void PortRun::Start() {
  try {
    thread_ = std::thread(&PortRun::Main, this);
  } catch (const std::system_error& error) {
    // With no worker to report the failure, the same steps as at the end of Main are done here, so
    // the owner sees a finished port with a reason.
    outcome_ = Failure(kPortTransferFailed, std::string("no worker could be started for this port: ") + error.what());
    finished_ = true;
    wake_();
  }
}

void PortRun::RequestStop() {
  {
    // Setting the flag under endMutex_ keeps WaitForEnd from missing the notification between
    // testing its condition and going to sleep.
    std::lock_guard lock(endMutex_);
    stopAsked_ = true;
  }
  endChanged_.notify_all();
}

void PortRun::Join() {
  if (thread_.joinable()) thread_.join();
}

PortRun::Progress PortRun::progress() const {
  Progress shown;
  {
    std::lock_guard lock(shownMutex_);
    shown.state = state_;
  }
  // An upload is measured by what the progress callback reports, a download by how far the shared
  // file has been read. The backup and read-back steps pass no progress callback, so they leave
  // these counters alone.
  if (plan_.mode == UpgradeMode::UploadData) {
    shown.done = received_;
    shown.total = receiveTotal_;
  } else {
    shown.done = filePosition_;
    shown.total = plan_.file ? plan_.file->size() : 0;
  }
  return shown;
}

std::vector<PortRun::Event> PortRun::TakeEvents() {
  std::lock_guard lock(shownMutex_);
  return std::exchange(events_, {});
}

void PortRun::Post(Event::Kind kind, const std::string& text) {
  {
    std::lock_guard lock(shownMutex_);
    events_.push_back({kind, text});
    if (kind == Event::Kind::Status) state_ = text;
  }
  // Called after the lock is released, so a wake_ that leads straight to TakeEvents or progress
  // does not block on shownMutex_.
  wake_();
}

void PortRun::SetState(const std::string& state) {
  {
    std::lock_guard lock(shownMutex_);
    state_ = state;
  }
  wake_();
}

PortOutcome PortRun::Failure(int status, const std::string& reason) const {
  PortOutcome outcome;
  outcome.status = status;
  outcome.result = reason;
  return outcome;
}

void PortRun::Main() {
  const auto begin = std::chrono::steady_clock::now();
  PortOutcome outcome = Work();
  outcome.bytes = plan_.mode == UpgradeMode::UploadData ? received_.load() : filePosition_.load();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  // The outcome is stored before finished_ is set, so whoever sees the flag finds the result in
  // place. The state shows just "failed"; the reason stays in the outcome.
  outcome_ = std::move(outcome);
  SetState(outcome_.status == kPortOk ? outcome_.result : "failed");
  finished_ = true;
  wake_();
}

PortOutcome PortRun::Work() {
  if (!plan_.backupFolder.empty())
    if (auto failed = ReadBackup()) return *failed;
  if (auto failed = Send()) return *failed;
  if (!plan_.verify) return PortOutcome{.status = kPortOk, .result = "done"};
  std::vector<uint8_t> readBack;
  if (auto failed = ReadDatabase("reading back", readBack)) return *failed;
  const std::string difference = common::SdxDifferenceText(rxlink::FirstSdxDifference(*plan_.file, readBack));
  if (!difference.empty())
    return Failure(kPortReadBackDiffers, "the receiver does not hold the list that was sent: " + difference);
  return PortOutcome{.status = kPortOk, .result = "verified"};
}

std::optional<PortOutcome> PortRun::ReadBackup() {
  std::vector<uint8_t> held;
  if (auto failed = ReadDatabase("reading the backup", held)) return failed;
  const rxlink::BackupWrite backup =
      rxlink::WriteReceiverBackup(plan_.backupFolder + "/" + name_, std::time(nullptr), held);
  if (!backup.written)
    return Failure(kPortNotWritten, "the receiver's database was not kept, so nothing was sent: " +
                                        common::BackupWriteReason(backup));
  Post(Event::Kind::Note, "Backup: " + backup.path);
  return std::nullopt;
}

std::optional<PortOutcome> PortRun::Send() {
  // A stop that arrives just as the backup completes is outranked by that end in WaitForEnd, so it
  // is picked up here, before anything is sent.
  if (stopAsked_) return Failure(kPortStopped, "stopped");
  rxlink::SessionConfig config;
  config.portPath = devicePath_;
  config.mode = plan_.mode;
  config.usbAdapter = plan_.usbAdapter;
  config.stallTimeoutMs = plan_.stallTimeoutMs;
  // Declared before the session, whose callback refers to it, so it outlives the session.
  std::optional<rxlink::UploadSaveResult> saved;
  if (plan_.mode == UpgradeMode::UploadData) {
    config.uploadDirectory = name_;
    if (const std::string problem = MakeFolder(name_); !problem.empty()) return Failure(kPortNotWritten, problem);
  }
  rxlink::SessionCallbacks callbacks;
  callbacks.status = [this](rxlink::TransferStatus status) { Post(Event::Kind::Status, upgrade::StatusText(status)); };
  callbacks.progress = [this](rxlink::ProgressOp op) {
    if (plan_.mode != UpgradeMode::UploadData) return;
    if (op.kind == rxlink::ProgressOp::Kind::Position) {
      received_ = op.value;
    } else {
      receiveTotal_ = op.value;
    }
  };
  callbacks.uploadSaved = [this, &saved](const rxlink::UploadSaveResult& result) {
    upgrade::TellUploadSaveProblem(*prompts_, result);
    saved = result;
  };
  callbacks.ended = [this](TransferEnd end) { OnEnded(end); };

  // Clears the end left by an earlier backup read; otherwise WaitForEnd would return that one at
  // once.
  ResetEnd();
  SetState("opening the port");
  rxlink::TransferSession session(std::move(callbacks));
  std::unique_ptr<rxlink::TransferFile> file;
  if (plan_.file) file = std::make_unique<SharedBytesFile>(plan_.file, filePosition_);
  const rxlink::LinkOpening opening = session.Open(config, std::move(file));
  upgrade::TellLinkOpening(*prompts_, opening);
  if (!opening.opened || !session.Run()) return Failure(kPortUnusable, prompts_->Take("the port cannot be used"));
  TransferEnd end = WaitForEnd([&session] { session.Stop(); });
  if (end == TransferEnd::Stopped)
    if (const auto own = session.ownEnd()) end = own->end;  // the receiver had answered the last step
  session.Stop();
  if (end != TransferEnd::Completed) return Failure(EndStatus(end), EndReason(end));
  if (plan_.mode == UpgradeMode::UploadData) {
    // A completed transfer is not enough for an upload: the save must also have been reported, and
    // as written.
    if (!saved || !saved->written)
      return Failure(kPortNotWritten, "the database was not written: " + prompts_->Take(upgrade::text::kCantWrite));
    Post(Event::Kind::Note, "Saved: " + upgrade::UploadSavedText(*saved));
  }
  return std::nullopt;
}

// Reads the database with an exchange of its own and fills database only on success. The step text
// is the state shown and the prefix of most failures, as in "reading back: the receiver stopped
// answering".
std::optional<PortOutcome> PortRun::ReadDatabase(const char* step, std::vector<uint8_t>& database) {
  if (stopAsked_) return Failure(kPortStopped, "stopped");
  ResetEnd();
  SetState(step);
  rxlink::DatabaseExchange exchange({.status = {}, .progress = {}, .ended = [this](TransferEnd end) { OnEnded(end); }});
  const rxlink::ExchangeConfig config{devicePath_, plan_.usbAdapter, plan_.stallTimeoutMs};
  const rxlink::LinkOpening opening = exchange.OpenUpload(config);
  upgrade::TellLinkOpening(*prompts_, opening);
  if (!opening.opened || !exchange.Run())
    return Failure(kPortUnusable, std::string(step) + ": " + prompts_->Take("the port cannot be used"));
  const TransferEnd end = WaitForEnd([&exchange] { exchange.Stop(); });
  exchange.Stop();
  if (end != TransferEnd::Completed) return Failure(EndStatus(end), std::string(step) + ": " + EndReason(end));
  database = exchange.TakeUploaded();
  return std::nullopt;
}

void PortRun::ResetEnd() {
  std::lock_guard lock(endMutex_);
  end_.reset();
}

void PortRun::OnEnded(TransferEnd end) {
  {
    std::lock_guard lock(endMutex_);
    end_ = end;
  }
  endChanged_.notify_all();
}

TransferEnd PortRun::WaitForEnd(const std::function<void()>& stop) {
  std::unique_lock lock(endMutex_);
  endChanged_.wait(lock, [this] { return end_.has_value() || stopAsked_; });
  // An end that has already arrived wins over a stop request made at the same time.
  if (end_) return *end_;
  // OnEnded takes endMutex_, so holding it during stop() could deadlock if the end is reported
  // meanwhile. The end is then looked at again, and Stopped is returned if none came.
  lock.unlock();
  stop();
  lock.lock();
  return end_.value_or(TransferEnd::Stopped);
}

}  // namespace ostrak_cli
