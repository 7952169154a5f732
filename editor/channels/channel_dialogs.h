// The dialogs the channel commands open, as functions: each takes the values the dialog
// opens with and returns the edited values, or nothing on Cancel. The window code supplies
// Qt dialogs; tests supply scripted ones.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "database/records.h"
#include "editor/channels/duplicates.h"

namespace veltrin {

// What Channel Parameters opens with.
struct ChannelDialogRequest {
  chdb::ChannelRecord record;  // a copy; the database is untouched until OK
  int number = 0;              // shown read-only as "No."
  bool radio = false;          // disables Video PID
  bool mayChangeTransponder = true;  // false disables the satellite and transponder boxes
};

// One audio track as Audio Parameters shows it.
struct AudioTrackValues {
  int pid = 1;
  int language = 0;
  bool isDefault = false;

  bool operator==(const AudioTrackValues&) const = default;
};

using ChannelParametersDialog = std::function<std::optional<chdb::ChannelRecord>(const ChannelDialogRequest&)>;
using AudioParametersDialog = std::function<std::optional<AudioTrackValues>(const AudioTrackValues&)>;
// Move: From (read-only) and To; returns the To entered. The caller checks the range.
using MoveDialog = std::function<std::optional<int>(int from, int to)>;

// What Find Duplicates opens with: the groups of the listing's table and the positions ticked
// at first (every member but the first of each service group).
struct DuplicatesDialogRequest {
  chdb::ServiceKind kind = chdb::ServiceKind::Tv;
  DuplicateGroups groups;
  std::vector<int> ticked;
};
// Find Duplicates: returns the table positions ticked when the user chose Delete, nothing when
// the dialog was closed without deleting.
using DuplicatesDialog = std::function<std::optional<std::vector<int>>(const DuplicatesDialogRequest&)>;

struct ChannelDialogs {
  ChannelParametersDialog channelParameters;
  MoveDialog move;
  DuplicatesDialog duplicates;
};

}  // namespace veltrin
