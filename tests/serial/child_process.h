// Child processes for end-to-end tests: rxemu and ostrak-cli, with their output read back and
// every wait bounded in time.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The user and group a child runs as, for a test run by root that needs an ordinary user.
struct RunAs {
  uid_t uid;
  gid_t gid;
};

class ChildProcess {
 public:
  // Starts program with args in workdir; stdout and stderr are captured through pipes. With
  // runAs the child gives up root for that user and group, without supplementary groups.
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& workdir,
               std::optional<RunAs> runAs = std::nullopt) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      if (runAs && (::setgroups(0, nullptr) != 0 || ::setgid(runAs->gid) != 0 || ::setuid(runAs->uid) != 0))
        ::_exit(125);
      if (!workdir.empty() && ::chdir(workdir.c_str()) != 0) ::_exit(126);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
    ::fcntl(err_, F_SETFL, O_NONBLOCK);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void Signal(int sig) const { ::kill(pid_, sig); }

  // The next complete stdout line, waiting at most timeout.
  std::optional<std::string> NextLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      auto nl = stdout_.find('\n', consumed_);
      if (nl != std::string::npos) {
        std::string line = stdout_.substr(consumed_, nl - consumed_);
        consumed_ = nl + 1;
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      if (!Pump(static_cast<int>(left.count()))) {
        if (stdout_.find('\n', consumed_) == std::string::npos) return std::nullopt;
      }
    }
  }

  // Skips stdout lines until one equals text (or starts with it); false on timeout.
  bool WaitForLine(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      auto line = NextLine(left);
      if (!line) return false;
      if (line->rfind(text, 0) == 0) return true;
    }
  }

  // Waits for the exit status; nullopt when the process is still running at the deadline.
  std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      Pump(0);
      int status = 0;
      pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        exited_ = true;
        while (Pump(0)) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      Pump(10);
    }
  }

  const std::string& allStdout() {
    Pump(0);
    return stdout_;
  }
  const std::string& allStderr() {
    Pump(0);
    return stderr_;
  }

 private:
  // Reads what is available on both pipes, waiting up to ms for something; false when
  // nothing more can come.
  bool Pump(int ms) {
    struct pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (::poll(fds, 2, ms) <= 0) return true;
    bool open = false;
    char buf[4096];
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) {
        open = true;
        continue;
      }
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? stdout_ : stderr_).append(buf, static_cast<std::size_t>(n));
        open = true;
      }
    }
    return open;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool exited_ = false;
  std::string stdout_, stderr_;
  std::size_t consumed_ = 0;
};
