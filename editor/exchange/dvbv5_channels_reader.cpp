#include "editor/exchange/dvbv5_channels_reader.h"

#include <vector>

#include "editor/exchange/scan_table_reader.h"

namespace veltrin {

namespace {

// The numbers of a blank-separated list; nothing when one is not a number.
std::optional<std::vector<uint32_t>> NumberList(std::string_view text) {
  std::vector<uint32_t> numbers;
  while (!text.empty()) {
    const std::size_t blank = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    auto number = ParseDecimal(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// The first PID of a list, 0 when the list is empty; nothing when it is not a PID list.
std::optional<uint16_t> FirstPid(std::string_view text) {
  auto pids = NumberList(text);
  if (!pids || (!pids->empty() && pids->front() > 0xFFFF)) return std::nullopt;
  return static_cast<uint16_t>(pids->empty() ? 0 : pids->front());
}

std::optional<ServiceEntry> ServiceFromSection(const Dvbv5Section& section) {
  ServiceEntry service;
  service.name = std::string(section.name);
  const auto serviceId = ParseDecimal(section.Value("SERVICE_ID"));
  const auto video = FirstPid(section.Value("VIDEO_PID"));
  const auto teletext = FirstPid(section.Value("PID_06"));
  const auto audio = NumberList(section.Value("AUDIO_PID"));
  const auto caIds = NumberList(section.Value("CA_ID"));
  if (!serviceId || *serviceId > 0xFFFF || !video || !teletext || !audio || !caIds) return std::nullopt;
  service.serviceId = static_cast<uint16_t>(*serviceId);
  service.videoPid = *video;
  service.teletextPid = *teletext;
  for (uint32_t pid : *audio)
    if (pid <= 0xFFFF) service.audio.push_back({static_cast<uint16_t>(pid), {}});
  for (uint32_t id : *caIds) service.scrambled = service.scrambled || id != 0;
  return service;
}

}  // namespace

std::optional<ChannelList> ReadDvbv5Channels(std::string_view text) {
  ChannelList list;
  bool recognised = false;
  for (const Dvbv5Section& section : ReadDvbv5Sections(text)) {
    if (!section.Has("SERVICE_ID")) continue;
    recognised = true;
    auto service = ServiceFromSection(section);
    auto tuning = TuningFromDvbv5Section(section);
    if (!service || !tuning) {
      ++list.unreadable;
      continue;
    }
    service->tuning = *tuning;
    list.entries.push_back(std::move(*service));
  }
  if (!recognised) return std::nullopt;
  return list;
}

}  // namespace veltrin
