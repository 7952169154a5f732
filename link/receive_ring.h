// The 1024-byte ring that collects received bytes for the database upload.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rxlink {

class ReceiveRing {
 public:
  static constexpr std::size_t kCapacity = 1024;

  ReceiveRing() { Reset(); }

  void Reset();
  // Stores bytes while there is room; the rest are dropped. Returns how many were stored.
  std::size_t Push(const uint8_t* data, std::size_t count);
  // Copies exactly count bytes out, or nothing (returning 0) when fewer are stored. The
  // stored amount is measured by the two indexes, so a completely full ring reads as empty.
  std::size_t Pop(uint8_t* out, std::size_t count);

  std::size_t writeIndex() const { return write_; }
  std::size_t readIndex() const { return read_; }
  std::size_t freeCount() const { return free_; }
  std::size_t storedCount() const { return (write_ + kCapacity - read_) % kCapacity; }

 private:
  uint8_t storage_[kCapacity] = {};
  std::size_t write_ = 0;
  std::size_t read_ = 0;
  std::size_t free_ = kCapacity;
};

}  // namespace rxlink
