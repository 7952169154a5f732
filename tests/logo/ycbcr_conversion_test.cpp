/*
 * Checks the steps that turn an RGB picture into a planar 4:2:0 YCbCr frame, first singly and then
 * in sequence. Lookup tables are built once and handed to the per-pixel conversion, chroma is
 * reduced by a truncated mean of four values, and scaling picks source pixels without blending.
 * Between the steps pictures are bottom-up in blue, green, red order, while the finished frame
 * runs top-down with its Y, Cb and Cr planes in turn. Expected values are exact, so a change in
 * rounding shows up here.
 */
#include "upgrade/logo/ycbcr_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourConversion, KnownColoursGiveTheirYCbCr) {
  struct Case {
    uint8_t r, g, b;
    int y, cb, cr;
  };
  // Each channel's share is truncated before the sum. White therefore has Y = 16 + 65 + 128 + 24 =
  // 233, the shares being those of the pure red, green and blue rows, and not the nominal 235.
  const std::vector<Case> cases = {
      {0, 0, 0, 16, 128, 128},      {255, 255, 255, 233, 128, 128}, {255, 0, 0, 81, 91, 239},
      {0, 255, 0, 144, 54, 35},     {0, 0, 255, 40, 239, 110},      {128, 128, 128, 124, 129, 128},
      // Cb: 128 - 37 - 74 + 0 = 17; Cr: 128 + 0 - 93 - 18 = 17 (negative quotients truncate toward zero).
      {255, 255, 0, 209, 17, 146},  {0, 255, 255, 168, 165, 17},
  };
  const logo::ColourTables tables = logo::BuildColourTables();
  for (const Case& c : cases) {
    const logo::YCbCr out = logo::ConvertPixel(tables, c.r, c.g, c.b);
    // The casts make the message show numbers; a uint8_t would be printed as a character.
    EXPECT_EQ(out.y, c.y) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_EQ(out.cb, c.cb) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_EQ(out.cr, c.cr) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

TEST(ColourConversion, TablesTruncateNegativeQuotientsTowardZero) {
  const logo::ColourTables t = logo::BuildColourTables();
  EXPECT_EQ(t.cbG[1], 0);    // -74494 / 256000 = -0.29 -> 0, not -1
  EXPECT_EQ(t.cbG[4], -1);   // -1.16 -> -1
  EXPECT_EQ(t.crG[255], -93);
  EXPECT_EQ(t.crB[255], -18);
  // The offsets are part of the red tables: 16 here for Y, and 128 for Cb below, where 128 - 37 =
  // 91. Adding them again in the pixel sum would count them twice.
  EXPECT_EQ(t.yR[0], 16);
  EXPECT_EQ(t.cbR[255], 91);
}

TEST(ChromaReduction, TwoByTwoMeanIsTruncated) {
  struct Case {
    int a, b, c, d, mean;
  };
  // 67 / 4 = 16.75 gives 16 and 959 / 4 = 239.75 gives 239, where rounding would give 17 and 240.
  for (const Case& c : {Case{16, 17, 17, 17, 16}, Case{17, 17, 17, 18, 17}, Case{239, 240, 240, 240, 239},
                        Case{240, 240, 240, 240, 240}, Case{16, 240, 16, 240, 128}})
    EXPECT_EQ(logo::ChromaMean(c.a, c.b, c.c, c.d), c.mean) << c.a << " " << c.b << " " << c.c << " " << c.d;
}

logo::BgrBottomUp PictureOf(int w, int h) {
  logo::BgrBottomUp p{w, h, std::vector<uint8_t>(size_t(w) * h * 3)};
  // i * 7 alone repeats every 256 bytes; the slow i / 97 term shifts the pattern, so that a wrong
  // row or column is more likely to show.
  for (size_t i = 0; i < p.bytes.size(); ++i) p.bytes[i] = static_cast<uint8_t>(i * 7 + i / 97);
  return p;
}

TEST(Scaling, LogoSizeIsUsedUnchanged) {
  const logo::BgrBottomUp picture = PictureOf(720, 576);
  const logo::BgrBottomUp scaled = logo::ScaleNearest(picture, 720, 576);
  EXPECT_EQ(scaled.bytes, picture.bytes);
}

TEST(Scaling, HalfSizeIsDoubledInBothDirections) {
  const logo::BgrBottomUp picture = PictureOf(360, 288);
  const logo::BgrBottomUp scaled = logo::ScaleNearest(picture, 720, 576);
  ASSERT_EQ(scaled.width, 720);
  ASSERT_EQ(scaled.bytes.size(), 720u * 576 * 3);
  // Target pixel (5, 3) must equal source pixel (2, 1). Both buffers are bottom-up, so the rows
  // need no flipping here.
  for (int y = 0; y < 576; ++y)
    for (int x = 0; x < 720; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(scaled.bytes[(size_t(y) * 720 + x) * 3 + c], picture.bytes[(size_t(y / 2) * 360 + x / 2) * 3 + c])
            << x << "," << y;
}

TEST(Scaling, LargerPictureDropsWholePixels) {
  const logo::BgrBottomUp picture = PictureOf(1440, 1152);
  const logo::BgrBottomUp scaled = logo::ScaleNearest(picture, 720, 576);
  // Column 719 of row 575 comes from column 1438 of row 1150: the first of each pair is taken and
  // its neighbour is not mixed in.
  for (int y : {0, 1, 300, 575})
    for (int x : {0, 1, 359, 719})
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(scaled.bytes[(size_t(y) * 720 + x) * 3 + c], picture.bytes[(size_t(2 * y) * 1440 + 2 * x) * 3 + c]);
}

TEST(Conversion, RgbPictureBecomesBottomUpBgrAndBackToTopDownPlanes) {
  // 2 x 2 RGB picture, top row green and black, bottom row black and black.
  logo::RgbPicture rgb{2, 2, {0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  const logo::BgrBottomUp bgr = logo::ToBottomUpBgr(rgb);
  // Bottom row first, blue green red.
  EXPECT_EQ(bgr.bytes, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0}));
  const std::vector<uint8_t> frame = logo::ConvertToYcbcr420(bgr);
  // Y plane from the top; Cb (54 + 3 * 128) / 4 = 109; Cr (35 + 3 * 128) / 4 = 104.
  EXPECT_EQ(frame, (std::vector<uint8_t>{144, 16, 16, 16, 109, 104}));
}

TEST(Conversion, LogoFrameHasPlanesOfTheRightSizesInOrder) {
  logo::BgrBottomUp picture{720, 576, std::vector<uint8_t>(720 * 576 * 3)};
  // Top half of the picture (the second half of the bottom-up buffer) pure red, bottom pure blue.
  for (size_t i = 0; i < picture.bytes.size(); i += 3) {
    // The colours meet at row 288, an even row, so no 2 x 2 chroma block mixes red and blue.
    const bool top = i >= picture.bytes.size() / 2;
    picture.bytes[i] = top ? 0 : 255;
    picture.bytes[i + 2] = top ? 255 : 0;
  }
  const std::vector<uint8_t> frame = logo::ConvertToYcbcr420(picture);
  // 720 * 576 = 414720 bytes of Y and twice 360 * 288 = 103680 of chroma.
  ASSERT_EQ(frame.size(), 622080u);
  EXPECT_EQ(frame[0], 81);                     // red at the top left
  EXPECT_EQ(frame[720 * 576 - 1], 40);         // blue at the bottom right
  EXPECT_EQ(frame[720 * 576], 91);             // Cb of red
  EXPECT_EQ(frame[720 * 576 + 360 * 288 - 1], 239);  // Cb of blue
  EXPECT_EQ(frame[720 * 576 + 360 * 288], 239);      // Cr of red
  EXPECT_EQ(frame.back(), 110);                      // Cr of blue
}

}  // namespace
