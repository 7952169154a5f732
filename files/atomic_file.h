// Replacing a file atomically: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target only when complete. A failed write, a full disk
// or a crash leaves an earlier file as it was. Where the file system allows, the temporary file
// has no name until the commit, so a process killed while writing leaves nothing behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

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

  // A path that opens the temporary file, for writers that open their output by name (the
  // PDF printer); empty before Open. What they write there is committed like Write's bytes.
  std::string WritablePath() const;
  // The temporary file's descriptor, -1 before Open and after Commit.
  int Descriptor() const { return fd_; }

 private:
  bool OpenNamedTemporary();
  bool NameUnnamedFile();

  std::string requested_;
  std::string target_;
  std::string temp_;  // the named temporary file; empty while it has no name
  unsigned mode_ = 0;
  int fd_ = -1;
};

struct ByteSpan {
  const uint8_t* data;
  std::size_t size;
};

// Writes the pieces in order through an AtomicFile; false when any step fails.
bool WriteFileAtomically(const std::string& path, const std::vector<ByteSpan>& pieces);

}  // namespace files
