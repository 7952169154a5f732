/*
 * Decodes a JPEG through libjpeg into RGB rows, with libjpeg's fatal errors turned into an
 * ordinary return value. LoadJpeg opens the file, puts the decoder's state on the heap and hands
 * both to Decode, which goes through header, size check, decompression and row copying. A fatal
 * error inside libjpeg jumps through ReturnToLoader back into Decode, which then releases the
 * decompressor. LoadJpeg closes the file afterwards and picks the message from the outcome.
 */
#include "upgrade/logo/jpeg_reader.h"

#include "common/ui_text.h"
#include "upgrade/logo/picture_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <jpeglib.h>

#include "upgrade/logo/logo_messages.h"

namespace logo {
namespace {

// libjpeg's standard error manager with a fatal-error exit that jumps back to the loader.
struct JumpingErrorManager {
  jpeg_error_mgr standard;  // first, so libjpeg's pointer is also ours
  std::jmp_buf returnPoint;
};

// libjpeg expects its error exit not to return. The jump lands at Decode's setjmp, so it may be
// taken only while that call of Decode is still running.
[[noreturn]] void ReturnToLoader(j_common_ptr info) {
  auto* errors = reinterpret_cast<JumpingErrorManager*>(info->err);
  (*info->err->output_message)(info);
  std::longjmp(errors->returnPoint, 1);
}

enum class DecodeOutcome { Ok, Failed, NoMemory };

// Everything the decoder touches lives here, not in locals of the function that calls
// setjmp, so that nothing is left indeterminate after a jump.
struct DecodeState {
  jpeg_decompress_struct info;
  JumpingErrorManager errors;
  RgbPicture picture;
};

DecodeOutcome Decode(FILE* file, DecodeState& s) {
  // The standard callbacks are filled in first, because this call would overwrite the custom exit
  // set below.
  s.info.err = jpeg_std_error(&s.errors.standard);
  s.errors.standard.error_exit = ReturnToLoader;
  // Armed before the first libjpeg call that can fail; a jump arrives here with 1 and abandons the
  // rest of the decoding.
  if (setjmp(s.errors.returnPoint) != 0) {
    jpeg_destroy_decompress(&s.info);
    return DecodeOutcome::Failed;
  }
  jpeg_create_decompress(&s.info);
  jpeg_stdio_src(&s.info, file);
  jpeg_read_header(&s.info, TRUE);
  // Refused before the decompressor takes memory for a picture of that size.
  if (static_cast<int64_t>(s.info.image_width) * s.info.image_height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&s.info);
    return DecodeOutcome::NoMemory;
  }
  jpeg_start_decompress(&s.info);

  // Valid once decompression has started: 1 for greyscale, 3 for RGB.
  const int components = s.info.output_components;
  const int64_t pixels = static_cast<int64_t>(s.info.output_width) * s.info.output_height;
  if (components != 1 && components != 3) {
    jpeg_destroy_decompress(&s.info);
    return DecodeOutcome::Failed;
  }
  bool allocated = pixels > 0 && pixels <= kMaxPicturePixels;
  if (allocated) {
    try {
      s.picture.pixels.assign(static_cast<size_t>(pixels) * 3, 0);
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
  }
  if (!allocated) {
    jpeg_destroy_decompress(&s.info);
    return DecodeOutcome::NoMemory;
  }
  s.picture.width = static_cast<int32_t>(s.info.output_width);
  s.picture.height = static_cast<int32_t>(s.info.output_height);

  const size_t rowBytes = static_cast<size_t>(s.info.output_width) * 3;
  // Taken from libjpeg's image pool, so destroying the decompressor frees the row, also after a
  // jump.
  JSAMPARRAY line = (*s.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.info), JPOOL_IMAGE,
                                                s.info.output_width * components, 1);
  while (s.info.output_scanline < s.info.output_height) {
    jpeg_read_scanlines(&s.info, line, 1);
    // The read has already advanced output_scanline, so the row just decoded is one less: after
    // the first read it is 1 and the bytes go to row 0.
    uint8_t* out = s.picture.pixels.data() + rowBytes * (s.info.output_scanline - 1);
    if (components == 3) {
      std::memcpy(out, line[0], rowBytes);
    } else {
      for (JDIMENSION x = 0; x < s.info.output_width; ++x) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = line[0][x];
    }
  }
  jpeg_finish_decompress(&s.info);
  jpeg_destroy_decompress(&s.info);
  return DecodeOutcome::Ok;
}

}  // namespace

std::optional<RgbPicture> LoadJpeg(const std::string& path, Prompts& prompts) {
  FILE* file = OpenPictureFile(path);
  if (!file) {
    prompts.message(uitext::Arg(uitext::Tr("Texts", "JPEG :\nCan't open %1\n"), path), kLogoCaption, kLogoIcon);
    return std::nullopt;
  }
  auto state = std::make_unique<DecodeState>();
  const DecodeOutcome outcome = Decode(file, *state);
  std::fclose(file);
  if (outcome == DecodeOutcome::NoMemory)
    prompts.message(UI_TEXT_NOOP("Texts", "JpegFile :\nOut of memory"), kLogoCaption, kLogoIcon);
  if (outcome != DecodeOutcome::Ok) return std::nullopt;
  return std::move(state->picture);
}

}  // namespace logo
