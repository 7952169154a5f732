// The columns of the channel list: headers, widths and cell texts, read from the channel's
// own record in the table the listing shows; and the column choice of "Show Channel
// information".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "database/records.h"
#include "editor/channels/channel_listing.h"

namespace veltrin {

inline constexpr int kChannelColumnCount = 16;
enum ChannelColumn {
  kColumnIndex = 0,
  kColumnName,
  kColumnFtaCas,
  kColumnLock,
  kColumnVideoPid,
  kColumnAudioPid,
  kColumnPcrPid,
  kColumnTxtPid,
  kColumnFav1,  // FAV1..FAV8 are columns 8..15
};

// Which columns are shown; Index and Name always are.
using ColumnFlags = std::array<bool, kChannelColumnCount>;
ColumnFlags AllColumns();
// The "Default" button: FTA/CAS, Lock, the four PIDs but TXT PID, and FAV1 to FAV4.
ColumnFlags DefaultColumnChoice();
// Takes over a choice, keeping Index and Name.
ColumnFlags WithFixedColumns(ColumnFlags flags);

// Header text: the favourite groups' names while a database is open, else "FAV1".."FAV8".
// English: the window looks the headers before the FAV columns up where it shows them.
std::string ColumnHeader(const chdb::ChannelDatabase& db, int column);
int ColumnWidth(int column);
// The shown columns in order.
std::vector<int> ShownColumns(const ColumnFlags& flags);

// Text of one cell of a listing row; English: the window looks the Lock and FAV cells up.
std::string ChannelCellText(const chdb::ChannelDatabase& db, const ChannelListing& listing, int row, int column);

}  // namespace veltrin
