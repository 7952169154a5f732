// The 55 parameter texts handed to the encoder library, in the line order of the MPEG
// Software Simulation Group encoder's parameter file.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace logo {

inline constexpr int kEncoderParamCount = 55;
inline constexpr size_t kEncoderParamSlotSize = 40;

// Numbers (1-based, as in the parameter file) of the texts the conversion rewrites.
inline constexpr int kParamHorizontalSize = 15;
inline constexpr int kParamVerticalSize = 16;
inline constexpr int kParamBitRate = 19;
inline constexpr int kParamDisplayHorizontalSize = 31;  // the same text as 15
inline constexpr int kParamDisplayVerticalSize = 32;    // the same text as 16

class EncoderParams {
 public:
  // Every text in its 40-byte slot, padded with spaces to 36 characters.
  EncoderParams();
  EncoderParams(const EncoderParams&) = delete;
  EncoderParams& operator=(const EncoderParams&) = delete;

  // Texts 15 and 16 as "%d" (and with them 31 and 32), without padding.
  void SetPictureSize(int width, int height);
  // Text 19 as "%d.0", without padding.
  void SetBitRate(int bitsPerSecond);

  // The list of 55 text pointers for the encoder call.
  char** list() { return pointers_.data(); }
  // Text number `number` (1..55) as it stands, padding included.
  std::string text(int number) const { return pointers_[number - 1]; }

 private:
  void Write(int number, const char* text);

  std::array<std::array<char, kEncoderParamSlotSize>, kEncoderParamCount> slots_{};
  std::array<char*, kEncoderParamCount> pointers_{};
};

}  // namespace logo
