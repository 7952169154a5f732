// For the serial benchmarks: rxemu on a pseudo-terminal of its own (started with the given
// options, the first line it prints is the terminal to talk to; stopped when this goes), and a
// firmware image file for it to receive.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace benchsupport {

struct Emulator {
  pid_t pid = -1;
  int fd = -1;  // its standard output, kept open while it runs
  std::string pty;

  explicit Emulator(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::dup2(out[1], 1);
      std::string program = std::string(PROJECT_BIN_DIR) + "/rxemu";
      std::vector<char*> argv{program.data()};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') pty += c;
    fd = out[0];
  }
  ~Emulator() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
    if (fd >= 0) ::close(fd);
  }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;
};

// An image file of fileLength bytes with a valid header (length and inverted sum of the bytes
// after the 28-byte header) in /tmp, named from prefix and the process id; returns its path.
inline std::string MakeImage(const std::string& prefix, std::size_t fileLength) {
  std::vector<uint8_t> bytes(fileLength);
  uint32_t sum = 0;
  for (std::size_t i = 28; i < fileLength; ++i) sum += bytes[i] = static_cast<uint8_t>(i * 31 + 7);
  const uint32_t length = static_cast<uint32_t>(fileLength - 28), inverted = ~sum;
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<uint8_t>(length >> (8 * i));
  for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<uint8_t>(inverted >> (8 * i));
  std::string path = "/tmp/" + prefix + "_" + std::to_string(::getpid()) + ".bin";
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

}  // namespace benchsupport
