#include "editor/exchange/tuning_entries.h"

#include <strings.h>

namespace veltrin {

int FecCodeFromText(std::string_view text) {
  static constexpr std::string_view kCodes[] = {"", "1/2", "2/3", "3/4", "5/6", "7/8"};
  if (text.empty()) return 0;
  for (int code = 1; code <= 5; ++code)
    if (text == kCodes[code]) return code;
  const std::string upper(text);
  if (strcasecmp(upper.c_str(), "AUTO") == 0 || strcasecmp(upper.c_str(), "NONE") == 0) return 0;
  return kFecWithoutCode;
}

std::optional<uint32_t> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace veltrin

namespace veltrin {

std::string_view NextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace veltrin

namespace veltrin {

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
  if (dot != std::string_view::npos) tenth = text.size() == dot + 2 ? ParseDecimal(text.substr(dot + 1)) : std::nullopt;
  if (!whole || !tenth || *whole > 180) return std::nullopt;
  position.tenths = *whole * 10 + *tenth;
  if (position.tenths > 1800) return std::nullopt;
  return position;
}

}  // namespace veltrin
