#include "editor/exchange/vdr_channels_reader.h"

#include <array>
#include <string>
#include <string_view>

namespace veltrin {

namespace {

// The fields of a line are short: a plain loop finds a byte in them faster than a call to
// memchr, which pays for its setup on every field.

// The position of the first c in text, or npos.
std::size_t Find(std::string_view text, char c) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == c) return i;
  return std::string_view::npos;
}

// text up to the first c (all of it when there is none).
std::string_view Before(std::string_view text, char c) { return text.substr(0, Find(text, c)); }

// Calls take(part) for each part of text between separators; stops early when take says false.
template <typename Take>
bool ForEachPart(std::string_view text, char separator, Take take) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    if (!take(text.substr(start, i - start))) return false;
    start = i + 1;
  }
  return take(text.substr(start));
}

// The name without the provider (after ';') and the short name (after ','), "|" read as ":".
void ReadName(std::string_view field, std::string& name) {
  std::size_t end = 0;
  bool bar = false;
  for (; end < field.size() && field[end] != ';' && field[end] != ','; ++end)
    if (field[end] == '|') bar = true;
  name.assign(field.data(), end);
  if (bar)
    for (char& c : name)
      if (c == '|') c = ':';
}

// Letters each followed by an optional number; the polarisation letters stand alone.
bool ReadParameters(std::string_view text, TuningEntry& tuning) {
  std::size_t i = 0;
  bool polarised = false;
  while (i < text.size()) {
    const char letter = static_cast<char>(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i]);
    ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const auto value = [&] { return ParseDecimal(text.substr(start, i - start)); };
    switch (letter) {
      case 'H': case 'V': case 'L': case 'R':
        tuning.polarisation = letter;
        polarised = true;
        break;
      case 'C':
        if (const auto fec = value())
          tuning.fec = FecCodeFromVdr(*fec);
        else
          return false;
        break;
      case 'S':
        if (const auto system = value())
          tuning.delivery = *system == 0 ? DeliverySystem::DvbS : DeliverySystem::DvbS2;
        else
          return false;
        break;
      default:
        break;  // inversion, modulation, rolloff, stream id and the rest matter not here
    }
  }
  return polarised;
}

// "vpid", "vpid+pcr", either with "=mode".
bool ReadVideo(std::string_view text, ServiceEntry& service) {
  text = Before(text, '=');
  const std::size_t plus = Find(text, '+');
  const auto video = ParseDecimal(text.substr(0, plus));
  if (!video || *video > 0xFFFF) return false;
  service.videoPid = static_cast<uint16_t>(*video);
  if (plus == std::string_view::npos) return true;
  const auto pcr = ParseDecimal(text.substr(plus + 1));
  if (!pcr || *pcr > 0xFFFF) return false;
  service.pcrPid = static_cast<uint16_t>(*pcr);
  return true;
}

// "pid=lang+lang@type,..." with the Dolby PIDs after ";": all become audio tracks, the Dolby
// ones last. A PID of 0 (no audio) is left out.
bool ReadAudio(std::string_view text, ServiceEntry& service) {
  service.audio.reserve(4);
  const auto readTrack = [&service](std::string_view track) {
    if (track.empty()) return true;  // an empty Dolby part
    const std::size_t equals = Find(track, '=');
    const auto pid = ParseDecimal(track.substr(0, equals));
    if (!pid || *pid > 0xFFFF) return false;
    if (*pid == 0) return true;
    ServiceAudio audio{static_cast<uint16_t>(*pid), {}};
    if (equals != std::string_view::npos) {
      const std::string_view language = track.substr(equals + 1);
      std::size_t end = 0;
      while (end < language.size() && language[end] != '+' && language[end] != '@') ++end;
      audio.language.assign(language.data(), end);
    }
    service.audio.push_back(std::move(audio));
    return true;
  };
  return ForEachPart(text, ';', [&](std::string_view part) { return ForEachPart(part, ',', readTrack); });
}

std::optional<bool> ReadScrambled(std::string_view text) {
  bool scrambled = false;
  const bool read = ForEachPart(text, ',', [&scrambled](std::string_view id) {
    if (id.empty() || id.size() > 8) return false;
    for (char c : id) {
      const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      if (!hex) return false;
      scrambled = scrambled || c != '0';
    }
    return true;
  });
  if (!read) return std::nullopt;
  return scrambled;
}

// Reads one line into service (a fresh entry); false when it is not a channel.
bool ReadServiceLine(std::string_view line, ServiceEntry& service) {
  // Name:Frequency:Parameters:Source:Srate:VPID:APID:TPID:CAID:SID, then NID:TID:RID (unused).
  std::array<std::string_view, 10> fields;
  std::size_t count = 0;
  ForEachPart(line, ':', [&](std::string_view field) {
    if (count < fields.size()) fields[count] = field;
    return ++count < fields.size();
  });
  if (count < fields.size()) return false;
  ReadName(fields[0], service.name);
  const auto frequency = ParseDecimal(fields[1]);
  const auto symbolRate = ParseDecimal(fields[4]);
  const auto teletext = ParseDecimal(Before(fields[7], ';'));
  const auto scrambled = ReadScrambled(fields[8]);
  const auto serviceId = ParseDecimal(fields[9]);
  if (!frequency || !symbolRate || !teletext || *teletext > 0xFFFF || !scrambled || !serviceId ||
      *serviceId > 0xFFFF)
    return false;
  const std::string_view source = fields[3];
  service.satellite = !source.empty() && source.front() == 'S';
  if (service.satellite) {
    // dvb-format-convert writes a bare "S": a satellite, but no position to route by.
    if (source.size() > 1) {
      service.position = ParseOrbitalPosition(source.substr(1));
      if (!service.position) return false;
    }
    if (!ReadParameters(fields[2], service.tuning)) return false;
  } else {
    service.tuning.delivery = DeliverySystem::Other;
  }
  // Satellite frequencies are in MHz; larger values are taken as kHz.
  service.tuning.frequencyKHz = *frequency < 100000 ? *frequency * 1000 : *frequency;
  service.tuning.symbolRate = *symbolRate < 1000000 ? *symbolRate * 1000 : *symbolRate;
  if (!ReadVideo(fields[5], service) || !ReadAudio(fields[6], service)) return false;
  service.teletextPid = static_cast<uint16_t>(*teletext);
  service.scrambled = *scrambled;
  service.serviceId = static_cast<uint16_t>(*serviceId);
  return true;
}

}  // namespace

int FecCodeFromVdr(uint32_t value) {
  switch (value) {
    case 0: case 999: return 0;
    case 12: return 1;
    case 23: return 2;
    case 34: return 3;
    case 56: return 4;
    case 78: return 5;
    default: return kFecWithoutCode;
  }
}

std::optional<ChannelList> ReadVdrChannels(std::string_view text) {
  ChannelList list;
  list.entries.reserve(text.size() / 64 + 1);  // lines of real lists run from 60 to 150 bytes
  while (!text.empty()) {
    const std::string_view line = TrimBlanks(NextLine(text));
    if (line.empty() || line.front() == ':') continue;  // a group separator
    // Read in place: a service is large, and most lines are channels.
    if (!ReadServiceLine(line, list.entries.emplace_back())) {
      list.entries.pop_back();
      ++list.unreadable;
    }
  }
  if (list.entries.empty()) return std::nullopt;
  return list;
}

}  // namespace veltrin
