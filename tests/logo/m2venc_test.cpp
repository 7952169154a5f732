// The encoder plugin: its reading of the parameter texts, and real encodings checked with
// an independent decoder (ffprobe/ffmpeg).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/logo/test_files.h"
#include "tests/support/german_locale.h"
#include "tests/support/fake_prompts.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/logo/encoder_library.h"
#include "upgrade/logo/encoder_params.h"
#include "upgrade/logo/ycbcr_conversion.h"
#include "upgrade/m2venc/encoder_settings.h"

using namespace logo_test;

namespace {

// A changeable copy of the 55 texts.
struct TextList {
  // Makes the texts with the same EncoderParams class that the conversion uses. Text numbers start
  // at 1, so text n ends up in texts[n - 1].
  explicit TextList(int bitRate = 2985000) {
    logo::EncoderParams params;
    params.SetPictureSize(720, 576);
    params.SetBitRate(bitRate);
    for (int i = 1; i <= 55; ++i) texts.push_back(params.text(i));
  }
  // Builds the pointers anew on each call, because assigning a text may move its characters. The
  // array belongs to this object and is good until a text changes or list() is called again, so
  // tests call it after their edits.
  char** list() {
    pointers.clear();
    for (auto& t : texts) pointers.push_back(t.data());
    return pointers.data();
  }
  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

TEST(EncoderSettings, ReadsTheTextsOfTheConversion) {
  TextList texts;
  const auto s = m2venc::ParseEncoderSettings(texts.list());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->inputPath, "logo0.yuv");
  EXPECT_EQ(s->width, 720);
  EXPECT_EQ(s->height, 576);
  EXPECT_EQ(s->aspectRatioCode, 2);
  EXPECT_EQ(s->frameRateCode, 3);
  // Read from the text "2985000.0", the form in which the conversion writes the rate.
  EXPECT_DOUBLE_EQ(s->bitRate, 2985000.0);
  EXPECT_EQ(s->vbvBufferSize, 112);
  EXPECT_EQ(s->profile, 4);
  EXPECT_EQ(s->level, 8);
  EXPECT_FALSE(s->progressiveSequence);
  EXPECT_EQ(s->intraDcPrecision, 0);
  EXPECT_TRUE(s->topFieldFirst);
  EXPECT_TRUE(s->nonLinearQuantiser);
  EXPECT_TRUE(s->intraVlcFormat);
  EXPECT_FALSE(s->alternateScan);
  EXPECT_DOUBLE_EQ(m2venc::FrameRateOfCode(s->frameRateCode), 25.0);
}

// The plugin runs inside ostrak, which takes the user's locale: a decimal comma must not make
// it refuse the "%d.0" bit rate, nor take "3000000,0" for a number.
TEST(EncoderSettings, ReadsTheBitRateWhateverTheLocale) {
  if (!UseGermanLocale()) GTEST_SKIP() << "no German locale can be made here";
  TextList texts(2985000);
  const auto s = m2venc::ParseEncoderSettings(texts.list());
  TextList comma;
  comma.texts[18] = "2985000,0";
  const auto commaSettings = m2venc::ParseEncoderSettings(comma.list());
  // Goes back to the plain locale before the assertions, since a failing ASSERT leaves the test at
  // once and later tests would run under the German one.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->bitRate, 2985000.0);
  EXPECT_FALSE(commaSettings);
}

TEST(EncoderSettings, RefusesWhatItCannotMake) {
  struct Case {
    int number;
    const char* text;
  };
  // Each entry spoils one text of an otherwise good list. The file name needs its one "%d" and no
  // other conversion. Numbers must be clean to the last character, so "72O" with a letter O is
  // refused, and so are empty texts. "nan" and "0.0" are refused as bit rates although they parse
  // as numbers.
  const std::vector<Case> cases = {
      {2, "logo%s"},    {2, "logo%d%n"}, {2, "logo"},  {7, "2"},     {8, "0"},     {13, "1"},
      {15, "721"},      {15, "-720"},    {15, "72O"},  {16, ""},     {17, "5"},    {18, "9"},
      {19, "fast"},     {19, "0.0"},     {19, "nan"},  {20, "0"},    {26, "2"},    {33, "4"},
      {34, "2"},        {37, "2 1 1"},   {38, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " = \"" + c.text + "\"");
    TextList texts;
    texts.texts[c.number - 1] = c.text;
    EXPECT_FALSE(m2venc::ParseEncoderSettings(texts.list()));
  }
  TextList texts;
  char** list = texts.list();
  // A null entry in the middle of the list, text 41, must be refused like a null list and not be
  // read.
  list[40] = nullptr;
  EXPECT_FALSE(m2venc::ParseEncoderSettings(list));
  EXPECT_FALSE(m2venc::ParseEncoderSettings(nullptr));
}

class RealEncoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"logo0.yuv", "logo.m2v", "logo.bin", "stream.m2v", "decoded.yuv"})
      std::filesystem::remove(name);
    // A fatal failure in SetUp keeps the test body from running, so the tests can call
    // library.function() without checking the load again.
    ASSERT_EQ(library.Load(REAL_ENCODER_PATH), logo::EncoderLibrary::Status::Loaded);
  }
  // The tests that use the decoder ask this after their own checks of the stream, so those still
  // run on a machine without the tools.
  static bool HaveFfmpeg() {
    return std::system("ffprobe -version >/dev/null 2>&1") == 0 && std::system("ffmpeg -version >/dev/null 2>&1") == 0;
  }
  // Writes "logo0.yuv" of a top-down RGB picture of the logo size.
  static std::vector<uint8_t> WriteYuv(const std::vector<uint8_t>& rgb) {
    logo::RgbPicture picture{720, 576, rgb};
    const std::vector<uint8_t> yuv = logo::ConvertToYcbcr420(logo::ToBottomUpBgr(picture));
    WriteBytes("logo0.yuv", yuv);
    return yuv;
  }
  // The first decoded picture of an MPEG-2 stream file, or empty.
  static std::vector<uint8_t> Decode(const std::string& path) {
    // Keeps a picture decoded earlier from being taken for the result of this call.
    std::filesystem::remove("decoded.yuv");
    const std::string command =
        "ffmpeg -v error -y -i " + path + " -frames:v 1 -f rawvideo -pix_fmt yuv420p decoded.yuv";
    if (std::system(command.c_str()) != 0) return {};
    return ReadBytes("decoded.yuv");
  }
  logo::EncoderLibrary library;
};

TEST_F(RealEncoderTest, WritesNothingWithoutItsInputOrWithBadTexts) {
  TextList texts;
  EXPECT_NE(library.function()(texts.list(), "logo.m2v"), 0);  // no logo0.yuv
  EXPECT_FALSE(FileExists("logo.m2v"));

  // A plane file of the wrong length must be refused before any output is created.
  WriteBytes("logo0.yuv", std::vector<uint8_t>(622080 - 1, 128));  // one byte short
  EXPECT_NE(library.function()(texts.list(), "logo.m2v"), 0);
  EXPECT_FALSE(FileExists("logo.m2v"));

  WriteBytes("logo0.yuv", std::vector<uint8_t>(622080, 128));
  // Text 26 is now the one thing wrong, as the input file has its full length. The list() call
  // below picks up the change.
  texts.texts[25] = "3";  // 4:4:4
  EXPECT_NE(library.function()(texts.list(), "logo.m2v"), 0);
  EXPECT_FALSE(FileExists("logo.m2v"));
  EXPECT_NE(library.function()(nullptr, "logo.m2v"), 0);
  EXPECT_FALSE(FileExists("logo.m2v"));
}

TEST_F(RealEncoderTest, FallingRatesGiveFallingSizesWithinTheFrameBudget) {
  // Every rate's frame fits its budget (rate / 25 frames per second) until the coarsest
  // quantiser is reached; below that the size stays at that floor.
  const std::vector<uint8_t> yuv = WriteYuv(GradientPicture(720, 576));
  // The first four rates are 200000 apart, far enough for the size to fall at each step. 45000 is
  // the last rate that the conversion tries.
  const std::vector<int> rates = {2985000, 2785000, 2585000, 2385000, 1505000, 45000};
  std::vector<size_t> sizes;
  for (int rate : rates) {
    SCOPED_TRACE(rate);
    TextList texts(rate);
    ASSERT_EQ(library.function()(texts.list(), "logo.m2v"), 0);
    const std::vector<uint8_t> stream = ReadBytes("logo.m2v");
    // More than 8 bytes, so that the 4-byte codes at the start and at the end cannot overlap.
    ASSERT_GT(stream.size(), 8u);
    // Sequence header first, sequence end code last.
    EXPECT_EQ(std::vector<uint8_t>(stream.begin(), stream.begin() + 4), (std::vector<uint8_t>{0, 0, 1, 0xB3}));
    EXPECT_EQ(std::vector<uint8_t>(stream.end() - 4, stream.end()), (std::vector<uint8_t>{0, 0, 1, 0xB7}));
    sizes.push_back(stream.size());
  }
  // The size at the lowest rate is taken as the floor. A stream of this size may exceed its
  // budget, since the quantiser can go no coarser.
  const size_t floor = sizes.back();
  for (size_t i = 0; i < rates.size(); ++i) {
    SCOPED_TRACE(rates[i]);
    if (i > 0) {
      // Equal sizes are allowed, because rates that have reached the floor give the same one.
      EXPECT_LE(sizes[i], sizes[i - 1]);
    }
    if (sizes[i] != floor) {
      // Bits per second, divided by 25 frames and 8 bits, are the bytes for the one frame: 2985000
      // / 25 / 8 = 14925.
      EXPECT_LE(sizes[i], static_cast<size_t>(rates[i] / 25 / 8));
    }
  }
  EXPECT_LT(sizes[1], sizes[0]);
  EXPECT_LT(sizes[2], sizes[1]);
  EXPECT_LT(sizes[3], sizes[2]);
}

TEST_F(RealEncoderTest, DetailedPictureFitsTheLogoAtTheFirstRate) {
  const std::vector<uint8_t> yuv = WriteYuv(DetailedPicture(720, 576));
  TextList texts(2985000);
  ASSERT_EQ(library.function()(texts.list(), "logo.m2v"), 0);
  const std::vector<uint8_t> stream = ReadBytes("logo.m2v");
  EXPECT_LE(stream.size(), 32600u);
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg not installed";
  const std::vector<uint8_t> decoded = Decode("logo.m2v");
  ASSERT_EQ(decoded.size(), yuv.size());
  // A detailed picture loses more at the same rate, so the bound is lower than the 30 dB asked of
  // the gradient pictures.
  EXPECT_GT(Psnr(decoded, yuv), 22.0);
}

// Checks the logo header against the stream that follows it, then saves the stream as
// "stream.m2v", because the conversion has deleted "logo.m2v" by then. Decode and ffprobe work on
// that copy. The ASSERT leaves this function only, and the calling test goes on.
void ExpectLogoOfTheStream(const std::vector<uint8_t>& bin, int kind) {
  ASSERT_GT(bin.size(), 28u);
  const std::vector<uint8_t> stream(bin.begin() + 28, bin.end());
  uint32_t sum = 0;
  // The same checksum as in the header: a 32-bit sum of the bytes, stored as its complement.
  for (uint8_t b : stream) sum += b;
  EXPECT_EQ(GetLe32(bin, 4), stream.size());
  EXPECT_EQ(GetLe32(bin, 8), ~sum);
  EXPECT_EQ(GetLe16(bin, 14), 7);
  EXPECT_EQ(GetLe16(bin, 16), 20);
  EXPECT_EQ(bin[19], kind);
  EXPECT_LE(stream.size(), 32600u);
  WriteBytes("stream.m2v", stream);
}

TEST_F(RealEncoderTest, BitmapConvertsEndToEndIntoADecodableLogo) {
  WriteBytes("picture.bmp", Bmp24(720, 576, GradientPicture(720, 576)));
  FakePrompts prompts;
  testing::internal::CaptureStdout();
  // The plugin is found next to the test program, as next to ostrak.
  ASSERT_TRUE(logo::ConvertLogo("picture.bmp", 1, prompts));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Conversion OK\n");
  EXPECT_TRUE(prompts.seen.empty());
  EXPECT_FALSE(FileExists("logo.m2v"));
  const std::vector<uint8_t> bin = ReadBytes("logo.bin");
  ExpectLogoOfTheStream(bin, 1);
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffprobe/ffmpeg not installed";

  // An independent reading of the stream: MPEG-2 video of 720 x 576 in 4:2:0, shown as 4:3 at 25
  // frames per second, with exactly one frame. -count_frames decodes the stream to count, and does
  // not rely on a header.
  const std::string probe = CommandOutput(
      "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
      "stream=codec_name,width,height,pix_fmt,nb_read_frames,display_aspect_ratio,r_frame_rate "
      "-of default=noprint_wrappers=1 stream.m2v");
  EXPECT_NE(probe.find("codec_name=mpeg2video"), std::string::npos) << probe;
  EXPECT_NE(probe.find("width=720"), std::string::npos) << probe;
  EXPECT_NE(probe.find("height=576"), std::string::npos) << probe;
  EXPECT_NE(probe.find("pix_fmt=yuv420p"), std::string::npos) << probe;
  EXPECT_NE(probe.find("display_aspect_ratio=4:3"), std::string::npos) << probe;
  EXPECT_NE(probe.find("r_frame_rate=25/1"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=1"), std::string::npos) << probe;

  const std::vector<uint8_t> decoded = Decode("stream.m2v");
  // The conversion leaves this file behind, so it serves as the picture that the encoder was
  // given.
  const std::vector<uint8_t> yuv = ReadBytes("logo0.yuv");
  ASSERT_EQ(yuv.size(), 622080u);
  ASSERT_EQ(decoded.size(), yuv.size());
  EXPECT_GT(Psnr(decoded, yuv), 30.0);
}

TEST_F(RealEncoderTest, HalfSizeJpegConvertsEndToEnd) {
  // 360 x 288 is half the logo size in both directions, so the picture has to be scaled up on its
  // way. The capital extension must still choose the JPEG reader.
  ASSERT_TRUE(WriteJpeg("picture.JPG", 360, 288, 3, GradientPicture(360, 288)));
  FakePrompts prompts;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(logo::ConvertLogo("picture.JPG", 0, prompts));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(prompts.seen.empty());
  ExpectLogoOfTheStream(ReadBytes("logo.bin"), 0);
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg not installed";
  const std::vector<uint8_t> decoded = Decode("stream.m2v");
  const std::vector<uint8_t> yuv = ReadBytes("logo0.yuv");
  // Psnr compares the two byte by byte, so a difference in size has to stop the test first.
  ASSERT_EQ(decoded.size(), yuv.size());
  EXPECT_GT(Psnr(decoded, yuv), 30.0);
}

}  // namespace
