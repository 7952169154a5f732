/*
 * Edits favourite groups, where TV and radio keys share one array of 200 slots and grow towards
 * each other from opposite ends. Callers work with positions within one kind, and SlotOf turns
 * these into slots, so the same loops serve both sides. Single edits go through add, find and
 * remove, while purge and rebuild first collect the wanted keys from the channel tables and then
 * filter a side against them. Edits that alter a side also set the group's changed flag.
 */
#include "fav_groups.h"

#include <algorithm>
#include <unordered_set>

namespace chdb {
namespace {

bool ValidGroup(int group) { return group >= 0 && group < kFavGroupCount; }

// Slot of position p on the given side: TV from the front, radio from the back.
int SlotOf(int position, ServiceKind kind) {
  // Radio position 0 is slot 199 and position 1 is slot 198.
  return kind == ServiceKind::Tv ? position : kFavSlots - 1 - position;
}

int16_t& SideCount(FavGroup& g, ServiceKind kind) { return kind == ServiceKind::Tv ? g.tvCount : g.radioCount; }
int SideCount(const FavGroup& g, ServiceKind kind) { return kind == ServiceKind::Tv ? g.tvCount : g.radioCount; }

// Keeps the entries of one side for which keep(key) holds, closing them up in order; the
// freed slots keep their contents. Returns the number dropped.
template <typename Keep>
int FilterSide(FavGroup& g, ServiceKind kind, Keep keep) {
  int count = SideCount(g, kind);
  int kept = 0;
  for (int p = 0; p < count; ++p) {
    int32_t key = g.entries[SlotOf(p, kind)];
    // Compacting in place works because kept never exceeds p, so a write can't reach an entry that
    // is still unread.
    if (keep(key)) g.entries[SlotOf(kept++, kind)] = key;
  }
  int dropped = count - kept;
  if (dropped > 0) {
    SideCount(g, kind) = static_cast<int16_t>(kept);
    g.changed = 1;
  }
  return dropped;
}

}  // namespace

int AddToFavGroup(ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind) {
  if (!ValidGroup(group)) return -1;
  FavGroup& g = db.favGroups[group];
  // Both counts matter because the sides share the slots: 150 TV and 50 radio entries fill the
  // group for either kind.
  if (g.tvCount + g.radioCount >= kFavSlots) return -2;
  int16_t& count = SideCount(g, kind);
  g.entries[SlotOf(count, kind)] = key;
  ++count;
  g.changed = 1;
  return 1;
}

int FindInFavGroup(const ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind) {
  if (!ValidGroup(group)) return -1;
  const FavGroup& g = db.favGroups[group];
  int count = SideCount(g, kind);
  for (int p = 0; p < count; ++p)
    if (g.entries[SlotOf(p, kind)] == key) return p;
  return -2;
}

int RemoveFromFavGroup(ChannelDatabase& db, int group, ChannelKey key, ServiceKind kind) {
  int position = FindInFavGroup(db, group, key, kind);
  if (position < 0) return position;
  FavGroup& g = db.favGroups[group];
  int16_t& count = SideCount(g, kind);
  // Closes the gap by moving later entries one position down, which for radio means one slot up;
  // the vacated last slot then gets -1.
  for (int p = position; p + 1 < count; ++p) g.entries[SlotOf(p, kind)] = g.entries[SlotOf(p + 1, kind)];
  g.entries[SlotOf(count - 1, kind)] = -1;
  --count;
  g.changed = 1;
  return 1;
}

int PurgeFavGroup(ChannelDatabase& db, int group, ServiceKind kind) {
  if (!ValidGroup(group)) return -1;
  std::unordered_set<ChannelKey> members;
  const ChannelRecord* channels = db.Channels(kind);
  const uint8_t bit = static_cast<uint8_t>(1u << group);
  for (int i = 0; i < db.Count(kind); ++i)
    if (channels[i].favBits & bit) members.insert(KeyOf(channels[i]));
  return FilterSide(db.favGroups[group], kind, [&](int32_t key) { return members.count(key) != 0; });
}

std::vector<int> ApplyFavChanges(ChannelDatabase& db, uint8_t oldBits, uint8_t newBits, ChannelKey key,
                                 ServiceKind kind) {
  std::vector<int> full;
  for (int g = 0; g < kFavGroupCount; ++g) {
    const uint8_t bit = static_cast<uint8_t>(1u << g);
    // With oldBits 0x05 and newBits 0x06, group 0 loses the key, group 1 gains it and group 2 is
    // left alone.
    if ((oldBits & bit) == (newBits & bit)) continue;
    if (newBits & bit) {
      if (AddToFavGroup(db, g, key, kind) == -2) full.push_back(g);
    } else {
      RemoveFromFavGroup(db, g, key, kind);
    }
  }
  return full;
}

void RebuildFavGroups(ChannelDatabase& db) {
  std::vector<ChannelKey> tvKeys[kFavGroupCount];
  std::vector<ChannelKey> radioKeys[kFavGroupCount];
  // TV keys are collected first, so radio keys only get the room they leave: 190 TV keys allow 10
  // radio keys.
  for (int i = 0; i < db.tvCount; ++i) {
    const ChannelRecord& ch = db.tvChannels[i];
    for (int g = 0; g < kFavGroupCount && ch.favBits; ++g)
      if ((ch.favBits >> g & 1) && tvKeys[g].size() < kFavSlots) tvKeys[g].push_back(KeyOf(ch));
  }
  for (int i = 0; i < db.radioCount; ++i) {
    const ChannelRecord& ch = db.radioChannels[i];
    for (int g = 0; g < kFavGroupCount && ch.favBits; ++g)
      if ((ch.favBits >> g & 1) && radioKeys[g].size() + tvKeys[g].size() <= kFavSlots - 1)
        radioKeys[g].push_back(KeyOf(ch));
  }

  for (int g = 0; g < kFavGroupCount; ++g) {
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
      const std::vector<ChannelKey>& collected = kind == ServiceKind::Tv ? tvKeys[g] : radioKeys[g];
      const std::unordered_set<ChannelKey> wanted(collected.begin(), collected.end());
      FavGroup& group = db.favGroups[g];
      FilterSide(group, kind, [&](int32_t key) { return wanted.count(key) != 0; });

      // Entries that survived the filter keep their order; only keys not among them are appended,
      // in table order.
      std::unordered_set<ChannelKey> held;
      for (int p = 0; p < SideCount(group, kind); ++p) held.insert(group.entries[SlotOf(p, kind)]);
      for (ChannelKey key : collected)
        if (!held.count(key)) AddToFavGroup(db, g, key, kind);
    }
  }
}

}  // namespace chdb
