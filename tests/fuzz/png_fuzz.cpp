// LoadPng on arbitrary bytes, read through an in-memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "upgrade/logo/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("png_fuzz", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
    // The descriptor must stay open until the load returns, since the path names it by number.
    const auto picture = logo::LoadPng("/proc/self/fd/" + std::to_string(fd));
    // A refused input passes; a 4 x 2 picture must hold 24 bytes.
    if (picture && picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height * 3)
      __builtin_trap();
  }
  ::close(fd);
  return 0;
}
