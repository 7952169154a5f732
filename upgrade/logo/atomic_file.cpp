/*
 * Open claims an unused name beside the target, Write fills that file and Commit puts it in place.
 * tempPath_ stays non-empty from a successful Open to a successful Commit. The destructor unlinks
 * whatever it still names, so an abandoned write cleans up.
 */
#include "upgrade/logo/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace logo {

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool AtomicFile::Open() {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.%08x.tmp", static_cast<int>(::getpid()), entropy());
    std::string candidate = path_ + suffix;
    // O_EXCL makes an existing name fail with EEXIST, the one error that leads to another random
    // suffix.
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      tempPath_ = std::move(candidate);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

size_t AtomicFile::Write(const void* data, size_t length) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (fd_ >= 0 && done < length) {
    const ssize_t n = ::write(fd_, bytes + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return false;
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  // Short-circuiting keeps data that failed to sync from replacing the target; tempPath_ survives
  // for the destructor.
  if (!synced || !closed || ::rename(tempPath_.c_str(), path_.c_str()) != 0) return false;
  tempPath_.clear();
  return true;
}

}  // namespace logo
