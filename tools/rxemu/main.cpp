// rxemu: a receiver on a pseudo-terminal, so that the upgrade tool can be tried and tested
// without a receiver. Prints the pseudo-terminal's path as its first line, then one line per
// event ("software", "image N bytes PATH", "closed", ...).
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "tools/rxemu/receiver.h"

namespace {

using Clock = std::chrono::steady_clock;
// 10^10 / 38400 gives 260416 ns per byte, so a 100-byte answer takes about 26 ms.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 38400);  // 8N1: 10 bits

// The handler only sets this flag. The main loop tests it on each turn, so the cleanup runs
// outside the signal handler.
volatile std::sig_atomic_t gQuit = 0;
void OnSignal(int) { gQuit = 1; }

// Sends answers to the pseudo-terminal, whole or in pieces, and at line speed when paced. Pacing
// rests on three times: Arrived moves inArrivedAt_ on with each byte, WaitForInput copies it to
// answerNotBefore_, and Write starts no earlier than that or outFreeAt_, then moves outFreeAt_ on.
class PtyLine : public rxemu::Line {
 public:
  PtyLine(int master, std::string link, bool pace, int chunk)
      : master_(master), link_(std::move(link)), pace_(pace), chunk_(chunk) {}

  void Write(const uint8_t* data, std::size_t count) override {
    const std::size_t step = chunk_ > 0 ? static_cast<std::size_t>(chunk_) : count;
    // Paced: the answer starts when the line is free and what it answers has arrived; byte i
    // leaves one byte time after byte i-1, on an absolute schedule so that oversleeping does
    // not add up.
    Clock::time_point start = std::max(outFreeAt_, answerNotBefore_);
    if (!pace_) start = Clock::now();
    for (std::size_t done = 0; done < count;) {
      const std::size_t piece = std::min(step, count - done);
      if (pace_) {
        for (std::size_t i = 0; i < piece; ++i) {
          std::this_thread::sleep_until(start + kByteTime * static_cast<long>(done + i + 1));
          WriteRaw(data + done + i, 1);
        }
      } else {
        WriteRaw(data + done, piece);
      }
      done += piece;
      if (chunk_ > 0 && done < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The pause must shift the schedule, or the next bytes would leave in a burst to catch up.
        // With 10 bytes sent and 2 ms slept, start moves on by about 2 ms, so byte 11 leaves one
        // byte time from now.
        if (pace_) start = std::max(start, Clock::now() - kByteTime * static_cast<long>(done));
      }
    }
    // The line counts as busy until the last byte's time, so a following Write queues behind this
    // one.
    if (pace_) outFreeAt_ = std::max(outFreeAt_, start + kByteTime * static_cast<long>(count));
  }
  // Takes a snapshot and does not block: only later paced writes are held back until the input so
  // far has arrived.
  void WaitForInput() override { answerNotBefore_ = inArrivedAt_; }
  void Sleep(std::chrono::milliseconds ms) override { std::this_thread::sleep_for(ms); }
  // Ends the whole process, so control returns neither to the caller nor to main's cleanup. _Exit
  // need not flush stdio and runs no destructors, hence the explicit unlink and flush before it.
  void HangUp() override {
    ::close(master_);
    if (!link_.empty()) ::unlink(link_.c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }
  void Event(const std::string& text) override {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
  }
  // Called for every byte read: when pacing, the byte is taken to arrive one byte time after
  // the one before it (or after it was read, whichever is later).
  void Arrived(Clock::time_point readAt) {
    // One read can return many bytes with the same readAt: 100 bytes on an idle line put the
    // arrival about 26 ms after it, as if they had come one by one.
    if (pace_) inArrivedAt_ = std::max(inArrivedAt_, readAt) + kByteTime;
  }

 private:
  // Carries on over short writes until everything is out. master_ is non-blocking, so a full
  // terminal buffer gives EAGAIN; the poll then waits up to 10 ms for room instead of spinning.
  void WriteRaw(const uint8_t* data, std::size_t count) {
    while (count > 0) {
      ssize_t n = ::write(master_, data, count);
      if (n > 0) {
        data += n;
        count -= static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        struct pollfd p = {master_, POLLOUT, 0};
        ::poll(&p, 1, 10);
      } else {
        return;  // the PC side is gone; the main loop notices
      }
    }
  }

  int master_;
  std::string link_;
  bool pace_;
  int chunk_;
  Clock::time_point outFreeAt_{};
  Clock::time_point inArrivedAt_{};
  Clock::time_point answerNotBefore_{};
};

void Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: rxemu [--link PATH] [--image-out PATH] [--sdx-out PATH] [--serve SDX]\n"
               "             [--nak-frame N]... [--corrupt-frame N]... [--chunk N] [--extra-bytes N]\n"
               "             [--stall-after N] [--hangup-after N] [--fault-transfer N] [--mangle-stored N]\n"
               "             [--erase-ms MS] [--pace] [--once]\n"
               "\n"
               "A receiver on a pseudo-terminal. Prints the terminal's path as its first line, then one\n"
               "line per event.\n"
               "\n"
               "  --link PATH         also reach the terminal through a symbolic link at PATH\n"
               "  --image-out PATH    where a received firmware image or logo is stored (rx-image.bin)\n"
               "  --sdx-out PATH      where a received database is stored (rx-database.sdx)\n"
               "  --serve SDX         the database sent when the PC asks for an upload (default: the last\n"
               "                      database received, as a receiver holds it)\n"
               "  --nak-frame N       answer frame N with NAK once (may be repeated)\n"
               "  --corrupt-frame N   corrupt frame N once, received or sent (may be repeated)\n"
               "  --chunk N           send answers in pieces of N bytes\n"
               "  --extra-bytes N     append N bytes to every ACK\n"
               "  --stall-after N     fall silent after N frames (N from 1)\n"
               "  --hangup-after N    close the terminal after N frames (N from 1)\n"
               "  --fault-transfer N  the transfer (from 1) in which --stall-after and --hangup-after act (1)\n"
               "  --mangle-stored N   flip byte N of every database block received before keeping it\n"
               "  --erase-ms MS       time between the final block's ACK and the flash ACK (150)\n"
               "  --pace              send and take bytes at the pace of 38400 baud\n"
               "  --once              end when the PC closes the port after a transfer\n"
               "  -h, --help          show this help and exit\n"
               "  --version           show the version and exit\n"
               "\n"
               "Frames are counted per transfer from 1, resends included; NAK and corruption faults\n"
               "happen once, stalls and hang-ups in one transfer only.\n");
}

int UsageError(const std::string& what) {
  std::fprintf(stderr, "rxemu: %s\nTry \"rxemu --help\" for the options.\n", what.c_str());
  return 1;
}

bool ParseInt(const char* text, int low, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // Refuses empty text, trailing characters ("5x") and values outside low to 1000000000. On
  // overflow strtol gives the largest or smallest long, which these bounds also refuse, and what
  // passes fits an int. out is left alone on failure.
  if (!end || end == text || *end || v < low || v > 1000000000) return false;
  out = static_cast<int>(v);
  return true;
}

// Frames and transfers are counted from 1: a fault after frame 0 or in transfer 0 would never
// happen, so those values are refused rather than silently ignored.
int LowestValue(const std::string& option) {
  static const std::set<std::string> kCountedFromOne = {"--stall-after", "--hangup-after", "--fault-transfer"};
  return kCountedFromOne.count(option) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  rxemu::Options options;
  std::string link;
  bool pace = false, once = false;
  int chunk = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    int n = 0;
    // A new option with a value needs an entry here as well as a branch below; without it the
    // option is refused as unknown before its value is read. Text options must stand before the
    // ParseInt branch, which takes every remaining option as a number.
    static const std::set<std::string> kValued = {"--link", "--image-out", "--sdx-out", "--serve", "--nak-frame",
                                                  "--corrupt-frame", "--chunk", "--extra-bytes", "--stall-after",
                                                  "--hangup-after", "--erase-ms", "--fault-transfer",
                                                  "--mangle-stored"};
    if (arg == "--pace") pace = true;
    else if (arg == "--once") once = true;
    else if (arg == "--help" || arg == "-h") { Usage(stdout); return 0; }
    else if (arg == "--version") { std::printf("rxemu %s\n", PROJECT_VERSION); return 0; }
    else if (!kValued.count(arg)) return UsageError("unknown option \"" + arg + "\"");
    else if (!(v = value())) return UsageError(arg + " needs a value");
    else if (arg == "--link") link = v;
    else if (arg == "--image-out") options.imageOut = v;
    else if (arg == "--sdx-out") options.sdxOut = v;
    else if (arg == "--serve") options.serveFile = v;
    else if (!ParseInt(v, LowestValue(arg), n))
      return UsageError(arg + " takes a whole number from " + std::to_string(LowestValue(arg)) +
                        " to 1000000000, not \"" + v + "\"");
    else if (arg == "--nak-frame") options.nakFrames.insert(n);
    else if (arg == "--corrupt-frame") options.corruptFrames.insert(n);
    else if (arg == "--chunk") chunk = n;
    else if (arg == "--extra-bytes") options.extraBytes = n;
    else if (arg == "--stall-after") options.stallAfter = n;
    else if (arg == "--hangup-after") options.hangupAfter = n;
    else if (arg == "--erase-ms") options.eraseMs = n;
    else if (arg == "--fault-transfer") options.faultTransfer = n;
    else if (arg == "--mangle-stored") options.mangleStored = n;
  }

  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    std::perror("rxemu: pseudo-terminal");
    return 1;
  }
  const std::string slave = ::ptsname(master);
  // Raw from the start, so nothing is echoed before the tool sets the line up itself.
  if (int s = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC); s >= 0) {
    // The settings outlast the close below because the master keeps the terminal alive.
    struct termios tio {};
    if (::tcgetattr(s, &tio) == 0) {
      ::cfmakeraw(&tio);
      ::tcsetattr(s, TCSANOW, &tio);
    }
    ::close(s);
  }
  ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
  // symlink refuses a path that exists, so a link left by an earlier run is removed first. Failure
  // is only reported: the terminal can still be reached by its own path.
  if (!link.empty()) {
    ::unlink(link.c_str());
    if (::symlink(slave.c_str(), link.c_str()) != 0) std::perror("rxemu: --link");
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  // Printed only after the raw setup and the link, so a script that waits for this line can open
  // the terminal at once.
  std::printf("%s\n", slave.c_str());
  std::fflush(stdout);

  PtyLine line(master, link, pace, chunk);
  rxemu::Receiver receiver(options, line);
  bool peerOpen = false;
  uint8_t buffer[4096];
  while (!gQuit) {
    struct pollfd p = {master, POLLIN, 0};
    int ready = ::poll(&p, 1, 50);
    if (ready < 0) continue;
    // Input goes before the hang-up test: bytes the PC wrote just before closing are still fed,
    // since continue leaves the hang-up for a later turn.
    if (p.revents & POLLIN) {
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) {
        peerOpen = true;
        const auto now = Clock::now();
        for (ssize_t i = 0; i < n; ++i) {
          // Noted before Feed, so that an answer to this byte is timed from its arrival.
          line.Arrived(now);
          receiver.Feed(buffer[i]);
        }
        continue;
      }
    }
    if (p.revents & (POLLHUP | POLLERR)) {
      // No process has the terminal open: a transfer in progress is over.
      if (peerOpen) {
        receiver.Reset();
        peerOpen = false;
        // With --once, closing the port does not end rxemu while transfersDone is still 0.
        if (once && receiver.transfersDone() > 0) break;
      }
      // While no process has the terminal open, poll returns at once with POLLHUP; the short sleep
      // keeps the loop from spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ::close(master);
  if (!link.empty()) ::unlink(link.c_str());
  return 0;
}
