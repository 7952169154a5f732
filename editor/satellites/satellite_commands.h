// The satellite tree's commands on satellites and transponders: each opens its dialog
// through a function supplied by the window code (tests supply scripted ones), asks its
// confirmation through Prompts, and calls the operations of satellite_ops.h. Each returns
// whether the database changed, so that the caller marks the document modified and
// updates its nodes. Indexes are 0-based table positions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "database/records.h"
#include "editor/satellites/satellite_forms.h"

namespace veltrin {

class TransponderListEditor;

using SatelliteParametersDialog = std::function<std::optional<SatelliteForm>(const SatelliteForm&)>;
using TransponderParametersDialog = std::function<std::optional<TransponderForm>(const TransponderForm&)>;
// Move with From (1-based, read-only) and the proposed To; returns the To entered.
using SatelliteMoveDialog = std::function<std::optional<int>(int from, int to)>;
// Runs "Modified TP" on the editor until the user closes it.
using TransponderListDialog = std::function<void(TransponderListEditor&)>;

struct SatelliteDialogs {
  SatelliteParametersDialog satelliteParameters;
  TransponderParametersDialog transponderParameters;
  SatelliteMoveDialog move;
  TransponderListDialog transponderList;
};

// "Add Antenna": the full message before any dialog, else the dialog on the new-satellite
// defaults; the new satellite's index on OK.
std::optional<int> AddAntennaCommand(chdb::ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs);
// "Edit Antenna".
bool EditAntennaCommand(chdb::ChannelDatabase& db, const SatelliteDialogs& dialogs, int satellite);

// The To that "Move Antenna" proposes: 1 at first, then the last confirmed To + 1, back to 1
// when that is past the last satellite. Kept by the tree for as long as it lives.
struct SatelliteMoveTarget {
  int proposed = 1;
};
bool MoveAntennaCommand(chdb::ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                        SatelliteMoveTarget& target, int satellite);
bool SwapAntennaCommand(chdb::ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs, int satellite);
// "Delete Antenna" after "Are you sure to delete (%s) satellite?".
bool DeleteAntennaCommand(chdb::ChannelDatabase& db, Prompts& prompts, int satellite);

// "Add Transponder" on a satellite; the new transponder's index on success.
std::optional<int> AddTransponderCommand(chdb::ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                                         int satellite);
// "Edit Transponder": stored only when it passes the duplicate check.
bool EditTransponderCommand(chdb::ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                            int transponder);
// "Delete Transponder" after its confirmation.
bool DeleteTransponderCommand(chdb::ChannelDatabase& db, Prompts& prompts, int transponder);

// The text of the "Delete Transponder" question.
std::string DeleteTransponderQuestion(const chdb::ChannelDatabase& db, int transponder);

// "Modified TP": the list of one satellite's transponders with Add, Edit and Del, which
// change the database at once (Cancel does not undo them).
class TransponderListEditor {
 public:
  TransponderListEditor(chdb::ChannelDatabase& db, Prompts& prompts, TransponderParametersDialog dialog,
                        int satellite);

  std::string Title() const;
  const std::vector<std::string>& Lines() const { return lines_; }
  // Transponder-table position of each line.
  const std::vector<int>& Indexes() const { return indexes_; }

  bool Add();
  // Lines are 0-based; out-of-range lines are ignored.
  void Edit(const std::vector<int>& selectedLines);
  void Del(const std::vector<int>& selectedLines);

  // An Add succeeded, or Edit or Del ran with a line selected: the tree rebuilds.
  bool ChangeReported() const { return changeReported_; }
  // The database itself changed.
  bool DatabaseChanged() const { return databaseChanged_; }

 private:
  void RebuildLines();

  chdb::ChannelDatabase& db_;
  Prompts& prompts_;
  TransponderParametersDialog dialog_;
  int satellite_;
  std::vector<int> indexes_;
  std::vector<std::string> lines_;
  bool changeReported_ = false;
  bool databaseChanged_ = false;
};

// "Modify Transponders": runs the list dialog; what the editor reported.
struct TransponderListOutcome {
  bool changeReported = false;
  bool databaseChanged = false;
};
TransponderListOutcome ModifyTranspondersCommand(chdb::ChannelDatabase& db, Prompts& prompts,
                                                 const SatelliteDialogs& dialogs, int satellite);

}  // namespace veltrin
