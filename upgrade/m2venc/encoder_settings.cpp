/*
 * Turns the encoder's numbered parameter texts into checked EncoderSettings. ParseEncoderSettings
 * reads the numbers through Integer, FirstOf and Real, which yield no value for text they cannot
 * use, and tests the results in groups before copying them. One unusable text among those it reads
 * makes the whole parse fail, so a caller does not receive half-filled settings. FrameRateOfCode
 * stands apart and translates a frame rate code into a rate.
 */
#include "upgrade/m2venc/encoder_settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/c_number.h"

namespace m2venc {
namespace {

// A text without its surrounding blanks; empty for a null pointer.
std::string Trimmed(const char* text) {
  if (!text) return {};
  std::string s(text);
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// The whole text as whole numbers separated by blanks.
std::optional<std::vector<long>> Integers(const char* text) {
  // Trailing line ends must be gone, because the loop skips only blanks and tabs after a number,
  // and another strtol would then find no digits.
  const std::string s = Trimmed(text);
  std::vector<long> values;
  const char* p = s.c_str();
  while (*p) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    // No digits leave end at p: "12abc" first yields 12, then stops at "abc", and the whole text
    // is refused.
    if (end == p || errno == ERANGE) return std::nullopt;
    values.push_back(v);
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
  }
  if (values.empty()) return std::nullopt;
  return values;
}

// Takes exactly one number, so "1 2" fails; both limits are inclusive.
std::optional<long> Integer(const char* text, long low, long high) {
  auto values = Integers(text);
  if (!values || values->size() != 1 || (*values)[0] < low || (*values)[0] > high) return std::nullopt;
  return (*values)[0];
}

// The first of a list of numbers "I P B".
std::optional<long> FirstOf(const char* text, long low, long high) {
  // The limits apply to the first number, yet the others must still parse: with limits 0 and 1, "1
  // 7 7" gives 1 while "1 x" gives nothing. Integers does not return an empty list, so index 0
  // exists.
  auto values = Integers(text);
  if (!values || (*values)[0] < low || (*values)[0] > high) return std::nullopt;
  return (*values)[0];
}

std::optional<double> Real(const char* text) { return common::ParseCNumber(Trimmed(text)); }

// The pattern with its one "%d" replaced by the frame number. Any other '%' is refused:
// the pattern is never used as a format.
std::optional<std::string> ExpandPattern(const std::string& pattern, long frame) {
  const size_t at = pattern.find("%d");
  if (pattern.empty() || at == std::string::npos) return std::nullopt;
  // The pattern without its first "%d"; a percent sign left in it, such as that of a second "%d",
  // causes the refusal.
  std::string rest = pattern.substr(0, at) + pattern.substr(at + 2);
  if (rest.find('%') != std::string::npos) return std::nullopt;
  return pattern.substr(0, at) + std::to_string(frame) + pattern.substr(at + 2);
}

}  // namespace

double FrameRateOfCode(int code) {
  // Entry 0 is a filler that lets the code serve directly as the index.
  static constexpr double kRates[] = {0, 24000.0 / 1001, 24, 25, 30000.0 / 1001, 30, 50, 60000.0 / 1001, 60};
  return code >= 1 && code <= 8 ? kRates[code] : 0;
}

std::optional<EncoderSettings> ParseEncoderSettings(char** params) {
  if (!params) return std::nullopt;
  for (int i = 0; i < kParamCount; ++i)
    if (!params[i]) return std::nullopt;
  // Parameter numbers count from 1 and the array from 0, so p(7) is params[6].
  auto p = [params](int number) { return params[number - 1]; };

  EncoderSettings s;
  const auto inputFormat = Integer(p(7), 0, 2);
  const auto frames = Integer(p(8), 1, 1000000);
  const auto firstFrame = Integer(p(9), 0, 1000000);
  const auto mpeg1 = Integer(p(13), 0, 1);
  const auto fieldPictures = Integer(p(14), 0, 1);
  if (!inputFormat || *inputFormat != 1 || !frames || !firstFrame || !mpeg1 || *mpeg1 != 0 || !fieldPictures ||
      *fieldPictures != 0)
    return std::nullopt;
  const auto name = ExpandPattern(Trimmed(p(2)), *firstFrame);
  if (!name) return std::nullopt;
  // The pattern "logo%d" with first frame 0 gives "logo0.yuv".
  s.inputPath = *name + ".yuv";

  const auto width = Integer(p(15), 16, 4096);
  const auto height = Integer(p(16), 16, 4096);
  const auto aspect = Integer(p(17), 1, 4);
  const auto rateCode = Integer(p(18), 1, 8);
  const auto bitRate = Real(p(19));
  const auto vbv = Integer(p(20), 1, 1023);
  const auto profile = Integer(p(23), 1, 5);
  const auto level = Integer(p(24), 4, 10);
  const auto progressive = Integer(p(25), 0, 1);
  const auto chroma = Integer(p(26), 1, 3);
  const auto videoFormat = Integer(p(27), 0, 7);
  const auto primaries = Integer(p(28), 0, 255);
  const auto transfer = Integer(p(29), 0, 255);
  const auto matrix = Integer(p(30), 0, 255);
  const auto dcPrecision = Integer(p(33), 0, 3);
  const auto topFirst = Integer(p(34), 0, 1);
  const auto qscaleType = FirstOf(p(37), 0, 1);
  const auto intraVlc = FirstOf(p(38), 0, 1);
  const auto altScan = FirstOf(p(39), 0, 1);
  // The test for a missing value must come before each dereference. Width and height must be even
  // because 4:2:0 chroma has half of each.
  if (!width || !height || *width % 2 || *height % 2 || !aspect || !rateCode || !bitRate || *bitRate < 400 ||
      *bitRate > 1e9 || !vbv || !profile || !level || !progressive || !chroma || *chroma != 1 || !videoFormat ||
      !primaries || !transfer || !matrix || !dcPrecision || !topFirst || !qscaleType || !intraVlc || !altScan)
    return std::nullopt;

  s.width = static_cast<int>(*width);
  s.height = static_cast<int>(*height);
  s.aspectRatioCode = static_cast<int>(*aspect);
  s.frameRateCode = static_cast<int>(*rateCode);
  s.bitRate = *bitRate;
  s.vbvBufferSize = static_cast<int>(*vbv);
  s.profile = static_cast<int>(*profile);
  s.level = static_cast<int>(*level);
  s.progressiveSequence = *progressive == 1;
  s.videoFormat = static_cast<int>(*videoFormat);
  s.colourPrimaries = static_cast<int>(*primaries);
  s.transferCharacteristics = static_cast<int>(*transfer);
  s.matrixCoefficients = static_cast<int>(*matrix);
  s.intraDcPrecision = static_cast<int>(*dcPrecision);
  s.topFieldFirst = *topFirst == 1;
  s.nonLinearQuantiser = *qscaleType == 1;
  s.intraVlcFormat = *intraVlc == 1;
  s.alternateScan = *altScan == 1;
  return s;
}

}  // namespace m2venc
