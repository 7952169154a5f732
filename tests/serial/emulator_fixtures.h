// Files and folders for end-to-end tests, and rxemu started in a folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/sdx_header.h"
#include "tests/serial/child_process.h"
#include "tests/serial/recording_sink.h"

namespace e2e {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// ChildProcess changes into the child's working folder before it calls execv, and execv does not
// search PATH, so a relative path here would be looked up from the test's temporary folder.
inline const std::string kRxEmu = std::string(PROJECT_BIN_DIR) + "/rxemu";
inline const std::string kCli = std::string(PROJECT_BIN_DIR) + "/ostrak-cli";

// A file that cannot be opened reads as empty bytes, so a comparison with expected content fails
// there instead of throwing.
inline Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary and closes at the end of the statement, so the bytes are written out
// before a child process started next reads them.
inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Builds a 28-byte header and the payload: the length goes little-endian into bytes 4 to 7, the
// complement of the payload's byte sum into bytes 8 to 11. A length of 5000 (0x1388) is stored as
// 88 13 00 00, and a sum of 0x1234 as CB ED FF FF.
inline Bytes ImageFile(std::size_t payloadLength) {
  Bytes payload = Pattern(payloadLength, 5);
  uint32_t sum = 0;
  for (uint8_t b : payload) sum += b;
  Bytes out(28, 0);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(payloadLength >> (8 * i));
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<uint8_t>(~sum >> (8 * i));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// An SDX file as ostrak writes it: "QVD" and the checksum of its block.
inline Bytes SdxFile(const std::string& signature, std::size_t blockLength) {
  Bytes block = Pattern(blockLength, 11);
  Bytes file = SdxHeaderBytes(signature, static_cast<uint32_t>(blockLength));
  const uint32_t sum = chdb::SdxChecksum(block.data(), block.size());
  // Overwrites bytes 60 to 63, so the header must already be 64 bytes long when the checksum goes
  // in.
  for (int i = 0; i < 4; ++i) file[60 + i] = static_cast<uint8_t>(sum >> (8 * i));
  file.insert(file.end(), block.begin(), block.end());
  return file;
}

// Declare it before the processes that work in it: locals are destroyed in reverse order, so the
// children are gone when the folder is removed.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "e2e-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

// rxemu in a folder of its own; the first line it prints is the pseudo-terminal.
struct Receiver {
  Receiver(const Folder& folder, std::vector<std::string> args) : process(kRxEmu, std::move(args), folder.path) {
    auto line = process.NextLine(10s);
    if (line) pty = *line;
  }
  ChildProcess process;
  std::string pty;
};

// A small 24-bit BMP picture (bottom-up rows) for the logo modes.
inline Bytes BmpPicture(int width, int height) {
  // Rounds a row up to a multiple of four bytes, as BMP requires: a width of 5 gives 15 bytes of
  // pixels and a row of 16.
  const uint32_t rowBytes = static_cast<uint32_t>(width * 3 + 3) / 4 * 4;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
  Bytes out;
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  out = {'B', 'M'};
  put(54 + imageBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(imageBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  // For 64 by 48 the blue, green and red values stay within 0 to 252, 0 to 235 and 81 to 191, so
  // none wraps.
  for (int y = 0; y < height; ++y) {
    Bytes row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = static_cast<uint8_t>(x * 4);
      row[x * 3 + 1] = static_cast<uint8_t>(y * 5);
      row[x * 3 + 2] = static_cast<uint8_t>(128 + x - y);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace e2e
