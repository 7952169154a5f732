// The editor's undo history: the database's state after every recorded change, each kept
// compressed, with the name of the change that led to it. Undo and Redo move between these
// states; the state last saved or opened is remembered so that the modified flag can follow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/records.h"

namespace veltrin {

// The channels a step touched, by table position in one table: where they stood before the
// step and where they stand after it. After Undo the first are selected, after Redo the second.
struct StepFocus {
  chdb::ServiceKind kind = chdb::ServiceKind::Tv;
  std::vector<int> before;
  std::vector<int> after;
};

class History {
 public:
  static constexpr std::size_t kDefaultByteLimit = 64u << 20;

  explicit History(std::size_t byteLimit = kDefaultByteLimit) : byteLimit_(byteLimit) {}

  // Forgets every step; the database as it is now is the clean state (after New, Open, Close).
  void Reset(const chdb::ChannelDatabase& db);
  // The same without a snapshot yet: the state the first change starts from is kept by
  // KeepBase when that change comes, so that opening a file does not pay for a snapshot.
  void Clear();
  // Before a change: keeps the database as it is now as the state the first step goes back
  // to, unless one is kept already.
  void KeepBase(const chdb::ChannelDatabase& db);
  // After a change: records the database as it is now as one step named name. A change that
  // left the database as it was records nothing; returns whether a step was recorded.
  bool Record(const chdb::ChannelDatabase& db, std::string name, StepFocus focus = {});

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  // The names of the steps Undo and Redo would take back or do again; empty when none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Restore the database's records, counts, settings, groups and header to the state before or
  // after a step; its path, open flag and selections are left as they are. A state that cannot
  // be restored (its stored bytes are damaged) leaves the database and the position as they
  // were and returns false.
  bool Undo(chdb::ChannelDatabase& db);
  bool Redo(chdb::ChannelDatabase& db);
  // What the last Undo or Redo brought back: the step's channels as they stand now.
  chdb::ServiceKind RestoredKind() const { return restoredKind_; }
  const std::vector<int>& RestoredPositions() const { return restoredPositions_; }

  // The current state is the one on disk (after a successful Save).
  void MarkClean() { clean_ = static_cast<long>(current_); }
  // No state is the clean one: a database that no file holds stays modified whatever is undone.
  void ForgetClean() { clean_ = -1; }
  bool AtClean() const { return clean_ == static_cast<long>(current_); }

  std::size_t StepCount() const { return states_.empty() ? 0 : states_.size() - 1; }
  std::size_t ByteSize() const { return bytes_; }

 private:
  struct State {
    std::string name;           // the change that led here; empty for the first state
    std::vector<uint8_t> data;  // the compressed snapshot
    StepFocus focus;            // what the change touched
  };
  friend struct HistoryTestAccess;  // damages stored states in tests
  bool Restore(const State& state, chdb::ChannelDatabase& db) const;
  void DropOldest();

  std::size_t byteLimit_;
  std::vector<State> states_;
  std::size_t current_ = 0;
  long clean_ = 0;  // index of the clean state, -1 once it was dropped or overwritten
  std::size_t bytes_ = 0;
  chdb::ServiceKind restoredKind_ = chdb::ServiceKind::Tv;
  std::vector<int> restoredPositions_;
};

// The database's persistent content (what a file holds) as bytes: the records in use, the
// counts, settings, extra block, favourite groups and header. Used for snapshots and tests.
std::vector<uint8_t> SnapshotBytes(const chdb::ChannelDatabase& db);
// Restores bytes that SnapshotBytes made; false, with the database untouched, for other bytes.
bool RestoreSnapshotBytes(const std::vector<uint8_t>& bytes, chdb::ChannelDatabase& db);

}  // namespace veltrin
