/*
 * Keeps one queue of tasks and one worker thread that takes them from the front, so disk
 * operations run one at a time. Write and Remove edit the queue under mutex_ and ring wake_; Run
 * takes a task out, works on it with the lock released, then books the result. Flush waits on
 * idle_ until the queue is empty and no task is in hand.
 */
#include "editor/document/recovery_writer.h"

#include <algorithm>

namespace veltrin {

// The thread starts here and uses the lock, the queue and the flags at once, so worker_ must stay
// the last member declared.
RecoveryWriter::RecoveryWriter(RecoveryStore store) : store_(std::move(store)), worker_([this] { Run(); }) {}

RecoveryWriter::~RecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void RecoveryWriter::Write(RecoveryCopy copy, std::vector<uint8_t> image) {
  std::string id = copy.id;
  Queue({std::move(id), false, std::move(copy), std::move(image), nullptr});
}

void RecoveryWriter::Write(RecoveryCopy copy, std::unique_ptr<chdb::ChannelDatabase> snapshot) {
  std::string id = copy.id;
  Queue({std::move(id), false, std::move(copy), {}, std::move(snapshot)});
}

void RecoveryWriter::Queue(Task task) {
  {
    std::lock_guard lock(mutex_);
    const std::string& id = task.id;
    // A task already started has left the queue and cannot be replaced; the new write then waits
    // behind it.
    auto queued = std::find_if(tasks_.begin(), tasks_.end(),
                               [&id](const Task& other) { return other.id == id && !other.remove; });
    if (queued != tasks_.end())
      *queued = std::move(task);
    else
      tasks_.push_back(std::move(task));
  }
  wake_.notify_all();
}

void RecoveryWriter::Remove(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    // The removal is queued even when writes were dropped, since an earlier one may be on disk or
    // in progress.
    std::erase_if(tasks_, [&id](const Task& task) { return task.id == id; });
    tasks_.push_back({id, true, {}, {}, nullptr});
  }
  wake_.notify_all();
}

void RecoveryWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

int RecoveryWriter::FailedWrites() const {
  std::lock_guard lock(mutex_);
  return failedWrites_;
}

void RecoveryWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) break;  // stopping, and everything asked is done
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // Set before the lock is released: the queue may now be empty while this task still runs, and
    // Flush must not return then.
    busy_ = true;
    lock.unlock();
    bool written = true;
    if (task.remove) {
      store_.Remove(task.id);
    } else {
      if (task.snapshot) task.image = PackRecoveryImage(*task.snapshot);
      // An image that could not be packed counts as a failed write and never reaches the store.
      written = !task.image.empty() && store_.Write(task.copy, task.image);
    }
    lock.lock();
    busy_ = false;
    if (!written) ++failedWrites_;
    if (tasks_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace veltrin
