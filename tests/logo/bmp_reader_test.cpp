/*
 * Feeds hand-built bitmap files to logo::LoadBmp and checks the status text and pixels that come
 * back. Append joins the headers from BmpHeaders to the rows a test spells out, and LoadBytes
 * writes the result to a file and loads it by name. A good file must give "OK" and packed RGB rows
 * from the top, whatever the depth, padding or row order on disk. A bad one must give its exact
 * text and no picture. Tests share one default file name, so writing and loading have to stay
 * together.
 */
#include "upgrade/logo/bmp_reader.h"

#include <gtest/gtest.h>

#include "tests/logo/test_files.h"

using namespace logo_test;

namespace {

// LoadBmp takes a path, so the bytes have to pass through a real file in the working directory.
logo::BmpLoadResult LoadBytes(const std::vector<uint8_t>& bytes, const std::string& name = "picture.bmp") {
  WriteBytes(name, bytes);
  return logo::LoadBmp(name);
}

// Takes head by value, so the caller's vector stays as it was and shared headers such as headers24
// can be used in several cases.
std::vector<uint8_t> Append(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(LoadBmp, TwentyFourBitRowsArePaddedAndStoredBottomUp) {
  // 3 x 2: each file row has 9 data bytes and 3 padding bytes. The first file row (red) is
  // the bottom of the picture, the last (blue) the top.
  BmpHeaderSpec header = HeaderSpec(3, 2, 24);
  // The padding is 0xAA rather than 0, so padding bytes taken for pixels would show up in the
  // comparison.
  const std::vector<uint8_t> rows = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0xAA, 0xAA, 0xAA,
                                     255, 0, 0, 255, 0, 0, 255, 0, 0, 0xAA, 0xAA, 0xAA};
  const auto result = LoadBytes(Append(BmpHeaders(header), rows));
  ASSERT_EQ(result.status, "OK");
  ASSERT_TRUE(result.picture);
  EXPECT_EQ(result.picture->width, 3);
  EXPECT_EQ(result.picture->height, 2);
  // Top row first and in RGB order: the blue pixels 0, 0, 255 come from the bytes 255, 0, 0 of the
  // second file row.
  const std::vector<uint8_t> expected = {0, 0, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  EXPECT_EQ(result.picture->pixels, expected);
}

TEST(LoadBmp, ThirtyTwoBitSkipsTheFourthByteAndReadsNoPadding) {
  BmpHeaderSpec header = HeaderSpec(1, 2, 32);
  // A row of one pixel is 4 bytes, already a multiple of four. The second row 4, 5, 6 is the top
  // one and reads as 6, 5, 4 once its blue-green-red order is turned round.
  const std::vector<uint8_t> rows = {1, 2, 3, 0xFF, 4, 5, 6, 0xFF};
  const auto result = LoadBytes(Append(BmpHeaders(header), rows));
  ASSERT_EQ(result.status, "OK");
  EXPECT_EQ(result.picture->pixels, (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
}

TEST(LoadBmp, PalettedDepthsTakeTheHighBitsFirst) {
  const std::vector<Rgb> sixteen = {{0, 0, 0}, {10, 11, 12}, {20, 21, 22}, {30, 31, 32}, {40, 41, 42},
                                    {50, 51, 52}, {60, 61, 62}, {70, 71, 72}, {80, 81, 82}, {90, 91, 92},
                                    {100, 101, 102}, {110, 111, 112}, {120, 121, 122}, {130, 131, 132},
                                    {140, 141, 142}, {150, 151, 152}};
  struct Case {
    const char* name;
    uint16_t bits;
    int width;
    uint32_t colorsUsed;
    std::vector<Rgb> palette;
    std::vector<uint8_t> row;  // one file row, padding included
    std::vector<int> indexes;  // expected palette index of each pixel
  };
  std::vector<Rgb> twoFiftySix(256);
  // The three components follow different formulas, so a mixed-up channel order is noticed: entry
  // 200 is 200, 55, 100.
  for (int i = 0; i < 256; ++i) twoFiftySix[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
  // Rows are padded to 4 bytes. Ten 1-bit pixels take 0b10110000 for the first eight and the top
  // two bits of 0b01000000 for the rest, giving 1,0,1,1,0,0,0,0 and 0,1. In the 4-bit row 0x12,
  // 0x30 the high half of a byte comes first, so the indexes are 1, 2, 3 and the last half byte is
  // unused.
  const std::vector<Case> cases = {
      // colorsUsed 0 reads 2^bitCount entries.
      {"1-bit", 1, 10, 0, {{0, 0, 0}, {255, 255, 255}}, {0b10110000, 0b01000000, 0, 0}, {1, 0, 1, 1, 0, 0, 0, 0, 0, 1}},
      {"4-bit", 4, 3, 0, sixteen, {0x12, 0x30, 0, 0}, {1, 2, 3}},
      {"4-bit few colours", 4, 2, 4, {sixteen.begin(), sixteen.begin() + 4}, {0x31, 0, 0, 0}, {3, 1}},
      {"8-bit", 8, 5, 0, twoFiftySix, {7, 200, 255, 0, 1, 0, 0, 0}, {7, 200, 255, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpHeaderSpec header = HeaderSpec(c.width, 1, c.bits).ColorsUsed(c.colorsUsed).Palette(c.palette);
    const auto result = LoadBytes(Append(BmpHeaders(header), c.row));
    // Stops the test on a failed load, because the lines below read through result.picture.
    ASSERT_EQ(result.status, "OK");
    std::vector<uint8_t> expected;
    for (int index : c.indexes) expected.insert(expected.end(), {c.palette[index].r, c.palette[index].g, c.palette[index].b});
    EXPECT_EQ(result.picture->pixels, expected);
  }
}

TEST(LoadBmp, NegativeHeightMeansRowsFromTheTop) {
  BmpHeaderSpec header = HeaderSpec(1, -2, 24);
  // Red is the first file row and blue the second, with one padding byte after each pixel. With a
  // height of -2 red stays on top, and the picture reports a height of 2.
  const std::vector<uint8_t> rows = {0, 0, 255, 0, 255, 0, 0, 0};
  const auto result = LoadBytes(Append(BmpHeaders(header), rows));
  ASSERT_EQ(result.status, "OK");
  EXPECT_EQ(result.picture->height, 2);
  EXPECT_EQ(result.picture->pixels, (std::vector<uint8_t>{255, 0, 0, 0, 0, 255}));
}

TEST(LoadBmp, LongerInformationHeaderIsSkippedBeforeThePalette) {
  // With a 124-byte information header the palette starts later than after the usual 40 bytes.
  // Indexes 1, 0 must still find 4, 5, 6 and 1, 2, 3.
  const BmpHeaderSpec header = HeaderSpec(2, 1, 8).ColorsUsed(2).Palette({{1, 2, 3}, {4, 5, 6}}).HeaderSize(124);
  const auto result = LoadBytes(Append(BmpHeaders(header), {1, 0, 0, 0}));
  ASSERT_EQ(result.status, "OK");
  EXPECT_EQ(result.picture->pixels, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
}

TEST(LoadBmp, EveryFailureHasItsStatusText) {
  const std::vector<Rgb> twoColours = {{0, 0, 0}, {255, 255, 255}};
  const std::vector<uint8_t> headers24 = BmpHeaders(HeaderSpec(3, 1, 24));
  // The header announces 4 colours but 2 follow, so the file ends inside the palette.
  std::vector<uint8_t> shortPalette = BmpHeaders(HeaderSpec(1, 1, 8).ColorsUsed(4).Palette(twoColours));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* status;
  };
  // The texts differ by a single mark: a cut in the headers or palette gives "Read Error!", a cut
  // in the pixel rows "Read Error". OffBits 58 is inside the palette because 14 + 40 header bytes
  // and two 4-byte entries end at 62. The 8 x 2 paletted picture needs 16 bytes and gets 10, so
  // its second row is short.
  const std::vector<Case> cases = {
      {"wrong file type", Append({'X', 'M'}, std::vector<uint8_t>(60, 0)), "Not a valid BMP File"},
      {"empty file", {}, "Not a valid BMP File"},
      {"header cut short", std::vector<uint8_t>(headers24.begin(), headers24.begin() + 30), "Read Error!"},
      // The palette of 16 entries is missing as well: compression is refused before it is read.
      {"compressed", BmpHeaders(HeaderSpec(2, 1, 4).Compression(1)),
       "This is a compressed file."},
      {"palette cut short", shortPalette, "Read Error!"},
      {"offBits inside the palette",
       Append(BmpHeaders(HeaderSpec(1, 1, 1).Palette(twoColours).OffBits(58)),
              {0, 0, 0, 0}),
       "Corrupt palette"},
      {"paletted pixel row cut short",
       Append(BmpHeaders(HeaderSpec(8, 2, 8).ColorsUsed(2).Palette(twoColours)),
              {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}),
       "Read Error"},
      {"24-bit padding missing", Append(headers24, {1, 2, 3, 4, 5, 6, 7, 8, 9}), "Read Error"},
      {"offBits beyond the end", BmpHeaders(HeaderSpec(1, 1, 24).OffBits(4096)),
       "Read Error"},
      {"16 bits per pixel", Append(BmpHeaders(HeaderSpec(2, 1, 16)), {0, 0, 0, 0}),
       "Not a valid BMP File"},
      {"zero width", BmpHeaders(HeaderSpec(0, 1, 24)), "Not a valid BMP File"},
      {"zero height", BmpHeaders(HeaderSpec(1, 0, 24)), "Not a valid BMP File"},
      {"negative width", BmpHeaders(HeaderSpec(-4, 1, 24)), "Not a valid BMP File"},
      {"absurd size", BmpHeaders(HeaderSpec(100000, 100000, 24)), "Memory alloc Failed"},
      {"size that overflows 32 bits",
       BmpHeaders(HeaderSpec(0x7FFFFFFF, -0x7FFFFFFF, 32)), "Memory alloc Failed"},
      {"index beyond colorsUsed",
       Append(BmpHeaders(HeaderSpec(1, 1, 8).ColorsUsed(2).Palette(twoColours)),
              {5, 0, 0, 0}),
       "Corrupt palette"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = LoadBytes(c.bytes);
    EXPECT_EQ(result.status, c.status);
    // A failure must not hand out a partly filled picture, even when some rows were read before
    // it.
    EXPECT_FALSE(result.picture);
  }
}

TEST(LoadBmp, MissingFileNamesThePathOnTheNextLine) {
  const auto result = logo::LoadBmp("no such folder/missing.bmp");
  EXPECT_EQ(result.status, "Can't open file for reading :\nno such folder/missing.bmp");
  EXPECT_FALSE(result.picture);
}

}  // namespace
