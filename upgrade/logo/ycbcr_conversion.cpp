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

BgrBottomUp ScaleNearest(BgrBottomUp picture, int width, int height) {
  if (picture.width == width && picture.height == height) return picture;
  BgrBottomUp out;
  out.width = width;
  out.height = height;
  out.bytes.resize(static_cast<size_t>(width) * height * 3);
  const size_t inRowBytes = static_cast<size_t>(picture.width) * 3;
  std::vector<size_t> sourceOffset(width);
  for (int x = 0; x < width; ++x) sourceOffset[x] = static_cast<size_t>(int64_t{x} * picture.width / width) * 3;
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = picture.bytes.data() + inRowBytes * static_cast<size_t>(int64_t{y} * picture.height / height);
    uint8_t* to = out.bytes.data() + static_cast<size_t>(width) * 3 * y;
    for (int x = 0; x < width; ++x) std::memcpy(to + 3 * x, in + sourceOffset[x], 3);
  }
  return out;
}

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

std::vector<uint8_t> ReduceChroma(const std::vector<uint8_t>& plane, int width, int height) {
  const int cw = width / 2;
  const int ch = height / 2;
  std::vector<uint8_t> reduced(static_cast<size_t>(cw) * ch);
  for (int cy = 0; cy < ch; ++cy) {
    const uint8_t* row0 = plane.data() + static_cast<size_t>(width) * (2 * cy);
    const uint8_t* row1 = row0 + width;
    uint8_t* out = reduced.data() + static_cast<size_t>(cw) * cy;
    for (int cx = 0; cx < cw; ++cx) {
      const int x = 2 * cx;
      out[cx] = static_cast<uint8_t>((row0[x] + row0[x + 1] + row1[x] + row1[x + 1]) / 4);
    }
  }
  return reduced;
}

std::vector<uint8_t> ConvertToYcbcr420(const BgrBottomUp& picture) {
  const ColourTables tables = BuildColourTables();
  const int w = picture.width;
  const int h = picture.height;
  const size_t lumaSize = static_cast<size_t>(w) * h;
  const size_t rowBytes = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> frame(lumaSize);
  std::vector<uint8_t> cbFull(lumaSize);
  std::vector<uint8_t> crFull(lumaSize);
  for (int top = 0; top < h; ++top) {
    // Row `top` from the top of the picture is row h - 1 - top of the bottom-up buffer.
    const uint8_t* in = picture.bytes.data() + rowBytes * (h - 1 - top);
    const size_t rowStart = static_cast<size_t>(w) * top;
    for (int x = 0; x < w; ++x) {
      const YCbCr p = ConvertPixel(tables, in[3 * x + 2], in[3 * x + 1], in[3 * x]);
      frame[rowStart + x] = p.y;
      cbFull[rowStart + x] = p.cb;
      crFull[rowStart + x] = p.cr;
    }
  }
  const std::vector<uint8_t> cb = ReduceChroma(cbFull, w, h);
  const std::vector<uint8_t> cr = ReduceChroma(crFull, w, h);
  frame.insert(frame.end(), cb.begin(), cb.end());
  frame.insert(frame.end(), cr.begin(), cr.end());
  return frame;
}

}  // namespace logo
