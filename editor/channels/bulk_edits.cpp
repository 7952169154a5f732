/*
 * Applies one edit to a list of channels, or moves a block of them, directly in the database
 * tables. The flag and favourite edits skip positions outside the table and count the channels
 * they really changed. A favourite edit touches two places, the group's own list and the channel's
 * favBits, and uses the bit to decide whether there is anything to do. The step names are built in
 * English and translated only for display, so the two naming functions must share the same
 * patterns.
 */
#include "editor/channels/bulk_edits.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/ui_text.h"
#include "database/fav_groups.h"

namespace veltrin {

namespace {

constexpr uint32_t kScrambledCaField = 0x8000;

bool InTable(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, int position) {
  return position >= 0 && position < db.Count(kind);
}

bool InFavGroupRange(int group) { return group >= 0 && group < chdb::kFavGroupCount; }

}  // namespace

int ApplyFlagEdit(chdb::ChannelDatabase& db, chdb::ServiceKind kind, const std::vector<int>& positions,
                  FlagEdit edit) {
  int changed = 0;
  chdb::ChannelRecord* table = db.Channels(kind);
  for (int position : positions) {
    if (!InTable(db, kind, position)) continue;
    chdb::ChannelRecord& channel = table[position];
    // Comparing the flags before and after keeps an edit that changes nothing out of the count.
    const uint32_t before = channel.chFlags;
    switch (edit) {
      case FlagEdit::Lock: channel.SetLocked(true); break;
      case FlagEdit::Unlock: channel.SetLocked(false); break;
      case FlagEdit::MarkScrambled:
        if (!channel.Scrambled()) channel.SetCaField(kScrambledCaField);
        break;
      case FlagEdit::MarkFree: channel.SetCaField(0); break;
    }
    if (channel.chFlags != before) ++changed;
  }
  return changed;
}

FavEditResult AddToFavourites(chdb::ChannelDatabase& db, chdb::ServiceKind kind, const std::vector<int>& positions,
                              int group) {
  FavEditResult result;
  if (!InFavGroupRange(group)) return result;
  const uint8_t bit = static_cast<uint8_t>(1u << group);
  chdb::ChannelRecord* table = db.Channels(kind);
  for (int position : positions) {
    if (!InTable(db, kind, position) || (table[position].favBits & bit)) continue;
    // The group is asked first and the bit set afterwards, so a channel refused by a full group
    // keeps its bit clear. Channels added before that point stay added. A position listed twice is
    // skipped the second time, as its bit is already set.
    if (chdb::AddToFavGroup(db, group, chdb::KeyOf(table[position]), kind) == -2) {
      result.groupFull = true;
      break;
    }
    table[position].favBits |= bit;
    ++result.changed;
  }
  return result;
}

FavEditResult RemoveFromFavourites(chdb::ChannelDatabase& db, chdb::ServiceKind kind,
                                   const std::vector<int>& positions, int group) {
  FavEditResult result;
  if (!InFavGroupRange(group)) return result;
  const uint8_t bit = static_cast<uint8_t>(1u << group);
  chdb::ChannelRecord* table = db.Channels(kind);
  for (int position : positions) {
    if (!InTable(db, kind, position) || !(table[position].favBits & bit)) continue;
    chdb::RemoveFromFavGroup(db, group, chdb::KeyOf(table[position]), kind);
    table[position].favBits = static_cast<uint8_t>(table[position].favBits & ~bit);
    ++result.changed;
  }
  return result;
}

std::string FavStepName(bool add, int group) {
  // English as the history keeps it; the window looks the pattern up where it shows the name.
  return uitext::Arg(add ? UI_TEXT_NOOP("Texts", "Add to FAV%1") : UI_TEXT_NOOP("Texts", "Remove from FAV%1"),
                     std::to_string(group + 1));
}

std::string ShownStepName(const std::string& name) {
  for (const char* pattern : {UI_TEXT_NOOP("Texts", "Add to FAV%1"), UI_TEXT_NOOP("Texts", "Remove from FAV%1")}) {
    const std::string_view prefix(pattern, std::strlen(pattern) - 2);  // without "%1"
    // Exactly one digit from 1 to 8 may follow the prefix: "Add to FAV3" puts "3" into the
    // translated pattern, while "Add to FAV9" is looked up as a whole name.
    if (name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '1' && name.back() <= '8')
      return uitext::Arg(uitext::Tr("Texts", pattern), name.substr(prefix.size()));
  }
  return uitext::Tr("Texts", name.c_str());
}

std::vector<int> MoveBlockAmongPositions(chdb::ChannelRecord* table, const std::vector<int>& positions,
                                         std::vector<int> selected, int before) {
  const int count = static_cast<int>(positions.size());
  // Sorted, unique and in range: the block keeps its row order, inBlock is indexed within bounds,
  // and the size equals the number of rows moved.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  selected.erase(std::remove_if(selected.begin(), selected.end(), [count](int i) { return i < 0 || i >= count; }),
                 selected.end());
  if (selected.empty()) return {};
  before = std::clamp(before, 0, count);

  std::vector<bool> inBlock(count, false);
  for (int i : selected) inBlock[i] = true;
  std::vector<int> order;
  order.reserve(count);
  int blockStart = -1;
  // Runs one step past the last row so that the block can also be placed at the end. With 5 rows,
  // selected {1, 3} and before 3, row 3 is selected, so the target moves on to 4; the order
  // becomes 0, 2, 1, 3, 4 and blockStart is 2.
  for (int i = 0; i <= count; ++i) {
    if (i == before || (blockStart < 0 && i == count)) {
      // A selected target: the block goes before the next unselected row instead.
      if (i < count && inBlock[i]) {
        ++before;
      } else if (blockStart < 0) {
        blockStart = static_cast<int>(order.size());
        order.insert(order.end(), selected.begin(), selected.end());
      }
    }
    if (i < count && !inBlock[i]) order.push_back(i);
  }

  bool unchanged = true;
  for (int i = 0; i < count; ++i) unchanged = unchanged && order[i] == i;
  if (unchanged) return {};

  // The records are copied out in the new order first, because writing straight into the table
  // would overwrite some that are still to be read. The positions must be valid and distinct, or
  // records would be lost.
  std::vector<chdb::ChannelRecord> records;
  records.reserve(count);
  for (int i : order) records.push_back(table[positions[i]]);
  for (int i = 0; i < count; ++i) table[positions[i]] = records[i];

  std::vector<int> placed(selected.size());
  for (std::size_t j = 0; j < selected.size(); ++j) placed[j] = blockStart + static_cast<int>(j);
  return placed;
}

}  // namespace veltrin
