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

inline const std::string kRxEmu = std::string(PROJECT_BIN_DIR) + "/rxemu";
inline const std::string kCli = std::string(PROJECT_BIN_DIR) + "/ostrak-cli";

inline Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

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
  for (int i = 0; i < 4; ++i) file[60 + i] = static_cast<uint8_t>(sum >> (8 * i));
  file.insert(file.end(), block.begin(), block.end());
  return file;
}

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

}  // namespace e2e
