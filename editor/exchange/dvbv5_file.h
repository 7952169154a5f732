// The syntax shared by DVBv5 scan tables and the channel files of dvbv5-scan: "[name]" starts a
// section, "KEY = VALUE" lines fill it, "#" starts a comment. What the keys mean is up to the
// format reading them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "editor/exchange/tuning_entries.h"

namespace veltrin {

struct Dvbv5Section {
  std::string_view name;  // between the brackets, trimmed
  std::vector<std::pair<std::string_view, std::string_view>> keys;  // in file order, trimmed

  // The value of the first line with that key; empty when there is none.
  std::string_view Value(std::string_view key) const;
  bool Has(std::string_view key) const;
};

// Calls visit(section) for each section of the text in order and returns how many there were.
// Lines outside a section and lines without "=" are left out. One section object is filled
// again for each section, so that reading a file allocates nothing per section: visit must not
// keep it (the views in it stay valid as long as text does).
template <typename Visit>
int ForEachDvbv5Section(std::string_view text, Visit&& visit) {
  Dvbv5Section section;
  section.keys.reserve(16);  // a channel file's section has about ten keys
  int count = 0;
  while (!text.empty()) {
    const std::string_view line = TrimBlanks(NextLine(text));
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (count > 0) visit(static_cast<const Dvbv5Section&>(section));
      ++count;
      // A bracket left open still starts a section, so that its keys are not taken for the
      // previous one's.
      const std::size_t close = line.rfind(']');
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      section.name = TrimBlanks(line.substr(1, end - 1));
      section.keys.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (count == 0 || equals == std::string_view::npos) continue;
    section.keys.emplace_back(TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)));
  }
  if (count > 0) visit(static_cast<const Dvbv5Section&>(section));
  return count;
}

}  // namespace veltrin
