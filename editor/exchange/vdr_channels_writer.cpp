// The channels.conf form of the channel lists, one line per channel:
//   Name:Frequency:Parameters:Source:Srate:VPID[+PCR]=2:APIDs:TPID:CAID:SID:0:0:0
// VDR reads it as it is; the channel import reads it back to the same channels.
#include <cstdio>
#include <string>

#include "database/language_codes.h"
#include "database/name_charset.h"
#include "editor/exchange/channel_export.h"

namespace veltrin {

namespace {

constexpr uint16_t kNullPid = chdb::kNoVideoPid;

// The name field separates the short name with ',' and the provider with ';', and the line
// its fields with ':'; VDR writes a colon in a name as '|'. A comma or semicolon cannot be
// kept, so it becomes a full stop.
std::string VdrName(const chdb::ChannelRecord& ch) {
  std::string name = chdb::NameToUtf8(ch.Name());
  for (char& c : name) {
    if (c == ':') c = '|';
    if (c == ',' || c == ';') c = '.';
  }
  return name;
}

// VDR's "C" codes for the receiver's FEC codes; Auto is 999.
const char* VdrFec(uint32_t fec) {
  static constexpr const char* kCodes[] = {"999", "12", "23", "34", "56", "78"};
  return fec < 6 ? kCodes[fec] : "999";
}

std::string Source(const chdb::SatelliteRecord& sat) {
  char text[16];
  std::snprintf(text, sizeof text, "S%u.%u%c", sat.Angle() / 10, sat.Angle() % 10, sat.Westward() ? 'W' : 'E');
  return text;
}

std::string VideoField(const chdb::ChannelRecord& ch) {
  const bool video = ch.videoPid != kNullPid && ch.videoPid != 0;
  // The PCR the import would take when none is written: the video PID, else the first audio PID.
  const uint32_t impliedPcr = video ? ch.videoPid : ch.audioCount > 0 ? chdb::AudioPid(ch.audio[0]) : kNullPid;
  std::string field = std::to_string(video ? ch.videoPid : 0);
  if (ch.pcrPid != impliedPcr && ch.pcrPid != 0 && ch.pcrPid < kNullPid) field += "+" + std::to_string(ch.pcrPid);
  if (video) field += "=2";  // MPEG-2 video
  return field;
}

std::string AudioField(const chdb::ChannelRecord& ch) {
  std::string field;
  for (int a = 0; a < ch.audioCount && a < chdb::kMaxAudio; ++a) {
    if (!field.empty()) field += ',';
    field += std::to_string(chdb::AudioPid(ch.audio[a]));
    const std::string_view code = chdb::IsoCodeOfLanguage(chdb::AudioLanguage(ch.audio[a]));
    if (!code.empty()) field += "=" + std::string(code);
  }
  return field.empty() ? "0" : field;
}

void AddChannels(std::string& out, const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  const chdb::ChannelRecord* table = db.Channels(kind);
  for (int i = 0; i < db.Count(kind); ++i) {
    const chdb::ChannelRecord& ch = table[i];
    const int tp = chdb::TransponderOfChannel(db, ch);
    const int sat = tp < 0 ? -1 : chdb::SatelliteOfTransponder(db, tp);
    if (sat < 0 || sat >= db.satelliteCount) continue;  // nowhere to tune it
    const chdb::TransponderRecord& t = db.transponders[tp];
    char caField[8];
    std::snprintf(caField, sizeof caField, "%X", ch.CaField());
    out += VdrName(ch) + ":" + std::to_string(t.frequency) + ":" + (t.Polarisation() ? "V" : "H") + "C" +
           VdrFec(t.Fec()) + "M2S0:" + Source(db.satellites[sat]) + ":" + std::to_string(t.symbolRate) + ":" +
           VideoField(ch) + ":" + AudioField(ch) + ":" +
           std::to_string(ch.teletextPid == kNullPid ? 0 : ch.teletextPid) + ":" + caField + ":" +
           std::to_string(ch.serviceNumber) + ":0:0:0\n";
  }
}

}  // namespace

std::string ChannelsAsVdr(const chdb::ChannelDatabase& db, ExportTables tables) {
  std::string out;
  if (tables != ExportTables::Radio) AddChannels(out, db, chdb::ServiceKind::Tv);
  if (tables != ExportTables::Tv) AddChannels(out, db, chdb::ServiceKind::Radio);
  return out;
}

}  // namespace veltrin
