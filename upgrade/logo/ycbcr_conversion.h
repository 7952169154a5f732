// From a loaded picture to the 720 x 576 planar YCbCr 4:2:0 frame of the logo.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "upgrade/logo/rgb_picture.h"

namespace logo {

inline constexpr int kLogoWidth = 720;
inline constexpr int kLogoHeight = 576;

// A picture in the layout of a bottom-up 24-bit device-independent bitmap: rows from the
// bottom of the picture to the top, pixels blue, green, red, rows not padded.
struct BgrBottomUp {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

// Swaps red and blue of every pixel and reverses the row order.
BgrBottomUp ToBottomUpBgr(const RgbPicture& picture);

// Nearest-neighbour scaling (whole pixels repeated or dropped) to width x height;
// returned unchanged when it already has that size.
BgrBottomUp ScaleNearest(BgrBottomUp picture, int width, int height);

// The nine colour tables; entries are whole numbers.
struct ColourTables {
  std::array<int32_t, 256> yR, yG, yB, cbR, cbG, cbB, crR, crG, crB;
};
ColourTables BuildColourTables();

// Y in 16..235, Cb and Cr in 16..240, of one pixel.
struct YCbCr {
  uint8_t y, cb, cr;
};
YCbCr ConvertPixel(const ColourTables& tables, uint8_t red, uint8_t green, uint8_t blue);

// One chroma sample of the 4:2:0 frame: the truncated mean of a 2 x 2 block.
inline uint8_t ChromaMean(int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d) / 4); }

// Planar 4:2:0: the Y plane, then Cb and Cr at half width and height, rows from the top.
// Width and height must be even.
std::vector<uint8_t> ConvertToYcbcr420(const BgrBottomUp& picture);

}  // namespace logo
