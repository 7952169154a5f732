// ostrak-cli loading one firmware image into four receivers at once, each an rxemu paced at
// 38400 baud, against the same image into one receiver alone. Reported: each port's transfer
// time from the tool's summary, the slowest of the four against the single transfer, and the
// tool's CPU time (user and system) per MiB it sent.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/emulator.h"

namespace {

const std::string kBin = PROJECT_BIN_DIR;

using benchsupport::Emulator;

std::string MakeImage(std::size_t fileLength) { return benchsupport::MakeImage("several_receivers_bench", fileLength); }

struct CliRun {
  int status = -1;
  std::vector<double> portSeconds;  // from the summary, in the order of the ports
  double cpuSeconds = 0;
};

// Runs ostrak-cli with the ports; its stdout (not a terminal) is read for the summary.
CliRun RunCli(const std::vector<std::string>& ports, const std::string& image) {
  CliRun run;
  int out[2];
  if (::pipe(out) != 0) return run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    std::string program = kBin + "/ostrak-cli";
    std::vector<std::string> args{program};
    for (const auto& port : ports) args.insert(args.end(), {"--port", port});
    args.insert(args.end(), {"--mode", "software", "--file", image});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // One port prints no summary; its time is the process's. Several: "NAME: done; N bytes in S s".
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const auto in = line.rfind(" bytes in ");
    if (in != std::string::npos && line.find(": done; ") != std::string::npos)
      run.portSeconds.push_back(std::atof(line.c_str() + in + 10));
  }
  return run;
}

constexpr int kPorts = 4;
constexpr int kEraseMs = 20;

void BM_FourPortsPaced(benchmark::State& state) {
  const std::size_t fileLength = static_cast<std::size_t>(state.range(0));
  const std::string image = MakeImage(fileLength);
  std::vector<std::unique_ptr<Emulator>> receivers;
  std::vector<std::string> ports;
  for (int i = 0; i < kPorts; ++i) {
    receivers.push_back(std::make_unique<Emulator>(
        std::vector<std::string>{"--image-out", "/dev/null", "--erase-ms", std::to_string(kEraseMs), "--pace"}));
    ports.push_back(receivers.back()->pty);
  }
  for (auto _ : state) {
    // One port alone, timed from outside: a single-port run prints no summary.
    const auto start = std::chrono::steady_clock::now();
    const CliRun one = RunCli({ports[0]}, image);
    const double oneSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto fourStart = std::chrono::steady_clock::now();
    const CliRun four = RunCli(ports, image);
    const double fourSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - fourStart).count();
    if (one.status != 0 || four.status != 0 || four.portSeconds.size() != kPorts) {
      state.SkipWithError("a transfer failed");
      break;
    }
    const double slowest = *std::max_element(four.portSeconds.begin(), four.portSeconds.end());
    const double fastest = *std::min_element(four.portSeconds.begin(), four.portSeconds.end());
    state.SetIterationTime(slowest);
    const double mib = static_cast<double>(fileLength) / (1 << 20);
    state.counters["one_port_s"] = oneSeconds;
    state.counters["fastest_of_4_s"] = fastest;
    state.counters["slowest_of_4_s"] = slowest;
    state.counters["slowest_vs_one_pct"] = 100.0 * (slowest - oneSeconds) / oneSeconds;
    // Both runs timed alike, from starting the tool to its exit.
    state.counters["four_wall_s"] = fourSeconds;
    state.counters["four_wall_vs_one_pct"] = 100.0 * (fourSeconds - oneSeconds) / oneSeconds;
    state.counters["cpu_ms_per_MiB_one"] = 1000.0 * one.cpuSeconds / mib;
    state.counters["cpu_ms_per_MiB_four"] = 1000.0 * four.cpuSeconds / (kPorts * mib);
  }
  ::unlink(image.c_str());
}
BENCHMARK(BM_FourPortsPaced)->Arg(64 << 10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
