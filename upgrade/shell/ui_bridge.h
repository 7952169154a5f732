// Hands work from a transfer's worker thread to the thread that owns the window, the way a
// synchronous window message does: the worker waits until its update has been handled.
// Unlike a plain blocking call, the owner can close the bridge before it joins the worker;
// waiting calls then return at once, so a stop never deadlocks on an update in flight.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace upgrade {

class UiBridge {
 public:
  // wake: asks the owner's thread to call ProcessPending() soon; it may be called from any
  // thread. The thread that constructs the bridge is the owner's thread.
  explicit UiBridge(std::function<void()> wake);

  bool OnOwnerThread() const { return std::this_thread::get_id() == owner_; }

  // Runs update on the owner's thread and waits until it has run. On the owner's thread it
  // runs at once. While the bridge is closed the update is dropped.
  void Call(std::function<void()> update);
  // Runs update on the owner's thread later, without waiting; never dropped.
  void Post(std::function<void()> update);

  // On the owner's thread: runs everything handed over so far, in order.
  void ProcessPending();

  // On the owner's thread: runs what is pending and drops every later Call until Open().
  void Close();
  void Open();

 private:
  struct Item {
    std::function<void()> update;
    bool done = false;
  };

  std::function<void()> wake_;
  std::thread::id owner_;
  std::mutex mutex_;
  std::condition_variable handled_;
  std::deque<std::shared_ptr<Item>> pending_;
  bool closed_ = false;
};

}  // namespace upgrade
