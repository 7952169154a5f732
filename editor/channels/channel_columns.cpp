/*
 * Turns one cell of the channel list into text and supplies the header, width and visibility of
 * each column. Column numbers index the header, width and flag arrays directly, so these arrays
 * and the ChannelColumn enum must keep the same order. A cell is found in two steps: the row
 * selects a table position in the listing, and that position selects the record in the table of
 * the listing's kind.
 */
#include "editor/channels/channel_columns.h"

#include "common/ui_text.h"
#include "database/name_charset.h"

namespace veltrin {

namespace {

// FTA/CAS, PCR PID, TXT PID and FAV1..FAV8 are the receiver's own abbreviations: not translated.
constexpr const char* kHeaders[kChannelColumnCount] = {
    UI_TEXT_NOOP("Texts", "Index"), UI_TEXT_NOOP("Texts", "Name"), "FTA/CAS", UI_TEXT_NOOP("Texts", "Lock"),
    UI_TEXT_NOOP("Texts", "Video PID"), UI_TEXT_NOOP("Texts", "Audio PID"), "PCR PID", "TXT PID",
    "FAV1", "FAV2", "FAV3", "FAV4", "FAV5", "FAV6", "FAV7", "FAV8"};
constexpr int kWidths[kChannelColumnCount] = {40, 100, 55, 50, 65, 60, 60, 60, 80, 80, 80, 80, 80, 80, 80, 80};

}  // namespace

ColumnFlags AllColumns() {
  ColumnFlags flags;
  flags.fill(true);
  return flags;
}

ColumnFlags DefaultColumnChoice() {
  ColumnFlags flags;
  flags.fill(false);
  for (int c : {kColumnIndex, kColumnName, kColumnFtaCas, kColumnLock, kColumnVideoPid, kColumnAudioPid,
                kColumnPcrPid})
    flags[c] = true;
  for (int g = 0; g < 4; ++g) flags[kColumnFav1 + g] = true;
  return flags;
}

ColumnFlags WithFixedColumns(ColumnFlags flags) {
  flags[kColumnIndex] = flags[kColumnName] = true;
  return flags;
}

std::string ColumnHeader(const chdb::ChannelDatabase& db, int column) {
  if (column < 0 || column >= kChannelColumnCount) return "";
  // Column 8 asks for group 0 and column 15 for group 7.
  if (column >= kColumnFav1 && db.databaseOpen) return chdb::NameToUtf8(db.settings.FavName(column - kColumnFav1));
  return kHeaders[column];
}

int ColumnWidth(int column) { return column >= 0 && column < kChannelColumnCount ? kWidths[column] : 0; }

std::vector<int> ShownColumns(const ColumnFlags& flags) {
  std::vector<int> shown;
  // Index and Name are added even when their flags are false, so a choice that did not go through
  // WithFixedColumns still shows them.
  for (int c = 0; c < kChannelColumnCount; ++c)
    if (flags[c] || c == kColumnIndex || c == kColumnName) shown.push_back(c);
  return shown;
}

std::string ChannelCellText(const chdb::ChannelDatabase& db, const ChannelListing& listing, int row, int column) {
  if (!listing.ValidRow(row)) return "";
  int position = listing.rows[row];
  // The rows may be older than the table, so the position is checked against the current count
  // before it is used as an index.
  if (position < 0 || position >= db.Count(listing.kind)) return "";
  const chdb::ChannelRecord& ch = db.Channels(listing.kind)[position];
  switch (column) {
    case kColumnIndex:
      return std::to_string(row + 1);
    case kColumnName:
      return chdb::NameToUtf8(chdb::FieldText(ch.name, sizeof ch.name));
    case kColumnFtaCas:
      return ch.Scrambled() ? "CAS" : "FTA";
    case kColumnLock:
      return ch.Locked() ? UI_TEXT_NOOP("Texts", "Lock") : UI_TEXT_NOOP("Texts", "Unlock");
    case kColumnVideoPid:
      return std::to_string(ch.videoPid);
    case kColumnAudioPid: {
      // defaultAudio can name one of 64 entries; a record has 32.
      uint32_t track = ch.DefaultAudio();
      return std::to_string(track < chdb::kMaxAudio ? chdb::AudioPid(ch.audio[track]) : 0);
    }
    case kColumnPcrPid:
      return std::to_string(ch.pcrPid);
    case kColumnTxtPid:
      return std::to_string(ch.teletextPid);
    default:
      // Bit 0 of favBits belongs to FAV1. With favBits 5, columns 8 and 10 show Yes and column 9
      // shows a space.
      if (column >= kColumnFav1 && column < kChannelColumnCount)
        return (ch.favBits >> (column - kColumnFav1) & 1) ? UI_TEXT_NOOP("Texts", "Yes") : " ";
      return "";
  }
}

}  // namespace veltrin
