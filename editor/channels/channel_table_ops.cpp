/*
 * Reorders, appends and removes records in the TV and radio tables in place. Both whole-table
 * sorts reduce each record to a small integer key and share one counting sort, while the name sort
 * compares upper-case names at chosen positions; all three put their result back through the same
 * scratch copy. Loops over a whole table clamp the stored count first, so a damaged count cannot
 * lead them outside it. No state is kept between calls.
 */
#include "editor/channels/channel_table_ops.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace veltrin {

namespace {

int TableCount(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  return std::clamp<int>(db.Count(kind), 0, chdb::kMaxChannels);
}

// Writes the records named by order (positions in the table) to positions[0], positions[1], ...
// through a heap scratch copy, so that order may be any permutation of positions.
void PlaceInOrder(chdb::ChannelRecord* table, const std::vector<int>& positions, const std::vector<int>& order) {
  std::vector<chdb::ChannelRecord> scratch;
  scratch.reserve(order.size());
  for (int pos : order) scratch.push_back(table[pos]);
  for (std::size_t i = 0; i < positions.size(); ++i) table[positions[i]] = scratch[i];
}

// Stable order of a whole table by a small integer key; keys at or above bucketCount go last.
template <typename KeyOf>
void SortTableByKey(chdb::ChannelDatabase& db, chdb::ServiceKind kind, int bucketCount, KeyOf keyOf) {
  int count = TableCount(db, kind);
  chdb::ChannelRecord* table = db.Channels(kind);
  std::vector<int> keys(count);
  // Keys must not be negative, since they index start below. The cap gives records that cannot be
  // placed one extra bucket at the end.
  for (int pos = 0; pos < count; ++pos) keys[pos] = std::min(keyOf(table[pos]), bucketCount);

  // Counting sort: stable and linear.
  std::vector<int> start(bucketCount + 2, 0);
  for (int key : keys) ++start[key + 1];
  // start[k] becomes the number of records with a key below k, which is the first slot for key k.
  // Keys 2, 0, 2 with bucketCount 2 give start {0, 1, 1, 3} and order {1, 0, 2}, so the two
  // records with key 2 keep their order.
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<int> order(count);
  for (int pos = 0; pos < count; ++pos) order[start[keys[pos]]++] = pos;

  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  PlaceInOrder(table, positions, order);
}

// The tpId of a channel indexes this table of the first transponder's satellite.
constexpr int kTpIdSpace = 1 << 12;

std::string UpperName(const chdb::ChannelRecord& ch) {
  std::string name = chdb::FieldText(ch.name, sizeof ch.name);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

uint16_t NextServiceNumber(const chdb::ChannelDatabase& db, uint16_t tpId) {
  int largest = 0;
  for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio}) {
    const chdb::ChannelRecord* table = db.Channels(kind);
    for (int pos = 0, n = TableCount(db, kind); pos < n; ++pos)
      if (table[pos].tpId == tpId) largest = std::max<int>(largest, table[pos].serviceNumber);
  }
  return static_cast<uint16_t>(largest + 1);
}

bool ChannelTablesFull(const chdb::ChannelDatabase& db) {
  return db.tvCount + db.radioCount >= chdb::kMaxChannels;
}

std::optional<chdb::ServiceKind> AppendChannel(chdb::ChannelDatabase& db, const chdb::ChannelRecord& record) {
  // A negative count would index in front of the table, so it is refused just as full tables are.
  if (ChannelTablesFull(db) || db.tvCount < 0 || db.radioCount < 0) return std::nullopt;
  chdb::ServiceKind kind = record.videoPid == chdb::kNoVideoPid ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv;
  int16_t& count = db.Count(kind);
  db.Channels(kind)[count] = record;
  ++count;
  return kind;
}

void RemoveChannelsAt(chdb::ChannelDatabase& db, chdb::ServiceKind kind, std::vector<int> positions) {
  int count = TableCount(db, kind);
  std::sort(positions.begin(), positions.end());
  chdb::ChannelRecord* table = db.Channels(kind);
  auto next = std::lower_bound(positions.begin(), positions.end(), 0);
  int kept = 0;
  for (int pos = 0; pos < count; ++pos) {
    while (next != positions.end() && *next < pos) ++next;
    if (next != positions.end() && *next == pos) continue;
    // kept never exceeds pos, so records move only towards the front and no unread one is
    // overwritten. Removing position 1 of four copies 2 to 1 and 3 to 2, and the count becomes 3.
    if (kept != pos) table[kept] = table[pos];
    ++kept;
  }
  db.Count(kind) = static_cast<int16_t>(kept);
}

void MoveAmongPositions(chdb::ChannelRecord* table, const std::vector<int>& positions, int from, int to) {
  chdb::ChannelRecord kept = table[positions[from]];
  if (from < to) {
    // With positions {2, 5, 9}, from 0 and to 2, the record at 5 goes to 2, the one at 9 goes to
    // 5, and the kept one lands on 9.
    for (int k = from; k < to; ++k) table[positions[k]] = table[positions[k + 1]];
  } else {
    for (int k = from; k > to; --k) table[positions[k]] = table[positions[k - 1]];
  }
  table[positions[to]] = kept;
}

int CompareChannelNames(const chdb::ChannelRecord& a, const chdb::ChannelRecord& b) {
  // std::string compares as unsigned bytes, and a prefix first.
  return UpperName(a).compare(UpperName(b));
}

std::vector<int> SortPositionsByName(chdb::ChannelRecord* table, const std::vector<int>& positions, bool descending) {
  if (positions.size() < 2) return positions;
  std::vector<std::string> keys;
  keys.reserve(positions.size());
  for (int pos : positions) keys.push_back(UpperName(table[pos]));

  std::vector<int> order(positions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    // Descending swaps the operands instead of reversing the sorted list, so equal names still
    // compare as equal and keep their order.
    return descending ? keys[b] < keys[a] : keys[a] < keys[b];
  });
  // Turns indexes into the list into table positions, the form that both PlaceInOrder and the
  // caller need.
  for (int& index : order) index = positions[index];
  PlaceInOrder(table, positions, order);
  return order;
}

void SortTableByTransponder(chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  SortTableByKey(db, kind, chdb::kMaxTransponders,
                 [](const chdb::ChannelRecord& ch) { return static_cast<int>(ch.tpId); });
}

void SortTableBySatellite(chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  std::vector<int> satelliteOfId(kTpIdSpace, -1);
  for (int t = db.transponderCount - 1; t >= 0; --t) {  // backwards: the first transponder wins
    if (t >= chdb::kMaxTransponders) continue;
    satelliteOfId[db.transponders[t].TpId()] = static_cast<int>(db.transponders[t].Satellite());
  }
  SortTableByKey(db, kind, chdb::kMaxSatellites, [&](const chdb::ChannelRecord& ch) {
    // A channel's tpId can be larger than the 12-bit ids of the transponders, so it is checked
    // before indexing. Both an oversized and an unknown tpId end up in the last bucket.
    int satellite = ch.tpId < kTpIdSpace ? satelliteOfId[ch.tpId] : -1;
    return satellite < 0 ? chdb::kMaxSatellites : satellite;
  });
}

}  // namespace veltrin
