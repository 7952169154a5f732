#include "editor/exchange/scan_table_reader.h"

#include <string>
#include <vector>

namespace veltrin {

namespace {

DeliverySystem DeliveryFromText(std::string_view text) {
  if (text.empty() || EqualsIgnoringCase(text, "DVBS") || EqualsIgnoringCase(text, "DVB-S")) return DeliverySystem::DvbS;
  if (EqualsIgnoringCase(text, "DVBS2") || EqualsIgnoringCase(text, "DVB-S2")) return DeliverySystem::DvbS2;
  return DeliverySystem::Other;
}

}  // namespace

std::optional<TuningEntry> TuningFromDvbv5Section(const Dvbv5Section& section) {
  TuningEntry entry;
  entry.delivery = DeliveryFromText(section.Value("DELIVERY_SYSTEM"));
  const auto frequency = ParseDecimal(section.Value("FREQUENCY"));
  const auto polarisation = PolarisationLetter(section.Value("POLARIZATION"));
  const auto symbolRate = ParseDecimal(section.Value("SYMBOL_RATE"));
  if (!frequency || !polarisation || !symbolRate) return std::nullopt;
  entry.frequencyKHz = *frequency;
  entry.polarisation = *polarisation;
  entry.symbolRate = *symbolRate;
  entry.fec = FecCodeFromText(section.Value("INNER_FEC"));
  return entry;
}

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// "S", "S1" or "S2" and at least the frequency: a legacy satellite line.
bool IsLegacyLine(const std::vector<std::string_view>& words) {
  return words.size() >= 2 && (words[0] == "S" || words[0] == "S1" || words[0] == "S2");
}

std::optional<TuningEntry> EntryFromLegacyLine(const std::vector<std::string_view>& words) {
  if (words.size() < 4) return std::nullopt;
  TuningEntry entry;
  entry.delivery = words[0] == "S2" ? DeliverySystem::DvbS2 : DeliverySystem::DvbS;
  const auto frequency = ParseDecimal(words[1]);
  const auto polarisation = PolarisationLetter(words[2]);
  const auto symbolRate = ParseDecimal(words[3]);
  if (!frequency || !polarisation || !symbolRate) return std::nullopt;
  entry.frequencyKHz = *frequency;
  entry.polarisation = *polarisation;
  entry.symbolRate = *symbolRate;
  entry.fec = words.size() > 4 ? FecCodeFromText(words[4]) : 0;
  return entry;
}

}  // namespace

std::optional<char> PolarisationLetter(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kNames[] = {
      {"HORIZONTAL", 'H'}, {"VERTICAL", 'V'}, {"LEFT", 'L'}, {"RIGHT", 'R'},
      {"H", 'H'},          {"V", 'V'},        {"L", 'L'},    {"R", 'R'}};
  for (const auto& [name, letter] : kNames)
    if (EqualsIgnoringCase(text, name)) return letter;
  return std::nullopt;
}

std::optional<ScanTable> ReadScanTable(std::string_view text) {
  ScanTable table;
  bool recognised = false;
  // The legacy form has no sections; a file with sections is read as the current form.
  const std::vector<Dvbv5Section> sections = ReadDvbv5Sections(text);
  for (const Dvbv5Section& section : sections) {
    if (!section.Has("FREQUENCY") && !section.Has("DELIVERY_SYSTEM")) continue;
    recognised = true;
    if (auto entry = TuningFromDvbv5Section(section))
      table.entries.push_back(*entry);
    else
      ++table.unreadable;
  }
  if (!sections.empty()) return recognised ? std::optional<ScanTable>(std::move(table)) : std::nullopt;

  while (!text.empty()) {
    std::string_view line = TrimBlanks(NextLine(text));
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> words = Words(line);
    if (!IsLegacyLine(words)) continue;
    recognised = true;
    if (auto entry = EntryFromLegacyLine(words))
      table.entries.push_back(*entry);
    else
      ++table.unreadable;
  }
  if (!recognised) return std::nullopt;
  return table;
}

}  // namespace veltrin
