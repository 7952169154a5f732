// Firmware image transfers to rxemu over a pseudo-terminal.
//   Unpaced: frames per second and the time per frame (the tool's reaction to an ACK plus the
//   emulator's answer; an upper bound on the tool's own overhead).
//   Paced at 38400 baud both ways: transfer time against the line time of the bytes moved.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "bench/support/emulator.h"

#include "common/link_reasons.h"
#include "link/transfer_session.h"
#include "upgrade/files/file_checks.h"

namespace {

using namespace upgrade;
using namespace rxlink;

using benchsupport::Emulator;

std::string MakeImage(std::size_t fileLength) { return benchsupport::MakeImage("serial_bench_image", fileLength); }

// Runs one image download; returns seconds from Start to the end, or a negative value.
double RunImage(const std::string& pty, const std::string& image) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  bool ok = false;
  SessionCallbacks callbacks;
  callbacks.ended = [&](TransferEnd end) {
    std::lock_guard lock(m);
    done = true;
    ok = end == TransferEnd::Completed;
    cv.notify_all();
  };
  TransferSession session(callbacks);
  SessionConfig config;
  config.portPath = pty;
  config.mode = UpgradeMode::DownloadSoftware;
  const auto start = std::chrono::steady_clock::now();
  const LinkOpening opening = session.Start(config, OpenTransferFile(image, kFlashBytes));
  if (!opening.opened) {
    if (opening.problem) std::fprintf(stderr, "%s\n", common::PortFailureReason(*opening.problem).c_str());
    return -1;
  }
  std::unique_lock lock(m);
  cv.wait(lock, [&] { return done; });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  lock.unlock();
  session.Stop();
  return ok ? seconds : -1;
}

constexpr int kEraseMs = 20;

void BM_ImageUnpaced(benchmark::State& state) {
  const std::size_t fileLength = static_cast<std::size_t>(state.range(0));
  const std::string image = MakeImage(fileLength);
  Emulator rx({"--image-out", "/dev/null", "--erase-ms", std::to_string(kEraseMs)});
  const double frames = static_cast<double>((fileLength + 255) / 256);
  double total = 0;
  for (auto _ : state) {
    double seconds = RunImage(rx.pty, image);
    if (seconds < 0) {
      state.SkipWithError("transfer failed");
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds - kEraseMs / 1000.0;
  }
  const double perFrame = total / static_cast<double>(state.iterations()) / frames;
  state.counters["frames_per_s"] = 1.0 / perFrame;
  state.counters["us_per_frame"] = perFrame * 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileLength));
  ::unlink(image.c_str());
}
BENCHMARK(BM_ImageUnpaced)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImagePaced(benchmark::State& state) {
  const std::size_t fileLength = static_cast<std::size_t>(state.range(0));
  const std::string image = MakeImage(fileLength);
  Emulator rx({"--image-out", "/dev/null", "--erase-ms", std::to_string(kEraseMs), "--pace"});
  const std::size_t frames = (fileLength + 255) / 256;
  // Command byte and frames one way; an ACK per frame plus the command's and the flash ACK back.
  const double lineBytes = 1.0 + 257.0 * static_cast<double>(frames) + static_cast<double>(frames) + 2.0;
  const double lineSeconds = lineBytes * 10.0 / 38400.0 + kEraseMs / 1000.0;
  double total = 0;
  for (auto _ : state) {
    double seconds = RunImage(rx.pty, image);
    if (seconds < 0) {
      state.SkipWithError("transfer failed");
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["line_s"] = lineSeconds;
  state.counters["line_rate_pct"] = 100.0 * lineSeconds / mean;
  ::unlink(image.c_str());
}
BENCHMARK(BM_ImagePaced)->Arg(32 << 10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
