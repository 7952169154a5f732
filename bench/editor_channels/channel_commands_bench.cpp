// Channel commands on a full database: 6100 TV channels on 4000 transponders of 100
// satellites, named after a real channel list. Each iteration starts from the same
// unsorted table (restored outside the timing) and includes the rebuild of the listing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/full_database.h"
#include "database/default_database.h"
#include "database/fav_groups.h"
#include "editor/channels/channel_commands.h"
#include "editor/channels/duplicates.h"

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

// Find Duplicates on the full table with copies in it: every eighth channel takes the
// transponder and service number of an earlier one (762 service copies), names repeat as the
// real list has them, and one channel in five is in a favourite group. Goal: under 50 ms.
struct DuplicatesFixture : Fixture {
  DuplicatesFixture() {
    chdb::ChannelDatabase& db = doc.db();
    std::mt19937 random(7);
    for (int i = 8; i < chdb::kMaxChannels; i += 8) {
      const chdb::ChannelRecord& original = db.tvChannels[random() % i];
      db.tvChannels[i].tpId = original.tpId;
      db.tvChannels[i].serviceNumber = original.serviceNumber;
    }
    for (int i = 0; i < chdb::kMaxChannels; i += 5) db.tvChannels[i].favBits = static_cast<uint8_t>(1u << (i % 8));
    chdb::RebuildFavGroups(db);
    doc.ResetHistory();
    pristine = std::make_unique<chdb::ChannelDatabase>(db);
    RefreshListing(db, listing, chdb::ServiceKind::Tv);
  }
};

void BM_FindDuplicates(benchmark::State& state) {
  DuplicatesFixture f;
  DuplicateGroups groups;
  for (auto _ : state) {
    groups = FindDuplicates(f.doc.db(), chdb::ServiceKind::Tv);
    benchmark::DoNotOptimize(groups.service.data());
  }
  state.counters["serviceGroups"] = static_cast<double>(groups.service.size());
  state.counters["nameGroups"] = static_cast<double>(groups.name.size());
}

// Everything the dialog shows: the groups and the texts of every member line.
void BM_FindDuplicatesWithMemberTexts(benchmark::State& state) {
  DuplicatesFixture f;
  std::size_t lines = 0;
  for (auto _ : state) {
    DuplicateGroups groups = FindDuplicates(f.doc.db(), chdb::ServiceKind::Tv);
    std::vector<int> members;
    for (const PositionGroups* kind : {&groups.service, &groups.name})
      for (const std::vector<int>& group : *kind) members.insert(members.end(), group.begin(), group.end());
    std::vector<DuplicateMemberTexts> texts = DuplicateMemberTextsOf(f.doc.db(), chdb::ServiceKind::Tv, members);
    benchmark::DoNotOptimize(texts.data());
    lines = texts.size();
  }
  state.counters["lines"] = static_cast<double>(lines);
}

// The whole command with the default ticks: find, delete the service copies with the
// favourite groups kept consistent, record the undo step, list again.
void BM_DeleteDuplicatesCommand(benchmark::State& state) {
  DuplicatesFixture f;
  for (auto _ : state) {
    state.PauseTiming();
    f.Restore();
    f.doc.ResetHistory();
    ChannelDialogs dialogs;
    dialogs.duplicates = [](const DuplicatesDialogRequest& request) { return std::optional(request.ticked); };
    ChannelCommands commands(f.doc, f.listing, std::move(dialogs));
    state.ResumeTiming();
    benchmark::DoNotOptimize(commands.FindAndDeleteDuplicates());
  }
}

BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDuplicatesWithMemberTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteDuplicatesCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNameAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByNameDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByTransponder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySatellite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete1000SelectedRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOneSatellite)->Unit(benchmark::kMillisecond);

}  // namespace
