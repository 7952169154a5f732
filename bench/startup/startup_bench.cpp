// Whole processes, started and waited for as a user's shell would: `veltrin-cli info` of a full
// database against a raw inflate of its payload (with the cost of starting the program alone
// measured apart, to be taken off), and the editor's window coming up with the same database
// against a bare Qt Widgets window. Both windows run on the offscreen platform.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/full_database.h"
#include "database/sdx_file.h"

extern char** environ;

namespace {

struct FullDatabaseFile {
  std::string path = (std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()) + ".sdx")).string();
  std::vector<uint8_t> payload;
  uLong compressedLength = 0;
  std::vector<uint8_t> file;
  FullDatabaseFile() {
    auto db = std::make_unique<chdb::ChannelDatabase>();
    benchdb::FillFullDatabase(*db);
    chdb::WriteOutcome outcome;
    file = chdb::BuildSdxImage(*db, outcome);
    if (outcome != chdb::WriteOutcome::Written || chdb::WriteSdxFile(path, *db) != chdb::WriteOutcome::Written)
      std::abort();
    payload = chdb::BuildSdxPayload(*db);
  }
  ~FullDatabaseFile() { std::filesystem::remove(path); }
};

FullDatabaseFile& Shared() {
  static FullDatabaseFile file;
  return file;
}

// Runs a program of the build to its end, its output thrown away; false when it failed.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Program(const char* name) { return std::string(PROJECT_BIN_DIR) + "/" + name; }

void RunEach(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state)
    if (!Run(args)) state.SkipWithError("the program failed");
}

void BM_ProcessStart(benchmark::State& state) { RunEach(state, {Program("veltrin-cli"), "--version"}); }

void BM_CliInfoFullDatabase(benchmark::State& state) {
  RunEach(state, {Program("veltrin-cli"), "info", Shared().path});
}

// The yardstick: inflating the file's block into the payload, as a program that did nothing else would.
void BM_RawInflate(benchmark::State& state) {
  const FullDatabaseFile& shared = Shared();
  std::vector<uint8_t> out(shared.payload.size() + 16);
  const uint8_t* block = shared.file.data() + chdb::kSdxHeaderSize;
  const uLong blockLength = static_cast<uLong>(shared.file.size() - chdb::kSdxHeaderSize);
  for (auto _ : state) {
    uLongf size = out.size();
    if (uncompress(out.data(), &size, block, blockLength) != Z_OK) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["payload_bytes"] = static_cast<double>(shared.payload.size());
}

void BM_BareQtWindow(benchmark::State& state) { RunEach(state, {Program("bare_qt_window")}); }

void BM_EditorUpWithFullDatabase(benchmark::State& state) {
  RunEach(state, {Program("editor_up"), Shared().path});
}

}  // namespace

BENCHMARK(BM_ProcessStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliInfoFullDatabase)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInflate)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQtWindow)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorUpWithFullDatabase)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The windows need no display; settings and recent files go to a folder of the run's own.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("startup-bench-home-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("XDG_STATE_HOME", home.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(home);
  return 0;
}
