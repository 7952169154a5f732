/*
 * Checks how JPEG files become RGB pixels and how file names are sorted into picture kinds. The
 * tests write a JPEG with WriteJpeg, in some cases cut or patch its bytes, and pass the path to
 * logo::LoadJpeg with a FakePrompts. They then look at both the returned picture and the prompts
 * recorded in seen. A missing file or a picture too large for memory shows a message of its own.
 * Damaged or unsupported data gives no picture and no prompt, which leaves the message to the
 * caller.
 */
#include "upgrade/logo/jpeg_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/logo/test_files.h"
#include "tests/support/fake_prompts.h"
#include "upgrade/logo/picture_kind.h"

using namespace logo_test;

namespace {

TEST(LoadJpeg, GreyPictureIsExpandedToThreeEqualBytes) {
  // A uniform grey of 128 is the zero level of JPEG samples, so it comes through the lossy coding
  // unchanged and can be compared exactly.
  ASSERT_TRUE(WriteJpeg("grey.jpg", 16, 8, 1, std::vector<uint8_t>(16 * 8, 128)));
  FakePrompts prompts;
  const auto picture = logo::LoadJpeg("grey.jpg", prompts);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 16);
  EXPECT_EQ(picture->height, 8);
  EXPECT_EQ(picture->pixels, std::vector<uint8_t>(16 * 8 * 3, 128));
  EXPECT_TRUE(prompts.seen.empty());
}

TEST(LoadJpeg, ColourPictureKeepsRowsFromTheTopAndRgbOrder) {
  // Top half red, bottom half blue, in 16-pixel bands so that the blocks stay flat.
  const int w = 32, h = 32;
  std::vector<uint8_t> rgb(w * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Three bytes per pixel, rows from the top. Green at p[1] is never set and keeps the 0 from
      // the vector.
      uint8_t* p = &rgb[(y * w + x) * 3];
      p[0] = y < 16 ? 250 : 0;
      p[2] = y < 16 ? 0 : 250;
    }
  ASSERT_TRUE(WriteJpeg("colour.jpg", w, h, 3, rgb, 100));
  FakePrompts prompts;
  const auto picture = logo::LoadJpeg("colour.jpg", prompts);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->pixels.size(), rgb.size());
  // Away from the edge between the bands, where the decoder blends the subsampled colour.
  for (int y : {0, 5, 11, 20, 26, 31})
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        // The coding is lossy, so a component may differ by up to 8. Swapped red and blue or rows
        // from the bottom would differ by about 250.
        const size_t i = (size_t(y) * w + x) * 3 + c;
        ASSERT_NEAR(picture->pixels[i], rgb[i], 8) << x << "," << y << " component " << c;
      }
}

TEST(LoadJpeg, UnreadableOrUnsupportedPicturesGiveNoPixelsAndNoMessageOfTheirOwn) {
  std::vector<uint8_t> rgb = GradientPicture(64, 64);
  ASSERT_TRUE(WriteJpeg("whole.jpg", 64, 64, 3, rgb));
  const std::vector<uint8_t> whole = ReadBytes("whole.jpg");
  // The first 100 bytes hold the start of a real JPEG but end before its headers are complete,
  // unlike the next file, which is no JPEG from its first byte.
  WriteBytes("header-cut.jpg", {whole.begin(), whole.begin() + 100});
  WriteBytes("not-a-jpeg.jpg", {'B', 'M', 0, 0, 0, 0});
  // Four components per pixel: a JPEG that can be written but that the reader does not turn into
  // RGB.
  ASSERT_TRUE(WriteJpeg("cmyk.jpg", 8, 8, 4, std::vector<uint8_t>(8 * 8 * 4, 60)));
  for (const char* name : {"header-cut.jpg", "not-a-jpeg.jpg", "cmyk.jpg"}) {
    SCOPED_TRACE(name);
    FakePrompts prompts;
    EXPECT_FALSE(logo::LoadJpeg(name, prompts));
    EXPECT_TRUE(prompts.seen.empty());
  }
}

TEST(LoadJpeg, PictureCutInItsDataStillLoadsAtFullSize) {
  // libjpeg warns about the premature end and fills the rest; that is not a fatal error.
  std::vector<uint8_t> rgb = GradientPicture(64, 64);
  ASSERT_TRUE(WriteJpeg("whole.jpg", 64, 64, 3, rgb));
  const std::vector<uint8_t> whole = ReadBytes("whole.jpg");
  // Two thirds of the file keep the headers whole and cut the compressed data, so the size of the
  // picture is still known.
  WriteBytes("data-cut.jpg", {whole.begin(), whole.begin() + static_cast<long>(whole.size() * 2 / 3)});
  FakePrompts prompts;
  const auto picture = logo::LoadJpeg("data-cut.jpg", prompts);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels.size(), 64u * 64 * 3);
}

TEST(LoadJpeg, PictureTooLargeForMemoryShowsItsOwnMessage) {
  // A small picture whose frame header claims 20000 x 20000 pixels (400 megapixels).
  ASSERT_TRUE(WriteJpeg("small.jpg", 8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 90)));
  std::vector<uint8_t> bytes = ReadBytes("small.jpg");
  size_t sof = 0;
  // Looks for the baseline frame header marker FF C0. The bound i + 8 keeps the whole height and
  // width, up to sof + 8, inside the file.
  for (size_t i = 0; i + 8 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) sof = i;
  // 0 can stand for "not found", as a JPEG begins with FF D8 and the marker cannot be there.
  ASSERT_NE(sof, 0u);
  // Marker, length (2), precision (1), height (2), width (2), all big-endian.
  for (size_t at : {sof + 5, sof + 7}) {
    // 20000 is 0x4E20, so the two bytes are 0x4E and 0x20. The height is at sof + 5 and the width
    // at sof + 7.
    bytes[at] = 20000 >> 8;
    bytes[at + 1] = 20000 & 0xFF;
  }
  WriteBytes("huge.jpg", bytes);
  FakePrompts prompts;
  EXPECT_FALSE(logo::LoadJpeg("huge.jpg", prompts));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "JpegFile :\nOut of memory", "Firmware...", PromptIcon::Stop}}));
}

TEST(LoadJpeg, MissingFileShowsItsOwnMessage) {
  FakePrompts prompts;
  EXPECT_FALSE(logo::LoadJpeg("missing.jpg", prompts));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "JPEG :\nCan't open missing.jpg\n", "Firmware...", PromptIcon::Stop}}));
}

TEST(PictureKindOf, LastFourCharactersDecideWithoutRegardToCase) {
  using logo::PictureKind;
  // The dot counts among the four characters: "logo.jpeg" ends in "jpeg" and is not supported.
  // Names with fewer than four characters, such as "bmp" or the empty one, must be handled without
  // reading before their start.
  const std::vector<std::pair<std::string, PictureKind>> cases = {
      {"LOGO.Jpg", PictureKind::Jpeg}, {"a/b/c.jpg", PictureKind::Jpeg}, {"x.BMP", PictureKind::Bmp},
      {"x.bMp", PictureKind::Bmp},     {"logo.jpeg", PictureKind::Unsupported},
      {"logo.png", PictureKind::Png},  {"LOGO.PNG", PictureKind::Png},       {"logo.gif", PictureKind::Gif},
      {"a.GiF", PictureKind::Gif},     {".jp", PictureKind::Unsupported},    {"", PictureKind::Unsupported},
      {"bmp", PictureKind::Unsupported}, {"logo.tif", PictureKind::Unsupported}, {"png", PictureKind::Unsupported}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(logo::PictureKindOf(name), kind) << name;
}

}  // namespace
