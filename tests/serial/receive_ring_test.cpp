/*
 * Pins down the receive ring's rules: 1024 bytes of room, Pop that gives the full count or
 * nothing, Push that stores what fits and returns that number. The tests push counting bytes, so a
 * lost or misplaced byte shows up when the popped data is compared.
 */
#include "link/receive_ring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using rxlink::ReceiveRing;

namespace {

std::vector<uint8_t> Counting(std::size_t n, uint8_t start = 0) {
  std::vector<uint8_t> v(n);
  // The values wrap from 255 to 0 in blocks longer than 256 bytes.
  std::iota(v.begin(), v.end(), start);
  return v;
}

TEST(ReceiveRing, PopTakesExactlyNOrNothing) {
  ReceiveRing ring;
  auto in = Counting(10);
  EXPECT_EQ(ring.Push(in.data(), 10), 10u);
  uint8_t out[16] = {};
  EXPECT_EQ(ring.Pop(out, 11), 0u);  // fewer stored than asked
  EXPECT_EQ(ring.readIndex(), 0u);
  // 1024 less the 10 bytes pushed: the refused Pop took nothing.
  EXPECT_EQ(ring.freeCount(), 1014u);
  EXPECT_EQ(ring.Pop(out, 4), 4u);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), Counting(4));
  EXPECT_EQ(ring.Pop(out, 6), 6u);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 6), Counting(6, 4));
  EXPECT_EQ(ring.freeCount(), 1024u);
  EXPECT_EQ(ring.Pop(out, 1), 0u);
}

TEST(ReceiveRing, WrapsAroundTheEndOfStorage) {
  ReceiveRing ring;
  std::vector<uint8_t> sink(1000);
  auto first = Counting(1000);
  ring.Push(first.data(), first.size());
  ASSERT_EQ(ring.Pop(sink.data(), 1000), 1000u);
  auto second = Counting(100, 7);  // 24 bytes to the end, 76 after the wrap
  ASSERT_EQ(ring.Push(second.data(), second.size()), 100u);
  // 1000 + 100 passes the end at 1024 and leaves 76.
  EXPECT_EQ(ring.writeIndex(), 76u);
  std::vector<uint8_t> out(100);
  ASSERT_EQ(ring.Pop(out.data(), 100), 100u);
  EXPECT_EQ(out, second);
}

TEST(ReceiveRing, DropsWhatDoesNotFitAndAFullRingReadsAsEmpty) {
  ReceiveRing ring;
  auto in = Counting(1030);
  // The last 6 of the 1030 bytes are dropped.
  EXPECT_EQ(ring.Push(in.data(), in.size()), 1024u);
  EXPECT_EQ(ring.freeCount(), 0u);
  EXPECT_EQ(ring.readIndex(), ring.writeIndex());
  uint8_t out[1];
  EXPECT_EQ(ring.Pop(out, 1), 0u);   // indexes equal: nothing to read
  EXPECT_EQ(ring.Push(in.data(), 5), 0u);
  // The full ring refuses both Pop and Push, so only Reset gets it going again here.
  ring.Reset();
  EXPECT_EQ(ring.freeCount(), 1024u);
  EXPECT_EQ(ring.writeIndex(), 0u);
  EXPECT_EQ(ring.Push(in.data(), 3), 3u);
  EXPECT_EQ(ring.Pop(out, 1), 1u);
  EXPECT_EQ(out[0], 0);
}

TEST(ReceiveRing, PopOfZeroBytesIsNothing) {
  ReceiveRing ring;
  uint8_t b = 1;
  ring.Push(&b, 1);
  EXPECT_EQ(ring.Pop(&b, 0), 0u);
  EXPECT_EQ(ring.storedCount(), 1u);
}

}  // namespace
