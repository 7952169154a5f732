// The encoder plugin's entry point: int mpeg2enc(char** params, const char* outputPath).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "upgrade/m2venc/encoder_settings.h"
#include "upgrade/m2venc/intra_frame_encoder.h"

namespace m2venc {
namespace {

// The whole file when it is exactly `size` bytes long.
std::optional<std::vector<uint8_t>> ReadPicture(const std::string& path, size_t size) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes(size + 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (got != size) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

// Writes through a temporary file in the same folder, renamed over `path` when complete.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temp = path + "." + std::to_string(::getpid()) + ".m2venc.tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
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
  return WriteWhole(outputPath, *stream) ? 0 : 5;
}
