// A loaded picture: rows from top to bottom, each row width pixels of red, green, blue.
#pragma once

#include <cstdint>
#include <vector>

namespace logo {

struct RgbPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // width * height * 3 bytes, rows not padded
};

// Pictures larger than this are refused before any pixel memory is taken.
inline constexpr int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

}  // namespace logo
