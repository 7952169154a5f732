// The hand-over from a worker thread to the window's thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "upgrade/shell/ui_bridge.h"

namespace {

using upgrade::UiBridge;

// Returns once the counter has reached the value or passed it, so a wake that came before the call
// is not missed.
void WaitFor(const std::atomic<int>& counter, int value) {
  while (counter.load() < value) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(UiBridgeTest, CallsOnTheOwnersThreadRunAtOnce) {
  int wakes = 0;
  UiBridge bridge([&] { ++wakes; });
  int ran = 0;
  bridge.Call([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  // On its own thread the owner need not be woken, so the wake function stays unused.
  EXPECT_EQ(wakes, 0);
}

TEST(UiBridgeTest, WorkerCallWaitsUntilTheOwnerRunsIt) {
  std::atomic<int> wakes{0};
  UiBridge bridge([&] { ++wakes; });
  std::vector<std::string> order;
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    bridge.Call([&] { order.push_back("first"); });
    bridge.Call([&] { order.push_back("second"); });
    returned = true;
  });
  // The wake shows that the first call has been handed over; the pause after it gives a Call that
  // wrongly did not wait time to return.
  WaitFor(wakes, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(returned.load());
  EXPECT_TRUE(order.empty());
  // The worker hands over its second call only after the first has run, so one ProcessPending()
  // may not be enough.
  while (!returned.load()) {
    bridge.ProcessPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(UiBridgeTest, PostsRunInOrderWithoutWaiting) {
  std::atomic<int> wakes{0};
  UiBridge bridge([&] { ++wakes; });
  std::vector<int> order;
  std::thread([&] {
    bridge.Post([&] { order.push_back(1); });
    bridge.Post([&] { order.push_back(2); });
  }).join();
  // The worker has already ended, so Post did not wait for the owner, yet nothing has run.
  EXPECT_TRUE(order.empty());
  bridge.ProcessPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(wakes.load(), 2);
}

TEST(UiBridgeTest, CloseRunsWhatWasHandedOverReleasesTheWorkerAndDropsLaterCalls) {
  std::atomic<int> wakes{0};
  UiBridge bridge([&] { ++wakes; });
  std::vector<std::string> ran;
  std::atomic<bool> closed{false};
  std::thread worker([&] {
    bridge.Call([&] { ran.push_back("before"); });
    while (!closed.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    bridge.Call([&] { ran.push_back("after"); });  // must return without running
  });
  WaitFor(wakes, 1);
  // The worker is blocked in its first Call here. Close() has to run "before" itself, since
  // ProcessPending() is not called until the worker has ended.
  bridge.Close();
  // Set only after Close() has returned, so the worker's second Call is sure to meet a closed
  // bridge.
  closed = true;
  worker.join();
  bridge.ProcessPending();
  EXPECT_EQ(ran, std::vector<std::string>{"before"});

  // Closing is not final: after Open() a posted function runs again.
  bridge.Open();
  std::thread([&] { bridge.Post([&] { ran.push_back("reopened"); }); }).join();
  bridge.ProcessPending();
  EXPECT_EQ(ran.back(), "reopened");
}

}  // namespace
