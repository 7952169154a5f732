#include "editor/exchange/dvbv5_file.h"

#include "editor/exchange/tuning_entries.h"

namespace veltrin {

std::string_view Dvbv5Section::Value(std::string_view key) const {
  for (const auto& [k, v] : keys)
    if (k == key) return v;
  return {};
}

bool Dvbv5Section::Has(std::string_view key) const {
  for (const auto& entry : keys)
    if (entry.first == key) return true;
  return false;
}

std::vector<Dvbv5Section> ReadDvbv5Sections(std::string_view text) {
  std::vector<Dvbv5Section> sections;
  while (!text.empty()) {
    std::string_view line = TrimBlanks(NextLine(text));
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // A bracket left open still starts a section, so that its keys are not taken for the
      // previous one's.
      const std::size_t close = line.rfind(']');
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      sections.push_back({TrimBlanks(line.substr(1, end - 1)), {}});
      sections.back().keys.reserve(12);  // a channel file's section has about ten keys
      continue;
    }
    const std::size_t equals = line.find('=');
    if (sections.empty() || equals == std::string_view::npos) continue;
    sections.back().keys.emplace_back(TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)));
  }
  return sections;
}

}  // namespace veltrin
