// Numbers in texts that programs write for programs ("3000000.0", a command-line value) are
// read with "." as the decimal point whatever locale the process runs under: a Qt program
// takes the user's locale at start-up, and a German one would stop strtod at the ".".
#pragma once

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <optional>
#include <string>

namespace common {

// The whole text as a finite number in the C locale's notation; nullopt for anything else.
inline std::optional<double> ParseCNumber(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, cLocale);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace common
