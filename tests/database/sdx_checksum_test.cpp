#include <gtest/gtest.h>

#include <cstring>

#include "database/sdx_header.h"

namespace {

TEST(SdxChecksum, KnownVectors) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(chdb::SdxChecksum(abc, 3), 0xFF944DFAu);
  EXPECT_EQ(chdb::SdxChecksum(nullptr, 0), 0xFFFFFFFFu);
  // One zero byte: h = 0xFFFFFF00 ^ T[0xFF]; T[0xFF] is the low byte of the CRC-32 entry 0xB1F740B4.
  const uint8_t zero[] = {0};
  EXPECT_EQ(chdb::SdxChecksum(zero, 1), 0xFFFFFF00u ^ 0xB4u);
}

TEST(SdxSignature, ContainsSdxInAnyCase) {
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {
      {"CHAN.SDX", true}, {"chan.sdx and more words", true}, {"SdXlist", true}, {"a.sdx.bak", true},
      {"chan.sd", false}, {"SD X", false},                   {"", false},        {"S\0DX", false},
  };
  for (const Case& c : cases) {
    char signature[24] = {};
    std::memcpy(signature, c.text, std::min<std::size_t>(std::strlen(c.text) + 2, 23));
    EXPECT_EQ(chdb::SignatureHasSdx(signature), c.accepted) << c.text;
  }
  char unterminated[24];
  std::memset(unterminated, 'A', sizeof unterminated);
  std::memcpy(unterminated + 21, "SDX", 3);
  EXPECT_TRUE(chdb::SignatureHasSdx(unterminated));
}

}  // namespace
