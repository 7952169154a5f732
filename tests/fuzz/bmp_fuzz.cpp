// LoadBmp on arbitrary bytes, read through an in-memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "upgrade/logo/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("bmp_fuzz", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
    // Opening the /proc/self/fd path gives a new file offset at 0, so the write above needs no
    // rewind.
    const logo::BmpLoadResult result = logo::LoadBmp("/proc/self/fd/" + std::to_string(fd));
    if (result.picture) {
      const auto& p = *result.picture;
      // Three bytes per pixel, so 2 x 2 needs 12; the cast makes the product size_t.
      if (p.pixels.size() != static_cast<size_t>(p.width) * p.height * 3 || result.status != "OK") __builtin_trap();
    }
  }
  ::close(fd);
  return 0;
}
