// The encoder plugin's entry point: int mpeg2enc(char** params, const char* outputPath).
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "upgrade/m2venc/encoder_settings.h"
#include "upgrade/m2venc/intra_frame_encoder.h"

namespace m2venc {
namespace {

// The whole file when it is exactly `size` bytes long.
std::optional<std::vector<uint8_t>> ReadPicture(const std::string& path, size_t size) {
  files::InputFile file = files::ReadInputFile(path, size);
  if (!file || file.bytes.size() != size) return std::nullopt;
  return std::move(file.bytes);
}

}  // namespace
}  // namespace m2venc

// Encodes the one picture the parameters name into an MPEG-2 video elementary stream at
// `outputPath`. Returns 0 on success; non-zero, writing nothing, on bad parameters, a
// missing or short input picture, or an encoder failure.
extern "C" __attribute__((visibility("default"))) int mpeg2enc(char** params, const char* outputPath) {
  using namespace m2venc;
  if (!outputPath || !*outputPath) return 1;
  const std::optional<EncoderSettings> settings = ParseEncoderSettings(params);
  if (!settings) return 2;
  const size_t pictureSize = size_t(settings->width) * settings->height * 3 / 2;
  const auto picture = ReadPicture(settings->inputPath, pictureSize);
  if (!picture) return 3;
  av_log_set_level(AV_LOG_ERROR);
  const auto stream = EncodeIntraFrame(*settings, *picture);
  if (!stream) return 4;
  return files::WriteFileAtomically(outputPath, {{stream->data(), stream->size()}}) ? 0 : 5;
}
