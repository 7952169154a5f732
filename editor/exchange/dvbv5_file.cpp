/*
 * Looks up a section's lines by exact, case-sensitive key; Has tells an empty value from a missing
 * key.
 */
#include "editor/exchange/dvbv5_file.h"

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

}  // namespace veltrin
