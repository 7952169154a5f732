#include "editor/exchange/dvbv5_channels_reader.h"

#include "editor/exchange/scan_table_reader.h"

namespace veltrin {

namespace {

// Calls take(number) for each number of a blank-separated list, in place; false when a word is
// not a number.
template <typename Take>
bool ForEachNumber(std::string_view text, Take take) {
  while (!text.empty()) {
    const std::size_t blank = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    const auto number = ParseDecimal(word);
    if (!number) return false;
    take(*number);
  }
  return true;
}

// The first PID of a list, 0 when the list is empty; nothing when it is not a PID list.
std::optional<uint16_t> FirstPid(std::string_view text) {
  std::optional<uint32_t> first;
  if (!ForEachNumber(text, [&first](uint32_t pid) {
        if (!first) first = pid;
      }))
    return std::nullopt;
  if (first && *first > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(first.value_or(0));
}

// Reads the section's service into service (a fresh entry); false when a value is malformed.
bool ReadServiceSection(const Dvbv5Section& section, ServiceEntry& service) {
  const auto serviceId = ParseDecimal(section.Value("SERVICE_ID"));
  const auto video = FirstPid(section.Value("VIDEO_PID"));
  const auto teletext = FirstPid(section.Value("PID_06"));
  if (!serviceId || *serviceId > 0xFFFF || !video || !teletext) return false;
  const bool audioRead = ForEachNumber(section.Value("AUDIO_PID"), [&service](uint32_t pid) {
    if (pid <= 0xFFFF) service.audio.push_back({static_cast<uint16_t>(pid), {}});
  });
  const bool caRead = ForEachNumber(section.Value("CA_ID"), [&service](uint32_t id) {
    service.scrambled = service.scrambled || id != 0;
  });
  if (!audioRead || !caRead) return false;
  service.name = std::string(section.name);
  service.serviceId = static_cast<uint16_t>(*serviceId);
  service.videoPid = *video;
  service.teletextPid = *teletext;
  return true;
}

}  // namespace

std::optional<ChannelList> ReadDvbv5Channels(std::string_view text) {
  ChannelList list;
  bool recognised = false;
  ForEachDvbv5Section(text, [&](const Dvbv5Section& section) {
    if (!section.Has("SERVICE_ID")) return;
    recognised = true;
    const auto tuning = TuningFromDvbv5Section(section);
    // Read in place: a service is large, and most sections are services.
    ServiceEntry& service = list.entries.emplace_back();
    if (!tuning || !ReadServiceSection(section, service)) {
      list.entries.pop_back();
      ++list.unreadable;
      return;
    }
    service.tuning = *tuning;
  });
  if (!recognised) return std::nullopt;
  return list;
}

}  // namespace veltrin
