// What the encoder takes from the 55 parameter texts of the MPEG Software Simulation
// Group encoder's parameter file.
#pragma once

#include <optional>
#include <string>

namespace m2venc {

inline constexpr int kParamCount = 55;

struct EncoderSettings {
  std::string inputPath;      // name pattern with the first frame's number, plus ".yuv"
  int width = 0;
  int height = 0;
  int aspectRatioCode = 0;    // 1 square pixels, 2 4:3, 3 16:9, 4 2.21:1
  int frameRateCode = 0;      // 1..8, 3 = 25 frames per second
  double bitRate = 0;         // bit/s
  int vbvBufferSize = 0;      // in units of 16 kbit
  int profile = 0;
  int level = 0;
  bool progressiveSequence = false;
  int videoFormat = 0;
  int colourPrimaries = 0;
  int transferCharacteristics = 0;
  int matrixCoefficients = 0;
  int intraDcPrecision = 0;   // extra bits over 8: 0..3
  bool topFieldFirst = false;
  bool nonLinearQuantiser = false;  // quantiser scale type of I pictures
  bool intraVlcFormat = false;      // of I pictures
  bool alternateScan = false;       // of I pictures
};

// Reads the texts (trailing blanks allowed); nullopt when one the encoder needs is missing,
// malformed or asks for something it does not make (MPEG-1, field pictures, other than
// one 4:2:0 picture from a .yuv file).
std::optional<EncoderSettings> ParseEncoderSettings(char** params);

// Frames per second of an MPEG-2 frame rate code, 0 for an unknown code.
double FrameRateOfCode(int code);

}  // namespace m2venc
