// The undo history on a full database (6100 TV channels, 4000 transponders): recording a step
// after a command, and Undo and Redo with the listing rebuilt. The counter bytes_per_step is
// the memory one step of the history holds.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/full_database.h"
#include "editor/channels/channel_commands.h"

using namespace veltrin;

namespace {

struct HistoryFixture {
  HistoryFixture() : doc(prompts) {
    benchdb::FillFullDatabase(doc.db());
    doc.ResetHistory();
    RefreshListing(doc.db(), listing, chdb::ServiceKind::Tv);
  }
  benchdb::YesPrompts prompts;
  CChanvelDoc doc;
  ChannelListing listing;
};

// Record after a change of one channel (the step a typical edit leaves).
void BM_RecordStep(benchmark::State& state) {
  HistoryFixture f;
  std::size_t bytesBefore = f.doc.UndoHistory().ByteSize();
  std::size_t steps = 0;
  for (auto _ : state) {
    f.doc.Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
      db.tvChannels[steps % 6100].pcrPid ^= 1;
      return ChangedIf(true);
    });
    ++steps;
  }
  state.counters["bytes_per_step"] =
      static_cast<double>(f.doc.UndoHistory().ByteSize() - bytesBefore) / static_cast<double>(steps);
}

// Undo and Redo of a sort of the whole table (every record moved), with the listing rebuilt.
void BM_UndoRedoSort(benchmark::State& state, bool redo) {
  HistoryFixture f;
  ChannelCommands commands(f.doc, f.listing, ChannelDialogs{});
  commands.SortChannelsByName(false);
  const std::size_t stepBytes = f.doc.UndoHistory().ByteSize();
  for (auto _ : state) {
    if (redo) {
      state.PauseTiming();
      f.doc.Undo();
      state.ResumeTiming();
      f.doc.Redo();
    } else {
      f.doc.Undo();
      state.PauseTiming();
      f.doc.Redo();
      state.ResumeTiming();
    }
    RefreshListing(f.doc.db(), f.listing, chdb::ServiceKind::Tv);
  }
  state.counters["history_bytes"] = static_cast<double>(stepBytes);
}

void BM_UndoSort(benchmark::State& state) { BM_UndoRedoSort(state, false); }
void BM_RedoSort(benchmark::State& state) { BM_UndoRedoSort(state, true); }

BENCHMARK(BM_RecordStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoSort)->Unit(benchmark::kMillisecond);

}  // namespace
