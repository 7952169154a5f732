// A file written under a temporary name in its own folder and renamed over the target
// only when complete, so that a failed write leaves an earlier file as it was.
#pragma once

#include <cstddef>
#include <string>

namespace logo {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path) : path_(std::move(path)) {}
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // removes the temporary file unless committed

  // Creates the temporary file; false when that is impossible.
  bool Open();
  // Writes at the current end; returns the number of bytes written.
  size_t Write(const void* data, size_t length);
  // Flushes to the disk and renames over the target.
  bool Commit();

 private:
  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
};

}  // namespace logo
