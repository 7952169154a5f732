/*
 * Runs one serial transfer at a time on a worker thread. Open prepares the port and an eventfd,
 * Run starts WorkerMain, and RunTransfer polls both descriptors and feeds received bytes to the
 * job, which answers through WorkerSink. The atomic running_ settles who ends a transfer: the side
 * that first turns it to false decides whether the ended callback fires. Stop then joins the
 * worker before it releases what the two threads share, so an owner calls it after every transfer,
 * however that ended.
 */
#include "link/transfer_session.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>


namespace rxlink {

// Connects the running job to the port and the owner's callbacks; lives on the worker.
class TransferSession::WorkerSink : public TransferSink {
 public:
  explicit WorkerSink(TransferSession& session) : s_(session) {}

  void Send(const uint8_t* data, std::size_t count) override {
    // After the first failed write later sends are dropped; RunTransfer sees the flag and turns it
    // into DeviceLost.
    if (!writeFailed && !s_.port_.WriteBytes(data, count, s_.wakeFd_)) writeFailed = true;
  }
  void Status(TransferStatus status) override {
    // Kept even without a status callback, because WorkerMain copies it into ownEnd_.
    s_.lastStatus_ = status;
    if (s_.callbacks_.status) s_.callbacks_.status(status);
  }
  void Progress(ProgressOp op) override {
    if (s_.callbacks_.progress) s_.callbacks_.progress(op);
  }
  void SaveUpload(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) override {
    UploadSaveResult result =
        s_.callbacks_.saveUpload ? s_.callbacks_.saveUpload(header, data, count)
                                 : SaveUploadedDatabase(s_.config_.uploadDirectory, header, data, count);
    if (s_.callbacks_.uploadSaved) s_.callbacks_.uploadSaved(result);
  }
  void Finish(TransferEnd end) override { finished = end; }

  bool writeFailed = false;
  std::optional<TransferEnd> finished;

 private:
  TransferSession& s_;
};

TransferSession::TransferSession(SessionCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

// Stop also reports progress, so whatever the callbacks capture must outlive the session.
TransferSession::~TransferSession() { Stop(); }

void TransferSession::SetMode(UpgradeMode mode) {
  mode_ = mode;
  // During a transfer the worker publishes state_; the new mode then shows only once Stop restores
  // the initial state.
  if (!running_) state_ = InitialTransferState(mode);
}

LinkOpening TransferSession::Open(const SessionConfig& config, std::unique_ptr<TransferFile> file) {
  LinkOpening opening;
  if (running_) return opening;
  JoinWorker();  // a worker that ended by itself
  config_ = config;
  mode_ = config.mode;
  // The previous job was given a raw pointer to the old file, so JoinWorker has to drop that job
  // first.
  file_ = std::move(file);
  state_ = InitialTransferState(config.mode);

  const SerialPort::OpenResult opened = port_.Open(config.portPath);
  opening.readSettingsFailed = opened.readSettingsFailed;
  if (opened.status != SerialPort::OpenStatus::Ok) {
    const auto kind = opened.status == SerialPort::OpenStatus::Occupied ? PortOpenProblem::Kind::Occupied
                                                                        : PortOpenProblem::Kind::SetupFailed;
    opening.problem = DescribePortProblem(kind, config.portPath, opened.error);
    return opening;
  }
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd_ < 0) {
    // errno is copied before port_.Close(), which could overwrite it.
    opening.problem = PortOpenProblem{.kind = PortOpenProblem::Kind::NoWakeEvent, .path = config.portPath,
                                      .error = errno, .holders = {}, .holdersHidden = false};
    port_.Close();
    return opening;
  }
  opening.opened = true;
  return opening;
}

bool TransferSession::Run() {
  if (running_ || !port_.isOpen() || wakeFd_ < 0) return false;
  job_.reset();
  lastStatus_.reset();
  {
    std::lock_guard lock(endMutex_);
    ownEnd_.reset();
  }
  // Set before the thread exists: a worker that started earlier could find it false and leave its
  // loop at once, or have its own final false overwritten.
  running_ = true;
  try {
    worker_ = std::thread(&TransferSession::WorkerMain, this);
  } catch (const std::system_error&) {
    running_ = false;
    port_.Close();
    ::close(wakeFd_);
    wakeFd_ = -1;
    return false;
  }
  return true;
}

LinkOpening TransferSession::Start(const SessionConfig& config, std::unique_ptr<TransferFile> file) {
  LinkOpening opening = Open(config, std::move(file));
  if (opening.opened && !Run()) opening.opened = false;
  return opening;
}

void TransferSession::WorkerMain() {
  WorkerSink sink(*this);
  TransferEnd end = RunTransfer(sink);
  port_.Close();
  // A stopped transfer leaves ownEnd_ empty. An end that raced with Stop is still recorded, though
  // the ended callback is then skipped.
  if (end != TransferEnd::Stopped) {
    std::lock_guard lock(endMutex_);
    ownEnd_ = OwnEnd{end, lastStatus_};
  }
  // running_ still true means nobody asked us to stop: the transfer ended by itself.
  if (running_.exchange(false) && callbacks_.ended) callbacks_.ended(end);
}

TransferEnd TransferSession::RunTransfer(WorkerSink& sink) {
  using Clock = std::chrono::steady_clock;
  port_.Purge();
  job_ = MakeTransferJob(config_.mode, config_.usbAdapter, file_.get(), sink);
  if (!job_) return TransferEnd::Refused;
  port_.RaiseDtr();
  job_->FirstStep();
  state_ = job_->state();
  auto lastHeard = Clock::now();

  uint8_t chunk[256];
  while (running_) {
    if (sink.writeFailed) break;
    // The 10 ms timeout bounds how long a quiet line delays the checks of running_ and the stall
    // limit. A Stop from inside a callback relies on it, since it only clears running_ and does
    // not write to the eventfd.
    struct pollfd fds[2] = {{port_.fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int ready = ::poll(fds, 2, 10);
    if (ready < 0) continue;  // EINTR
    if (fds[1].revents & POLLIN) break;  // Stop
    bool gone = false;
    if (fds[0].revents & POLLIN) {
      // Drains the port in pieces of up to 256 bytes. The end is checked after each piece, so
      // nothing read later reaches a finished job.
      for (;;) {
        long n = port_.ReadAvailable(chunk, sizeof chunk);
        if (n < 0) gone = true;
        if (n <= 0) break;
        lastHeard = Clock::now();
        job_->Receive(chunk, static_cast<std::size_t>(n));
        state_ = job_->state();
        if (sink.finished) return *sink.finished;
        if (!running_) break;
      }
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      // A hang-up counts only when nothing is readable, so bytes that arrived before the device
      // went are handled first.
      gone = true;
    }
    if (gone || sink.writeFailed) {
      if (!running_) break;  // stopped meanwhile: a closing port is no news
      sink.Status(TransferStatus::DeviceLost);
      return TransferEnd::DeviceLost;
    }
    // Only received bytes restart this clock, sending does not. With a limit of 5000, the transfer
    // ends once more than 5000 ms pass in silence.
    if (config_.stallTimeoutMs > 0 &&
        Clock::now() - lastHeard > std::chrono::milliseconds(config_.stallTimeoutMs)) {
      sink.Status(TransferStatus::Stalled);
      return TransferEnd::Stalled;
    }
  }
  // Reached when a write failed outside the read branch, for example in FirstStep. If running_ is
  // already false, the stop takes precedence.
  if (sink.writeFailed && running_) {
    sink.Status(TransferStatus::DeviceLost);
    return TransferEnd::DeviceLost;
  }
  return TransferEnd::Stopped;
}

std::optional<OwnEnd> TransferSession::ownEnd() const {
  std::lock_guard lock(endMutex_);
  return ownEnd_;
}

void TransferSession::JoinWorker() {
  if (worker_.joinable()) {
    if (worker_.get_id() == std::this_thread::get_id()) return;  // never join oneself
    worker_.join();
  }
  // Released only after the join, because the worker polls this descriptor and runs the job. A
  // call from the worker itself returns above and leaves both to the owner's later Stop.
  if (wakeFd_ >= 0) {
    ::close(wakeFd_);
    wakeFd_ = -1;
  }
  job_.reset();
}

void TransferSession::Stop() {
  if (worker_.joinable() && worker_.get_id() == std::this_thread::get_id()) {
    // From inside a callback: the worker ends at its next turn; the owner finishes the sequence.
    running_ = false;
    state_ = InitialTransferState(mode_);
    return;
  }
  if (running_.exchange(false) && wakeFd_ >= 0) {
    // An eventfd takes an 8-byte value; writing 1 makes it readable and ends the worker's poll at
    // once.
    uint64_t one = 1;
    (void)!::write(wakeFd_, &one, sizeof one);
  }
  JoinWorker();
  state_ = InitialTransferState(mode_);  // after the join: the worker no longer updates it
  port_.Close();  // opened but never handed to a worker
  // Unlike the worker's reports, this one comes on the thread that called Stop, even when no
  // transfer ran.
  if (callbacks_.progress) callbacks_.progress(ProgressOp::Position(0));
  file_.reset();
}

}  // namespace rxlink
