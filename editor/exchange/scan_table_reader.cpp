/*
 * Reads DVB-S scan tables in two text forms: sections with named values, and older single lines
 * that start with S, S1 or S2. ReadScanTable tries the sections first and reads lines only when
 * the text holds no section. Both forms need frequency, polarisation and symbol rate to give a
 * TuningEntry; an entry lacking one of them is counted as unreadable and the reading goes on.
 */
#include "editor/exchange/scan_table_reader.h"

#include <array>

namespace veltrin {

namespace {

// An empty text counts as DVB-S. An unknown system gives Other, so its entry is kept and marked,
// not refused.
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

// The first words of a legacy line ("S 10714000 H 22000000 5/6 ..."): as many as a line uses.
struct LegacyWords {
  std::array<std::string_view, 5> word;
  std::size_t count = 0;  // words found, at most word.size()
};

// Cuts at spaces and tabs and stops after five words, ignoring the rest. The words are views into
// the line. Trailing blanks leave i equal to start and add no word.
LegacyWords Words(std::string_view line) {
  LegacyWords words;
  std::size_t i = 0;
  while (i < line.size() && words.count < words.word.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.word[words.count++] = line.substr(start, i - start);
  }
  return words;
}

// "S", "S1" or "S2" and at least the frequency: a legacy satellite line.
bool IsLegacyLine(const LegacyWords& words) {
  const std::string_view system = words.word[0];
  return words.count >= 2 && (system == "S" || system == "S1" || system == "S2");
}

std::optional<TuningEntry> EntryFromLegacyLine(const LegacyWords& line) {
  // IsLegacyLine asks for only two words, so a line with two or three ends here and is counted as
  // unreadable.
  if (line.count < 4) return std::nullopt;
  const auto& words = line.word;
  TuningEntry entry;
  entry.delivery = words[0] == "S2" ? DeliverySystem::DvbS2 : DeliverySystem::DvbS;
  const auto frequency = ParseDecimal(words[1]);
  const auto polarisation = PolarisationLetter(words[2]);
  const auto symbolRate = ParseDecimal(words[3]);
  if (!frequency || !polarisation || !symbolRate) return std::nullopt;
  entry.frequencyKHz = *frequency;
  entry.polarisation = *polarisation;
  entry.symbolRate = *symbolRate;
  // The fifth word is optional; without it the code is 0.
  entry.fec = line.count > 4 ? FecCodeFromText(words[4]) : 0;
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
  // Tells a table whose entries are all unreadable, which is still returned, from a text of
  // another kind.
  bool recognised = false;
  // The legacy form has no sections; a file with sections is read as the current form.
  const int sections = ForEachDvbv5Section(text, [&](const Dvbv5Section& section) {
    // A section with neither key is passed over without being counted.
    if (!section.Has("FREQUENCY") && !section.Has("DELIVERY_SYSTEM")) return;
    recognised = true;
    if (auto entry = TuningFromDvbv5Section(section))
      table.entries.push_back(*entry);
    else
      ++table.unreadable;
  });
  // One section is enough to rule out the line form, even if none was recognised.
  if (sections > 0) return recognised ? std::optional<ScanTable>(std::move(table)) : std::nullopt;

  while (!text.empty()) {
    std::string_view line = TrimBlanks(NextLine(text));
    if (line.empty() || line.front() == '#') continue;
    const LegacyWords words = Words(line);
    // Lines of other kinds are skipped and do not count as unreadable.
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
