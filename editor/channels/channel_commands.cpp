/*
 * Carries out the editing commands of the channel list. A command turns the selected rows into
 * table positions, asks the user where needed, and hands a lambda to Apply, which runs it through
 * the document, lists the rows again and works out which rows to select. The lambda returns the
 * positions it touched, or nothing to report that there was no change. Rows are rebuilt after an
 * edit, so positions must be read from them before that, and commands that act on rows first check
 * them with RowsMatchTable.
 */
#include "editor/channels/channel_commands.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/ui_text.h"
#include "database/fav_groups.h"
#include "editor/channels/channel_table_ops.h"
#include "editor/channels/duplicates.h"

namespace veltrin {

namespace {

constexpr const char* kNoDuplicatesTv = UI_TEXT_NOOP("Texts", "No duplicate channels among the TV channels.");
constexpr const char* kNoDuplicatesRadio = UI_TEXT_NOOP("Texts", "No duplicate channels among the radio channels.");

}  // namespace

ChannelTemplate NewChannelTemplate(const chdb::ChannelDatabase& db, const ChannelListing& listing) {
  ChannelTemplate t;
  // Clears the whole record, so every field not set below starts at zero.
  std::memset(&t.record, 0, sizeof t.record);
  // -1 stands for no selected transponder; tpId then keeps the 0 from the memset.
  if (db.selectedTransponderId != -1) t.record.tpId = static_cast<uint16_t>(db.selectedTransponderId);
  t.record.teletextPid = chdb::kNoVideoPid;
  if (listing.kind == chdb::ServiceKind::Radio) t.record.videoPid = chdb::kNoVideoPid;
  // With 12 channels in the table the dialog shows No. 13.
  t.number = db.Count(listing.kind) + 1;
  return t;
}

ChannelCommands::ChannelCommands(CChanvelDoc& doc, ChannelListing& listing, ChannelDialogs dialogs)
    : doc_(doc), listing_(listing), dialogs_(std::move(dialogs)) {}

ChannelDialogRequest ChannelCommands::RequestFor(const chdb::ChannelRecord& record, int number) const {
  ChannelDialogRequest request;
  request.record = record;
  request.number = number;
  request.radio = listing_.kind == chdb::ServiceKind::Radio;
  // A channel given another tpId would drop out of a list filtered by transponder, so the dialog
  // is told to keep the transponder fixed in that case.
  request.mayChangeTransponder = listing_.filter.kind != FilterKind::Transponder;
  return request;
}

void ChannelCommands::ReportFullGroups(const std::vector<int>& fullGroups) {
  // One message is shown per full group, with the same text each time: two full groups give two
  // messages.
  for (std::size_t i = 0; i < fullGroups.size(); ++i) doc_.prompts().message(kFavFullMessage, "", PromptIcon::Exclamation);
}

// This is a range check on every row: a listing that holds position 50 is refused once the table
// has 50 channels or fewer.
bool ChannelCommands::RowsMatchTable() const {
  if (!doc_.db().databaseOpen) return false;
  int count = doc_.db().Count(listing_.kind);
  for (int position : listing_.rows)
    if (position < 0 || position >= count) return false;
  return true;
}

// The touched positions are carried out of the lambda because they can be turned into rows only
// after RefreshListing has rebuilt the listing. A focus of the other service kind is ignored,
// since its positions count in another table. When nothing changed, the listing and rowsToSelect_
// stay as they were.
bool ChannelCommands::Apply(const std::string& stepName, const DatabaseEdit& edit) {
  std::vector<int> touched;
  const bool changed = doc_.Apply(stepName, [&](chdb::ChannelDatabase& db) {
    std::optional<StepFocus> focus = edit(db);
    if (focus && focus->kind == listing_.kind) touched = focus->after;
    return focus;
  });
  if (!changed) return false;
  RefreshListing(db(), listing_, listing_.kind);
  rowsToSelect_ = RowsOfPositions(listing_, touched);
  return true;
}

// The result is sorted and free of duplicates, which callers need for front() and binary_search.
// With listing rows {10, 20, 30, 40}, selected rows {3, 1, 3} give positions {20, 40}.
std::vector<int> ChannelCommands::PositionsOfRows(const std::vector<int>& selectedRows) const {
  std::vector<int> positions;
  for (int row : selectedRows)
    if (listing_.ValidRow(row)) positions.push_back(listing_.rows[row]);
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

StepFocus ChannelCommands::Focus(std::vector<int> before, std::vector<int> after) const {
  return StepFocus{listing_.kind, std::move(before), std::move(after)};
}

bool ChannelCommands::AddChannel() {
  if (!db().databaseOpen) return false;
  if (ChannelTablesFull(db())) {
    doc_.prompts().message(UI_TEXT_NOOP("Texts", "Channels are full,can't append"), UI_TEXT_NOOP("Texts", "Infomation"),
                           PromptIcon::Stop);
    return false;
  }
  ChannelTemplate start = NewChannelTemplate(db(), listing_);
  auto record = dialogs_.channelParameters(RequestFor(start.record, start.number));
  if (!record) return false;

  return Apply(UI_TEXT_NOOP("Texts", "Add Channel"), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    // AppendChannel returns the kind of the table that took the record, which can differ from the
    // kind listed. The favourites and the focus below must use the returned kind; if it is not the
    // listed one, Apply selects no row.
    auto kind = AppendChannel(db, *record);
    if (!kind) return std::nullopt;
    // The old favourite bits are passed as 0 because the channel is new, so every bit set in the
    // record counts as a change.
    ReportFullGroups(chdb::ApplyFavChanges(db, 0, record->favBits, chdb::KeyOf(*record), *kind));
    return StepFocus{*kind, {}, {db.Count(*kind) - 1}};
  });
}

bool ChannelCommands::EditChannel(const std::vector<int>& selectedRows) {
  int row = LastSelectedRow(listing_, selectedRows);
  if (row < 0 || !RowsMatchTable()) return false;
  int position = listing_.rows[row];
  chdb::ChannelRecord& stored = db().Channels(listing_.kind)[position];

  // No. counts from the start of the table, not of the listing. Under a filter, the first row may
  // stand for position 56 and opens as No. 57, although its Index is 1.
  auto edited = dialogs_.channelParameters(RequestFor(stored, position + 1));
  if (!edited) return false;
  return Apply(UI_TEXT_NOOP("Texts", "Edit Channel"), [&](chdb::ChannelDatabase& db) {
    // The favourites must be updated before the record is overwritten, because stored.favBits
    // still holds the old bits that the new ones are compared with.
    ReportFullGroups(
        chdb::ApplyFavChanges(db, stored.favBits, edited->favBits, chdb::KeyOf(*edited), listing_.kind));
    stored = *edited;
    return std::optional(Focus({position}, {position}));
  });
}

bool ChannelCommands::DeleteChannels(const std::vector<int>& selectedRows) {
  std::vector<int> positions = PositionsOfRows(selectedRows);
  if (positions.empty() || !RowsMatchTable()) return false;
  if (!doc_.prompts().askYesNo(UI_TEXT_NOOP("Texts", "Are you sure to delete channel ?"), "", PromptIcon::Question))
    return false;
  // positions is not empty here, so selectedRows is not empty either and min_element has an
  // element to return.
  const int firstRow = *std::min_element(selectedRows.begin(), selectedRows.end());
  Apply(UI_TEXT_NOOP("Texts", "Delete Channels"), [&](chdb::ChannelDatabase& db) {
    RemoveChannelsAt(db, listing_.kind, positions);
    // Later channels move up into the gaps. Deleting positions 3, 5 and 6 of 10 leaves 7 channels,
    // and position 3 then holds the former 4. If the end of the table was deleted, there is no
    // such channel and the focus stays empty.
    const int first = positions.front();
    return std::optional(
        Focus(positions, first < db.Count(listing_.kind) ? std::vector<int>{first} : std::vector<int>{}));
  });
  // The row that took the first deleted row's place, or the last row when it was the end.
  rowsToSelect_.clear();
  // This replaces the selection made by Apply, which goes by table position and may name a channel
  // the filter hides. Deleting rows 8 and 9 of 10 leaves 8 rows, so row 7 is selected.
  if (listing_.RowCount() > 0) rowsToSelect_.push_back(std::min(std::max(firstRow, 0), listing_.RowCount() - 1));
  return true;
}

std::optional<int> ChannelCommands::AskTargetRow(int fromRow, int proposedRow) {
  // The dialog counts from 1 and the rows from 0. An entry of 5 comes back as row 4, while 0 and
  // RowCount() + 1 are refused.
  auto to = dialogs_.move(fromRow + 1, proposedRow + 1);
  if (!to) return std::nullopt;
  if (*to < 1 || *to > listing_.RowCount()) {
    doc_.prompts().message(UI_TEXT_NOOP("Texts", "Out of Range"), "", PromptIcon::None);
    return std::nullopt;
  }
  return *to - 1;
}

bool ChannelCommands::SwapChannels(const std::vector<int>& selectedRows) {
  int from = LastSelectedRow(listing_, selectedRows);
  if (from < 0 || !RowsMatchTable()) return false;
  // The dialog proposes the first row as the target.
  auto to = AskTargetRow(from, 0);
  if (!to) return false;
  const int fromPosition = listing_.rows[from], toPosition = listing_.rows[*to];
  return Apply(UI_TEXT_NOOP("Texts", "Swap Channel"), [&](chdb::ChannelDatabase& db) {
    chdb::ChannelRecord* table = db.Channels(listing_.kind);
    std::swap(table[fromPosition], table[toPosition]);
    return std::optional(Focus({fromPosition}, {toPosition}));
  });
}

bool ChannelCommands::MoveChannel(const std::vector<int>& selectedRows) {
  int from = LastSelectedRow(listing_, selectedRows);
  if (from < 0 || !RowsMatchTable()) return false;
  // Repeated moves are offered consecutive places. After a move to 5, moveTarget is 5, which
  // AskTargetRow reads as a 0-based row and shows as 6. A channel at or above the last target
  // starts again with 1.
  if (from < listing_.moveTarget) listing_.moveTarget = 0;
  auto to = AskTargetRow(from, listing_.moveTarget);
  if (!to) return false;
  const int fromPosition = listing_.rows[from], toPosition = listing_.rows[*to];
  return Apply(UI_TEXT_NOOP("Texts", "Move Channel"), [&](chdb::ChannelDatabase& db) {
    // from and *to are indexes into listing_.rows, not table positions. With rows {2, 5, 9},
    // moving row 0 to row 2 puts the channel at position 9.
    MoveAmongPositions(db.Channels(listing_.kind), listing_.rows, from, *to);
    listing_.moveTarget = *to + 1;
    return std::optional(Focus({fromPosition}, {toPosition}));
  });
}

bool ChannelCommands::SortChannelsByName(bool descending, const std::vector<int>& selectedRows) {
  if (!db().databaseOpen || !RowsMatchTable()) return false;
  const std::vector<int> before = PositionsOfRows(selectedRows);
  // The listed positions are copied because they are both the input of the sort and the key to its
  // result.
  const std::vector<int> placed = listing_.rows;
  return Apply(UI_TEXT_NOOP("Texts", "Sort Channels"), [&](chdb::ChannelDatabase& db) {
    const std::vector<int> order = SortPositionsByName(db.Channels(listing_.kind), placed, descending);
    // The selected channels are selected again where the sort put them.
    std::vector<int> after;
    // order[k] is the former position of the channel that now stands at placed[k]. With placed {2,
    // 5, 9} and order {9, 2, 5}, the channel selected at position 2 is found at k = 1 and now
    // stands at 5.
    for (std::size_t k = 0; k < order.size(); ++k)
      if (std::binary_search(before.begin(), before.end(), order[k])) after.push_back(placed[k]);
    std::sort(after.begin(), after.end());
    return std::optional(Focus(before, std::move(after)));
  });
}

// This sort takes the whole table whatever the filter, so it uses no rows and needs only an open
// database.
bool ChannelCommands::SortChannelsByTransponder() {
  if (!db().databaseOpen) return false;
  return Apply(UI_TEXT_NOOP("Texts", "Sort Channels by Transponder"), [&](chdb::ChannelDatabase& db) {
    SortTableByTransponder(db, listing_.kind);
    return ChangedIf(true);
  });
}

bool ChannelCommands::SortChannelsBySatellite() {
  if (!db().databaseOpen) return false;
  return Apply(UI_TEXT_NOOP("Texts", "Sort Channels by Satellite"), [&](chdb::ChannelDatabase& db) {
    SortTableBySatellite(db, listing_.kind);
    return ChangedIf(true);
  });
}

bool ChannelCommands::ApplyToRows(const std::vector<int>& selectedRows, FlagEdit edit) {
  std::vector<int> positions = PositionsOfRows(selectedRows);
  if (positions.empty() || !RowsMatchTable()) return false;
  const char* name = edit == FlagEdit::Lock            ? UI_TEXT_NOOP("Texts", "Lock Channels")
                     : edit == FlagEdit::Unlock        ? UI_TEXT_NOOP("Texts", "Unlock Channels")
                     : edit == FlagEdit::MarkScrambled ? UI_TEXT_NOOP("Texts", "Mark Channels Scrambled")
                                                       : UI_TEXT_NOOP("Texts", "Mark Channels Free");
  return Apply(name, [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    // Zero means that the edit altered no record, so no step is reported.
    if (ApplyFlagEdit(db, listing_.kind, positions, edit) == 0) return std::nullopt;
    return Focus(positions, positions);
  });
}

bool ChannelCommands::AddRowsToFavourites(const std::vector<int>& selectedRows, int group) {
  std::vector<int> positions = PositionsOfRows(selectedRows);
  if (positions.empty() || !RowsMatchTable()) return false;
  return Apply(FavStepName(true, group), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    FavEditResult result = AddToFavourites(db, listing_.kind, positions, group);
    // A full group does not cancel the edit: the user is told, and channels that were added before
    // the group filled up still count as a change.
    if (result.groupFull) ReportFullGroups({group});
    if (result.changed == 0) return std::nullopt;
    return Focus(positions, positions);
  });
}

bool ChannelCommands::RemoveRowsFromFavourites(const std::vector<int>& selectedRows, int group) {
  std::vector<int> positions = PositionsOfRows(selectedRows);
  if (positions.empty() || !RowsMatchTable()) return false;
  return Apply(FavStepName(false, group), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    if (RemoveFromFavourites(db, listing_.kind, positions, group).changed == 0) return std::nullopt;
    return Focus(positions, positions);
  });
}

bool ChannelCommands::MoveRowsBefore(const std::vector<int>& selectedRows, int beforeRow) {
  std::vector<int> rows;
  for (int row : selectedRows)
    if (listing_.ValidRow(row)) rows.push_back(row);
  if (rows.empty() || !RowsMatchTable()) return false;
  return Apply(UI_TEXT_NOOP("Texts", "Move Channels"), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    std::vector<int> before = PositionsOfRows(rows);
    // placed holds row indexes, so each one goes through listing_.rows to become a position. The
    // listing is still the old one at this point, because Apply rebuilds it only after the edit.
    std::vector<int> placed = MoveBlockAmongPositions(db.Channels(listing_.kind), listing_.rows, rows, beforeRow);
    if (placed.empty()) return std::nullopt;
    std::vector<int> after;
    for (int index : placed) after.push_back(listing_.rows[index]);
    return Focus(std::move(before), std::move(after));
  });
}

bool ChannelCommands::FindAndDeleteDuplicates() {
  if (!db().databaseOpen) return false;
  DuplicatesDialogRequest request;
  request.kind = listing_.kind;
  request.groups = FindDuplicates(db(), listing_.kind);
  if (request.groups.Empty()) {
    doc_.prompts().message(listing_.kind == chdb::ServiceKind::Tv ? kNoDuplicatesTv : kNoDuplicatesRadio, "",
                           PromptIcon::Information);
    return false;
  }
  request.ticked = DefaultDuplicateTicks(request.groups);
  // The dialog may be unset, and calling an empty std::function throws.
  if (!dialogs_.duplicates) return false;
  auto ticked = dialogs_.duplicates(request);
  if (!ticked) return false;

  // Only members of the groups shown are removed, whatever the dialog hands back.
  std::vector<int> members;
  // A channel can be in a service group and in a name group. Its position then appears twice in
  // members, which does not disturb the binary search.
  for (const PositionGroups* groups : {&request.groups.service, &request.groups.name})
    for (const std::vector<int>& group : *groups) members.insert(members.end(), group.begin(), group.end());
  std::sort(members.begin(), members.end());
  std::vector<int> positions;
  // With members {4, 7, 9} and ticked {7, 8}, only 7 is kept.
  for (int pos : *ticked)
    if (std::binary_search(members.begin(), members.end(), pos)) positions.push_back(pos);
  return Apply(UI_TEXT_NOOP("Texts", "Delete Duplicates"), [&](chdb::ChannelDatabase& db) {
    // positions is moved from here, so this lambda can do its work only once.
    return ChangedIf(RemoveDuplicateChannels(db, listing_.kind, std::move(positions)) > 0);
  });
}

}  // namespace veltrin
