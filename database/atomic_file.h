// Replacing a file atomically: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target only when complete. A failed write, a full disk
// or a crash leaves an earlier file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chdb {

class AtomicFile {
 public:
  explicit AtomicFile(std::string path) : requested_(std::move(path)) {}
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // removes the temporary file unless committed

  // Creates the temporary file next to the target; false when the folder is not writable
  // or the target is not a regular file.
  bool Open();
  // Appends; returns how many bytes were written (fewer when the disk is full).
  std::size_t Write(const void* data, std::size_t length);
  // Flushes to the disk and renames over the target. An existing target keeps its
  // permissions and is written through a symbolic link; a new one gets the usual permissions.
  bool Commit();

 private:
  std::string requested_;
  std::string target_;
  std::string temp_;
  unsigned mode_ = 0;
  int fd_ = -1;
};

struct ByteSpan {
  const uint8_t* data;
  std::size_t size;
};

// Writes the pieces in order through an AtomicFile; false when any step fails.
bool WriteFileAtomically(const std::string& path, const std::vector<ByteSpan>& pieces);

}  // namespace chdb
