/*
 * Flattens a database into bytes, compresses them with zlib and keeps these snapshots in a list
 * with a current position. Record cuts off the states after the position, appends the new one and
 * drops the oldest while the byte limit is exceeded; Undo and Redo unpack a neighbouring state and
 * move the position only when that succeeded. KeepBase has to run before the first change:
 * otherwise Record takes the changed database as its base, finds no difference and records no
 * step. The list, its position, the clean index and the byte total must be kept in agreement.
 */
#include "editor/document/history.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace veltrin {

namespace {

// Copies the objects' raw memory, so T must be trivially copyable, and the bytes can be read back
// only with the same record layout.
template <typename T>
void Put(std::vector<uint8_t>& out, const T* items, std::size_t count) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(items);
  out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

// When too few bytes remain, neither the cursor nor the items are touched.
template <typename T>
bool Take(const uint8_t*& cursor, const uint8_t* end, T* items, std::size_t count) {
  const std::size_t size = count * sizeof(T);
  if (static_cast<std::size_t>(end - cursor) < size) return false;
  std::memcpy(static_cast<void*>(items), cursor, size);
  cursor += size;
  return true;
}

// A negative count means no records and one beyond the table means the full table. Snapshot and
// restore both use this, so they agree on the lengths.
std::size_t InUse(int16_t count, std::size_t capacity) {
  return static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(capacity)));
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  // Four bytes in front hold the raw size, which uncompress needs in order to have a large enough
  // buffer.
  std::vector<uint8_t> out(4 + size);
  const uint32_t rawSize = static_cast<uint32_t>(raw.size());
  std::memcpy(out.data(), &rawSize, 4);
  // compressBound covers the worst case, so the output always has room. Level 1 is zlib's fastest,
  // which suits a snapshot taken at every change.
  if (compress2(out.data() + 4, &size, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) return {};
  out.resize(4 + size);
  out.shrink_to_fit();
  return out;
}

std::vector<uint8_t> Decompress(const std::vector<uint8_t>& packed) {
  if (packed.size() < 4) return {};
  uint32_t rawSize = 0;
  std::memcpy(&rawSize, packed.data(), 4);
  std::vector<uint8_t> raw(rawSize);
  uLongf size = rawSize;
  // The empty result given on failure is refused by RestoreSnapshotBytes, which cannot take its
  // four counts from it.
  if (uncompress(raw.data(), &size, packed.data() + 4, static_cast<uLong>(packed.size() - 4)) != Z_OK ||
      size != rawSize)
    return {};
  return raw;
}

}  // namespace

std::vector<uint8_t> SnapshotBytes(const chdb::ChannelDatabase& db) {
  const std::size_t transponders = InUse(db.transponderCount, db.transponders.size());
  const std::size_t tv = InUse(db.tvCount, db.tvChannels.size());
  const std::size_t radio = InUse(db.radioCount, db.radioChannels.size());
  // The order of the Put calls is the format: RestoreSnapshotBytes must take the blocks in the
  // same order.
  std::vector<uint8_t> out;
  out.reserve(sizeof db.satellites + (transponders * sizeof(chdb::TransponderRecord)) +
              (tv + radio) * sizeof(chdb::ChannelRecord) + 8 * 1024);
  // The counts are stored as they are, not clamped, so that a count of -1 comes back as -1, with
  // no records.
  const int16_t counts[] = {db.satelliteCount, db.transponderCount, db.tvCount, db.radioCount};
  Put(out, counts, 4);
  // All satellite records: a header may ask for more of them than the count says.
  Put(out, db.satellites.data(), db.satellites.size());
  Put(out, db.transponders.data(), transponders);
  Put(out, db.tvChannels.data(), tv);
  Put(out, db.radioChannels.data(), radio);
  Put(out, &db.settings, 1);
  Put(out, db.extraBlock, sizeof db.extraBlock);
  Put(out, db.favGroups.data(), db.favGroups.size());
  Put(out, &db.header, 1);
  return out;
}

bool RestoreSnapshotBytes(const std::vector<uint8_t>& bytes, chdb::ChannelDatabase& db) {
  const uint8_t* cursor = bytes.data();
  const uint8_t* end = cursor + bytes.size();
  // The counts are read ahead of the size check because the expected size depends on them.
  int16_t counts[4];
  if (!Take(cursor, end, counts, 4)) return false;
  const std::size_t transponders = InUse(counts[1], db.transponders.size());
  const std::size_t tv = InUse(counts[2], db.tvChannels.size());
  const std::size_t radio = InUse(counts[3], db.radioChannels.size());
  // Bytes of another size are not a snapshot: the database is left untouched.
  const std::size_t expected = sizeof counts + db.satellites.size() * sizeof db.satellites[0] + transponders * sizeof(chdb::TransponderRecord) +
                               (tv + radio) * sizeof(chdb::ChannelRecord) + sizeof db.settings +
                               sizeof db.extraBlock + db.favGroups.size() * sizeof db.favGroups[0] + sizeof db.header;
  if (bytes.size() != expected) return false;
  // Records past the counts are not part of the database; they come back empty.
  std::memset(static_cast<void*>(db.transponders.data()), 0, sizeof db.transponders);
  std::memset(static_cast<void*>(db.tvChannels.data()), 0, sizeof db.tvChannels);
  std::memset(static_cast<void*>(db.radioChannels.data()), 0, sizeof db.radioChannels);
  // The size matched exactly, so none of these calls can run short and their results need no
  // check.
  Take(cursor, end, db.satellites.data(), db.satellites.size());
  Take(cursor, end, db.transponders.data(), transponders);
  Take(cursor, end, db.tvChannels.data(), tv);
  Take(cursor, end, db.radioChannels.data(), radio);
  Take(cursor, end, &db.settings, 1);
  Take(cursor, end, db.extraBlock, sizeof db.extraBlock);
  Take(cursor, end, db.favGroups.data(), db.favGroups.size());
  Take(cursor, end, &db.header, 1);
  db.satelliteCount = counts[0];
  db.transponderCount = counts[1];
  db.tvCount = counts[2];
  db.radioCount = counts[3];
  return true;
}

void History::Reset(const chdb::ChannelDatabase& db) {
  states_.clear();
  states_.push_back({std::string(), Compress(SnapshotBytes(db)), {}});
  bytes_ = states_.back().data.size();
  current_ = 0;
  clean_ = 0;
}

void History::Clear() {
  states_.clear();
  bytes_ = 0;
  current_ = 0;
  clean_ = 0;
}

// Can be called before every change. Unlike Reset it leaves clean_ alone, so the effect of an
// earlier ForgetClean survives.
void History::KeepBase(const chdb::ChannelDatabase& db) {
  if (!states_.empty()) return;
  states_.push_back({std::string(), Compress(SnapshotBytes(db)), {}});
  bytes_ = states_.back().data.size();
}

bool History::Record(const chdb::ChannelDatabase& db, std::string name, StepFocus focus) {
  if (states_.empty()) Reset(db);
  std::vector<uint8_t> now = Compress(SnapshotBytes(db));
  // Equal snapshots compress to equal bytes, so the packed forms can be compared directly. An
  // empty vector is a failed compression and could never be restored.
  if (now.empty() || now == states_[current_].data) return false;
  // A new change ends the steps that were undone.
  while (states_.size() > current_ + 1) {
    bytes_ -= states_.back().data.size();
    states_.pop_back();
  }
  // The clean state was among those just cut: with clean_ at 3 and current_ at 1, states 2 and 3
  // are gone.
  if (clean_ > static_cast<long>(current_)) clean_ = -1;
  bytes_ += now.size();
  states_.push_back({std::move(name), std::move(now), std::move(focus)});
  // The new state is the last one, so the loop below ends at position 0 with that state kept, even
  // if it exceeds the limit alone.
  ++current_;
  while (bytes_ > byteLimit_ && current_ > 0) DropOldest();
  return true;
}

// Needs at least two states. The second becomes the base and loses its name, as no step leads to
// it any more, and the indexes shift by one: clean_ 2 becomes 1, while 0, the dropped state,
// becomes -1.
void History::DropOldest() {
  bytes_ -= states_.front().data.size();
  states_.erase(states_.begin());
  states_.front().name.clear();
  --current_;
  clean_ = clean_ > 0 ? clean_ - 1 : -1;
}

// A state carries the name of the change that led to it, so undo looks at the current state and
// redo at the next.
std::string History::UndoName() const { return CanUndo() ? states_[current_].name : std::string(); }
std::string History::RedoName() const { return CanRedo() ? states_[current_ + 1].name : std::string(); }

bool History::Restore(const State& state, chdb::ChannelDatabase& db) const {
  return RestoreSnapshotBytes(Decompress(state.data), db);
}

bool History::Undo(chdb::ChannelDatabase& db) {
  if (!CanUndo() || !Restore(states_[current_ - 1], db)) return false;
  // The step taken back is the one that led to the current state, so its focus is read before the
  // position moves; Redo moves first and reads the state it arrived at.
  restoredKind_ = states_[current_].focus.kind;
  restoredPositions_ = states_[current_].focus.before;
  --current_;
  return true;
}

bool History::Redo(chdb::ChannelDatabase& db) {
  if (!CanRedo() || !Restore(states_[current_ + 1], db)) return false;
  ++current_;
  restoredKind_ = states_[current_].focus.kind;
  restoredPositions_ = states_[current_].focus.after;
  return true;
}

}  // namespace veltrin
