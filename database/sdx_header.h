// The 64-byte header of an SDX file and the checksum of its compressed block.
// Shared by the editor and the upgrade tool.
#pragma once

#include <cstddef>
#include <cstdint>

namespace chdb {

struct SdxHeader {
  char magic[3];            // "QVD"
  uint8_t spare3;
  char signature[24];       // NUL-terminated text containing "SDX"
  uint32_t payloadLength;
  int16_t satelliteCount;
  int16_t transponderCount;
  int16_t tvCount;
  int16_t radioCount;
  int16_t satelliteRecordSize;
  int16_t transponderRecordSize;
  int16_t channelRecordSize;
  int16_t settingsLength;
  int16_t extraLength;
  int16_t favFactorA;
  int16_t favFactorB;
  uint8_t spare54[2];
  uint32_t compressedLength;
  uint32_t checksum;
};
static_assert(sizeof(SdxHeader) == 64);
static_assert(offsetof(SdxHeader, payloadLength) == 28);
static_assert(offsetof(SdxHeader, compressedLength) == 56);

inline constexpr std::size_t kSdxHeaderSize = 64;
inline constexpr std::size_t kPayloadCapacity = 1048576;

// The checksum kept in the header: a CRC-32-like hash whose table holds only the low byte
// of each MSB-first CRC-32 (0x04C11DB7) entry; start 0xFFFFFFFF, no final inversion.
uint32_t SdxChecksum(const uint8_t* data, std::size_t length);

// True when the NUL-terminated signature (at most 24 bytes) contains "SDX" in any letter case.
bool SignatureHasSdx(const char (&signature)[24]);

}  // namespace chdb
