// Small helpers for the logo tests: files, generated BMP, JPEG, PNG and GIF pictures, PSNR.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace logo_test {

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline uint32_t GetLe32(const std::vector<uint8_t>& in, size_t at) {
  return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (uint32_t{in[at + 3]} << 24);
}
inline uint16_t GetLe16(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<uint16_t>(in[at] | (in[at + 1] << 8));
}

struct Rgb {
  uint8_t r, g, b;
};

// The headers (and palette) of a bitmap file; pixel data is appended by the caller.
struct BmpHeaderSpec {
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<Rgb> palette;       // written as blue, green, red, 0
  int64_t offBits = -1;           // -1: right after the palette
  uint32_t headerSize = 40;

  BmpHeaderSpec& Compression(uint32_t v) { compression = v; return *this; }
  BmpHeaderSpec& ColorsUsed(uint32_t v) { colorsUsed = v; return *this; }
  BmpHeaderSpec& Palette(std::vector<Rgb> v) { palette = std::move(v); return *this; }
  BmpHeaderSpec& OffBits(int64_t v) { offBits = v; return *this; }
  BmpHeaderSpec& HeaderSize(uint32_t v) { headerSize = v; return *this; }
};

inline BmpHeaderSpec HeaderSpec(int32_t width, int32_t height, uint16_t bitCount) {
  BmpHeaderSpec s;
  s.width = width;
  s.height = height;
  s.bitCount = bitCount;
  return s;
}

inline std::vector<uint8_t> BmpHeaders(const BmpHeaderSpec& s) {
  const uint32_t paletteBytes = static_cast<uint32_t>(s.palette.size() * 4);
  const uint32_t offBits = s.offBits >= 0 ? static_cast<uint32_t>(s.offBits) : 14 + s.headerSize + paletteBytes;
  std::vector<uint8_t> out{'B', 'M'};
  PutLe(out, 0, 4);  // file size: not read
  PutLe(out, 0, 4);  // two reserved
  PutLe(out, offBits, 4);
  PutLe(out, s.headerSize, 4);
  PutLe(out, static_cast<uint32_t>(s.width), 4);
  PutLe(out, static_cast<uint32_t>(s.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, s.bitCount, 2);
  PutLe(out, s.compression, 4);
  PutLe(out, 0, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, s.colorsUsed, 4);
  PutLe(out, 0, 4);
  out.resize(out.size() + (s.headerSize - 40), 0);
  for (const Rgb& c : s.palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  return out;
}

// A 24-bit bottom-up bitmap of a top-down RGB picture, rows padded to 4 bytes.
inline std::vector<uint8_t> Bmp24(int width, int height, const std::vector<uint8_t>& rgbTopDown) {
  std::vector<uint8_t> out = BmpHeaders(HeaderSpec(width, height, 24));
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  for (int k = 0; k < height; ++k) {
    const uint8_t* row = rgbTopDown.data() + rowBytes * (height - 1 - k);
    for (int x = 0; x < width; ++x) out.insert(out.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
    out.resize(out.size() + (4 - rowBytes % 4) % 4, 0);
  }
  return out;
}

// Writes a JPEG through libjpeg: 1 (grey), 3 (RGB) or 4 (CMYK) components per pixel.
inline bool WriteJpeg(const std::string& path, int width, int height, int components,
                      const std::vector<uint8_t>& pixels, int quality = 95) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(pixels.data()) + static_cast<size_t>(info.next_scanline) * width * components;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  return true;
}

// A picture with smooth gradients, a few hard-edged shapes and some fine stripes.
inline std::vector<uint8_t> GradientPicture(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      p[0] = static_cast<uint8_t>(255 * x / width);
      p[1] = static_cast<uint8_t>(255 * y / height);
      p[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + y) / 60.0));
      const int dx = x - width / 2, dy = y - height / 2;
      if (dx * dx + dy * dy < (height / 4) * (height / 4)) p[0] = p[1] = p[2] = 240;
      if (y > height * 3 / 4 && y < height * 3 / 4 + 40 && (x / 8) % 2 == 0) p[0] = p[1] = p[2] = 20;
    }
  return rgb;
}

// A busy picture: texture at many scales, as in a detailed photograph.
inline std::vector<uint8_t> DetailedPicture(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  uint32_t noise = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int grain = static_cast<int>(noise >> 27) - 16;
      const double v = 128 + 50 * std::sin(x * 0.37) * std::cos(y * 0.29) + 40 * std::sin((x * x + y * y) * 0.0007);
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      p[0] = static_cast<uint8_t>(std::clamp(v + grain, 0.0, 255.0));
      p[1] = static_cast<uint8_t>(std::clamp(255 - v + grain, 0.0, 255.0));
      p[2] = static_cast<uint8_t>(std::clamp(v * 0.5 + ((x ^ y) & 31) + grain, 0.0, 255.0));
    }
  return rgb;
}

// Peak signal-to-noise ratio in dB of two equally long 8-bit buffers.
inline double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double squared = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = static_cast<double>(a[i]) - b[i];
    squared += d * d;
  }
  const double mse = squared / static_cast<double>(a.size());
  return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Standard output of a shell command.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// A PNG of width x height pixels with `channels` bytes each: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
inline bool WritePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  static constexpr png_uint_32 kFormats[] = {0, PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA};
  image.format = kFormats[channels];
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// One frame of a GIF: its place on the screen and its palette indexes, row by row from the top.
struct GifFrame {
  int left = 0, top = 0, width = 1, height = 1;
  std::vector<uint8_t> indexes;
  int transparent = -1;  // the index that is transparent, or -1
  bool interlaced = false;
};

// A GIF with a screen of width x height, a global palette (at most 256 colours, padded to a
// power of two) and the frames in order.
inline bool WriteGif(const std::string& path, int width, int height, std::vector<Rgb> palette,
                     const std::vector<GifFrame>& frames) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (!gif) return false;
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  palette.resize(static_cast<size_t>(size), Rgb{0, 0, 0});
  std::vector<GifColorType> colours;
  for (const Rgb& c : palette) colours.push_back({c.r, c.g, c.b});
  ColorMapObject* map = GifMakeMapObject(size, colours.data());
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  for (const GifFrame& frame : frames) {
    if (!ok) break;
    if (frame.transparent >= 0) {
      GraphicsControlBlock control{};
      control.TransparentColor = frame.transparent;
      GifByteType block[4];
      EGifGCBToExtension(&control, block);
      ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, nullptr) ==
                   GIF_OK;
    // An interlaced frame is stored in its four passes.
    std::vector<int> rows;
    static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (frame.interlaced ? 4 : 1); ++pass)
      for (int y = frame.interlaced ? kStart[pass] : 0; y < frame.height; y += frame.interlaced ? kStep[pass] : 1)
        rows.push_back(y);
    for (int y : rows) {
      std::vector<GifPixelType> line(frame.indexes.begin() + y * frame.width,
                                     frame.indexes.begin() + (y + 1) * frame.width);
      ok = ok && EGifPutLine(gif, line.data(), frame.width) == GIF_OK;
    }
  }
  GifFreeMapObject(map);
  return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace logo_test
