// The whole logo conversion: picture -> "logo0.yuv" -> encoder library -> "logo.bin",
// all in the current folder.
#pragma once

#include <string>

#include "common/prompts.h"

namespace logo {

inline constexpr char kYcbcrFileName[] = "logo0.yuv";
inline constexpr char kEncoderOutputName[] = "logo.m2v";
inline constexpr char kLogoFileName[] = "logo.bin";

struct ConvertLogoOptions {
  // The encoder library to load; empty: libm2venc.so next to the program, then the
  // system's library path.
  std::string encoderLibraryPath;
};

// Converts the BMP, JPEG, PNG or GIF picture into the start-up (logoKind 0) or radio (1) logo file
// "logo.bin". Shows every failure's message through `prompts` except an encoder output
// that stays too large at the lowest bit rate; returns whether "logo.bin" was made.
// A failed conversion leaves an earlier "logo.bin" as it was.
bool ConvertLogo(const std::string& picturePath, int logoKind, Prompts& prompts,
                 const ConvertLogoOptions& options = {});

}  // namespace logo
