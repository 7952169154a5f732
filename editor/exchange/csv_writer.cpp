// The CSV form of the channel lists (RFC 4180: fields separated by commas, quoted when they
// hold a comma, a quote or a line break, quotes doubled, CRLF line ends), in UTF-8.
#include <cstdio>
#include <string>

#include "database/name_charset.h"
#include "editor/exchange/channel_export.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

namespace {

// An empty row is what marks the first field, so the first field of a row must not be empty or its
// comma would be lost. Later empty fields still add their comma and hold their column.
void AddField(std::string& row, std::string_view field) {
  if (!row.empty()) row += ',';
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    row += field;
    return;
  }
  row += '"';
  for (char c : field) {
    // A quote gets a second one before it: a"b is written as "a""b".
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

// Bit g of favBits stands for group g, so 5 (binary 101) gives the names of groups 0 and 2, joined
// by a semicolon, which needs no quoting by itself.
std::string FavouriteNames(const chdb::ChannelDatabase& db, uint8_t favBits) {
  std::string names;
  for (int g = 0; g < chdb::kFavGroupCount; ++g) {
    if (!(favBits & (1u << g))) continue;
    if (!names.empty()) names += ';';
    names += chdb::NameToUtf8(db.settings.FavName(g));
  }
  return names;
}

// Appends one row per channel of the kind, with fields in the order of the header in
// ChannelsAsCsv; a column added or moved here must change there too.
void AddChannels(std::string& out, const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  const chdb::ChannelRecord* table = db.Channels(kind);
  for (int i = 0; i < db.Count(kind); ++i) {
    const chdb::ChannelRecord& ch = table[i];
    std::string row;
    // Numbers start at 1 for each kind, so with both tables exported a number is unique only
    // together with the Kind column.
    AddField(row, std::to_string(i + 1));
    AddField(row, chdb::NameToUtf8(ch.Name()));
    AddField(row, kind == chdb::ServiceKind::Tv ? "TV" : "Radio");
    const int tp = chdb::TransponderOfChannel(db, ch);
    const int sat = tp < 0 ? -1 : chdb::SatelliteOfTransponder(db, tp);
    AddField(row, sat < 0 ? "" : chdb::NameToUtf8(db.satellites[sat].Name()));
    if (tp < 0) {
      // Without a transponder its four columns stay empty, so that the service number still falls
      // under its own heading.
      for (int k = 0; k < 4; ++k) AddField(row, "");
    } else {
      const chdb::TransponderRecord& t = db.transponders[tp];
      AddField(row, std::to_string(t.frequency));
      AddField(row, PolarisationText(t.Polarisation()));
      AddField(row, std::to_string(t.symbolRate));
      AddField(row, FecText(t.Fec()));
    }
    AddField(row, std::to_string(ch.serviceNumber));
    AddField(row, std::to_string(ch.videoPid));
    std::string audio;
    // The second bound stops at kMaxAudio even when the record's count is larger.
    for (int a = 0; a < ch.audioCount && a < chdb::kMaxAudio; ++a)
      audio += (a ? " " : "") + std::to_string(chdb::AudioPid(ch.audio[a]));
    AddField(row, audio);
    AddField(row, std::to_string(ch.pcrPid));
    AddField(row, std::to_string(ch.teletextPid));
    AddField(row, ch.Scrambled() ? "CAS" : "FTA");
    AddField(row, ch.Locked() ? "yes" : "no");
    AddField(row, FavouriteNames(db, ch.favBits));
    out += row + "\r\n";
  }
}

}  // namespace

std::string ChannelsAsCsv(const chdb::ChannelDatabase& db, ExportTables tables) {
  std::string out =
      "Number,Name,Kind,Satellite,Frequency (MHz),Polarisation,Symbol rate (kS/s),FEC,Service number,"
      "Video PID,Audio PIDs,PCR PID,Teletext PID,CAS,Lock,Favourite groups\r\n";
  // Each test excludes only the opposite table, so Both passes the two of them.
  if (tables != ExportTables::Radio) AddChannels(out, db, chdb::ServiceKind::Tv);
  if (tables != ExportTables::Tv) AddChannels(out, db, chdb::ServiceKind::Radio);
  return out;
}

}  // namespace veltrin
