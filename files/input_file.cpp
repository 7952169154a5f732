/*
 * Opens and reads files under a size limit and turns a refusal into words for a message.
 * OpenInputFile checks the opened descriptor, not the path, so its verdict holds for the very file
 * that is read afterwards. ReadInputFile builds on it, reads to the end and checks the limit
 * again, as the file can grow in between. A refusal lands in the InputFile, with error or limit
 * beside it for Reason to use.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files {

// A unit is used only when it divides the size exactly, so the text is never rounded: 16777216
// gives "16 MiB", but 1536 gives "1536 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string InputFile::Reason() const {
  switch (refusal) {
    case InputRefusal::None: return {};
    case InputRefusal::CannotOpen:
    case InputRefusal::ReadFailed: return std::strerror(error);
    case InputRefusal::Folder: return "is a folder";
    case InputRefusal::NotRegularFile: return "is not a regular file";
    case InputRefusal::TooLarge: return "is larger than " + SizeText(limit);
  }
  return {};
}

int OpenInputFile(const std::string& path, std::size_t limit, InputFile& result) {
  result = InputFile{};
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.refusal = InputRefusal::CannotOpen;
    result.error = errno;
    return -1;
  }
  struct stat st {};
  InputRefusal refusal = InputRefusal::None;
  if (::fstat(fd, &st) != 0) {
    result.error = errno;
    refusal = InputRefusal::ReadFailed;
  } else if (S_ISDIR(st.st_mode)) {
    refusal = InputRefusal::Folder;
  } else if (!S_ISREG(st.st_mode)) {
    refusal = InputRefusal::NotRegularFile;
  } else if (static_cast<uint64_t>(st.st_size) > limit) {
    refusal = InputRefusal::TooLarge;
    result.limit = limit;
  }
  // The refusals found after opening leave here, with the descriptor closed: a caller that gets -1
  // has nothing to close.
  if (refusal != InputRefusal::None) {
    ::close(fd);
    result.refusal = refusal;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

InputFile ReadInputFile(const std::string& path, std::size_t limit) {
  InputFile result;
  const int fd = OpenInputFile(path, limit, result);
  if (fd < 0) return result;
  struct stat st {};
  ::fstat(fd, &st);
  // One byte past the limit tells a file that grew since fstat from one that fits.
  const std::size_t expected = static_cast<std::size_t>(st.st_size);
  // A file of 100 bytes under a limit of 1000 gets a buffer of 101, so the read that finds the end
  // needs no resize.
  result.bytes.resize(expected < limit ? expected + 1 : limit + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      if (filled > limit) break;
      // A full buffer grows to twice its size plus 4096, capped at limit + 1: 101 becomes 4298, or
      // 1001 under a limit of 1000.
      result.bytes.resize(std::min(limit + 1, result.bytes.size() * 2 + 4096));
    }
    const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errno;
      result.refusal = InputRefusal::ReadFailed;
      break;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (result.refusal == InputRefusal::None && filled > limit) {
    result.refusal = InputRefusal::TooLarge;
    result.limit = limit;
  }
  if (result.refusal != InputRefusal::None) {
    // What was read before the refusal is dropped, so a refused result does not carry part of a
    // file.
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(filled);
  return result;
}

}  // namespace files
