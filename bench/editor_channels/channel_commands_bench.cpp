// Channel commands on a full database: 6100 TV channels on 4000 transponders of 100
// satellites, named after a real channel list. Each iteration starts from the same
// unsorted table (restored outside the timing) and includes the rebuild of the listing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/full_database.h"
#include "editor/channels/channel_commands.h"

using namespace veltrin;
using benchdb::FillFullDatabase;
using benchdb::YesPrompts;

namespace {

struct Fixture {
  Fixture() : doc(prompts) {
    FillFullDatabase(doc.db());
    pristine = std::make_unique<chdb::ChannelDatabase>(doc.db());
    RefreshListing(doc.db(), listing, chdb::ServiceKind::Tv);
  }
  void Restore() {
    doc.db() = *pristine;
    RefreshListing(doc.db(), listing, chdb::ServiceKind::Tv);
  }
  ChannelCommands Commands() { return ChannelCommands(doc, listing, ChannelDialogs{}); }

  YesPrompts prompts;
  CChanvelDoc doc;
  std::unique_ptr<chdb::ChannelDatabase> pristine;
  ChannelListing listing;
};

template <typename Command>
void RunOnFreshTable(benchmark::State& state, Command command) {
  Fixture f;
  for (auto _ : state) {
    state.PauseTiming();
    f.Restore();
    ChannelCommands commands = f.Commands();
    state.ResumeTiming();
    benchmark::DoNotOptimize(command(commands));
  }
}

void BM_SortByNameAscending(benchmark::State& state) {
  RunOnFreshTable(state, [](ChannelCommands& c) { return c.SortChannelsByName(false); });
}
void BM_SortByNameDescending(benchmark::State& state) {
  RunOnFreshTable(state, [](ChannelCommands& c) { return c.SortChannelsByName(true); });
}
void BM_SortByTransponder(benchmark::State& state) {
  RunOnFreshTable(state, [](ChannelCommands& c) { return c.SortChannelsByTransponder(); });
}
void BM_SortBySatellite(benchmark::State& state) {
  RunOnFreshTable(state, [](ChannelCommands& c) { return c.SortChannelsBySatellite(); });
}
void BM_Delete1000SelectedRows(benchmark::State& state) {
  std::vector<int> selected;
  for (int row = 3; selected.size() < 1000; row += 6) selected.push_back(row);
  RunOnFreshTable(state, [&](ChannelCommands& c) { return c.DeleteChannels(selected); });
}
void BM_ListOneSatellite(benchmark::State& state) {
  Fixture f;
  f.doc.db().selectedSatellite = 7;
  for (auto _ : state) {
    ListChannels(f.doc.db(), f.listing, ListFilter::Satellite());
    benchmark::DoNotOptimize(f.listing.rows.data());
  }
}

BENCHMARK(BM_SortByNameAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNameDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByTransponder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySatellite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete1000SelectedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOneSatellite)->Unit(benchmark::kMillisecond);

}  // namespace
