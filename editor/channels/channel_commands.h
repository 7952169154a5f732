// The channel editing commands of the channel list: add, edit, delete, swap, move and the
// four sorts. Each works on the listing's table (radio when the list shows radio, TV
// otherwise), changes it through the document's Apply (one undoable step) and lists the
// rows again. Rows are 0-based positions in the listing.
#pragma once

#include <string>
#include <vector>

#include "editor/channels/bulk_edits.h"
#include "editor/channels/channel_dialogs.h"
#include "editor/channels/channel_listing.h"
#include "editor/document/chanvel_doc.h"

namespace veltrin {

// The starting record for Add and the number shown as "No.".
struct ChannelTemplate {
  chdb::ChannelRecord record;
  int number = 0;
};
ChannelTemplate NewChannelTemplate(const chdb::ChannelDatabase& db, const ChannelListing& listing);

class ChannelCommands {
 public:
  ChannelCommands(CChanvelDoc& doc, ChannelListing& listing, ChannelDialogs dialogs);

  // Each returns true when the database changed.
  bool AddChannel();
  bool EditChannel(const std::vector<int>& selectedRows);
  bool DeleteChannels(const std::vector<int>& selectedRows);
  bool SwapChannels(const std::vector<int>& selectedRows);
  bool MoveChannel(const std::vector<int>& selectedRows);
  // The channels of selectedRows are the rows to select after it, wherever they went.
  bool SortChannelsByName(bool descending, const std::vector<int>& selectedRows = {});
  bool SortChannelsByTransponder();
  bool SortChannelsBySatellite();
  // Edit > "Find Duplicates...": shows the duplicate groups of the listing's table (all of it,
  // whatever the filter) and removes the channels the user ticked and deleted, as one step
  // "Delete Duplicates" with the favourite groups kept consistent (RemoveDuplicateChannels).
  // Without duplicates it says so and changes nothing.
  bool FindAndDeleteDuplicates();

  // Edits of all selected rows at once, each one undoable step.
  bool ApplyToRows(const std::vector<int>& selectedRows, FlagEdit edit);
  bool AddRowsToFavourites(const std::vector<int>& selectedRows, int group);
  bool RemoveRowsFromFavourites(const std::vector<int>& selectedRows, int group);
  // Moves the selected rows as a block before row beforeRow (RowCount() for after the last).
  bool MoveRowsBefore(const std::vector<int>& selectedRows, int beforeRow);

  // The rows that show what the last change touched (the edited or moved channel, the row
  // that took a deleted row's place, ...); empty after a change that touched no one row.
  const std::vector<int>& RowsToSelect() const { return rowsToSelect_; }

 private:
  chdb::ChannelDatabase& db() { return doc_.db(); }
  ChannelDialogRequest RequestFor(const chdb::ChannelRecord& record, int number) const;
  void ReportFullGroups(const std::vector<int>& fullGroups);
  // To entered in the Move dialog, checked against the rows; nothing on Cancel or out of range.
  std::optional<int> AskTargetRow(int fromRow, int proposedRow);
  // Rows always name channels of the table; a listing left behind by a change elsewhere
  // is refused rather than acted on.
  bool RowsMatchTable() const;
  // Runs edit through the document's Apply; after a change lists the rows again and selects
  // the rows of the channels it touched in the listing's table.
  bool Apply(const std::string& stepName, const DatabaseEdit& edit);
  std::vector<int> PositionsOfRows(const std::vector<int>& selectedRows) const;
  StepFocus Focus(std::vector<int> before, std::vector<int> after) const;

  CChanvelDoc& doc_;
  ChannelListing& listing_;
  ChannelDialogs dialogs_;
  std::vector<int> rowsToSelect_;
};

}  // namespace veltrin
