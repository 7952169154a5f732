/*
 * Carries out the satellite tree's commands: check the index, ask through a dialog or a question,
 * then change the database through the operations in satellite_ops.h. A command that is given a
 * bad index, lacks its dialog or is cancelled returns without changing the database. The Ask
 * helpers turn a record into a form and an accepted form back into a record. TransponderListEditor
 * does the same for a whole list, and keeps its table positions in step with the records while it
 * adds, edits and deletes.
 */
#include "editor/satellites/satellite_commands.h"

#include <algorithm>
#include <cstring>

#include "common/ui_text.h"
#include "database/name_charset.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

using chdb::ChannelDatabase;

namespace {

bool ValidSatellite(const ChannelDatabase& db, int satellite) {
  return satellite >= 0 && satellite < db.satelliteCount;
}
bool ValidTransponder(const ChannelDatabase& db, int transponder) {
  return transponder >= 0 && transponder < db.transponderCount;
}

// The satellite dialog on a record; the record OK stores, or nothing on Cancel.
std::optional<chdb::SatelliteRecord> AskSatellite(const ChannelDatabase& db, const SatelliteDialogs& dialogs,
                                                  int satelliteIndex, const chdb::SatelliteRecord& opened) {
  // A dialog function that was not supplied counts as Cancel.
  if (!dialogs.satelliteParameters) return std::nullopt;
  auto form = dialogs.satelliteParameters(OpenSatelliteForm(db, satelliteIndex, opened));
  // The form is checked again whatever the dialog did. One that fails is dropped like a Cancel and
  // shows no message here.
  if (!form || CheckSatelliteForm(*form)) return std::nullopt;
  return ApplySatelliteForm(opened, *form);
}

std::optional<chdb::TransponderRecord> AskTransponder(const TransponderParametersDialog& dialog,
                                                      const chdb::TransponderRecord& opened) {
  if (!dialog) return std::nullopt;
  auto form = dialog(OpenTransponderForm(opened));
  if (!form || CheckTransponderForm(*form)) return std::nullopt;
  return ApplyTransponderForm(opened, *form);
}

// Edit of one stored transponder: dialog, duplicate check, store.
bool EditTransponderAt(ChannelDatabase& db, Prompts& prompts, const TransponderParametersDialog& dialog,
                       int transponder) {
  // The duplicate check runs while the table still holds the old record, and a refusal leaves that
  // record in place. The result true means that the record was stored, even if no value differs;
  // TransponderListEditor::Edit() compares the bytes to find that out.
  auto edited = AskTransponder(dialog, db.transponders[transponder]);
  if (!edited || !CheckEditedTransponder(db, prompts, *edited)) return false;
  db.transponders[transponder] = *edited;
  return true;
}

// Turns a selection such as 3, 1, 3 into 1, 3, so that no line is handled twice.
std::vector<int> SortedUnique(std::vector<int> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

}  // namespace

std::optional<int> AddAntennaCommand(ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs) {
  // Tested first so that the user does not fill in a form that cannot be stored.
  if (db.satelliteCount >= chdb::kMaxSatellites) {
    prompts.message(kSatellitesFullText, "", PromptIcon::None);
    return std::nullopt;
  }
  // The index passed is one past the last satellite, so the form does not list the transponders of
  // an existing one.
  auto sat = AskSatellite(db, dialogs, db.satelliteCount, NewSatelliteDefaults());
  if (!sat) return std::nullopt;
  return AddSatellite(db, prompts, *sat);
}

bool EditAntennaCommand(ChannelDatabase& db, const SatelliteDialogs& dialogs, int satellite) {
  if (!ValidSatellite(db, satellite)) return false;
  auto sat = AskSatellite(db, dialogs, satellite, db.satellites[satellite]);
  return sat && UpdateSatellite(db, satellite, *sat);
}

// The dialog counts from 1 and MoveSatellite() from 0, hence the + 1 and - 1. The next proposal is
// set before the move is tried: with 8 satellites, To 3 proposes 4 and To 8 proposes 1. A To of 9
// also resets the proposal to 1, although the move itself is then refused.
bool MoveAntennaCommand(ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                        SatelliteMoveTarget& target, int satellite) {
  if (!ValidSatellite(db, satellite) || !dialogs.move) return false;
  // The target outlives single commands, so satellites may have been deleted since: a proposal of
  // 5 with only 3 left goes back to 1.
  if (target.proposed > db.satelliteCount) target.proposed = 1;
  auto to = dialogs.move(satellite + 1, target.proposed);
  if (!to) return false;
  // Kept in range: a To of INT_MAX proposes 1 next time rather than wrapping negative.
  target.proposed = *to < db.satelliteCount ? *to + 1 : 1;
  if (MoveSatellite(db, satellite, *to - 1) == MoveResult::OutOfRange) {
    prompts.message(kOutOfRangeText, "", PromptIcon::None);
    return false;
  }
  return true;
}

bool SwapAntennaCommand(ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs, int satellite) {
  if (!ValidSatellite(db, satellite) || !dialogs.move) return false;
  // Swap has no memory of its own: it proposes 1 each time and leaves the target of Move Antenna
  // alone.
  auto to = dialogs.move(satellite + 1, 1);
  if (!to) return false;
  if (SwapSatellites(db, satellite, *to - 1) == MoveResult::OutOfRange) {
    prompts.message(kOutOfRangeText, "", PromptIcon::None);
    return false;
  }
  return true;
}

bool DeleteAntennaCommand(ChannelDatabase& db, Prompts& prompts, int satellite) {
  if (!ValidSatellite(db, satellite)) return false;
  const std::string question = uitext::Arg(uitext::Tr("Texts", "Are you sure to delete (%1) satellite?"),
                                           chdb::NameToUtf8(db.satellites[satellite].Name()));
  // The name is put into the question before anything is deleted, and any answer but yes leaves
  // the table as it was.
  if (!prompts.askYesNo(question, "", PromptIcon::None)) return false;
  return DeleteSatellite(db, satellite);
}

std::optional<int> AddTransponderCommand(ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                                         int satellite) {
  if (!ValidSatellite(db, satellite)) return std::nullopt;
  // The defaults already carry the satellite. The form has no field for it, so this is where the
  // new transponder gets its owner.
  auto tp = AskTransponder(dialogs.transponderParameters, NewTransponderDefaults(satellite));
  if (!tp) return std::nullopt;
  return AddTransponder(db, prompts, *tp);
}

bool EditTransponderCommand(ChannelDatabase& db, Prompts& prompts, const SatelliteDialogs& dialogs,
                            int transponder) {
  if (!ValidTransponder(db, transponder)) return false;
  return EditTransponderAt(db, prompts, dialogs.transponderParameters, transponder);
}

// The number shown is the transponder's place within its satellite, not its position in the table.
// An invalid index gives an empty text.
std::string DeleteTransponderQuestion(const ChannelDatabase& db, int transponder) {
  if (!ValidTransponder(db, transponder)) return {};
  return uitext::Arg(uitext::Tr("Texts", "Are you sure to delete this transponder ?\n%1"),
                     TransponderNodeText(db.transponders[transponder], TransponderNumberInSatellite(db, transponder)));
}

bool DeleteTransponderCommand(ChannelDatabase& db, Prompts& prompts, int transponder) {
  if (!ValidTransponder(db, transponder)) return false;
  if (!prompts.askYesNo(DeleteTransponderQuestion(db, transponder), "", PromptIcon::None)) return false;
  return DeleteTransponder(db, transponder);
}

// Keeps references to the database and the prompts, so both must outlive the editor. The dialog
// function is held by value.
TransponderListEditor::TransponderListEditor(ChannelDatabase& db, Prompts& prompts,
                                             TransponderParametersDialog dialog, int satellite)
    : db_(db), prompts_(prompts), dialog_(std::move(dialog)), satellite_(satellite) {
  RebuildLines();
}

std::string TransponderListEditor::Title() const {
  if (!ValidSatellite(db_, satellite_)) return {};
  return TransponderListTitle(db_.satellites[satellite_]);
}

// Fills the two lists in parallel: indexes_[i] is the table position of the record shown in
// lines_[i]. The numbers in the texts start at 1. Whatever changes one list must change the other
// as well.
void TransponderListEditor::RebuildLines() {
  indexes_ = TranspondersOfSatellite(db_, satellite_);
  lines_.clear();
  for (std::size_t i = 0; i < indexes_.size(); ++i)
    lines_.push_back(TransponderListLine(db_.transponders[indexes_[i]], static_cast<int>(i) + 1));
}

bool TransponderListEditor::Add() {
  if (!ValidSatellite(db_, satellite_)) return false;
  auto tp = AskTransponder(dialog_, NewTransponderDefaults(satellite_));
  if (!tp) return false;
  auto index = AddTransponder(db_, prompts_, *tp);
  if (!index) return false;
  // The new entry goes to the end of both lists without a rebuild. The older positions are kept as
  // they are, which relies on AddTransponder() not moving existing records.
  indexes_.push_back(*index);
  lines_.push_back(TransponderListLine(db_.transponders[*index], static_cast<int>(lines_.size()) + 1));
  changeReported_ = databaseChanged_ = true;
  return true;
}

// Opens one dialog after another for the selected lines; cancelling one goes on to the next. Edits
// replace records in place, so the positions in indexes_ stay valid through the loop and one
// rebuild at the end is enough. The tree is told to rebuild even if every dialog was cancelled.
void TransponderListEditor::Edit(const std::vector<int>& selectedLines) {
  bool ran = false;
  for (int line : SortedUnique(selectedLines)) {
    if (line < 0 || line >= static_cast<int>(indexes_.size())) continue;
    ran = true;
    // Only a record that really changed counts: dialogs cancelled or confirmed unchanged leave
    // the document unmodified.
    const chdb::TransponderRecord before = db_.transponders[indexes_[line]];
    if (EditTransponderAt(db_, prompts_, dialog_, indexes_[line]) &&
        std::memcmp(&before, &db_.transponders[indexes_[line]], sizeof before) != 0)
      databaseChanged_ = true;
  }
  if (!ran) return;
  changeReported_ = true;
  RebuildLines();
}

void TransponderListEditor::Del(const std::vector<int>& selectedLines) {
  std::vector<int> doomed;
  for (int line : SortedUnique(selectedLines))
    if (line >= 0 && line < static_cast<int>(indexes_.size())) doomed.push_back(line);
  if (doomed.empty()) return;
  for (int line : doomed) {
    int deleted = indexes_[line];
    DeleteTransponder(db_, deleted);
    for (int& index : indexes_)
      if (index > deleted) --index;
  }
  changeReported_ = databaseChanged_ = true;
  RebuildLines();
}

TransponderListOutcome ModifyTranspondersCommand(ChannelDatabase& db, Prompts& prompts,
                                                 const SatelliteDialogs& dialogs, int satellite) {
  if (!ValidSatellite(db, satellite) || !dialogs.transponderList) return {};
  // The editor lives only for this call, so the list dialog must have finished with it when it
  // returns. The two flags are read after that.
  TransponderListEditor editor(db, prompts, dialogs.transponderParameters, satellite);
  dialogs.transponderList(editor);
  return {editor.ChangeReported(), editor.DatabaseChanged()};
}

}  // namespace veltrin
