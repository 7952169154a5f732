// rxemu on a pseudo-terminal of its own, for the serial benchmarks: started with the given
// options, the first line it prints is the terminal to talk to; stopped when this goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace benchsupport
