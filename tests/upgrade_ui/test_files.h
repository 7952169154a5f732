// Files the upgrade dialog tests open: firmware images, SDX databases and pictures, written
// into a private temporary folder.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/sdx_header.h"

namespace upgrade_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "upgrade-ui-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void PutLe32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A firmware image: the 28-byte header with a correct inverted sum, then payloadLength bytes.
inline std::vector<uint8_t> ImageFile(std::size_t payloadLength, bool goodSum = true) {
  std::vector<uint8_t> bytes(28 + payloadLength, 0);
  uint32_t sum = 0;
  for (std::size_t i = 0; i < payloadLength; ++i) {
    bytes[28 + i] = static_cast<uint8_t>(i * 7 + 3);
    sum += bytes[28 + i];
  }
  PutLe32(bytes, 4, static_cast<uint32_t>(payloadLength));
  PutLe32(bytes, 8, goodSum ? ~sum : sum);
  return bytes;
}

// An SDX file: the 64-byte header with the signature and compressedLength, then the block.
inline std::vector<uint8_t> SdxFile(std::size_t blockLength, const char* signature = "CHAN.SDX") {
  std::vector<uint8_t> bytes(64 + blockLength, 0);
  std::memcpy(bytes.data(), "QVD", 3);
  std::memcpy(bytes.data() + 4, signature, std::strlen(signature));
  for (std::size_t i = 0; i < blockLength; ++i) bytes[64 + i] = static_cast<uint8_t>(i * 13 + 1);
  PutLe32(bytes, 56, static_cast<uint32_t>(blockLength));
  PutLe32(bytes, 60, chdb::SdxChecksum(bytes.data() + 64, blockLength));
  return bytes;
}

// A 24-bit bottom-up BMP of width x height in two colours (left half red, right half blue).
inline std::vector<uint8_t> BmpFile(int width, int height) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bytes(54 + static_cast<std::size_t>(rowBytes) * height, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  PutLe32(bytes, 10, 54);
  PutLe32(bytes, 14, 40);
  PutLe32(bytes, 18, static_cast<uint32_t>(width));
  PutLe32(bytes, 22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &bytes[54 + static_cast<std::size_t>(y) * rowBytes + x * 3];
      if (x < width / 2)
        p[2] = 0xFF;
      else
        p[0] = 0xFF;
    }
  return bytes;
}

}  // namespace upgrade_test
