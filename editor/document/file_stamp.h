// What a file on disk looked like when the document opened or last saved it, so that Save can
// tell whether another program changed it since.
#pragma once

#include <cstdint>
#include <string>

namespace veltrin {

struct FileStamp {
  bool exists = false;
  uint64_t size = 0;
  int64_t modifiedNs = 0;  // the modification time, nanoseconds since the epoch
  uint32_t checksum = 0;   // CRC-32 of the content

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now; exists is false when there is no regular file there.
FileStamp StampOfFile(const std::string& path);

// Whether the file's content differs from the one stamped: its size or checksum changed. A
// file only touched (same bytes, new time) counts as unchanged.
bool ContentChanged(const FileStamp& before, const FileStamp& now);

}  // namespace veltrin
