/*
 * Finds channels of one table that share a service key or a name, removes chosen ones and keeps
 * the favourite groups in step. Both searches sort positions so that equal channels become
 * neighbours, cut the runs into groups and order these by first member. RemoveDuplicateChannels
 * deletes given positions and trims surplus favourite entries in place, while
 * RemoveServiceDuplicates treats both tables and has the groups rebuilt. Other functions describe
 * group members as text and write groups as JSON. Positions refer to the table as it was searched,
 * so a removal makes earlier results stale.
 */
#include "editor/channels/duplicates.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "common/ui_text.h"
#include "database/fav_groups.h"
#include "database/name_charset.h"
#include "editor/channels/channel_columns.h"
#include "editor/channels/channel_table_ops.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

namespace {

int TableCount(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  return std::clamp<int>(db.Count(kind), 0, chdb::kMaxChannels);
}

// Groups ordered by their first member (members are ascending already).
void OrderByFirstMember(PositionGroups& groups) {
  // Needs non-empty groups. Within one list a position belongs to at most one group, so no two
  // first members are equal and the unstable sort still gives a fixed order.
  std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
}

PositionGroups ServiceGroups(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  const int count = TableCount(db, kind);
  const chdb::ChannelRecord* table = db.Channels(kind);
  // Keys are at most 32 bits, positions below 8192: one 64-bit value sorts by key, then position.
  std::vector<uint64_t> order(count);
  // Key 5 at positions 3 and 7 yields two values with the same upper half that sort next to each
  // other, so the loop below emits the group {3, 7}.
  for (int pos = 0; pos < count; ++pos)
    order[pos] = static_cast<uint64_t>(static_cast<uint32_t>(chdb::KeyOf(table[pos]))) << 32 | static_cast<uint32_t>(pos);
  std::sort(order.begin(), order.end());

  PositionGroups groups;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t end = i + 1;
    while (end < order.size() && order[end] >> 32 == order[i] >> 32) ++end;
    if (end - i >= 2) {
      std::vector<int>& group = groups.emplace_back();
      for (std::size_t k = i; k < end; ++k) group.push_back(static_cast<int>(order[k] & 0xFFFFFFFFu));
    }
    i = end;
  }
  OrderByFirstMember(groups);
  return groups;
}

PositionGroups NameGroups(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  const int count = TableCount(db, kind);
  const chdb::ChannelRecord* table = db.Channels(kind);
  std::vector<std::u32string> names(count);
  std::vector<int> order;
  order.reserve(count);
  for (int pos = 0; pos < count; ++pos) {
    names[pos] = DuplicateNameKey(table[pos]);
    // Channels with an empty key are left out; otherwise all unnamed ones would count as sharing a
    // name.
    if (!names[pos].empty()) order.push_back(pos);
  }
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    int c = names[a].compare(names[b]);
    // Equal names fall back to position, which keeps the members of a group ascending, as
    // OrderByFirstMember relies on.
    return c != 0 ? c < 0 : a < b;
  });

  PositionGroups groups;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t end = i + 1;
    bool keysDiffer = false;
    const chdb::ChannelKey firstKey = chdb::KeyOf(table[order[i]]);
    while (end < order.size() && names[order[end]] == names[order[i]]) {
      keysDiffer = keysDiffer || chdb::KeyOf(table[order[end]]) != firstKey;
      ++end;
    }
    // A run whose members all share one service key is not reported, as ServiceGroups already
    // lists those channels. A run of one leaves keysDiffer false and is dropped too. Service keys
    // A, A, B under one name do form a group, with all three members.
    if (keysDiffer) groups.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(i),
                                        order.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
  }
  OrderByFirstMember(groups);
  return groups;
}

std::vector<int> AllButFirst(const PositionGroups& groups) {
  std::vector<int> positions;
  // begin() + 1 requires a non-empty group. Members ascend, so the channel spared is the one
  // nearest the top of the table: {3, 7, 9} yields 7 and 9.
  for (const std::vector<int>& group : groups) positions.insert(positions.end(), group.begin() + 1, group.end());
  std::sort(positions.begin(), positions.end());
  return positions;
}

int SlotOf(int position, chdb::ServiceKind kind) {
  // Both kinds share one entries array: TV fills it from slot 0 upwards and radio from the last
  // slot downwards, so radio position 0 is slot kFavSlots - 1.
  return kind == chdb::ServiceKind::Tv ? position : chdb::kFavSlots - 1 - position;
}

// One (group, key) pair as a map key.
uint64_t GroupKey(int group, chdb::ChannelKey key) {
  return static_cast<uint64_t>(group) << 32 | static_cast<uint32_t>(key);
}

}  // namespace

std::u32string DuplicateNameKey(const chdb::ChannelRecord& channel) {
  std::string name = chdb::FieldText(channel.name, sizeof channel.name);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  return chdb::FoldedName(name);
}

DuplicateGroups FindDuplicates(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  DuplicateGroups groups;
  groups.service = ServiceGroups(db, kind);
  groups.name = NameGroups(db, kind);
  return groups;
}

std::vector<int> DefaultDuplicateTicks(const DuplicateGroups& groups) { return AllButFirst(groups.service); }

int RemoveDuplicateChannels(chdb::ChannelDatabase& db, chdb::ServiceKind kind, std::vector<int> positions) {
  const int count = TableCount(db, kind);
  // Strays and repeats have to go first, although RemoveChannelsAt would ignore them: the favBits
  // lookup below indexes the table with these positions, and their number is the return value.
  std::erase_if(positions, [count](int pos) { return pos < 0 || pos >= count; });
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  if (positions.empty()) return 0;

  // (group, key) of each removed channel that was in a group -> entries the group may keep.
  const chdb::ChannelRecord* table = db.Channels(kind);
  std::unordered_map<uint64_t, int> allowed;
  // Has to run before the removal, which overwrites these records. Each value starts at 0 and is
  // raised afterwards for every remaining channel with the same key and group bit.
  for (int pos : positions)
    for (int g = 0; g < chdb::kFavGroupCount; ++g)
      if (table[pos].favBits >> g & 1) allowed.emplace(GroupKey(g, chdb::KeyOf(table[pos])), 0);

  RemoveChannelsAt(db, kind, positions);

  for (int pos = 0, n = TableCount(db, kind); pos < n; ++pos)
    for (int g = 0; g < chdb::kFavGroupCount; ++g)
      if (table[pos].favBits >> g & 1)
        if (auto it = allowed.find(GroupKey(g, chdb::KeyOf(table[pos]))); it != allowed.end()) ++it->second;

  // Keeps the first entries of a key up to its allowance; keys that no removed channel had in this
  // group pass untouched. If two channels with one key were both in the group and one was removed,
  // the allowance is 1: the first entry stays and the second is dropped.
  for (int g = 0; g < chdb::kFavGroupCount; ++g) {
    chdb::FavGroup& group = db.favGroups[g];
    int16_t& sideCount = kind == chdb::ServiceKind::Tv ? group.tvCount : group.radioCount;
    const int entries = std::clamp<int>(sideCount, 0, chdb::kFavSlots);
    int kept = 0;
    for (int p = 0; p < entries; ++p) {
      const int32_t key = group.entries[SlotOf(p, kind)];
      auto it = allowed.find(GroupKey(g, key));
      if (it != allowed.end()) {
        if (it->second == 0) continue;  // surplus: dropped
        --it->second;
      }
      group.entries[SlotOf(kept++, kind)] = key;
    }
    if (kept == entries) continue;
    for (int p = kept; p < entries; ++p) group.entries[SlotOf(p, kind)] = -1;
    sideCount = static_cast<int16_t>(kept);
    group.changed = 1;
  }
  return static_cast<int>(positions.size());
}

DedupeCounts RemoveServiceDuplicates(chdb::ChannelDatabase& db) {
  DedupeCounts counts;
  for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio}) {
    std::vector<int> positions = AllButFirst(ServiceGroups(db, kind));
    (kind == chdb::ServiceKind::Tv ? counts.tv : counts.radio) = static_cast<int>(positions.size());
    RemoveChannelsAt(db, kind, std::move(positions));
  }
  // Clears the groups before the rebuild, so none of their old entries carry over, unlike the
  // trimming in RemoveDuplicateChannels.
  std::memset(db.favGroups.data(), 0, sizeof db.favGroups);
  chdb::RebuildFavGroups(db);
  return counts;
}

namespace {

// The index of the first transponder with each tpId (-1 for none), as TransponderOfChannel finds it.
std::vector<int> TransponderIndexById(const chdb::ChannelDatabase& db) {
  std::vector<int> index(1 << 12, -1);  // TpId() has 12 bits
  // Runs backwards so that the first of several transponders with one tpId is written last and
  // stays.
  for (int t = std::clamp<int>(db.transponderCount, 0, chdb::kMaxTransponders) - 1; t >= 0; --t)
    index[db.transponders[t].TpId()] = t;
  return index;
}

DuplicateMemberTexts MemberTexts(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, int position,
                                 const std::vector<int>& transponderById) {
  DuplicateMemberTexts texts;
  if (position < 0 || position >= TableCount(db, kind)) return texts;
  const chdb::ChannelRecord& ch = db.Channels(kind)[position];
  texts.number = std::to_string(position + 1);
  texts.name = chdb::NameToUtf8(chdb::FieldText(ch.name, sizeof ch.name));

  // tpId may lie beyond the 12-bit table, hence the size check; it then counts as unknown and gets
  // the "(none)" text.
  const int transponder = ch.tpId < transponderById.size() ? transponderById[ch.tpId] : -1;
  if (transponder >= 0) {
    const chdb::TransponderRecord& tp = db.transponders[transponder];
    texts.transponder = std::to_string(tp.frequency) + " " + PolarisationText(tp.Polarisation()) + " " +
                        std::to_string(tp.symbolRate);
    const int satellite = chdb::SatelliteOfTransponder(db, transponder);
    if (satellite >= 0) texts.satellite = chdb::NameToUtf8(db.satellites[satellite].Name());
  } else {
    texts.transponder = uitext::Arg(uitext::Tr("Texts", "tpId %1 (none)"), std::to_string(ch.tpId));
  }
  texts.service = std::to_string(ch.tpId) + "/" + std::to_string(ch.serviceNumber);

  // The PIDs as the channel list shows them.
  ChannelListing one;
  // ChannelCellText works on a listing, so a listing with this single position is built and its
  // row 0 asked for.
  one.kind = kind;
  one.rows = {position};
  texts.videoPid = ChannelCellText(db, one, 0, kColumnVideoPid);
  texts.audioPid = ChannelCellText(db, one, 0, kColumnAudioPid);
  texts.pcrPid = ChannelCellText(db, one, 0, kColumnPcrPid);

  for (int g = 0; g < chdb::kFavGroupCount; ++g) {
    if (!(ch.favBits >> g & 1)) continue;
    std::string name = chdb::NameToUtf8(db.settings.FavName(g));
    if (name.empty()) name = "FAV" + std::to_string(g + 1);
    texts.favGroups += (texts.favGroups.empty() ? "" : ", ") + name;
  }
  return texts;
}

}  // namespace

DuplicateMemberTexts DuplicateMemberTextsOf(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, int position) {
  return MemberTexts(db, kind, position, TransponderIndexById(db));
}

std::vector<DuplicateMemberTexts> DuplicateMemberTextsOf(const chdb::ChannelDatabase& db, chdb::ServiceKind kind,
                                                         const std::vector<int>& positions) {
  // Built once for the whole list; calling the single-position overload in a loop would rebuild it
  // for each position.
  const std::vector<int> transponderById = TransponderIndexById(db);
  std::vector<DuplicateMemberTexts> texts;
  texts.reserve(positions.size());
  for (int position : positions) texts.push_back(MemberTexts(db, kind, position, transponderById));
  return texts;
}

std::string DuplicateGroupsJson(const DuplicateGroups& groups) {
  auto list = [](const PositionGroups& lists) {
    std::string out = "[";
    for (std::size_t g = 0; g < lists.size(); ++g) {
      out += g ? ", [" : "[";
      // Positions are written counting from 0, unlike the number text, which adds 1. A single
      // service group of 3 and 7 gives {"service": [[3, 7]], "name": []}.
      for (std::size_t m = 0; m < lists[g].size(); ++m) out += (m ? ", " : "") + std::to_string(lists[g][m]);
      out += "]";
    }
    return out + "]";
  };
  return "{\"service\": " + list(groups.service) + ", \"name\": " + list(groups.name) + "}";
}

}  // namespace veltrin
