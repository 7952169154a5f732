// The largest VDR list and the largest scan table of the shared data imported into the sample
// database, each against reading the same file and splitting it into lines (the goal: an
// import within 2 times that). Files are read as the programs read them: files::ReadInputFile. Each import starts from the sample database as read: the
// imports only append, so putting the counts back undoes one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/input_file.h"
#include "database/records.h"
#include "database/sdx_file.h"
#include "editor/exchange/scan_table_reader.h"
#include "editor/exchange/tuning_import.h"
#include "editor/exchange/vdr_channels_reader.h"
#include "editor/exchange/html_import.h"
#include "editor/satellites/satellite_ops.h"

namespace {

namespace fs = std::filesystem;

// The largest regular file in folder whose name starts with prefix.
std::string LargestFile(const fs::path& folder, const std::string& prefix) {
  std::string best;
  std::uintmax_t size = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename().string().rfind(prefix, 0) != 0) continue;
    if (entry.file_size() > size) {
      size = entry.file_size();
      best = entry.path().string();
    }
  }
  return best;
}

const std::string& ScanTablePath() {
  static const std::string path = LargestFile(fs::path(PROJECT_DATA_DIR) / "dvb-s", "");
  return path;
}
const std::string& VdrListPath() {
  static const std::string path = LargestFile(fs::path(PROJECT_DATA_DIR) / "services", "vdr-channels.conf");
  return path;
}
const std::string& PathOf(int which) { return which == 0 ? ScanTablePath() : VdrListPath(); }

struct Counts {
  int16_t satellites, transponders, tv, radio;
};

class SampleDatabase {
 public:
  SampleDatabase() : db_(std::make_unique<chdb::ChannelDatabase>()) {
    ok_ = chdb::ReadSdxFile(EXAMPLES_DIR "/demo.sdx", *db_);
    db_->databaseOpen = true;
    counts_ = {db_->satelliteCount, db_->transponderCount, db_->tvCount, db_->radioCount};
  }
  bool ok() const { return ok_; }
  chdb::ChannelDatabase& Reset() {
    db_->satelliteCount = counts_.satellites;
    db_->transponderCount = counts_.transponders;
    db_->tvCount = counts_.tv;
    db_->radioCount = counts_.radio;
    return *db_;
  }

 private:
  std::unique_ptr<chdb::ChannelDatabase> db_;
  Counts counts_{};
  bool ok_ = false;
};

files::InputFile ReadWhole(const std::string& path) { return files::ReadInputFile(path, files::kTextFileLimit); }

void SetBytes(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
  state.SetLabel(fs::path(path).filename().string());
}

// The yardstick: the file read and cut into lines.
void BM_ReadAndSplitLines(benchmark::State& state) {
  const std::string& path = PathOf(static_cast<int>(state.range(0)));
  std::vector<std::string_view> lines;
  for (auto _ : state) {
    const files::InputFile file = files::ReadInputFile(path, files::kTextFileLimit);
    lines.clear();
    std::string_view rest = veltrin::TextOf(file.bytes);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      lines.push_back(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    benchmark::DoNotOptimize(lines.data());
  }
  SetBytes(state, path);
}

// Read, parse and import onto a new satellite named after the file, as "New satellite" does.
void BM_ImportScanTable(benchmark::State& state) {
  SampleDatabase sample;
  if (!sample.ok()) return state.SkipWithError("examples/demo.sdx cannot be read");
  const std::string& path = ScanTablePath();
  const chdb::SatelliteRecord satellite = veltrin::SatelliteForScanTable(veltrin::LastPathComponent(path));
  int added = 0;
  for (auto _ : state) {
    chdb::ChannelDatabase& db = sample.Reset();
    const auto table = veltrin::ReadScanTable(veltrin::TextOf(ReadWhole(path).bytes));
    db.satellites[db.satelliteCount] = satellite;
    const int index = db.satelliteCount++;
    added = veltrin::ImportScanTable(db, index, *table).transponders.added;
  }
  state.counters["added"] = added;
  SetBytes(state, path);
}

// Read, parse and import onto the sample's first satellite (19.2E), whose channels came from
// the same list: range(0) 0 imports into the sample as it is (the services are found present),
// 1 into the sample without its channels (every DVB-S service is added).
void BM_ImportVdrList(benchmark::State& state) {
  SampleDatabase sample;
  if (!sample.ok()) return state.SkipWithError("examples/demo.sdx cannot be read");
  const std::string& path = VdrListPath();
  const bool emptied = state.range(0) == 1;
  int added = 0;
  for (auto _ : state) {
    chdb::ChannelDatabase& db = sample.Reset();
    if (emptied) db.tvCount = db.radioCount = 0;
    const auto list = veltrin::ReadVdrChannels(veltrin::TextOf(ReadWhole(path).bytes));
    const veltrin::ImportReport report = veltrin::ImportChannelList(db, 0, *list);
    added = report.channels.tvAdded + report.channels.radioAdded;
  }
  state.counters["added"] = added;
  SetBytes(state, path);
}

// The readers alone, without the file read and the import: where an import's time goes.
void BM_ReadVdrListOnly(benchmark::State& state) {
  const files::InputFile file = ReadWhole(VdrListPath());
  for (auto _ : state) benchmark::DoNotOptimize(veltrin::ReadVdrChannels(veltrin::TextOf(file.bytes)));
}
void BM_ReadScanTableOnly(benchmark::State& state) {
  const files::InputFile file = ReadWhole(ScanTablePath());
  for (auto _ : state) benchmark::DoNotOptimize(veltrin::ReadScanTable(veltrin::TextOf(file.bytes)));
}

// 0 the largest scan table, 1 the largest VDR list
BENCHMARK(BM_ReadAndSplitLines)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportScanTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportVdrList)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadScanTableOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadVdrListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
