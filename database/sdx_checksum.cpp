#include "sdx_header.h"

#include <array>

namespace chdb {
namespace {

constexpr std::array<uint8_t, 256> MakeTable() {
  std::array<uint8_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t v = i << 24;
    for (int bit = 0; bit < 8; ++bit) v = (v & 0x80000000u) ? (v << 1) ^ 0x04C11DB7u : v << 1;
    table[i] = static_cast<uint8_t>(v);
  }
  return table;
}

constexpr std::array<uint8_t, 256> kTable = MakeTable();

}  // namespace

// Each step is h = (h << 8) ^ T[(h >> 24) ^ b] with T holding single bytes, so h is a shift
// register of the last four table values and the four lookups of a 4-byte group depend only
// on the register before the group: they can run side by side.
uint32_t SdxChecksum(const uint8_t* data, std::size_t length) {
  uint32_t h = 0xFFFFFFFFu;
  std::size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    h = uint32_t{kTable[(h >> 24) ^ data[i]]} << 24 | uint32_t{kTable[((h >> 16) & 0xFF) ^ data[i + 1]]} << 16 |
        uint32_t{kTable[((h >> 8) & 0xFF) ^ data[i + 2]]} << 8 | kTable[(h & 0xFF) ^ data[i + 3]];
  }
  for (; i < length; ++i) h = (h << 8) ^ kTable[((h >> 24) ^ data[i]) & 0xFF];
  return h;
}

bool SignatureHasSdx(const char (&signature)[24]) {
  std::size_t n = 0;
  while (n < sizeof signature && signature[n] != '\0') ++n;
  auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i + 3 <= n; ++i)
    if (upper(signature[i]) == 'S' && upper(signature[i + 1]) == 'D' && upper(signature[i + 2]) == 'X') return true;
  return false;
}

}  // namespace chdb
