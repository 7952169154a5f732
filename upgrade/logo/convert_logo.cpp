#include "upgrade/logo/convert_logo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "common/ui_text.h"
#include "upgrade/logo/bmp_reader.h"
#include "upgrade/logo/encoder_library.h"
#include "upgrade/logo/encoder_params.h"
#include "upgrade/logo/gif_reader.h"
#include "upgrade/logo/jpeg_reader.h"
#include "upgrade/logo/logo_file.h"
#include "upgrade/logo/logo_messages.h"
#include "upgrade/logo/png_reader.h"
#include "upgrade/logo/picture_kind.h"
#include "upgrade/logo/ycbcr_conversion.h"

namespace logo {
namespace {

constexpr int kFirstBitRate = 3005000;  // lowered by one step before the first call
constexpr int kBitRateStep = 20000;
constexpr int kLowestBitRate = 30000;

void Show(Prompts& prompts, const std::string& text) { prompts.message(text, kLogoCaption, kLogoIcon); }

std::optional<RgbPicture> LoadPicture(const std::string& path, Prompts& prompts) {
  std::optional<RgbPicture> picture;
  switch (PictureKindOf(path)) {
    case PictureKind::Bmp: {
      BmpLoadResult result = LoadBmp(path);
      if (!result.picture) {
        Show(prompts, result.status);
        return std::nullopt;
      }
      return std::move(result.picture);
    }
    case PictureKind::Jpeg:
      picture = LoadJpeg(path, prompts);
      break;
    case PictureKind::Png:
      picture = LoadPng(path);
      break;
    case PictureKind::Gif:
      picture = LoadGif(path);
      break;
    case PictureKind::Unsupported:
      break;
  }
  if (!picture) Show(prompts, uitext::Arg(uitext::Tr("Texts", "Can not load picture file \"%1\""), path));
  return picture;
}

// Writes the frame to "logo0.yuv", telling standard output when that fails. When it fails,
// no earlier "logo0.yuv" is left behind for the encoder to take for this picture. Returns the
// system's reason for a failure, empty when the file was written.
std::string WriteYcbcrFile(const std::vector<uint8_t>& frame) {
  files::AtomicFile file(kYcbcrFileName);
  std::string error;
  if (!file.Open()) {
    error = std::strerror(errno);
    std::remove(kYcbcrFileName);
    std::printf("Can not create YCbCr file: %s\n", kYcbcrFileName);
  } else if (const size_t written = file.Write(frame.data(), frame.size()); written < frame.size()) {
    error = std::strerror(errno);
    std::remove(kYcbcrFileName);
    std::printf("Write YCbCr file failed: count=%d\n", static_cast<int>(written));
  } else if (!file.Commit()) {
    // Written completely but not put in place under its name.
    error = std::strerror(errno);
    std::remove(kYcbcrFileName);
    std::printf("Can not create YCbCr file: %s\n", kYcbcrFileName);
  }
  std::fflush(stdout);
  return error;
}

// The success line, once "logo.bin" is really there: a conversion that failed later (at the
// encoder or at the logo file) must not read as a success on the terminal.
void TellConverted() {
  std::printf("Conversion OK\n");
  std::fflush(stdout);
}

// The encoder's output file: whether it could be read, whether it is longer than a logo
// may be, and its bytes (read no further than that limit).
struct EncoderOutput {
  bool opened = false;
  bool tooLong = false;
  std::vector<uint8_t> bytes;
};

EncoderOutput ReadEncoderOutput() {
  EncoderOutput out;
  files::InputFile file = files::ReadInputFile(kEncoderOutputName, kMaxLogoStreamBytes);
  out.tooLong = file.refusal == files::InputRefusal::TooLarge;
  out.opened = file || out.tooLong;
  out.bytes = std::move(file.bytes);
  return out;
}

// Calls the encoder at falling bit rates until its output is small enough.
std::optional<std::vector<uint8_t>> EncodeSmallEnough(Mpeg2EncFunction encode, Prompts& prompts) {
  EncoderParams params;
  for (int rate = kFirstBitRate - kBitRateStep; rate >= kLowestBitRate; rate -= kBitRateStep) {
    // Whatever lies there (an earlier attempt, a file of an earlier run) is not this call's output.
    std::remove(kEncoderOutputName);
    params.SetPictureSize(kLogoWidth, kLogoHeight);
    params.SetBitRate(rate);
    encode(params.list(), kEncoderOutputName);
    EncoderOutput output = ReadEncoderOutput();
    if (!output.opened) {
      Show(prompts, UI_TEXT_NOOP("Texts", "can't open logo file"));
      return std::nullopt;
    }
    if (!output.tooLong) return std::move(output.bytes);
  }
  return std::nullopt;  // still too large at the lowest rate: no message of its own
}

}  // namespace

bool ConvertLogo(const std::string& picturePath, int logoKind, Prompts& prompts, const ConvertLogoOptions& options) {
  return ConvertLogoFiles(picturePath, logoKind, prompts, options).converted;
}

LogoConversion ConvertLogoFiles(const std::string& picturePath, int logoKind, Prompts& prompts,
                                const ConvertLogoOptions& options) {
  LogoConversion result;
  if (picturePath.empty() || (logoKind != kStartLogo && logoKind != kRadioLogo)) return result;

  std::vector<uint8_t> frame;
  {
    std::optional<RgbPicture> picture = LoadPicture(picturePath, prompts);
    if (!picture) return result;
    BgrBottomUp bgr = ScaleNearest(ToBottomUpBgr(*picture), kLogoWidth, kLogoHeight);
    picture.reset();
    frame = ConvertToYcbcr420(bgr);
  }
  result.writeError = WriteYcbcrFile(frame);

  EncoderLibrary library;
  switch (library.Load(options.encoderLibraryPath)) {
    case EncoderLibrary::Status::NoLibrary:
      Show(prompts, UI_TEXT_NOOP("Texts", "can't open dll file \"m2venc.dll\" for file convertion"));
      return result;
    case EncoderLibrary::Status::NoFunction:
      Show(prompts, UI_TEXT_NOOP("Texts", "can't load routine from \"m2venc.dll\" for file convertion"));
      return result;
    case EncoderLibrary::Status::Loaded:
      break;
  }

  std::optional<std::vector<uint8_t>> stream = EncodeSmallEnough(library.function(), prompts);
  std::remove(kEncoderOutputName);
  if (!stream) return result;
  if (!WriteLogoFile(kLogoFileName, *stream, static_cast<uint8_t>(logoKind))) {
    if (result.writeError.empty()) result.writeError = std::strerror(errno);
    Show(prompts, uitext::Arg(uitext::Tr("Texts", "can't create logo bin file \"%1\""), kLogoFileName));
    return result;
  }
  TellConverted();
  result.converted = true;
  result.writeError.clear();
  return result;
}

}  // namespace logo
