// Opening a picture the user chose: a regular file only (a FIFO, a device or a folder named by
// mistake is refused before it is read), and no larger than any picture the readers take.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "files/input_file.h"

namespace logo {

// Far above a photograph's file: the pixel limit (kMaxPicturePixels) is what bounds memory.
inline constexpr std::size_t kPictureFileLimit = std::size_t{256} << 20;

// The picture opened for binary reading, or nullptr when it is refused or cannot be opened.
inline FILE* OpenPictureFile(const std::string& path) {
  files::InputFile refusal;
  const int fd = files::OpenInputFile(path, kPictureFileLimit, refusal);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, "rb");
  if (!file) ::close(fd);
  return file;
}

struct PictureFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace logo
