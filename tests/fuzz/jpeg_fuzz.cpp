// LoadJpeg on arbitrary bytes, read through an in-memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "upgrade/logo/jpeg_reader.h"

namespace {

// Answers every prompt without a user, so no input can leave the run waiting: messages are
// dropped, questions get no, and path requests come back empty as if cancelled.
class SilentPrompts : public Prompts {
 public:
  void message(const std::string&, const std::string&, PromptIcon) override {}
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("jpeg_fuzz", MFD_CLOEXEC);
  if (fd < 0) return 0;
  // A short write skips the load, so the reader only ever sees the complete input.
  if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
    SilentPrompts prompts;
    const auto picture = logo::LoadJpeg("/proc/self/fd/" + std::to_string(fd), prompts);
    // No picture is a valid outcome; one that is returned must hold width * height * 3 bytes.
    if (picture && picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height * 3)
      __builtin_trap();
  }
  ::close(fd);
  return 0;
}
