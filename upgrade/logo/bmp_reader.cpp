/*
 * Turns an uncompressed bitmap into top-down RGB rows, reading the file strictly forward without
 * seeking. LoadBmp checks the signature and header, reads a palette if the depth has one, skips to
 * the pixel data and decodes one row at a time. The byte count kept by CountingReader ties these
 * steps together: the gap before the pixels and the padding after each row are both worked out
 * from it.
 */
#include "upgrade/logo/bmp_reader.h"

#include "common/ui_text.h"
#include "upgrade/logo/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace logo {
namespace {

constexpr char kOk[] = "OK";
constexpr char kNotBmp[] = UI_TEXT_NOOP("Texts", "Not a valid BMP File");
constexpr char kHeaderReadError[] = UI_TEXT_NOOP("Texts", "Read Error!");
constexpr char kCompressed[] = UI_TEXT_NOOP("Texts", "This is a compressed file.");
constexpr char kPaletteNoMemory[] = UI_TEXT_NOOP("Texts", "Out of memory");
constexpr char kCorruptPalette[] = UI_TEXT_NOOP("Texts", "Corrupt palette");
constexpr char kPixelNoMemory[] = UI_TEXT_NOOP("Texts", "Memory alloc Failed");
constexpr char kPixelReadError[] = UI_TEXT_NOOP("Texts", "Read Error");

constexpr uint32_t kInfoHeaderSize = 40;

// Little-endian field reader that counts the bytes read so far (the file position).
class CountingReader {
 public:
  explicit CountingReader(FILE* file) : file_(file) {}

  // Reads up to n bytes; returns how many arrived.
  size_t Read(void* out, size_t n) {
    size_t got = std::fread(out, 1, n, file_);
    position_ += got;
    return got;
  }
  bool ReadExact(void* out, size_t n) { return Read(out, n) == n; }
  bool ReadU16(uint16_t& value) {
    uint8_t b[2];
    if (!ReadExact(b, 2)) return false;
    value = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool ReadU32(uint32_t& value) {
    uint8_t b[4];
    if (!ReadExact(b, 4)) return false;
    value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
            (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
  }
  bool ReadI32(int32_t& value) {
    uint32_t raw;
    if (!ReadU32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
  }
  // Reading byte by byte makes a huge n stop with false at the end of the file, where a seek could
  // pass it unnoticed.
  bool Skip(uint64_t n) {
    for (; n > 0; --n) {
      if (std::fgetc(file_) == EOF) return false;
      ++position_;
    }
    return true;
  }
  uint64_t position() const { return position_; }

 private:
  FILE* file_;
  uint64_t position_ = 0;
};

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

struct BmpHeader {
  uint32_t fileSize = 0;
  uint16_t reserved1 = 0, reserved2 = 0;
  uint32_t offBits = 0;
  uint32_t headerSize = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bitCount = 0;
  uint32_t compression = 0, imageSize = 0;
  int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
  uint32_t colorsUsed = 0, colorsImportant = 0;
};

// The chain follows the file's field order, so the struct's own layout does not matter. After the
// two signature bytes, success leaves the position at 54.
bool ReadHeaderFields(CountingReader& in, BmpHeader& h) {
  return in.ReadU32(h.fileSize) && in.ReadU16(h.reserved1) && in.ReadU16(h.reserved2) &&
         in.ReadU32(h.offBits) && in.ReadU32(h.headerSize) && in.ReadI32(h.width) &&
         in.ReadI32(h.height) && in.ReadU16(h.planes) && in.ReadU16(h.bitCount) &&
         in.ReadU32(h.compression) && in.ReadU32(h.imageSize) && in.ReadI32(h.xPelsPerMeter) &&
         in.ReadI32(h.yPelsPerMeter) && in.ReadU32(h.colorsUsed) && in.ReadU32(h.colorsImportant);
}

struct PaletteEntry {
  uint8_t red, green, blue;
};

// Reads and discards bytes until the distance from offBits is a multiple of 4.
bool SkipRowPadding(CountingReader& in, uint32_t offBits) {
  uint64_t distance = in.position() - offBits;
  // The outer remainder turns a full 4 into 0. With offBits 54 and a 24-bit row of 5 pixels,
  // position 69 gives distance 15, so one byte is skipped.
  return in.Skip((4 - distance % 4) % 4);
}

BmpLoadResult Fail(const char* status) { return {std::nullopt, status}; }

}  // namespace

BmpLoadResult LoadBmp(const std::string& path) {
  std::unique_ptr<FILE, FileCloser> file(OpenPictureFile(path));
  if (!file) return {std::nullopt, uitext::Arg(uitext::Tr("Texts", "Can't open file for reading :\n%1"), path)};
  CountingReader in(file.get());

  uint8_t type[2];
  if (!in.ReadExact(type, 2) || type[0] != 'B' || type[1] != 'M') return Fail(kNotBmp);

  BmpHeader h;
  if (!ReadHeaderFields(in, h)) return Fail(kHeaderReadError);
  if (h.compression != 0) return Fail(kCompressed);

  // Shapes this reader does not handle: older core headers, 16-bit and other depths,
  // empty pictures.
  const uint16_t bits = h.bitCount;
  const bool palettized = bits == 1 || bits == 4 || bits == 8;
  // INT32_MIN has no positive counterpart, so it is refused before the negation below. Refusing
  // short headers also keeps the later subtraction of kInfoHeaderSize from wrapping.
  if (h.headerSize < kInfoHeaderSize || !(palettized || bits == 24 || bits == 32) ||
      h.width <= 0 || h.height == 0 || h.height == INT32_MIN)
    return Fail(kNotBmp);
  // A negative height marks rows stored from the top down.
  const bool topDown = h.height < 0;
  const int32_t width = h.width;
  const int32_t height = topDown ? -h.height : h.height;
  // The product is taken in 64 bits because two large 32-bit sides could overflow; the limit also
  // bounds the pixel allocation.
  if (static_cast<int64_t>(width) * height > kMaxPicturePixels) return Fail(kPixelNoMemory);

  // Newer information headers are longer; the palette follows the whole header.
  if (palettized && !in.Skip(h.headerSize - kInfoHeaderSize)) return Fail(kHeaderReadError);

  // Zero stands for the full table of the depth, such as 256 entries at 8 bits.
  const uint64_t colorsUsed = h.colorsUsed != 0 ? h.colorsUsed : (uint64_t{1} << bits);
  std::vector<PaletteEntry> palette;
  if (palettized) {
    try {
      // Grows with the bytes actually read, so a huge colorsUsed cannot take memory it has no data for.
      for (uint64_t i = 0; i < colorsUsed; ++i) {
        uint8_t quad[4];
        if (!in.ReadExact(quad, 4)) return Fail(kHeaderReadError);
        // File entries are blue, green, red and an unused byte.
        palette.push_back({quad[2], quad[1], quad[0]});
      }
    } catch (const std::bad_alloc&) {
      return Fail(kPaletteNoMemory);
    }
  }

  // This also keeps the unsigned subtraction below from wrapping. An 8-bit file with a 40-byte
  // header and 256 colours stands at 14 + 40 + 1024 = 1078 here, so an offBits of 1000 is refused.
  if (in.position() > h.offBits) return Fail(kCorruptPalette);
  // Without a palette, the rest of a longer header is passed over here too.
  if (!in.Skip(h.offBits - in.position())) return Fail(kPixelReadError);

  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  const size_t outRowBytes = static_cast<size_t>(width) * 3;
  try {
    picture.pixels.assign(outRowBytes * height, 0);
  } catch (const std::bad_alloc&) {
    return Fail(kPixelNoMemory);
  }

  // Packed pixels round up to whole bytes: 5 pixels at 4 bits are 20 bits, so 3 bytes.
  const size_t fileRowBytes = palettized ? (static_cast<size_t>(width) * bits + 7) / 8
                                         : static_cast<size_t>(width) * (bits / 8);
  std::vector<uint8_t> row(fileRowBytes);
  for (int32_t k = 0; k < height; ++k) {
    // Bottom-up rows are flipped here: with height 3, the first row read lands in output row 2.
    uint8_t* out = picture.pixels.data() + outRowBytes * (topDown ? k : height - 1 - k);
    const size_t got = in.Read(row.data(), fileRowBytes);
    if (palettized) {
      if (got != fileRowBytes) return Fail(kPixelReadError);
      const unsigned mask = (1u << bits) - 1;
      for (int32_t x = 0; x < width; ++x) {
        const size_t bit = static_cast<size_t>(x) * bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12, which is
        // byte 1 with shift 0, its low half.
        const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & mask;
        // A palette may hold fewer entries than the depth can index, for example 16 at 8 bits, so
        // each index is checked before use.
        if (index >= palette.size()) return Fail(kCorruptPalette);
        out[3 * x] = palette[index].red;
        out[3 * x + 1] = palette[index].green;
        out[3 * x + 2] = palette[index].blue;
      }
    } else {
      // Pixels that arrived whole are stored; a pixel cut short keeps its zero bytes.
      const size_t stride = bits / 8;
      const size_t whole = got / stride;
      for (size_t x = 0; x < whole; ++x) {
        const uint8_t* p = row.data() + x * stride;
        out[3 * x] = p[2];
        out[3 * x + 1] = p[1];
        out[3 * x + 2] = p[0];
      }
    }
    // Rows of 32-bit pixels are already multiples of 4 bytes long.
    if (bits != 32 && !SkipRowPadding(in, h.offBits)) return Fail(kPixelReadError);
  }
  return {std::move(picture), kOk};
}

}  // namespace logo
