/*
 * Checks the checksum of the .sdx format and the test for SDX in the header signature. The
 * checksum is compared with fixed values and then with a slow reference built here, over growing
 * input. The signature test gets 24-byte fields with and without a terminator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/sdx_header.h"

namespace {

TEST(SdxChecksum, KnownVectors) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(chdb::SdxChecksum(abc, 3), 0xFF944DFAu);
  // Without input the start value comes back, and the null pointer is accepted for length 0.
  EXPECT_EQ(chdb::SdxChecksum(nullptr, 0), 0xFFFFFFFFu);
  // One zero byte: h = 0xFFFFFF00 ^ T[0xFF]; T[0xFF] is the low byte of the CRC-32 entry 0xB1F740B4.
  const uint8_t zero[] = {0};
  EXPECT_EQ(chdb::SdxChecksum(zero, 1), 0xFFFFFF00u ^ 0xB4u);
}

// The byte-at-a-time definition, against which the grouped implementation is checked.
uint32_t ReferenceChecksum(const std::vector<uint8_t>& data) {
  // Elements of one byte keep only the low part of each CRC-32 entry, so the result is not an
  // ordinary CRC-32.
  uint8_t table[256];
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t v = i << 24;
    for (int bit = 0; bit < 8; ++bit) v = (v & 0x80000000u) ? (v << 1) ^ 0x04C11DB7u : v << 1;
    table[i] = static_cast<uint8_t>(v);
  }
  uint32_t h = 0xFFFFFFFFu;
  for (uint8_t b : data) h = (h << 8) ^ table[(h >> 24) ^ b];
  return h;
}

TEST(SdxChecksum, MatchesTheByteAtATimeDefinitionForEveryLength) {
  std::vector<uint8_t> data;
  uint32_t seed = 12345;
  // One byte is added after each comparison, which covers lengths 0 to 69. The fixed seed makes
  // every run use the same bytes.
  for (std::size_t length = 0; length < 70; ++length) {
    EXPECT_EQ(chdb::SdxChecksum(data.data(), data.size()), ReferenceChecksum(data)) << length;
    seed = seed * 1103515245u + 12345u;
    data.push_back(static_cast<uint8_t>(seed >> 16));
  }
}

TEST(SdxSignature, ContainsSdxInAnyCase) {
  struct Case {
    std::string text;
    bool accepted;
  } cases[] = {
      {"CHAN.SDX", true}, {"chan.sdx and more words", true}, {"SdXlist", true},
      {"a.sdx.bak", true}, {"chan.sd", false}, {"SD X", false}, {"", false}, {std::string("S\0DX", 4), false},
  };
  for (const Case& c : cases) {
    // The longest text has 23 characters, so the zero fill leaves at least one terminator.
    char signature[24] = {};
    std::memcpy(signature, c.text.data(), c.text.size());
    EXPECT_EQ(chdb::SignatureHasSdx(signature), c.accepted) << c.text;
  }
  // With no NUL in the field, the search has to end at byte 24. SDX fills the last three places.
  char unterminated[24];
  std::memset(unterminated, 'A', sizeof unterminated);
  std::memcpy(unterminated + 21, "SDX", 3);
  EXPECT_TRUE(chdb::SignatureHasSdx(unterminated));
}

}  // namespace
