// "Order Like Another List" on a full database (6100 TV channels) against a reference of the
// same channels in another order, as veltrin-cli reorder runs it: IN and the reference read, the
// plan, the new order with favourite groups and locks, OUT written. The yardstick: opening both
// files (IN read as Open reads it, the reference read and parsed). The goal: the whole command
// within 3 times the yardstick. range(0): 0 an SDX reference, 1 a CSV reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/support/full_database.h"
#include "database/fav_groups.h"
#include "files/input_file.h"
#include "database/sdx_file.h"
#include "database/sdx_input.h"
#include "editor/channels/reorder_like_reference.h"
#include "editor/exchange/channel_export.h"
#include "editor/exchange/reference_list.h"

namespace {

namespace fs = std::filesystem;

// The files of one run: IN (the full database), the reference as SDX and as CSV, and OUT.
struct Files {
  std::string in, sdx, csv, out;
  bool ok = false;

  Files() {
    const fs::path dir = fs::temp_directory_path() / ("reorder_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    in = (dir / "in.sdx").string();
    sdx = (dir / "reference.sdx").string();
    csv = (dir / "reference.csv").string();
    out = (dir / "out.sdx").string();
    auto db = std::make_unique<chdb::ChannelDatabase>();
    benchdb::FillFullDatabase(*db);
    chdb::RebuildFavGroups(*db);
    ok = chdb::WriteSdxFile(in, *db) == chdb::WriteOutcome::Written;
    std::mt19937 random(7);
    std::shuffle(db->tvChannels.begin(), db->tvChannels.begin() + db->tvCount, random);
    ok = ok && chdb::WriteSdxFile(sdx, *db) == chdb::WriteOutcome::Written &&
         veltrin::WriteExportFile(csv, veltrin::ChannelsAsCsv(*db, veltrin::ExportTables::Both));
  }
  ~Files() { fs::remove_all(fs::path(in).parent_path()); }
  const std::string& Reference(int which) const { return which == 0 ? sdx : csv; }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

std::unique_ptr<chdb::ChannelDatabase> Open(const std::string& path) {
  const files::InputFile file = chdb::ReadSdxInput(path);
  auto db = std::make_unique<chdb::ChannelDatabase>();
  if (!file || !chdb::ReadSdxBytes(file.bytes.data(), file.bytes.size(), *db)) return nullptr;
  chdb::RebuildFavGroups(*db);
  db->databaseOpen = true;
  return db;
}

// The yardstick: IN opened, the reference read and parsed into its entries.
void BM_OpenBoth(benchmark::State& state) {
  const Files& files = TheFiles();
  if (!files.ok) return state.SkipWithError("the benchmark files cannot be written");
  for (auto _ : state) {
    auto db = Open(files.in);
    std::string error;
    auto reference = veltrin::ReadReferenceFile(files.Reference(static_cast<int>(state.range(0))), *db, error);
    benchmark::DoNotOptimize(reference);
  }
}

// The whole command.
void BM_ReorderCommand(benchmark::State& state) {
  const Files& files = TheFiles();
  if (!files.ok) return state.SkipWithError("the benchmark files cannot be written");
  veltrin::ReorderOptions options;
  options.copyFavourites = options.copyLocks = true;
  int matched = 0;
  for (auto _ : state) {
    auto db = Open(files.in);
    std::string error;
    const auto reference = veltrin::ReadReferenceFile(files.Reference(static_cast<int>(state.range(0))), *db, error);
    const veltrin::ReorderPlan plan = veltrin::PlanReorder(*db, *reference, options);
    veltrin::ApplyReorder(*db, *reference, plan);
    if (chdb::WriteSdxFile(files.out, *db) != chdb::WriteOutcome::Written) return state.SkipWithError("OUT not written");
    matched = plan.report.matchedByService + plan.report.matchedByName;
  }
  state.counters["matched"] = matched;
}

// The matcher and the new order alone, on a database and reference already read.
void BM_PlanAndApply(benchmark::State& state) {
  const Files& files = TheFiles();
  if (!files.ok) return state.SkipWithError("the benchmark files cannot be written");
  const auto original = Open(files.in);
  std::string error;
  const auto reference = veltrin::ReadReferenceFile(files.Reference(static_cast<int>(state.range(0))), *original, error);
  auto db = std::make_unique<chdb::ChannelDatabase>();
  for (auto _ : state) {
    *db = *original;
    const veltrin::ReorderPlan plan = veltrin::PlanReorder(*db, *reference, {});
    veltrin::ApplyReorder(*db, *reference, plan);
  }
}

}  // namespace

BENCHMARK(BM_OpenBoth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanAndApply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
