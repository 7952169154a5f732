// Writes and removes recovery copies on a worker thread, in the order asked, so that the user
// never waits for packing or the disk. Only copies cross to the worker (bytes already packed,
// or a snapshot of the database taken by the thread that edits it): the model stays with that
// thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "editor/document/recovery_store.h"

namespace veltrin {

class RecoveryWriter {
 public:
  explicit RecoveryWriter(RecoveryStore store);
  // Finishes what was asked, then stops; removes nothing.
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  const RecoveryStore& Store() const { return store_; }

  // Writes image as the copy copy.id; replaces a write of the same copy not started yet.
  void Write(RecoveryCopy copy, std::vector<uint8_t> image);
  // The same for a snapshot of the database, packed on the worker.
  void Write(RecoveryCopy copy, std::unique_ptr<chdb::ChannelDatabase> snapshot);
  // Removes the copy id once the writes asked before are done; drops those not started yet.
  void Remove(const std::string& id);
  // Waits until everything asked so far is done.
  void Flush();
  // How many writes failed so far (a full disk, a folder that cannot be created).
  int FailedWrites() const;

 private:
  struct Task {
    std::string id;
    bool remove = false;
    RecoveryCopy copy;
    std::vector<uint8_t> image;
    std::unique_ptr<chdb::ChannelDatabase> snapshot;  // packed into image on the worker
  };
  void Queue(Task task);
  void Run();

  RecoveryStore store_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Task> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  int failedWrites_ = 0;
  std::thread worker_;
};

}  // namespace veltrin
