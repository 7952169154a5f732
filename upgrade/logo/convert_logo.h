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

// The same, telling a conversion that failed for want of a writable folder or disk space apart
// from a picture that cannot be used.
struct LogoConversion {
  bool converted = false;
  // Why "logo0.yuv" or "logo.bin" could not be written (the system's words, such as "No space
  // left on device"); empty when they were, or when the conversion failed for another reason.
  std::string writeError;
};
LogoConversion ConvertLogoFiles(const std::string& picturePath, int logoKind, Prompts& prompts,
                                const ConvertLogoOptions& options = {});

}  // namespace logo
