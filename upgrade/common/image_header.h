// The 28-byte header in front of a firmware image and of the logo file "logo.bin".
#pragma once

#include <cstddef>
#include <cstdint>

namespace upgrade {

struct ImageHeader {
  uint8_t reserved0[4];
  uint32_t imageLength;        // bytes that follow the header
  uint32_t imageSumInverted;   // ~(sum of the payload bytes, wrapping 32-bit)
  uint8_t reserved12[2];
  uint16_t codeA;              // 7 in logo files
  uint16_t codeB;              // 20 in logo files
  uint8_t reserved18;
  uint8_t logoKind;            // logo files: 0 start-up logo, 1 radio logo
  uint8_t reserved20[8];
};
static_assert(sizeof(ImageHeader) == 28);
static_assert(offsetof(ImageHeader, codeA) == 14);
static_assert(offsetof(ImageHeader, logoKind) == 19);

inline constexpr std::size_t kImageHeaderSize = 28;

// Sum of the bytes, each 0..255, in a 32-bit accumulator that wraps.
inline uint32_t ImageByteSum(const uint8_t* data, std::size_t length, uint32_t sum = 0) {
  for (std::size_t i = 0; i < length; ++i) sum += data[i];
  return sum;
}

}  // namespace upgrade
