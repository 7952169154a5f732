// Ordering on real data: the sample database shuffled and stripped of its favourite groups comes
// back from its own channels.conf and CSV exports; a public channel list imported into the
// sample's satellites orders the sample's channels it lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "editor/channels/reorder_like_reference.h"
#include "editor/exchange/channel_export.h"
#include "editor/exchange/reference_list.h"
#include "editor/exchange/tuning_import.h"

namespace veltrin {
namespace {

using chdb::ServiceKind;

// The groups are rebuilt from the channels' favBits before the database is handed out, because the
// CSV case later compares favGroups byte for byte with what ApplyReorder leaves. A failed read is
// recorded with EXPECT, since ASSERT cannot be used in a function that returns a value.
std::unique_ptr<chdb::ChannelDatabase> Sample() {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  EXPECT_TRUE(chdb::ReadSdxFile(PROJECT_SOURCE_DIR "/examples/demo.sdx", *db));
  chdb::RebuildFavGroups(*db);
  db->databaseOpen = true;
  return db;
}

// Both tables shuffled, every channel out of every favourite group.
void ShuffleAndClearGroups(chdb::ChannelDatabase& db) {
  // The fixed seed makes a failure repeatable with the same standard library; std::shuffle may
  // give another order in a different one.
  std::mt19937 random(20261216);
  for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
    chdb::ChannelRecord* table = db.Channels(kind);
    std::shuffle(table, table + db.Count(kind), random);
    // Membership is kept twice, as bits in the channel and as entries in the group, so both are
    // cleared here and below to keep the database consistent.
    for (int i = 0; i < db.Count(kind); ++i) table[i].favBits = 0;
  }
  for (chdb::FavGroup& group : db.favGroups) {
    std::fill(std::begin(group.entries), std::end(group.entries), 0);
    group.tvCount = group.radioCount = 0;
  }
}

// The counts are compared first, so that one length is right for both tables. The records are then
// compared as raw bytes, which takes in fields that no accessor shows.
bool SameTable(const chdb::ChannelDatabase& a, const chdb::ChannelDatabase& b, ServiceKind kind) {
  return a.Count(kind) == b.Count(kind) &&
         std::memcmp(a.Channels(kind), b.Channels(kind), sizeof(chdb::ChannelRecord) * a.Count(kind)) == 0;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ReorderRoundTrip, TheSampleComesBackFromItsExports) {
  const auto original = Sample();
  ASSERT_GT(original->tvCount, 100);
  ASSERT_GT(original->radioCount, 10);
  struct Case {
    ExportFormat format;
    bool favourites;
  };
  // The channels.conf case tests the order alone; the CSV case also brings back the favourite
  // groups, so it can demand tables identical to the original.
  for (const Case c : {Case{ExportFormat::VdrChannels, false}, Case{ExportFormat::Csv, true}}) {
    // The reference is exported from the unshuffled original, so its entries carry the order that
    // the shuffled copy has to return to.
    const auto reference = ReadReferenceBytes(Bytes(ExportText(*original, ExportTables::Both, c.format)), *original);
    ASSERT_TRUE(reference);
    auto db = std::make_unique<chdb::ChannelDatabase>(*original);
    ShuffleAndClearGroups(*db);
    // Guards against an empty success: if the shuffle had changed nothing, the comparisons after
    // the reorder would prove nothing.
    ASSERT_FALSE(SameTable(*db, *original, ServiceKind::Tv));
    ReorderOptions options;
    options.copyFavourites = c.favourites;
    const ReorderPlan plan = PlanReorder(*db, *reference, options);
    // Each channel has to be found by its service and tuning. A match by name would also restore
    // the order, but would hide a loss of tuning data in the export or the reader.
    EXPECT_EQ(plan.report.matchedByService, original->tvCount + original->radioCount);
    EXPECT_EQ(plan.report.notInReference, 0);
    ApplyReorder(*db, *reference, plan);
    if (c.favourites) {
      EXPECT_TRUE(SameTable(*db, *original, ServiceKind::Tv));
      EXPECT_TRUE(SameTable(*db, *original, ServiceKind::Radio));
      EXPECT_EQ(std::memcmp(&db->favGroups, &original->favGroups, sizeof db->favGroups), 0);
    } else {
      // The favBits cleared before stay cleared in this case, so whole records can differ from the
      // original; the channel keys are compared position by position instead.
      for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (int i = 0; i < original->Count(kind); ++i)
          ASSERT_EQ(chdb::KeyOf(db->Channels(kind)[i]), chdb::KeyOf(original->Channels(kind)[i])) << i;
    }
  }
}

// The parameter is the name of a public channel list in the services data folder; the test runs
// once for each.
class ImportedPublicList : public ::testing::TestWithParam<const char*> {};

TEST_P(ImportedPublicList, OrdersTheSamplesChannelsItLists) {
  const auto sample = Sample();
  std::ifstream in(std::string(PROJECT_DATA_DIR "/services/") + GetParam(), std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto list = ReadChannelFile(text);
  ASSERT_TRUE(list);

  // The reference: the public list imported into the sample's satellites, nothing else.
  auto imported = std::make_unique<chdb::ChannelDatabase>(*sample);
  // Setting the counts to zero empties the tables, since the counts bound them, while the
  // satellites stay for the import to attach transponders to.
  imported->transponderCount = imported->tvCount = imported->radioCount = 0;
  for (chdb::FavGroup& group : imported->favGroups) group.tvCount = group.radioCount = 0;
  int astra = -1;
  // Angles are in tenths of a degree, so 192 is 19.2. The test for west is needed because 19.2W
  // has the same angle.
  for (int s = 0; s < imported->satelliteCount && astra < 0; ++s)
    if (imported->satellites[s].Angle() == 192 && !imported->satellites[s].Westward()) astra = s;
  ASSERT_GE(astra, 0);
  ImportChannelList(*imported, astra, *list);
  ASSERT_GT(imported->tvCount, 50);
  chdb::WriteOutcome outcome;
  // The imported database goes through an SDX image, so that the reference comes from the real
  // reader and not from a list built by hand.
  const auto reference = ReadReferenceBytes(chdb::BuildSdxImage(*imported, outcome), *sample);
  ASSERT_TRUE(reference);

  auto db = std::make_unique<chdb::ChannelDatabase>(*sample);
  ShuffleAndClearGroups(*db);
  const ReorderPlan plan = PlanReorder(*db, *reference, {});
  const int matched = plan.report.matchedByService + plan.report.matchedByName;
  EXPECT_GT(plan.report.matchedByService, 50);
  // An entry ends as matched by service, matched by name, ambiguous or not found, so the four
  // counts must add up to the number of imported channels. As a channel goes to one entry at most,
  // the sample's channels less the matched ones are those not in the reference.
  EXPECT_EQ(matched + plan.report.ambiguous + plan.report.notFound, imported->tvCount + imported->radioCount);
  EXPECT_EQ(plan.report.notInReference, sample->tvCount + sample->radioCount - matched);
  ApplyReorder(*db, *reference, plan);

  // Each table starts with the channels the reference's table of that kind lists, in its order:
  // the same service number, and the names the import took from the list.
  for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
    int position = 0;
    // The reference lists its TV entries first and its radio entries behind them, and plan.matches
    // runs parallel to the entries. With 60 TV channels imported, say, the radio entries would
    // start at index 60.
    const std::size_t first = kind == ServiceKind::Tv ? 0 : static_cast<std::size_t>(imported->tvCount);
    for (std::size_t e = first; e < first + static_cast<std::size_t>(imported->Count(kind)); ++e) {
      // An entry without a channel takes no place in the result, so position moves on for matched
      // entries alone.
      if (plan.matches[e].how != MatchKind::Service && plan.matches[e].how != MatchKind::Name) continue;
      const chdb::ChannelRecord& ch = db->Channels(kind)[position++];
      EXPECT_EQ(ch.serviceNumber, reference->entries[e].serviceNumber) << reference->entries[e].name;
    }
    // Checks the plan's own count for the table, index 0 for TV and 1 for radio, against the
    // matches walked above.
    EXPECT_EQ(position, plan.matchedCount[kind == ServiceKind::Tv ? 0 : 1]);
  }
  // The others keep their order behind them; nothing was dropped.
  EXPECT_EQ(db->tvCount, sample->tvCount);
  EXPECT_EQ(db->radioCount, sample->radioCount);
}

// The file names contain characters that GoogleTest does not allow in test names, so the index is
// turned into a plain suffix.
INSTANTIATE_TEST_SUITE_P(VdrAndDvbv5, ImportedPublicList, ::testing::Values("vdr-channels.conf", "dvbv5-channels.conf"),
                         [](const auto& info) { return info.index == 0 ? std::string("Vdr") : std::string("Dvbv5"); });

}  // namespace
}  // namespace veltrin
