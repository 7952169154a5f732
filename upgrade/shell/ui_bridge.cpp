#include "upgrade/shell/ui_bridge.h"

namespace upgrade {

UiBridge::UiBridge(std::function<void()> wake) : wake_(std::move(wake)), owner_(std::this_thread::get_id()) {}

void UiBridge::Call(std::function<void()> update) {
  if (OnOwnerThread()) {
    update();
    return;
  }
  auto item = std::make_shared<Item>();
  item->update = std::move(update);
  std::unique_lock lock(mutex_);
  if (closed_) return;
  pending_.push_back(item);
  lock.unlock();
  if (wake_) wake_();
  lock.lock();
  handled_.wait(lock, [&] { return item->done || closed_; });
}

void UiBridge::Post(std::function<void()> update) {
  auto item = std::make_shared<Item>();
  item->update = std::move(update);
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(item));
  }
  if (wake_) wake_();
}

void UiBridge::ProcessPending() {
  for (;;) {
    std::shared_ptr<Item> item;
    {
      std::lock_guard lock(mutex_);
      if (pending_.empty()) return;
      item = pending_.front();
      pending_.pop_front();
    }
    // Outside the lock: an update may open a message box whose event loop comes back here.
    item->update();
    {
      std::lock_guard lock(mutex_);
      item->done = true;
    }
    handled_.notify_all();
  }
}

void UiBridge::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  handled_.notify_all();
  ProcessPending();  // what was handed over before closing still reaches the window
}

void UiBridge::Open() {
  std::lock_guard lock(mutex_);
  closed_ = false;
}

}  // namespace upgrade
