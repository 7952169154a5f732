// The find box's narrowing on a full table of 6100 TV channels: one keystroke lists the
// rows again for the tree's filter and the new text (the list's model reset is measured by
// bench/editor_ui).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/full_database.h"
#include "editor/channels/channel_listing.h"

using namespace veltrin;

namespace {

struct FindFixture {
  FindFixture() : db(std::make_unique<chdb::ChannelDatabase>()) { benchdb::FillFullDatabase(*db); }
  std::unique_ptr<chdb::ChannelDatabase> db;
  ChannelListing listing;
};

// Each iteration is one keystroke of the texts typed in turn.
void TypeInTurn(benchmark::State& state, const std::vector<std::string>& texts) {
  FindFixture f;
  ListChannels(*f.db, f.listing, ListFilter::All());
  std::size_t next = 0;
  for (auto _ : state) {
    FindChannels(*f.db, f.listing, MakeFindQuery(texts[next]));
    next = (next + 1) % texts.size();
    benchmark::DoNotOptimize(f.listing.rows.data());
  }
}

void BM_FindKeystrokeInAName(benchmark::State& state) { TypeInTurn(state, {"s", "sp", "spo", "spor", "sport", ""}); }
void BM_FindKeystrokeOfANumber(benchmark::State& state) { TypeInTurn(state, {"1", "10", "100", "1000", ""}); }

BENCHMARK(BM_FindKeystrokeInAName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindKeystrokeOfANumber)->Unit(benchmark::kMillisecond);

}  // namespace
