/*
 * Compares two channel databases and reports what was added, removed or changed, for channels also
 * what moved, and for the settings a single flag. Satellites are matched by name and transponders
 * by id, using the first record of each; channels are matched occurrence by occurrence, so
 * duplicates count. A matched pair is first compared as a whole, and its list of field names is
 * built only when it differs. A separate helper describes the first difference between two byte
 * strings.
 */
#include "database_diff.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "sdx_file.h"

namespace chdb {
namespace {

// Compares the whole object, including any padding and the bytes after a text's NUL, so T must be
// a plain type without pointers to its content.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<std::string> SatelliteFields(const SatelliteRecord& a, const SatelliteRecord& b) {
  std::vector<std::string> fields;
  if (!SameBytes(a.name, b.name)) fields.push_back("name");  // bytes after the name's NUL
  if (a.lnbLow != b.lnbLow) fields.push_back("lnbLow");
  if (a.lnbHigh != b.lnbHigh) fields.push_back("lnbHigh");
  if (a.position != b.position) fields.push_back("position");
  if (a.lnbFlags != b.lnbFlags) fields.push_back("lnbFlags");
  return fields;
}

// The stored text bytes of a transponder: what the packed record holds after its fixed part.
std::vector<uint8_t> StoredTexts(const TransponderRecord& tp) {
  std::vector<uint8_t> packed = PackedTransponder(tp);
  // The fixed part takes 12 bytes, so the packed record must hold at least that many.
  return {packed.begin() + 12, packed.end()};
}

std::vector<std::string> TransponderFields(const TransponderRecord& a, const TransponderRecord& b) {
  std::vector<std::string> fields;
  if (a.opaque16 != b.opaque16) fields.push_back("opaque16");
  if (a.frequency != b.frequency) fields.push_back("frequency");
  if (a.symbolRate != b.symbolRate) fields.push_back("symbolRate");
  if (a.Polarisation() != b.Polarisation()) fields.push_back("polarisation");
  if (a.Fec() != b.Fec()) fields.push_back("fec");
  if (a.Satellite() != b.Satellite()) fields.push_back("satellite");
  // The lengths are compared as well as the bytes because the same bytes can be split differently:
  // "AB" with "C" and "A" with "BC" are stored alike.
  if (a.textLengths != b.textLengths || a.TextCount() != b.TextCount() || StoredTexts(a) != StoredTexts(b))
    fields.push_back("texts");
  // Bits that no named field covers (bits 5 and 31) are reported as the raw flags.
  const uint32_t covered = 0x3u | (0x7u << 2) | (0xFFu << 6) | (0x1Fu << 14) | (0xFFFu << 19);
  // The mask covers bits 0-4 and 6-30. A change of bit 5 alone leaves 0x20 after the XOR and the
  // mask, so it is reported.
  if (((a.tpFlags ^ b.tpFlags) & ~covered) != 0) fields.push_back("tpFlags");
  return fields;
}

std::vector<std::string> ChannelFields(const ChannelRecord& a, const ChannelRecord& b) {
  std::vector<std::string> fields;
  // Copies the used bytes of one variable part: 0 is the name, 1 the audio entries, 2 the extras.
  // With an audioCount of 3 it takes 12 bytes. A count out of range gives an empty result, so
  // nothing is read past the arrays and the counts alone decide the comparison. Bytes left behind
  // the used entries do not show up as changes.
  const auto part = [](const ChannelRecord& ch, int which) {
    std::vector<uint8_t> bytes;
    const auto* raw = reinterpret_cast<const uint8_t*>(&ch);
    if (which == 0 && ch.nameLength >= 1 && ch.nameLength <= 27)
      bytes.assign(raw + offsetof(ChannelRecord, name), raw + offsetof(ChannelRecord, name) + StoredSize(ch.nameLength));
    if (which == 1 && ch.audioCount >= 1 && ch.audioCount <= kMaxAudio)
      bytes.assign(raw + offsetof(ChannelRecord, audio), raw + offsetof(ChannelRecord, audio) + ch.audioCount * 4u);
    if (which == 2 && ch.extraCount >= 1 && ch.extraCount <= kMaxExtras)
      bytes.assign(raw + offsetof(ChannelRecord, extras),
                   raw + offsetof(ChannelRecord, extras) + ch.extraCount * 12u);
    return bytes;
  };
  if (a.opaque0 != b.opaque0) fields.push_back("opaque0");
  if (a.nameLength != b.nameLength || part(a, 0) != part(b, 0)) fields.push_back("name");
  if (a.audioCount != b.audioCount || part(a, 1) != part(b, 1)) fields.push_back("audio");
  if (a.extraCount != b.extraCount || part(a, 2) != part(b, 2)) fields.push_back("extras");
  if (a.favBits != b.favBits) fields.push_back("favBits");
  if (a.videoPid != b.videoPid) fields.push_back("videoPid");
  if (a.pcrPid != b.pcrPid) fields.push_back("pcrPid");
  if (a.opaque12 != b.opaque12) fields.push_back("opaque12");
  if (a.teletextPid != b.teletextPid) fields.push_back("teletextPid");
  if (a.chFlags != b.chFlags) fields.push_back("chFlags");
  return fields;
}

// Matches records by id, the first record of each id on either side; fills added, removed and
// changed of a satellite or transponder diff.
template <typename Id, typename Record, typename IdOf, typename Differs, typename FieldsOf, typename Diff>
void MatchFirstById(const Record* before, int beforeCount, const Record* after, int afterCount, IdOf idOf,
                    Differs differs, FieldsOf fieldsOf, Diff& diff) {
  // emplace does not overwrite, so a later record with the same id is ignored. With ids 5, 7, 7
  // before and 7, 9 after, 9 is added, 5 is removed, and the first 7 is compared with the only 7
  // after.
  std::map<Id, int> first;
  for (int i = 0; i < beforeCount; ++i) first.emplace(idOf(before[i]), i);
  std::map<Id, int> firstAfter;
  for (int i = 0; i < afterCount; ++i) firstAfter.emplace(idOf(after[i]), i);
  // The map runs in id order, so all three lists come out sorted without a sort of their own.
  for (const auto& [id, i] : firstAfter) {
    auto it = first.find(id);
    if (it == first.end()) {
      diff.added.push_back(id);
    } else if (differs(before[it->second], after[i])) {
      diff.changed.push_back({id, fieldsOf(before[it->second], after[i])});
    }
  }
  for (const auto& [id, i] : first)
    if (!firstAfter.count(id)) diff.removed.push_back(id);
}

// Marks the positions outside one longest increasing subsequence of order (patience sorting
// with predecessor links, O(n log n)).
std::vector<bool> OutsideLongestIncreasing(const std::vector<int>& order) {
  std::vector<int> tailIndex;  // tailIndex[k]: index in order of the smallest tail of a run of length k+1
  std::vector<int> previous(order.size(), -1);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Finds the first run length whose tail is not below this value; the value then becomes the
    // tail of that length. The positions passed in are distinct, so the runs rise strictly.
    auto pos = std::lower_bound(tailIndex.begin(), tailIndex.end(), order[i],
                                [&](int index, int value) { return order[static_cast<std::size_t>(index)] < value; });
    // The link is needed because tailIndex entries are overwritten by later values and do not form
    // a run by themselves.
    if (pos != tailIndex.begin()) previous[i] = *(pos - 1);
    if (pos == tailIndex.end())
      tailIndex.push_back(static_cast<int>(i));
    else
      *pos = static_cast<int>(i);
  }
  std::vector<bool> outside(order.size(), true);
  // Walks one longest run back from its last element. For order {2, 0, 1} the tails end as indexes
  // {1, 2}; the walk clears 2 and then 1, leaving only index 0, the value 2, marked as outside. An
  // empty order starts at -1 and skips the loop.
  for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[static_cast<std::size_t>(i)])
    outside[static_cast<std::size_t>(i)] = false;
  return outside;
}

ChannelTableDiff CompareChannelTables(const ChannelRecord* before, int beforeCount, const ChannelRecord* after,
                                      int afterCount) {
  ChannelTableDiff diff;
  // The k-th occurrence of a key: its positions, in table order, on the "after" side.
  std::map<ChannelKey, std::vector<int>> afterPositions;
  for (int i = 0; i < afterCount; ++i) afterPositions[KeyOf(after[i])].push_back(i);
  std::map<ChannelKey, std::size_t> seen;
  std::vector<bool> matchedAfter(static_cast<std::size_t>(afterCount), false);
  std::vector<int> order;             // "after" positions of matched channels, in "before" order
  std::vector<ChannelKey> orderKeys;  // their keys
  for (int i = 0; i < beforeCount; ++i) {
    const ChannelKey key = KeyOf(before[i]);
    // The number of earlier "before" records with this key, so the first pairs with the first and
    // the second with the second. A key found twice before and three times after gives two pairs
    // and one added channel.
    const std::size_t k = seen[key]++;
    auto it = afterPositions.find(key);
    if (it == afterPositions.end() || k >= it->second.size()) {
      diff.removed.push_back(key);
      continue;
    }
    const int j = it->second[k];
    matchedAfter[static_cast<std::size_t>(j)] = true;
    order.push_back(j);
    orderKeys.push_back(key);
    // The packed forms are compared, so a difference that packing does not write is no change.
    if (PackedChannel(before[i]) != PackedChannel(after[j])) diff.changed.push_back({key, ChannelFields(before[i], after[j])});
  }
  for (int j = 0; j < afterCount; ++j)
    if (!matchedAfter[static_cast<std::size_t>(j)]) diff.added.push_back(KeyOf(after[j]));
  // Only the relative order counts. A channel inserted at the front turns the matched positions 0,
  // 1, 2 into 1, 2, 3, which still rise, so nothing is reported as moved. A channel taken from the
  // front to the end gives 2, 0, 1, and it alone is moved.
  const std::vector<bool> outside = OutsideLongestIncreasing(order);
  for (std::size_t i = 0; i < order.size(); ++i)
    if (outside[i]) diff.moved.push_back(orderKeys[i]);

  std::sort(diff.added.begin(), diff.added.end());
  std::sort(diff.removed.begin(), diff.removed.end());
  // Stable, so that several changed channels with the same key keep their order in the "before"
  // table.
  std::stable_sort(diff.changed.begin(), diff.changed.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::sort(diff.moved.begin(), diff.moved.end());
  return diff;
}

bool SettingsDiffer(const ChannelDatabase& a, const ChannelDatabase& b) {
  const auto stored = [](const ChannelDatabase& db) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&db.settings);
    // The lengths come from the header and may be negative or too large; clamping keeps the copy
    // inside the two blocks.
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(db.header.settingsLength, 0, sizeof db.settings));
    const std::size_t extra = static_cast<std::size_t>(std::clamp<int>(db.header.extraLength, 0, kExtraBlockSize));
    std::vector<uint8_t> bytes(raw, raw + n);
    bytes.insert(bytes.end(), db.extraBlock, db.extraBlock + extra);
    // It also marks where the settings end: settings {1, 2} with extra {3} and settings {1} with
    // extra {2, 3} would otherwise give the same bytes.
    bytes.push_back(static_cast<uint8_t>(n));  // a shorter block is a difference even when it is a prefix
    return bytes;
  };
  return stored(a) != stored(b);
}

}  // namespace

bool DatabaseDiff::Equal() const {
  return satellites.added.empty() && satellites.removed.empty() && satellites.changed.empty() &&
         transponders.added.empty() && transponders.removed.empty() && transponders.changed.empty() && tv.Empty() &&
         radio.Empty() && !settingsDiffer;
}

DatabaseDiff CompareDatabases(const ChannelDatabase& before, const ChannelDatabase& after) {
  DatabaseDiff diff;
  // The id type is named here because it cannot be deduced from the arguments. Satellites are
  // compared as raw records, so bytes after the name's NUL count.
  MatchFirstById<std::string>(
      before.satellites.data(), before.satelliteCount, after.satellites.data(), after.satelliteCount,
      [](const SatelliteRecord& s) { return s.Name(); },
      [](const SatelliteRecord& a, const SatelliteRecord& b) { return !SameBytes(a, b); }, SatelliteFields,
      diff.satellites);
  // Compared in packed form, unlike the satellites, so only what packing writes can make a
  // transponder differ.
  MatchFirstById<uint32_t>(
      before.transponders.data(), before.transponderCount, after.transponders.data(), after.transponderCount,
      [](const TransponderRecord& t) { return t.TpId(); },
      [](const TransponderRecord& a, const TransponderRecord& b) { return PackedTransponder(a) != PackedTransponder(b); },
      TransponderFields, diff.transponders);
  diff.tv = CompareChannelTables(before.tvChannels.data(), before.tvCount, after.tvChannels.data(), after.tvCount);
  diff.radio = CompareChannelTables(before.radioChannels.data(), before.radioCount, after.radioChannels.data(),
                                    after.radioCount);
  diff.settingsDiffer = SettingsDiffer(before, after);
  return diff;
}

// Returns an empty string when both are equal. Expected {01, 02} against actual {01, 03} gives
// "byte 1 is 0x03 where 0x02 was sent". The sizes are mentioned only when the shorter string is a
// prefix of the longer one.
std::string FirstByteDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
  const std::size_t common = std::min(expected.size(), actual.size());
  char text[128];
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] != actual[i]) {
      std::snprintf(text, sizeof text, "byte %zu is 0x%02X where 0x%02X was sent", i, actual[i], expected[i]);
      return text;
    }
  }
  if (expected.size() == actual.size()) return {};
  std::snprintf(text, sizeof text, "%zu bytes came back where %zu were sent", actual.size(), expected.size());
  return text;
}

}  // namespace chdb
