/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. Up to
 * the rename each failure removes the temporary file and returns false, with the target untouched.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace chdb {
namespace {

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
  // umask can be read only by setting it, so the old value is put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const std::string& requested, const std::vector<ByteSpan>& pieces) {
  std::string path = requested;
  struct stat st {};
  mode_t mode = NewFileMode();
  if (::lstat(requested.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Renaming over a link would replace the link itself, so the file it points to becomes the
    // target.
    std::unique_ptr<char, decltype(&::free)> resolved(::realpath(requested.c_str(), nullptr), &::free);
    if (resolved) path = resolved.get();
  }
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    mode = st.st_mode & 07777;
  }

  // Kept in the target's folder because rename cannot cross file systems.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  for (const ByteSpan& piece : pieces) ok = ok && WriteAll(fd, piece.data, piece.size);
  // mkstemp creates the file readable by its owner alone, so the mode is set here; fsync puts the
  // data on disk before the name changes.
  ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // close comes first in the expression so that it runs after a failure too.
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Flushing the folder makes the rename itself last through a crash. The new file is already in
  // place, so a failure here is not reported.
  int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace chdb
