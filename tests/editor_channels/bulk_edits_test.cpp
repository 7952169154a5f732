#include "editor/channels/bulk_edits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "db_builder.h"
#include "editor/channels/channel_table_ops.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// A table of ten channels named c0..c9.
std::unique_ptr<chdb::ChannelDatabase> TenChannels() {
  auto db = testdb::OpenDatabase();
  for (int i = 0; i < 10; ++i)
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("c" + std::to_string(i), 1, static_cast<uint16_t>(i + 1)));
  return db;
}

// The block move as the user could do it by hand with Move: bring the selected channels to
// the top in their order, then move the top one below the rest of the block, once for each,
// until the block stands before the target.
void MoveOneByOne(chdb::ChannelRecord* table, const std::vector<int>& positions, std::vector<int> selected,
                  int before) {
  std::sort(selected.begin(), selected.end());
  const int count = static_cast<int>(positions.size());
  const int blockSize = static_cast<int>(selected.size());
  auto isSelected = [&](int i) { return std::find(selected.begin(), selected.end(), i) != selected.end(); };
  while (before < count && isSelected(before)) ++before;
  int start = 0;  // unselected rows before the target
  for (int i = 0; i < before; ++i) start += isSelected(i) ? 0 : 1;
  for (int j = 0; j < blockSize; ++j) MoveAmongPositions(table, positions, selected[j], j);
  for (int j = 0; j < blockSize && start > 0; ++j) MoveAmongPositions(table, positions, 0, start + blockSize - 1);
}

TEST(BulkEdits, BlockMovePlacesRowsAsASequenceOfMovesWould) {
  struct Case {
    std::vector<int> positions;  // the listed table positions
    std::vector<int> selected;   // indices into positions
    int before;
  };
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<int> filtered = {1, 2, 4, 7, 8, 9};
  const Case cases[] = {
      {all, {3, 4}, 0},       {all, {0, 5, 9}, 2},    {all, {2, 7}, 10},   {all, {8, 1, 4}, 6},
      {all, {4}, 4},          {all, {4, 5}, 5},       {all, {0, 1}, 0},    {filtered, {0, 3}, 5},
      {filtered, {5, 2}, 0},  {filtered, {1}, 6},     {all, {9}, 0},       {all, {0}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << ", " << c.selected.size() << " selected");
    auto moved = TenChannels();
    auto expected = TenChannels();
    const std::vector<int> placed =
        MoveBlockAmongPositions(moved->tvChannels.data(), c.positions, c.selected, c.before);
    MoveOneByOne(expected->tvChannels.data(), c.positions, c.selected, c.before);
    EXPECT_EQ(testdb::Names(*moved, ServiceKind::Tv), testdb::Names(*expected, ServiceKind::Tv));
    // The block's new indices hold the selected channels in their old order.
    std::vector<int> sorted = c.selected;
    std::sort(sorted.begin(), sorted.end());
    if (placed.empty()) {
      EXPECT_EQ(testdb::Names(*moved, ServiceKind::Tv), testdb::Names(*TenChannels(), ServiceKind::Tv));
      continue;
    }
    ASSERT_EQ(placed.size(), sorted.size());
    for (std::size_t j = 0; j < placed.size(); ++j)
      EXPECT_EQ(testdb::NameAt(*moved, ServiceKind::Tv, c.positions[placed[j]]),
                "c" + std::to_string(c.positions[sorted[j]]));
  }
}

TEST(BulkEdits, FlagEditsChangeOnlyTheirBitsAndCountWhatChanged) {
  auto db = TenChannels();
  db->tvChannels[2].SetCaField(0x0123);
  db->tvChannels[3].SetLocked(true);
  const uint32_t untouched = db->tvChannels[5].chFlags;
  struct Case {
    FlagEdit edit;
    std::vector<int> positions;
    int changed;
  };
  const Case cases[] = {
      {FlagEdit::Lock, {1, 3, 42, -1}, 1},   // 3 was locked already; outside positions ignored
      {FlagEdit::MarkScrambled, {1, 2}, 1},  // 2 keeps its own CA value
      {FlagEdit::Unlock, {1, 3}, 2},
      {FlagEdit::MarkFree, {2}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyFlagEdit(*db, ServiceKind::Tv, c.positions, c.edit), c.changed);
  EXPECT_FALSE(db->tvChannels[1].Locked());
  EXPECT_EQ(db->tvChannels[1].CaField(), 0x8000u);
  EXPECT_EQ(db->tvChannels[2].CaField(), 0u);
  EXPECT_EQ(db->tvChannels[5].chFlags, untouched);
  db->tvChannels[4].SetCaField(0x0123);
  ApplyFlagEdit(*db, ServiceKind::Tv, {4}, FlagEdit::MarkScrambled);
  EXPECT_EQ(db->tvChannels[4].CaField(), 0x0123u);
}

}  // namespace
