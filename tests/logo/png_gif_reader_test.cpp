// PNG and GIF pictures: colours, rows from the top, transparency laid over black, the first
// frame of an animation, interlaced frames, and files that cannot be decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/logo/test_files.h"
#include "upgrade/logo/gif_reader.h"
#include "upgrade/logo/png_reader.h"

using namespace logo_test;

namespace {

std::vector<uint8_t> Pixels(std::initializer_list<Rgb> colours) {
  std::vector<uint8_t> out;
  for (const Rgb& c : colours) out.insert(out.end(), {c.r, c.g, c.b});
  return out;
}

TEST(LoadPng, EveryPixelFormatBecomesRgbOverBlack) {
  struct Case {
    const char* name;
    int channels;
    std::vector<uint8_t> stored;  // two pixels on the top row, two below
    std::vector<uint8_t> expected;
  };
  const Case cases[] = {
      {"rgb", 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30},
       Pixels({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}})},
      {"rgba", 4, {255, 0, 0, 255, 255, 0, 0, 128, 0, 255, 255, 0, 200, 100, 50, 51},
       Pixels({{255, 0, 0}, {128, 0, 0}, {0, 0, 0}, {40, 20, 10}})},
      {"grey", 1, {0, 128, 200, 255}, Pixels({{0, 0, 0}, {128, 128, 128}, {200, 200, 200}, {255, 255, 255}})},
      {"grey and alpha", 2, {100, 255, 100, 0, 255, 102, 60, 255},
       Pixels({{100, 100, 100}, {0, 0, 0}, {102, 102, 102}, {60, 60, 60}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WritePng("picture.png", 2, 2, c.channels, c.stored));
    const auto picture = logo::LoadPng("picture.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->pixels, c.expected);
  }
}

TEST(LoadGif, FirstFrameOnABlackScreenWithTransparentPixelsBlack) {
  const std::vector<Rgb> palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  // A 3 x 2 screen; the first frame covers its right two columns, index 3 transparent. The
  // second frame would paint everything green.
  const GifFrame first{.left = 1, .top = 0, .width = 2, .height = 2, .indexes = {1, 3, 2, 1}, .transparent = 3};
  const GifFrame second{.left = 0, .top = 0, .width = 3, .height = 2, .indexes = std::vector<uint8_t>(6, 2)};
  ASSERT_TRUE(WriteGif("animated.gif", 3, 2, palette, {first, second}));
  const auto picture = logo::LoadGif("animated.gif");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels, Pixels({{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 255, 0}, {255, 0, 0}}));
}

TEST(LoadGif, InterlacedRowsComeBackInPictureOrder) {
  std::vector<Rgb> palette;
  std::vector<uint8_t> indexes;
  for (int y = 0; y < 11; ++y) {
    palette.push_back({static_cast<uint8_t>(y * 20), 0, 0});
    indexes.push_back(static_cast<uint8_t>(y));
  }
  ASSERT_TRUE(WriteGif("interlaced.gif", 1, 11, palette,
                       {GifFrame{.width = 1, .height = 11, .indexes = indexes, .interlaced = true}}));
  const auto picture = logo::LoadGif("interlaced.gif");
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->height, 11);
  for (int y = 0; y < 11; ++y) EXPECT_EQ(picture->pixels[static_cast<size_t>(y) * 3], y * 20) << y;
}

TEST(PngAndGif, FilesThatCannotBeDecodedGiveNoPixels) {
  ASSERT_TRUE(WritePng("whole.png", 16, 16, 3, std::vector<uint8_t>(16 * 16 * 3, 90)));
  ASSERT_TRUE(WriteGif("whole.gif", 16, 16, {{1, 2, 3}, {4, 5, 6}},
                       {GifFrame{.width = 16, .height = 16, .indexes = std::vector<uint8_t>(256, 1)}}));
  const std::vector<uint8_t> png = ReadBytes("whole.png"), gif = ReadBytes("whole.gif");
  WriteBytes("cut.png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)});
  WriteBytes("cut.gif", {gif.begin(), gif.begin() + static_cast<long>(gif.size() / 2)});
  WriteBytes("not.png", {'G', 'I', 'F', '8', '9', 'a'});
  WriteBytes("not.gif", {0x89, 'P', 'N', 'G'});
  // A screen of 65536 x 65535 pixels is more than a logo picture may have.
  WriteBytes("huge.gif", {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, ',', 0, 0, 0, 0, 0xFF, 0xFF,
                          0xFF, 0xFF, 0});
  ASSERT_TRUE(logo::LoadPng("whole.png"));
  ASSERT_TRUE(logo::LoadGif("whole.gif"));
  for (const char* name : {"cut.png", "not.png", "missing.png"}) EXPECT_FALSE(logo::LoadPng(name)) << name;
  for (const char* name : {"cut.gif", "not.gif", "huge.gif", "missing.gif"}) EXPECT_FALSE(logo::LoadGif(name)) << name;
}

// The fuzz targets' seeds must reach the decoders: every seed decodes, and together the PNG
// seeds hold every colour type, bit depths from 1 to 16 and interlaced files, the GIF seeds an
// interlaced frame, a transparent colour and a second frame.
TEST(PngAndGif, FuzzSeedsDecodeAndCoverTheFormats) {
  const std::filesystem::path corpus = std::filesystem::path(FUZZ_CORPUS_DIR);
  std::set<int> colourTypes, depths;
  bool interlacedPng = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus / "png")) {
    SCOPED_TRACE(entry.path().string());
    const std::vector<uint8_t> bytes = ReadBytes(entry.path().string());
    ASSERT_GE(bytes.size(), 29u);  // signature and IHDR
    depths.insert(bytes[24]);
    colourTypes.insert(bytes[25]);
    interlacedPng |= bytes[28] == 1;
    const auto picture = logo::LoadPng(entry.path().string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 3);
  }
  EXPECT_EQ(colourTypes, (std::set<int>{0, 2, 3, 4, 6}));
  EXPECT_EQ(depths, (std::set<int>{1, 2, 4, 8, 16}));
  EXPECT_TRUE(interlacedPng);

  int interlacedGif = 0, transparentGif = 0, animatedGif = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus / "gif")) {
    SCOPED_TRACE(entry.path().string());
    const std::vector<uint8_t> b = ReadBytes(entry.path().string());
    ASSERT_GE(b.size(), 13u);
    // The blocks after the screen descriptor and its colour table.
    std::size_t at = 13 + ((b[10] & 0x80) ? 3u << ((b[10] & 7) + 1) : 0u);
    const auto skipSubBlocks = [&] {
      while (at < b.size() && b[at] != 0) at += b[at] + 1u;
      ++at;
    };
    int images = 0;
    while (at < b.size() && b[at] != 0x3B) {
      if (b[at] == 0x21 && at + 3 < b.size()) {  // extension; 0xF9 is the graphic control block
        if (b[at + 1] == 0xF9) transparentGif += b[at + 3] & 1;
        at += 2;
        skipSubBlocks();
      } else if (b[at] == 0x2C && at + 10 < b.size()) {  // image descriptor
        ++images;
        interlacedGif += (b[at + 9] & 0x40) != 0;
        at += 10 + ((b[at + 9] & 0x80) ? 3u << ((b[at + 9] & 7) + 1) : 0u) + 1;  // LZW code size
        skipSubBlocks();
      } else {
        FAIL() << "unreadable block at " << at;
      }
    }
    animatedGif += images > 1;
    const auto picture = logo::LoadGif(entry.path().string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 3);
  }
  EXPECT_GT(interlacedGif, 0);
  EXPECT_GT(transparentGif, 0);
  EXPECT_GT(animatedGif, 0);
}

}  // namespace
