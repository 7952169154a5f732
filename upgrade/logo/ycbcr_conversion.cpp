/*
 * Turns an RGB picture into a planar YCbCr 4:2:0 frame by way of a bottom-up BGR buffer.
 * ToBottomUpBgr builds that buffer, ScaleNearest brings it to a wanted size, and ConvertToYcbcr420
 * reads it from its last row backwards, so the frame comes out top row first. The colour
 * arithmetic is integer: BuildColourTables stores truncated products for each channel value, and
 * ConvertPixel adds three entries per component and clamps the sum.
 */
#include "upgrade/logo/ycbcr_conversion.h"

#include <algorithm>
#include <cstring>

namespace logo {
namespace {

// k * i / 256000 truncated toward zero (C++ integer division truncates, also for negative k).
constexpr int32_t Q(int32_t k, int32_t i) { return k * i / 256000; }

inline int32_t Clamp(int32_t value, int32_t low, int32_t high) { return std::min(std::max(value, low), high); }

}  // namespace

BgrBottomUp ToBottomUpBgr(const RgbPicture& picture) {
  BgrBottomUp out;
  out.width = picture.width;
  out.height = picture.height;
  const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
  out.bytes.resize(rowBytes * picture.height);
  for (int32_t row = 0; row < picture.height; ++row) {
    const uint8_t* in = picture.pixels.data() + rowBytes * row;
    uint8_t* to = out.bytes.data() + rowBytes * (picture.height - 1 - row);
    for (size_t x = 0; x < rowBytes; x += 3) {
      to[x] = in[x + 2];
      to[x + 1] = in[x + 1];
      to[x + 2] = in[x];
    }
  }
  return out;
}

// Output column x takes source column x * picture.width / width, rounded down, and rows likewise:
// from 360 to 720 wide, columns 0 and 1 both read column 0, and column 719 reads column 359.
BgrBottomUp ScaleNearest(BgrBottomUp picture, int width, int height) {
  if (picture.width == width && picture.height == height) return picture;
  BgrBottomUp out;
  out.width = width;
  out.height = height;
  out.bytes.resize(static_cast<size_t>(width) * height * 3);
  const size_t inRowBytes = static_cast<size_t>(picture.width) * 3;
  std::vector<size_t> sourceOffset(width);
  // The byte offsets are the same for each row, so they are worked out once.
  for (int x = 0; x < width; ++x) sourceOffset[x] = static_cast<size_t>(int64_t{x} * picture.width / width) * 3;
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = picture.bytes.data() + inRowBytes * static_cast<size_t>(int64_t{y} * picture.height / height);
    uint8_t* to = out.bytes.data() + static_cast<size_t>(width) * 3 * y;
    for (int x = 0; x < width; ++x) std::memcpy(to + 3 * x, in + sourceOffset[x], 3);
  }
  return out;
}

// The offsets 16 and 128 are built into the red tables, so they enter each sum once. Entries are
// truncated separately, which can lower a sum: white gives Y = 81 + 128 + 24 = 233, not 235.
ColourTables BuildColourTables() {
  ColourTables t;
  for (int32_t i = 0; i < 256; ++i) {
    t.yR[i] = Q(65738, i) + 16;
    t.yG[i] = Q(129057, i);
    t.yB[i] = Q(25064, i);
    t.cbR[i] = 128 - Q(37945, i);
    t.cbG[i] = Q(-74494, i);
    t.cbB[i] = Q(112439, i);
    t.crR[i] = Q(112439, i) + 128;
    t.crG[i] = Q(-94154, i);
    t.crB[i] = Q(-18285, i);
  }
  return t;
}

YCbCr ConvertPixel(const ColourTables& t, uint8_t r, uint8_t g, uint8_t b) {
  return {static_cast<uint8_t>(Clamp(t.yR[r] + t.yG[g] + t.yB[b], 16, 235)),
          static_cast<uint8_t>(Clamp(t.cbR[r] + t.cbG[g] + t.cbB[b], 16, 240)),
          static_cast<uint8_t>(Clamp(t.crR[r] + t.crG[g] + t.crB[b], 16, 240))};
}

std::vector<uint8_t> ConvertToYcbcr420(const BgrBottomUp& picture) {
  const ColourTables tables = BuildColourTables();
  const int w = picture.width;
  const int h = picture.height;
  const int cw = w / 2;
  const size_t lumaSize = static_cast<size_t>(w) * h;
  const size_t chromaSize = static_cast<size_t>(cw) * (h / 2);
  const size_t rowBytes = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> frame(lumaSize + 2 * chromaSize);
  uint8_t* yPlane = frame.data();
  uint8_t* cbPlane = yPlane + lumaSize;
  uint8_t* crPlane = cbPlane + chromaSize;
  // Two rows at a time: the Y of both, and the mean Cb and Cr of each 2 x 2 block.
  for (int top = 0; top + 1 < h; top += 2) {
    // Row `top` from the top of the picture is row h - 1 - top of the bottom-up buffer.
    const uint8_t* in0 = picture.bytes.data() + rowBytes * (h - 1 - top);
    // The next picture row down lies one row earlier in the bottom-up buffer.
    const uint8_t* in1 = in0 - rowBytes;
    uint8_t* y0 = yPlane + static_cast<size_t>(w) * top;
    uint8_t* y1 = y0 + w;
    uint8_t* cbOut = cbPlane + static_cast<size_t>(cw) * (top / 2);
    uint8_t* crOut = crPlane + static_cast<size_t>(cw) * (top / 2);
    for (int cx = 0; cx < cw; ++cx) {
      const int x = 2 * cx;
      // Two pixels of the upper row, then the two below them; yOut follows the same order.
      const uint8_t* block[4] = {in0 + 3 * x, in0 + 3 * x + 3, in1 + 3 * x, in1 + 3 * x + 3};
      uint8_t* yOut[4] = {y0 + x, y0 + x + 1, y1 + x, y1 + x + 1};
      YCbCr p[4];
      for (int k = 0; k < 4; ++k) {
        // The buffer holds blue, green, red, so the indices run backwards to pass red first.
        p[k] = ConvertPixel(tables, block[k][2], block[k][1], block[k][0]);
        *yOut[k] = p[k].y;
      }
      // The division drops the remainder: 100, 101, 101 and 101 add up to 403 and give 100.
      cbOut[cx] = ChromaMean(p[0].cb, p[1].cb, p[2].cb, p[3].cb);
      crOut[cx] = ChromaMean(p[0].cr, p[1].cr, p[2].cr, p[3].cr);
    }
  }
  return frame;
}

}  // namespace logo
