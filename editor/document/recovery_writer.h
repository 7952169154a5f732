// Writes and removes recovery copies on a worker thread, in the order asked, so that the user
// never waits for the disk. Only bytes already packed cross to the worker: the database itself
// stays with the thread that edits it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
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
  };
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
