/*
 * Keeps received bytes in a fixed array: Push moves the write index and Pop the read index, both
 * wrapping from 1023 to 0, while free_ limits what Push accepts.
 */
#include "link/receive_ring.h"

namespace rxlink {

void ReceiveRing::Reset() {
  write_ = 0;
  read_ = 0;
  free_ = kCapacity;
}

std::size_t ReceiveRing::Push(const uint8_t* data, std::size_t count) {
  std::size_t stored = 0;
  while (stored < count && free_ > 0) {
    storage_[write_] = data[stored++];
    write_ = (write_ + 1) % kCapacity;
    --free_;
  }
  return stored;
}

std::size_t ReceiveRing::Pop(uint8_t* out, std::size_t count) {
  if (count == 0 || storedCount() < count) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = storage_[read_];
    read_ = (read_ + 1) % kCapacity;
  }
  free_ += count;
  return count;
}

}  // namespace rxlink
