// A recovery copy of a full database (6100 channels, 4000 transponders): the snapshot the GUI
// thread takes (the only part the user could feel), packing it and writing it through the
// safe-save path (both on the writer's thread), and the whole copy. The folder is the state folder's file system
// (the temporary folder), so the disk's flush is part of the write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "bench/support/full_database.h"
#include "editor/document/recovery_store.h"

using namespace veltrin;

namespace {

struct RecoveryFixture {
  RecoveryFixture() {
    benchdb::FillFullDatabase(*db);
    copy.id = "file-bench";
    copy.original = copy.name = "/lists/full.sdx";
    copy.channels = chdb::kMaxChannels;
  }
  ~RecoveryFixture() { std::filesystem::remove_all(folder); }
  std::unique_ptr<chdb::ChannelDatabase> db = std::make_unique<chdb::ChannelDatabase>();
  std::string folder =
      (std::filesystem::temp_directory_path() / ("veltrin-recovery-bench-" + std::to_string(::getpid()))).string();
  RecoveryStore store{folder};
  RecoveryCopy copy;
};

void BM_SnapshotForRecoveryCopy(benchmark::State& state) {
  RecoveryFixture f;
  for (auto _ : state) {
    auto snapshot = std::make_unique<chdb::ChannelDatabase>(*f.db);
    benchmark::DoNotOptimize(snapshot.get());
  }
  state.counters["snapshot_bytes"] = static_cast<double>(sizeof(chdb::ChannelDatabase));
}
BENCHMARK(BM_SnapshotForRecoveryCopy)->Unit(benchmark::kMillisecond);

void BM_PackRecoveryCopy(benchmark::State& state) {
  RecoveryFixture f;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> image = PackRecoveryImage(*f.db);
    bytes = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["image_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PackRecoveryCopy)->Unit(benchmark::kMillisecond);

void BM_WriteRecoveryCopy(benchmark::State& state) {
  RecoveryFixture f;
  const std::vector<uint8_t> image = PackRecoveryImage(*f.db);
  for (auto _ : state)
    if (!f.store.Write(f.copy, image)) state.SkipWithError("the copy could not be written");
}
BENCHMARK(BM_WriteRecoveryCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRecoveryCopy(benchmark::State& state) {
  RecoveryFixture f;
  for (auto _ : state) {
    auto snapshot = std::make_unique<chdb::ChannelDatabase>(*f.db);
    if (!f.store.Write(f.copy, PackRecoveryImage(*snapshot))) state.SkipWithError("the copy could not be written");
  }
}
BENCHMARK(BM_WholeRecoveryCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
