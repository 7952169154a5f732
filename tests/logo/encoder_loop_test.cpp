// The conversion around the encoder: messages, "logo0.yuv", the falling bit-rate loop with
// the texts of each call, and "logo.bin".
#include "upgrade/logo/convert_logo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/logo/test_files.h"
#include "tests/support/fake_prompts.h"
#include "upgrade/logo/encoder_params.h"

using namespace logo_test;

namespace {

// The texts of one encoder call as the fake logged them.
struct EncoderCall {
  // Counted from 0, while EncoderParams counts from 1: texts[18] is text 19, the bit rate.
  std::vector<std::string> texts;  // 55
  std::string output;
  // True when the fake received the same pointers for texts 15 and 31 and for texts 16 and 32. It
  // compares addresses, not contents.
  bool sizeTextsShared = false;
};

// Reads the fake encoder's log back into one record per call. A "call " line opens a record and
// the lines after it fill the last one, so it has to come first in the log. Without a log file the
// result is empty, which stands for no calls.
std::vector<EncoderCall> LoggedCalls() {
  std::vector<EncoderCall> calls;
  std::ifstream in("fake_encoder_calls.txt");
  for (std::string line; std::getline(in, line);) {
    // rfind with position 0 can match at the start of the line only, so this is a prefix test.
    if (line.rfind("call ", 0) == 0) {
      calls.emplace_back();
    } else if (line.rfind("output [", 0) == 0) {
      // Drops the 8 characters of "output [" and the closing bracket. "output [logo.m2v]" has 17
      // characters, so 8 are kept from position 8.
      calls.back().output = line.substr(8, line.size() - 9);
    } else if (line.rfind("shared ", 0) == 0) {
      calls.back().sizeTextsShared = line == "shared 1";
    } else if (!line.empty() && line.front() == '[') {
      // Takes off just the two brackets. Trailing spaces inside them stay, which lets the tests
      // check the padding of a text.
      calls.back().texts.push_back(line.substr(1, line.size() - 2));
    }
  }
  return calls;
}

// The text must have at most 36 characters, as the unsigned subtraction would wrap for a longer
// one. "logo%d" gets 30 spaces.
std::string Padded(const std::string& text) { return text + std::string(36 - text.size(), ' '); }

// Gives the tests a clean working directory with "red.bmp" in it, and runs the conversion against
// the fake encoder. The fake is steered and observed through files: its sizes file is written
// before a conversion and its log is read after it.
class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake numbers its calls by counting those in its log, so a leftover log would shift the
    // sizes it picks. remove_all is used because some tests put folders in the place of these
    // files.
    for (const char* name : {"fake_encoder_calls.txt", "fake_encoder_sizes.txt", "logo.bin", "logo0.yuv", "logo.m2v"})
      std::filesystem::remove_all(name);
    // A small uniform red picture: after scaling every Y is 81, Cb 91, Cr 239.
    std::vector<uint8_t> red(8 * 6 * 3);
    for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
    WriteBytes("red.bmp", Bmp24(8, 6, red));
  }

  // Sizes are separated by spaces, one for each call. The temporary stream closes at the end of
  // the statement, so the file is complete before the encoder reads it.
  void EncoderSizes(const std::string& sizes) { std::ofstream("fake_encoder_sizes.txt") << sizes; }

  // Prompts collect in the fixture's member. Tests that loop over cases with different messages
  // call ConvertLogo with a FakePrompts of their own instead.
  bool Convert(const std::string& picture, int kind = 0) {
    return logo::ConvertLogo(picture, kind, prompts, {.encoderLibraryPath = FAKE_ENCODER_PATH});
  }

  FakePrompts prompts;
};

// Must keep the same formula as the fake encoder, with call counted from 0. Byte 2 of the second
// call is 2 * 31 + 1 = 63, so the streams of two calls differ and a test can tell which one was
// packaged.
std::vector<uint8_t> FakeOutput(long size, int call) {
  std::vector<uint8_t> bytes(size);
  for (long i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 31 + call) & 0xFF);
  return bytes;
}

TEST_F(ConversionTest, LowersTheRateUntilTheOutputFitsAndPackagesIt) {
  // The first output is above the limit of 32600 bytes and the second below it, so exactly two
  // calls are expected.
  EncoderSizes("40000 20000");
  testing::internal::CaptureStdout();
  ASSERT_TRUE(Convert("red.bmp"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Conversion OK\n");
  EXPECT_TRUE(prompts.seen.empty());

  const auto calls = LoggedCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].texts[18], "2985000.0");
  EXPECT_EQ(calls[1].texts[18], "2965000.0");
  // Left untouched as the reference for the texts that the conversion must not change.
  logo::EncoderParams defaults;
  for (const EncoderCall& call : calls) {
    ASSERT_EQ(call.texts.size(), 55u);
    EXPECT_EQ(call.output, "logo.m2v");
    EXPECT_TRUE(call.sizeTextsShared);
    EXPECT_EQ(call.texts[14], "720");
    EXPECT_EQ(call.texts[15], "576");
    EXPECT_EQ(call.texts[30], "720");
    EXPECT_EQ(call.texts[31], "576");
    for (int number = 1; number <= 55; ++number) {
      // These five are set by the conversion: the width in 15 and 31, the height in 16 and 32, and
      // the bit rate in 19.
      if (number == 15 || number == 16 || number == 19 || number == 31 || number == 32) continue;
      EXPECT_EQ(call.texts[number - 1], defaults.text(number)) << "text " << number;
    }
  }
  // A few of the unchanged texts, padded to 36 characters.
  EXPECT_EQ(calls[0].texts[0], Padded("MPEG-2 Test Sequence, 25 frames/sec"));
  EXPECT_EQ(calls[0].texts[1], Padded("logo%d"));
  EXPECT_EQ(calls[0].texts[51], Padded("1 1 3  3"));
  EXPECT_EQ(calls[0].texts[50], Padded("2 2 11 11"));

  // Call number 1 is the second call, so this is the stream that was accepted and not the one that
  // was too long.
  const std::vector<uint8_t> stream = FakeOutput(20000, 1);
  const std::vector<uint8_t> bin = ReadBytes("logo.bin");
  // A 28-byte header comes before the stream. Its numbers are little-endian.
  ASSERT_EQ(bin.size(), 28 + stream.size());
  EXPECT_EQ(std::vector<uint8_t>(bin.begin() + 28, bin.end()), stream);
  // The sum of the stream bytes wraps at 32 bits. The header holds its bitwise complement at
  // offset 8.
  uint32_t sum = 0;
  for (uint8_t b : stream) sum += b;
  EXPECT_EQ(GetLe32(bin, 0), 0u);
  EXPECT_EQ(GetLe32(bin, 4), 20000u);
  EXPECT_EQ(GetLe32(bin, 8), ~sum);
  EXPECT_EQ(GetLe16(bin, 12), 0u);
  EXPECT_EQ(GetLe16(bin, 14), 7u);
  EXPECT_EQ(GetLe16(bin, 16), 20u);
  EXPECT_EQ(bin[18], 0);
  EXPECT_EQ(bin[19], 0);
  EXPECT_EQ(std::vector<uint8_t>(bin.begin() + 20, bin.begin() + 28), std::vector<uint8_t>(8, 0));
  // The encoder's own output is removed once it has been packaged.
  EXPECT_FALSE(FileExists("logo.m2v"));

  // The YCbCr file of the scaled picture.
  const std::vector<uint8_t> yuv = ReadBytes("logo0.yuv");
  // One full plane of 720 * 576 = 414720 bytes and two quarter planes of 360 * 288 = 103680 bytes
  // each.
  ASSERT_EQ(yuv.size(), 622080u);
  // Each resize keeps the bytes so far and fills the new end, which lays out the Y, Cb and Cr
  // planes in this order.
  std::vector<uint8_t> expected(720 * 576, 81);
  expected.resize(720 * 576 + 360 * 288, 91);
  expected.resize(622080, 239);
  EXPECT_EQ(yuv, expected);
}

// PNG and GIF pictures go through the same conversion as a bitmap of the same pixels.
TEST_F(ConversionTest, PngAndGifPicturesConvertLikeABitmap) {
  std::vector<uint8_t> red(8 * 6 * 3);
  for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
  ASSERT_TRUE(WritePng("red.png", 8, 6, 3, red));
  // All 48 indexes are 0, the single red palette entry. The capital letters in the name also check
  // that the extension is matched without regard to case.
  ASSERT_TRUE(WriteGif("red.GIF", 8, 6, {{255, 0, 0}}, {GifFrame{.width = 8, .height = 6, .indexes = std::vector<uint8_t>(48, 0)}}));
  std::vector<uint8_t> expected(720 * 576, 81);
  expected.resize(720 * 576 + 360 * 288, 91);
  expected.resize(622080, 239);
  for (const char* picture : {"red.png", "red.GIF"}) {
    SCOPED_TRACE(picture);
    // Without this the second picture could pass on the file that the first one left.
    std::filesystem::remove("logo0.yuv");
    // The log is not cleared between the two pictures. A single size repeats for later calls, so
    // both get 20000 bytes.
    EncoderSizes("20000");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Convert(picture, 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Conversion OK\n");
    EXPECT_EQ(ReadBytes("logo0.yuv"), expected);
    EXPECT_EQ(ReadBytes("logo.bin").at(19), 1);
  }
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(ConversionTest, AcceptsAtMost32600Bytes) {
  struct Case {
    const char* sizes;
    size_t calls;
    size_t accepted;
  };
  // 32600 is accepted at once, while one byte more costs a second call. In the last case the much
  // smaller second output is taken as it is.
  for (const Case& c : {Case{"32600", 1, 32600}, Case{"32601 32600", 2, 32600}, Case{"32601 100", 2, 100}}) {
    SCOPED_TRACE(c.sizes);
    // The fake's call number comes from this log. If it stayed, "32601 32600" would start with its
    // second entry and the count of calls would include the case before.
    std::filesystem::remove("fake_encoder_calls.txt");
    EncoderSizes(c.sizes);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Convert("red.bmp"));
    // The text is not needed here, but the capture has to end before the next round starts another
    // one.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(LoggedCalls().size(), c.calls);
    EXPECT_EQ(ReadBytes("logo.bin").size(), 28 + c.accepted);
  }
}

TEST_F(ConversionTest, RadioLogoCarriesKindOne) {
  EncoderSizes("500");
  testing::internal::CaptureStdout();
  ASSERT_TRUE(Convert("red.bmp", 1));
  testing::internal::GetCapturedStdout();
  const std::vector<uint8_t> bin = ReadBytes("logo.bin");
  // 28 header bytes and the 500 bytes of the stream.
  ASSERT_EQ(bin.size(), 528u);
  EXPECT_EQ(bin[19], 1);
  EXPECT_EQ(GetLe16(bin, 14), 7u);
  EXPECT_EQ(GetLe16(bin, 16), 20u);
}

TEST_F(ConversionTest, OutputNeverSmallEnoughFailsSilentlyAfter148CallsAndKeepsTheEarlierLogo) {
  // An earlier logo that must survive: the file may be replaced only after an output has fitted.
  WriteBytes("logo.bin", {1, 2, 3});
  // The single entry repeats, so no rate ever brings the output down to the limit.
  EncoderSizes("40000");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Convert("red.bmp"));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(prompts.seen.empty());
  const auto calls = LoggedCalls();
  // The rate falls by 20000 from 2985000, and after 147 steps it is 45000. The next step would be
  // 25000, which is not tried.
  ASSERT_EQ(calls.size(), 148u);
  for (size_t i = 0; i < calls.size(); ++i)
    ASSERT_EQ(calls[i].texts[18], std::to_string(2985000 - 20000 * static_cast<int>(i)) + ".0");
  EXPECT_EQ(calls.back().texts[18], "45000.0");
  EXPECT_EQ(ReadBytes("logo.bin"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(FileExists("logo.m2v"));
}

TEST_F(ConversionTest, EncoderWithoutOutputEndsWithItsMessage) {
  // Output of an earlier run must not be taken for this call's.
  WriteBytes("logo.m2v", std::vector<uint8_t>(100, 7));
  // Makes the fake return without creating a file, though it still logs the call.
  EncoderSizes("-1");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Convert("red.bmp"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no success line without a logo
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "can't open logo file", "Firmware...", PromptIcon::Stop}}));
  // A missing output ends the loop at once, unlike one that is too long, which leads to another
  // call at a lower rate.
  EXPECT_EQ(LoggedCalls().size(), 1u);
  EXPECT_FALSE(FileExists("logo.bin"));
}

TEST_F(ConversionTest, LibraryProblemsHaveTheirMessages) {
  struct Case {
    std::string library;
    const char* message;
  };
  // The first library does not exist. The second is there to be loaded but lacks the encoder
  // routine, so the two steps can be told apart by their messages.
  const std::vector<Case> cases = {
      {"/nonexistent/libm2venc.so", "can't open dll file \"m2venc.dll\" for file convertion"},
      {NO_ROUTINE_LIBRARY_PATH, "can't load routine from \"m2venc.dll\" for file convertion"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    // New for each case, so that seen holds the messages of this library alone.
    FakePrompts local;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(logo::ConvertLogo("red.bmp", 0, local, {.encoderLibraryPath = c.library}));
    // The YCbCr file is written before the library is loaded, but no logo came of it: the
    // success line is not printed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(FileExists("logo0.yuv"));
    EXPECT_EQ(local.seen, (std::vector<RecordedPrompt>{{"message", c.message, "Firmware...", PromptIcon::Stop}}));
  }
}

TEST_F(ConversionTest, PicturesThatDoNotLoadEndBeforeTheEncoder) {
  WriteBytes("bad.bmp", {'B', 'M', 1});
  WriteBytes("bad.jpg", {0xFF, 0xD8, 0xFF});
  WriteBytes("picture.png", {0x89, 'P', 'N', 'G'});
  struct Case {
    std::string path;
    std::vector<std::string> messages;
  };
  // The bitmap reader's status is shown as it is. For the other kinds the conversion adds its
  // general message, so a missing JPEG brings two prompts: the one from its reader, then the
  // general one. An extension that is not supported gets the general message too.
  const std::vector<Case> cases = {
      {"bad.bmp", {"Read Error!"}},
      {"missing.bmp", {"Can't open file for reading :\nmissing.bmp"}},
      {"bad.jpg", {"Can not load picture file \"bad.jpg\""}},
      {"missing.JPG", {"JPEG :\nCan't open missing.JPG\n", "Can not load picture file \"missing.JPG\""}},
      {"picture.png", {"Can not load picture file \"picture.png\""}},
      {"red.jpeg", {"Can not load picture file \"red.jpeg\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FakePrompts local;
    EXPECT_FALSE(logo::ConvertLogo(c.path, 0, local, {.encoderLibraryPath = FAKE_ENCODER_PATH}));
    EXPECT_EQ(local.messages(), c.messages);
    for (const auto& p : local.seen) EXPECT_EQ(p.caption, "Firmware...");
  }
  // An empty path ends the conversion without any message.
  EXPECT_FALSE(logo::ConvertLogo("", 0, prompts, {.encoderLibraryPath = FAKE_ENCODER_PATH}));
  EXPECT_TRUE(prompts.seen.empty());
  // SetUp removed both files, so these two checks cover all the cases above: a picture that fails
  // to load leaves neither an encoder call nor a YCbCr file.
  EXPECT_FALSE(FileExists("fake_encoder_calls.txt"));
  EXPECT_FALSE(FileExists("logo0.yuv"));
}

// Pictures are read only from regular files: a FIFO without a writer or a folder is refused
// at once by every reader, as a file that cannot be opened.
TEST_F(ConversionTest, PicturesThatAreNoRegularFilesAreRefusedAtOnce) {
  struct Case {
    std::string path;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"pipe.bmp", {"Can't open file for reading :\npipe.bmp"}},
      {"pipe.jpg", {"JPEG :\nCan't open pipe.jpg\n", "Can not load picture file \"pipe.jpg\""}},
      {"pipe.png", {"Can not load picture file \"pipe.png\""}},
      {"pipe.gif", {"Can not load picture file \"pipe.gif\""}},
      {"folder.bmp", {"Can't open file for reading :\nfolder.bmp"}},
      {"folder.png", {"Can not load picture file \"folder.png\""}},
  };
  // Opening a FIFO for reading normally waits for a writer. A reader that opened the path without
  // looking at its type first would hang here instead of failing.
  for (const char* fifo : {"pipe.bmp", "pipe.jpg", "pipe.png", "pipe.gif"}) ASSERT_EQ(::mkfifo(fifo, 0600), 0);
  for (const char* folder : {"folder.bmp", "folder.png"}) std::filesystem::create_directory(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FakePrompts local;
    EXPECT_FALSE(logo::ConvertLogo(c.path, 0, local, {.encoderLibraryPath = FAKE_ENCODER_PATH}));
    EXPECT_EQ(local.messages(), c.messages);
  }
  EXPECT_FALSE(FileExists("fake_encoder_calls.txt"));
}

TEST_F(ConversionTest, LogoFileThatCannotBeReplacedHasItsMessage) {
  // A folder in the way of "logo.bin": the finished file cannot be renamed into place.
  std::filesystem::create_directories("logo.bin/inside");
  EncoderSizes("1000");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Convert("red.bmp"));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"can't create logo bin file \"logo.bin\""}));
  // The folder in the way must be left alone with its contents, not deleted to make room.
  EXPECT_TRUE(std::filesystem::is_directory("logo.bin/inside"));
  // The temporary file that was to be renamed must be cleaned up after the failure.
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  std::filesystem::remove_all("logo.bin");
}

TEST_F(ConversionTest, YcbcrFileThatCannotBeCreatedIsReportedAndNotLeftStale) {
  // A folder in the way of "logo0.yuv"; the encoder is called all the same.
  std::filesystem::create_directories("logo0.yuv/inside");
  EncoderSizes("1000");
  testing::internal::CaptureStdout();
  Convert("red.bmp");
  const std::string out = testing::internal::GetCapturedStdout();
  // The fake encoder makes a stream without reading the picture, so logo.bin is written and
  // the success line follows.
  EXPECT_EQ(out, "Can not create YCbCr file: logo0.yuv\nConversion OK\n");
  // The encoder's output of 1000 bytes fits, so there is no second call.
  EXPECT_EQ(LoggedCalls().size(), 1u);
  std::filesystem::remove_all("logo0.yuv");
}

}  // namespace
