/*
 * Edits the fixed-size satellite, transponder and channel tables in place, where the counts mark
 * how many leading entries are in use. Removing or moving an entry shifts its neighbours, so the
 * functions follow each shift by rewriting the satellite index held in the transponders. Deletions
 * run downwards: channels go first, then their transponder, then the satellite. Adding checks for
 * room before it writes, and a new transponder is also compared with the existing ones and given
 * an unused ID.
 */
#include "editor/satellites/satellite_ops.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace veltrin {

using chdb::ChannelDatabase;
using chdb::ChannelRecord;
using chdb::SatelliteRecord;
using chdb::TransponderRecord;

chdb::SatelliteRecord NewSatelliteDefaults() {
  SatelliteRecord sat;
  // The clearing has to come first, since it would wipe any value set before it.
  std::memset(&sat, 0, sizeof sat);
  chdb::SetFieldText(sat.name, sizeof sat.name, "New SAT");
  sat.SetUniversal(true);
  sat.lnbLow = 9750;
  sat.lnbHigh = 10600;
  return sat;
}

chdb::TransponderRecord NewTransponderDefaults(int satellite) {
  TransponderRecord tp;
  std::memset(&tp, 0, sizeof tp);
  tp.frequency = 11747;
  tp.symbolRate = 27500;
  // Codes 1 and 3 are the positions of "VER" and "3/4" in kPolarisationTexts and kFecTexts.
  tp.SetPolarisation(1);
  tp.SetFec(3);
  tp.SetSatellite(static_cast<uint32_t>(satellite));
  return tp;
}

std::vector<int> TranspondersOfSatellite(const ChannelDatabase& db, int satellite) {
  std::vector<int> indexes;
  for (int i = 0; i < db.transponderCount; ++i)
    if (static_cast<int>(db.transponders[i].Satellite()) == satellite) indexes.push_back(i);
  return indexes;
}

// Counts the earlier entries with the same satellite index. With transponders on satellites 0, 1,
// 0, index 2 gives number 2.
int TransponderNumberInSatellite(const ChannelDatabase& db, int transponderIndex) {
  if (transponderIndex < 0 || transponderIndex >= db.transponderCount) return 0;
  uint32_t satellite = db.transponders[transponderIndex].Satellite();
  int number = 1;
  for (int i = 0; i < transponderIndex; ++i)
    if (db.transponders[i].Satellite() == satellite) ++number;
  return number;
}

std::optional<int> AddSatellite(ChannelDatabase& db, Prompts& prompts, const SatelliteRecord& record) {
  if (db.satelliteCount >= chdb::kMaxSatellites) {
    prompts.message(kSatellitesFullText, "", PromptIcon::None);
    return std::nullopt;
  }
  // The new entry goes just past those in use; the count check above keeps this index inside the
  // table.
  int index = db.satelliteCount;
  db.satellites[index] = record;
  ++db.satelliteCount;
  return index;
}

// Replaces the record at its position, so the transponders that refer to this index need no
// change.
bool UpdateSatellite(ChannelDatabase& db, int index, const SatelliteRecord& record) {
  if (index < 0 || index >= db.satelliteCount) return false;
  db.satellites[index] = record;
  return true;
}

// Moving a satellite onto its own position changes nothing and still returns Done.
MoveResult MoveSatellite(ChannelDatabase& db, int from, int to) {
  if (to < 0 || to >= db.satelliteCount || from < 0 || from >= db.satelliteCount) return MoveResult::OutOfRange;
  // The rotation shifts only the entries between the two positions: moving 1 to 3 turns A B C D
  // into A C D B.
  auto first = db.satellites.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
  for (int i = 0; i < db.transponderCount; ++i) {
    TransponderRecord& tp = db.transponders[i];
    // The old index is read once and the branches exclude each other, so no transponder is
    // renumbered twice. Moving 1 to 3 maps 1 to 3, 2 to 1 and 3 to 2; moving 3 to 1 maps 3 to 1, 1
    // to 2 and 2 to 3.
    int s = static_cast<int>(tp.Satellite());
    if (s == from)
      tp.SetSatellite(static_cast<uint32_t>(to));
    else if (from < to && from < s && s <= to)
      tp.SetSatellite(static_cast<uint32_t>(s - 1));
    else if (from >= to && to <= s && s < from)
      tp.SetSatellite(static_cast<uint32_t>(s + 1));
  }
  return MoveResult::Done;
}

MoveResult SwapSatellites(ChannelDatabase& db, int a, int b) {
  if (b < 0 || b >= db.satelliteCount || a < 0 || a >= db.satelliteCount) return MoveResult::OutOfRange;
  std::swap(db.satellites[a], db.satellites[b]);
  for (int i = 0; i < db.transponderCount; ++i) {
    TransponderRecord& tp = db.transponders[i];
    // Working from the index read here keeps a transponder just changed from a to b from being
    // changed back.
    int s = static_cast<int>(tp.Satellite());
    if (s == a)
      tp.SetSatellite(static_cast<uint32_t>(b));
    else if (s == b)
      tp.SetSatellite(static_cast<uint32_t>(a));
  }
  return MoveResult::Done;
}

namespace {

// Closes the gap by copying the later entries down one place, which keeps their order. The index
// must be in use; the callers ensure that.
void RemoveTransponderRecord(ChannelDatabase& db, int index) {
  auto first = db.transponders.begin();
  std::copy(first + index + 1, first + db.transponderCount, first + index);
  --db.transponderCount;
}

}  // namespace

bool DeleteSatellite(ChannelDatabase& db, int index) {
  if (index < 0 || index >= db.satelliteCount) return false;
  // The position advances only when nothing was removed, because a removal brings the next
  // transponder into position i.
  for (int i = 0; i < db.transponderCount;) {
    if (static_cast<int>(db.transponders[i].Satellite()) == index) {
      // The ID is read from the record, so the channels must go before the record is overwritten.
      RemoveChannelsOfTransponder(db, db.transponders[i].TpId());
      RemoveTransponderRecord(db, i);
    } else {
      ++i;
    }
  }
  auto first = db.satellites.begin();
  std::copy(first + index + 1, first + db.satelliteCount, first + index);
  --db.satelliteCount;
  // Indexes above the deleted one drop by one, so after deleting 2, a 3 becomes 2. This must
  // follow the removal loop, or the transponders of the next satellite would take the deleted
  // index and be removed too.
  for (int i = 0; i < db.transponderCount; ++i) {
    TransponderRecord& tp = db.transponders[i];
    if (static_cast<int>(tp.Satellite()) > index) tp.SetSatellite(tp.Satellite() - 1);
  }
  return true;
}

bool FindDuplicateTransponder(const ChannelDatabase& db, const TransponderRecord& record, bool compareFec) {
  for (int i = 0; i < db.transponderCount; ++i) {
    const TransponderRecord& tp = db.transponders[i];
    if (tp.Satellite() == record.Satellite() && tp.frequency == record.frequency &&
        tp.symbolRate == record.symbolRate && tp.Polarisation() == record.Polarisation() &&
        (!compareFec || tp.Fec() == record.Fec()))
      return true;
  }
  return false;
}

int NextTransponderId(const ChannelDatabase& db) {
  // IDs beyond the bitset are skipped, as they cannot clash with a result in range. With 0, 1 and
  // 3 in use the result is 2.
  std::bitset<chdb::kMaxTransponders> used;
  for (int i = 0; i < db.transponderCount; ++i) {
    uint32_t id = db.transponders[i].TpId();
    if (id < chdb::kMaxTransponders) used.set(id);
  }
  for (int id = 0; id < chdb::kMaxTransponders; ++id)
    if (!used.test(id)) return id;
  return chdb::kMaxTransponders;  // only when 4000 transponders use 0..3999; callers check the count first
}

std::optional<int> AddTransponder(ChannelDatabase& db, Prompts& prompts, TransponderRecord record) {
  if (db.transponderCount >= chdb::kMaxTransponders) {
    prompts.message(kTranspondersFullText, kAddTransponderCaption, PromptIcon::Stop);
    return std::nullopt;
  }
  // FEC is left out here, so a transponder that differs from an existing one only in FEC is
  // refused.
  if (FindDuplicateTransponder(db, record, false)) {
    prompts.message(kDuplicateTransponderText, kAddTransponderCaption, PromptIcon::Stop);
    return std::nullopt;
  }
  // Overwrites whatever ID the caller's record carried; the parameter is a copy, so the caller's
  // own record keeps its value.
  record.SetTpId(static_cast<uint32_t>(NextTransponderId(db)));
  int index = db.transponderCount;
  db.transponders[index] = record;
  ++db.transponderCount;
  return index;
}

bool CheckEditedTransponder(const ChannelDatabase& db, Prompts& prompts, const TransponderRecord& record) {
  if (!FindDuplicateTransponder(db, record, true)) return true;
  prompts.message(kDuplicateTransponderText, kEditTransponderCaption, PromptIcon::Stop);
  return false;
}

bool DeleteTransponder(ChannelDatabase& db, int index) {
  if (index < 0 || index >= db.transponderCount) return false;
  // Must run before the record is removed, while this index still holds the transponder's ID.
  RemoveChannelsOfTransponder(db, db.transponders[index].TpId());
  RemoveTransponderRecord(db, index);
  return true;
}

int RemoveChannelsOfTransponder(ChannelDatabase& db, uint32_t tpId) {
  int removed = 0;
  for (auto kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio}) {
    ChannelRecord* channels = db.Channels(kind);
    // A reference, so the assignment below updates the count in the database itself.
    int16_t& count = db.Count(kind);
    ChannelRecord* kept = std::remove_if(channels, channels + count,
                                         [tpId](const ChannelRecord& ch) { return ch.tpId == tpId; });
    // Worked out before count changes, since the old count marks the end of the range. With 10
    // channels of which 3 match, kept points at entry 7 and 3 are dropped.
    int dropped = static_cast<int>((channels + count) - kept);
    count = static_cast<int16_t>(count - dropped);
    removed += dropped;
  }
  return removed;
}

}  // namespace veltrin
