// Edits of many channels at once: the parental lock, the scrambled mark, membership of a
// favourite group, and moving a block of rows. Channels are named by table position in one
// table; the favourite groups are kept in step with the channels' favBits.
#pragma once

#include <string>
#include <vector>

#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

// Told once for each favourite group that could take no more channels.
inline constexpr const char* kFavFullMessage = UI_TEXT_NOOP("Texts", "Favor are full,can not store more favor");

enum class FlagEdit { Lock, Unlock, MarkScrambled, MarkFree };

// Applies the edit to the channels at the positions (positions outside the table ignored).
// Marking scrambled gives a free channel the mark the channel dialog writes and leaves a
// scrambled one as it is. Returns how many channels changed.
int ApplyFlagEdit(chdb::ChannelDatabase& db, chdb::ServiceKind kind, const std::vector<int>& positions,
                  FlagEdit edit);

struct FavEditResult {
  int changed = 0;         // channels whose membership changed
  bool groupFull = false;  // the group could take no more; the channels after that were left out
};

// Puts the channels into favourite group 0..7 (those already in it stay as they are), or
// takes them out of it, as ticking or unticking the group in the channel dialog would.
FavEditResult AddToFavourites(chdb::ChannelDatabase& db, chdb::ServiceKind kind, const std::vector<int>& positions,
                              int group);
FavEditResult RemoveFromFavourites(chdb::ChannelDatabase& db, chdb::ServiceKind kind,
                                   const std::vector<int>& positions, int group);
// The undo step's name: "Add to FAV3", "Remove from FAV3" (English, as the history keeps it).
std::string FavStepName(bool add, int group);
// A step name of the history in the chosen language: the favourite steps by their patterns,
// the other names (marked where they are made) as they are looked up.
std::string ShownStepName(const std::string& name);

// Moves the records at positions[selected...] as one block, in their order, so that it stands
// before the record at positions[before] (before == positions.size() puts it after the last);
// a selected row as the target means the first unselected row after it. The other records at
// positions[] keep their order, records at other positions stay put. Returns the indices into
// positions[] where the block now stands; empty when the order did not change.
std::vector<int> MoveBlockAmongPositions(chdb::ChannelRecord* table, const std::vector<int>& positions,
                                         std::vector<int> selected, int before);

}  // namespace veltrin
