/*
 * Turns short pieces of list text into plain values: FEC codes, lines, orbital positions. Nothing
 * here keeps state; NextLine shortens the caller's view, so repeating it until that view is empty
 * walks a whole text.
 */
#include "editor/exchange/tuning_entries.h"

#include <strings.h>

namespace veltrin {

int FecCodeFromText(std::string_view text) {
  static constexpr std::string_view kCodes[] = {"", "1/2", "2/3", "3/4", "5/6", "7/8"};
  if (text.empty()) return 0;
  for (int code = 1; code <= 5; ++code)
    if (text == kCodes[code]) return code;
  if (EqualsIgnoringCase(text, "AUTO") || EqualsIgnoringCase(text, "NONE")) return 0;
  return kFecWithoutCode;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view NextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  // Without a "\n", end is npos and substr takes all that is left, so a last line without a line
  // end is still returned.
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::optional<OrbitalPosition> ParseOrbitalPosition(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const char direction = text.back();
  OrbitalPosition position;
  if (direction == 'E' || direction == 'e')
    position.west = false;
  else if (direction == 'W' || direction == 'w')
    position.west = true;
  else
    return std::nullopt;
  text.remove_suffix(1);
  const std::size_t dot = text.find('.');
  const auto whole = ParseDecimal(text.substr(0, dot));
  std::optional<uint32_t> tenth = 0u;
  // Exactly one digit may follow the dot: "19.2" gives 192 tenths, while "19." and "19.25" are
  // refused.
  if (dot != std::string_view::npos) tenth = text.size() == dot + 2 ? ParseDecimal(text.substr(dot + 1)) : std::nullopt;
  if (!whole || !tenth || *whole > 180) return std::nullopt;
  position.tenths = *whole * 10 + *tenth;
  // Catches 180.1 to 180.9, which pass the whole-degree check above.
  if (position.tenths > 1800) return std::nullopt;
  return position;
}

}  // namespace veltrin
