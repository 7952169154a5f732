/*
 * Provides the two sources a download can read: an open descriptor and a byte vector.
 * OpenTransferFile leaves the checks of path and limit to files::OpenInputFile and hands the
 * descriptor to a PosixTransferFile, which owns and closes it. Both classes advance their position
 * by the bytes really delivered, so a caller can compare Position with Length to find the end.
 */
#include "link/transfer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace rxlink {
namespace {

class PosixTransferFile : public TransferFile {
 public:
  explicit PosixTransferFile(int fd) : fd_(fd) {}
  ~PosixTransferFile() override { ::close(fd_); }
  PosixTransferFile(const PosixTransferFile&) = delete;
  PosixTransferFile& operator=(const PosixTransferFile&) = delete;

  uint64_t Length() override {
    struct stat st {};
    // Asked afresh on each call; a failed fstat counts as length 0.
    return ::fstat(fd_, &st) == 0 && st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  }
  uint64_t Position() override { return position_; }
  bool Seek(uint64_t position) override {
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) return false;
    // Changed only after lseek succeeded, so it keeps matching the descriptor's offset.
    position_ = position;
    return true;
  }
  std::size_t Read(uint8_t* out, std::size_t count) override {
    std::size_t done = 0;
    // One read may return less than asked, so only the end of the file or an error gives a short
    // count.
    while (done < count) {
      ssize_t n = ::read(fd_, out + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    position_ += done;
    return done;
  }

 private:
  int fd_;
  uint64_t position_ = 0;
};

}  // namespace

std::unique_ptr<TransferFile> OpenTransferFile(const std::string& path, std::size_t limit, files::InputFile* refusal) {
  files::InputFile outcome;
  const int fd = files::OpenInputFile(path, limit, outcome);
  // Filled in on success as well as on failure.
  if (refusal) *refusal = outcome;
  if (fd < 0) return nullptr;
  return std::make_unique<PosixTransferFile>(fd);
}

bool MemoryTransferFile::Seek(uint64_t position) {
  // The end itself is a valid position, from which Read returns 0.
  if (position > bytes_.size()) return false;
  position_ = position;
  return true;
}

std::size_t MemoryTransferFile::Read(uint8_t* out, std::size_t count) {
  std::size_t n = 0;
  if (position_ < bytes_.size()) n = std::min<std::size_t>(count, bytes_.size() - position_);
  if (n > 0) std::memcpy(out, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

}  // namespace rxlink
