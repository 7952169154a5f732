// Reading and writing a full-capacity database against raw zlib on the same blocks.
// The file is written under /dev/shm when it exists, so the disk's fsync does not dominate.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "database/database_diff.h"
#include "database/default_database.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"

namespace {

// Fills a channel database to capacity from a fixed seed, writes it to a temporary file, and times
// reading, writing and comparing it beside plain zlib calls. The first benchmark to run builds the
// shared fixture, and the others reuse its database, file bytes and payload. The four codec
// benchmarks count payload bytes, not file bytes, so their rates can be compared directly. Code
// that changes the shared database would alter what later benchmarks measure, so edits belong on a
// copy.
std::unique_ptr<chdb::ChannelDatabase> FullDatabase() {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  std::mt19937 rng(42);
  db->satelliteCount = chdb::kMaxSatellites;
  for (int i = 0; i < db->satelliteCount; ++i) {
    chdb::SetFieldText(db->satellites[i].name, 16, "SAT " + std::to_string(i));
    db->satellites[i].lnbLow = 9750;
  }
  db->transponderCount = chdb::kMaxTransponders;
  for (int i = 0; i < db->transponderCount; ++i) {
    chdb::TransponderRecord& tp = db->transponders[i];
    tp.frequency = static_cast<uint16_t>(10700 + rng() % 2050);
    tp.symbolRate = static_cast<uint16_t>(22000 + rng() % 8000);
    // Spreads the transponders evenly in turn, so transponder 250 lands on satellite 50.
    tp.SetSatellite(static_cast<uint32_t>(i % 100));
    tp.SetTpId(static_cast<uint32_t>(i));
    tp.SetPolarisation(rng() % 2);
    tp.SetFec(rng() % 6);
  }
  for (int i = 0; i < chdb::kMaxChannels; ++i) {
    // Every fifth channel is radio (0, 5, 10 and so on), so both lists together hold kMaxChannels
    // records, four TV to one radio.
    chdb::ServiceKind kind = i % 5 ? chdb::ServiceKind::Tv : chdb::ServiceKind::Radio;
    // The old count is the index of the new record, and the same expression raises the count.
    chdb::ChannelRecord& ch = db->Channels(kind)[db->Count(kind)++];
    const std::string name = "Channel " + std::to_string(i) + " " + std::string(rng() % 12, 'x');
    // The length is stored separately because memcpy adds no terminator. Channel 1234 with 11 x's
    // gives 13 + 11 = 24 characters, under the cap of 27.
    ch.nameLength = static_cast<uint8_t>(std::min<std::size_t>(name.size(), 27));
    std::memcpy(ch.name, name.data(), ch.nameLength);
    ch.tpId = static_cast<uint16_t>(rng() % 4000);
    ch.serviceNumber = static_cast<uint16_t>(i + 1);
    ch.videoPid = kind == chdb::ServiceKind::Tv ? static_cast<uint16_t>(100 + rng() % 4000) : chdb::kNoVideoPid;
    ch.pcrPid = ch.videoPid;
    ch.audioCount = static_cast<uint8_t>(1 + rng() % 3);
    for (int a = 0; a < ch.audioCount; ++a)
      ch.audio[a] = chdb::SetAudioLanguage(chdb::SetAudioPid(0, 200 + rng() % 4000), rng() % 62);
    // About one channel in seven gets a single group bit; a second draw giving 3 sets 0x08.
    ch.favBits = static_cast<uint8_t>(rng() % 7 == 0 ? 1u << (rng() % 8) : 0);
  }
  chdb::RebuildFavGroups(*db);
  return db;
}

std::string BenchPath() {
  const std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  // The process id keeps two runs at the same time from sharing a file.
  return (dir / ("sdx-bench-" + std::to_string(getpid()) + ".sdx")).string();
}

// db and path are initialised before the constructor body, which needs both.
struct Fixture {
  std::unique_ptr<chdb::ChannelDatabase> db = FullDatabase();
  std::string path = BenchPath();
  std::vector<uint8_t> file;
  std::vector<uint8_t> payload;
  Fixture() {
    if (chdb::WriteSdxFile(path, *db) != chdb::WriteOutcome::Written) std::abort();
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    payload = chdb::BuildSdxPayload(*db);
  }
  ~Fixture() { std::filesystem::remove(path); }
};

Fixture& Shared() {
  // Built on the first call, which each benchmark makes before its timed loop, and destroyed at
  // normal exit, which removes the file.
  static Fixture fixture;
  return fixture;
}

void BM_ReadSdx(benchmark::State& state) {
  Fixture& f = Shared();
  auto db = std::make_unique<chdb::ChannelDatabase>();
  for (auto _ : state) {
    if (!chdb::ReadSdxBytes(f.file.data(), f.file.size(), *db)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(db->tvCount);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.payload.size()));
}

void BM_RawInflate(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<uint8_t> out(chdb::kPayloadCapacity);
  for (auto _ : state) {
    // zlib reads size as the buffer's capacity and overwrites it with the length produced, so it
    // is set again for each call.
    uLongf size = out.size();
    // The zlib stream starts 64 bytes into the file, so a 1000-byte file passes 936 bytes.
    uncompress(out.data(), &size, f.file.data() + 64, f.file.size() - 64);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.payload.size()));
}

void BM_WriteSdx(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    // Overwrites the fixture's file, which leaves the read benchmarks alone because they use the
    // copy in memory.
    if (chdb::WriteSdxFile(f.path, *f.db) != chdb::WriteOutcome::Written) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.payload.size()));
}

void BM_RawDeflate(benchmark::State& state) {
  Fixture& f = Shared();
  // compressBound gives the worst-case output size, so the buffer is allocated once, outside the
  // timing.
  std::vector<uint8_t> out(compressBound(f.payload.size()));
  for (auto _ : state) {
    uLongf size = out.size();
    compress(out.data(), &size, f.payload.data(), f.payload.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.payload.size()));
}

// The comparison shown before a full list is sent: every channel edited (so every record is
// packed and compared field by field) and a tenth of them moved to the end.
void BM_CompareFullDatabases(benchmark::State& state) {
  Fixture& f = Shared();
  auto edited = std::make_unique<chdb::ChannelDatabase>(*f.db);
  // Flipping the lowest bit guarantees a different value: 100 becomes 101, and 101 becomes 100.
  for (int i = 0; i < edited->tvCount; ++i) edited->tvChannels[i].videoPid ^= 1;
  // With 4880 TV channels, the first 488 go to the end and the rest move up 488 places.
  std::rotate(edited->tvChannels.begin(), edited->tvChannels.begin() + edited->tvCount / 10,
              edited->tvChannels.begin() + edited->tvCount);
  for (auto _ : state) {
    chdb::DatabaseDiff diff = chdb::CompareDatabases(*f.db, *edited);
    benchmark::DoNotOptimize(diff);
  }
}

BENCHMARK(BM_ReadSdx)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareFullDatabases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInflate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSdx)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDeflate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
