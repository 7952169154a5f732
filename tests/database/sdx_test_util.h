// Reading SDX files back as raw parts for byte-level comparisons.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/sdx_header.h"

namespace testdb {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct SdxParts {
  chdb::SdxHeader header{};
  std::vector<uint8_t> block;
  std::vector<uint8_t> payload;
};

// Takes the file as a 64-byte header, copied over as raw bytes, and one zlib stream that runs to
// the end of the file.
inline SdxParts SplitSdx(const std::vector<uint8_t>& file) {
  SdxParts parts;
  EXPECT_GE(file.size(), 64u);
  // EXPECT_GE records a failure but does not stop, so a short file has to return here or the copy
  // would read past its end.
  if (file.size() < 64) return parts;
  std::memcpy(&parts.header, file.data(), 64);
  parts.block.assign(file.begin() + 64, file.end());
  parts.payload.resize(parts.header.payloadLength);
  // Goes in as the room in the buffer and comes back as the bytes produced, so the second check
  // catches a payloadLength larger than the real payload.
  uLongf size = parts.payload.size();
  EXPECT_EQ(uncompress(parts.payload.data(), &size, parts.block.data(), parts.block.size()), Z_OK);
  EXPECT_EQ(size, parts.payload.size());
  return parts;
}

// A temporary folder removed with its contents at the end of a test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sdxtest.XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, hence the modifiable string.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have left the folder read-only, and then its entries could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testdb
