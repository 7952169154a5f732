/*
 * Replaces a file by writing its new bytes to a temporary file in the target's folder and renaming
 * that over the target. Open settles the real target and its mode and gets a descriptor, Write
 * appends through it, and Commit sets the mode, syncs, names the file if it has no name yet and
 * renames it. An empty temp_ beside an open fd_ marks a file without a name, and WritablePath,
 * Commit and the destructor go by that. Without a successful Commit the destructor closes and
 * unlinks what is left.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <random>

namespace files {
namespace {

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string suffix(6, 'x');
  // sizeof counts the terminating zero, hence the - 1: the index runs from 0 to 61.
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

mode_t NewFileMode() {
  // umask hands out the old mask only while setting a new one, so it is set to 0 and put back at
  // once. A mask of 022 gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::~AtomicFile() {
  // The cause of a failed write stays in errno for the caller's message.
  const int cause = errno;
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
  errno = cause;
}

bool AtomicFile::Open() {
  target_ = requested_;
  struct stat st {};
  // A symbolic link is resolved so that the rename replaces the file it points to, not the link
  // itself.
  if (::lstat(requested_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::unique_ptr<char, decltype(&::free)> resolved(::realpath(requested_.c_str(), nullptr), &::free);
    if (resolved) target_ = resolved.get();
  }
  mode_ = NewFileMode();
  if (::stat(target_.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      return false;
    }
    mode_ = st.st_mode & 07777;
  }
  // O_TMPFILE takes the folder, not a file name. Mode 0600 holds until Commit applies mode_.
  fd_ = ::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return true;
  // File systems without unnamed files, and folders we may not write, end up here.
  return OpenNamedTemporary();
}

bool AtomicFile::OpenNamedTemporary() {
  std::string temp = target_ + ".XXXXXX";
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) return false;
  temp_ = std::move(temp);
  return true;
}

std::string AtomicFile::WritablePath() const {
  if (fd_ < 0) return {};
  return temp_.empty() ? "/proc/self/fd/" + std::to_string(fd_) : temp_;
}

std::size_t AtomicFile::Write(const void* data, std::size_t length) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::size_t done = 0;
  while (fd_ >= 0 && done < length) {
    // write may take fewer bytes than asked, so the loop goes on from done. A return of 0 sets no
    // errno and is reported as ENOSPC.
    const ssize_t n = ::write(fd_, bytes + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return false;
  // Mode and data must reach the disk before the rename, or a crash could leave the target's name
  // on an incomplete file.
  bool ok = ::fchmod(fd_, mode_) == 0 && ::fsync(fd_) == 0;
  if (ok && temp_.empty()) ok = NameUnnamedFile();
  // close comes first in the expression so that it runs even after a failure; its own error counts
  // too.
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (!ok || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  // The temporary name is gone after the rename, so the destructor must not unlink it.
  temp_.clear();
  // Syncing the folder makes the rename itself last through a crash. The target is already
  // replaced, so an error here does not change the result.
  const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// An unnamed file gets a free name beside the target, to be renamed over it: a link cannot
// replace an existing file.
bool AtomicFile::NameUnnamedFile() {
  const std::string source = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = target_ + "." + RandomSuffix();
    // AT_EMPTY_PATH needs a capability most users lack; the /proc link works for everyone.
    if (::linkat(fd_, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0 ||
        (errno != EEXIST && ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
      temp_ = std::move(temp);
      return true;
    }
    // EEXIST means the random name is taken and another is tried; any other error would only
    // repeat.
    if (errno != EEXIST) return false;
  }
  return false;
}

bool WriteFileAtomically(const std::string& path, const std::vector<ByteSpan>& pieces) {
  AtomicFile file(path);
  if (!file.Open()) return false;
  for (const ByteSpan& piece : pieces)
    if (file.Write(piece.data, piece.size) != piece.size) return false;
  return file.Commit();
}

}  // namespace files
