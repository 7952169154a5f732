// Bytes, states and texts of the receiver protocol.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rxlink {

inline constexpr uint8_t kAck = 0x80;
inline constexpr uint8_t kNak = 0xFF;

inline constexpr uint8_t kCmdSoftware = 0x31;         // "1"
inline constexpr uint8_t kCmdSoftwareUsb = 0x33;      // "3"
inline constexpr uint8_t kCmdLogo = 0xF2;
inline constexpr uint8_t kCmdLogoUsb = 0xF4;
inline constexpr uint8_t kCmdDatabase = 0x21;         // "!", sent three times
inline constexpr uint8_t kCmdDatabaseUsb = 0x23;      // "#", sent once
inline constexpr uint8_t kCmdUploadRequest = 0xA1;
inline constexpr uint8_t kCmdUploadRequestUsb = 0xA3;
inline constexpr uint8_t kUploadReady = 0x51;         // "Q", from the receiver
inline constexpr uint8_t kUploadSendHeader = 0x71;    // "q"

inline constexpr std::size_t kBlockSize = 256;
inline constexpr std::size_t kImageFrameSize = kBlockSize + 1;
inline constexpr std::size_t kHeaderFrameSize = 64 + 1;

// Transfer states, by the numbers the tool has always used.
enum TransferState : int {
  kImageInitial = 0,
  kImageWaitAck = 2,
  kImageResend = 3,
  kImageFinalSent = 4,
  kImageErasing = 5,
  kUploadInitial = 6,
  kUploadSendQ = 7,
  kUploadHeader = 8,
  kUploadBlocks = 15,
  kUploadDone = 16,
  kDownloadInitial = 17,
  kDownloadHeader = 18,
  kDownloadBlocks = 25,
  kDownloadFinalSent = 26,
};

// The check byte of a frame: the payload's bytes summed modulo 256.
inline uint8_t FrameSum(const uint8_t* data, std::size_t count) {
  uint8_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + data[i]);
  return sum;
}

inline uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace rxlink
