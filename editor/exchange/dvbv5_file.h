// The syntax shared by DVBv5 scan tables and the channel files of dvbv5-scan: "[name]" starts a
// section, "KEY = VALUE" lines fill it, "#" starts a comment. What the keys mean is up to the
// format reading them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace veltrin {

struct Dvbv5Section {
  std::string_view name;  // between the brackets, trimmed
  std::vector<std::pair<std::string_view, std::string_view>> keys;  // in file order, trimmed

  // The value of the first line with that key; empty when there is none.
  std::string_view Value(std::string_view key) const;
  bool Has(std::string_view key) const;
};

// The sections of a file in order. Lines outside a section and lines without "=" are left out.
std::vector<Dvbv5Section> ReadDvbv5Sections(std::string_view text);

}  // namespace veltrin
