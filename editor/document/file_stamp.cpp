/*
 * Records whether a file exists, its size, modification time and zlib CRC-32, and compares two
 * such records to tell whether the content differs.
 */
#include "editor/document/file_stamp.h"

#include <sys/stat.h>
#include <zlib.h>

#include "files/input_file.h"

namespace veltrin {

namespace {

// Far beyond any channel database; a larger file is stamped by size and time alone.
constexpr std::size_t kChecksumLimit = std::size_t{64} << 20;

}  // namespace

FileStamp StampOfFile(const std::string& path) {
  FileStamp stamp;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.exists = true;
  stamp.size = static_cast<uint64_t>(info.st_size);
  stamp.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  const files::InputFile file = files::ReadInputFile(path, kChecksumLimit);
  if (file) {
    // The size of the bytes read replaces the one from stat, so that size and checksum describe
    // the same content. When the read fails, the size from stat stays and the checksum remains 0.
    stamp.size = file.bytes.size();
    stamp.checksum = static_cast<uint32_t>(crc32(0L, file.bytes.data(), static_cast<uInt>(file.bytes.size())));
  }
  return stamp;
}

bool ContentChanged(const FileStamp& before, const FileStamp& now) {
  return before.exists != now.exists || before.size != now.size || before.checksum != now.checksum;
}

}  // namespace veltrin
