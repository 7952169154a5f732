// Replacing a file atomically: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chdb {

struct ByteSpan {
  const uint8_t* data;
  std::size_t size;
};

// Writes the pieces in order. An existing target keeps its permissions (and is written
// through a symbolic link); a new one gets the usual permissions for new files. Returns false,
// leaving any earlier file untouched, when the folder is not writable or a write fails.
bool WriteFileAtomically(const std::string& path, const std::vector<ByteSpan>& pieces);

}  // namespace chdb
