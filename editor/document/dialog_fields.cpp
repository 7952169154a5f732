/*
 * Turns the text of a dialog field into a number or into a message of refusal. Two parsers accept
 * or reject the text as a whole; the range checks call them and word the message, and the readers
 * at the end show it through Prompts and hand back nothing. IntegerOfText and NumberOfText parse
 * again and fall back to 0, so they belong after a check that passed.
 */
#include "editor/document/dialog_fields.h"

#include <locale.h>
#include <stdlib.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/ui_text.h"

namespace veltrin {

namespace {

// The cast is needed because isspace is undefined for negative values, which bytes above 127 have
// where char is signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Numbers are read with "." as the decimal point whatever the user's locale.
locale_t CLocale() {
  // Created on the first call and kept for the life of the process.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Hands the message back, so that a caller can show it and test for a refusal in one expression.
std::optional<std::string> Refused(const std::optional<std::string>& message, Prompts& prompts) {
  if (message) prompts.message(*message, "", PromptIcon::Exclamation);
  return message;
}

}  // namespace

std::optional<long long> ParseInteger(const std::string& text) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  // One sign at most is consumed: "+-5" stops at the second sign without a digit and is refused.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  long long value = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    // From 10^12 on, digits are consumed but no longer added. The largest result is
    // 9,999,999,999,999, so the multiplication cannot overflow and the value still lies outside an
    // int.
    if (value < 1'000'000'000'000LL) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (i == digitsStart) return std::nullopt;
  while (i < n && IsBlank(text[i])) ++i;
  // Leftover text refuses the whole field, as in "12a" or "1 2".
  if (i != n) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> ParseNumber(const std::string& text) {
  // A decimal comma (as typed where it is the custom) reads as the point; a text with both is
  // not a number.
  std::string pointed = text;
  if (const std::size_t comma = pointed.find(','); comma != std::string::npos) {
    // "19,5" becomes "19.5", while "1,234,5" and "1,234.5" are refused; "1,234" therefore reads as
    // 1.234.
    if (pointed.find(',', comma + 1) != std::string::npos || pointed.find('.') != std::string::npos)
      return std::nullopt;
    pointed[comma] = '.';
  }
  const char* begin = pointed.c_str();
  char* end = nullptr;
  const double value = strtod_l(begin, &end, CLocale());
  // strtod also understands "inf" and "nan" and turns "1e999" into infinity; none of these is a
  // usable field value.
  if (end == begin || !std::isfinite(value)) return std::nullopt;
  while (*end != '\0' && IsBlank(*end)) ++end;
  // The position is compared with the size too, because a zero byte inside the text would
  // otherwise pass for its end.
  if (*end != '\0' || end != begin + pointed.size()) return std::nullopt;
  return value;
}

std::string FormatNumber(double value) {
  char buffer[64];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3". to_chars writes no
  // terminator, hence the string built from the returned end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::optional<std::string> CheckIntegerText(const std::string& text, long low, long high) {
  auto value = ParseInteger(text);
  if (!value) return uitext::Tr("Texts", "Please enter an integer.");
  if (*value < low || *value > high)
    return uitext::Args(uitext::Tr("Texts", "Please enter an integer between %1 and %2."),
                        {std::to_string(low), std::to_string(high)});
  return std::nullopt;
}

std::optional<std::string> CheckNumberText(const std::string& text, double low, double high) {
  auto value = ParseNumber(text);
  if (!value) return uitext::Tr("Texts", "Please enter a number.");
  if (*value < low || *value > high)
    return uitext::Args(uitext::Tr("Texts", "Please enter a number between %1 and %2."),
                        {FormatNumber(low), FormatNumber(high)});
  return std::nullopt;
}

std::optional<std::string> CheckTextLength(const std::string& text, std::size_t maxLength) {
  // size() counts bytes, so fourteen two-byte UTF-8 characters count as 28.
  if (text.size() <= maxLength) return std::nullopt;
  return uitext::Arg(uitext::Tr("Texts", "Please enter no more than %1 characters."), std::to_string(maxLength));
}

long IntegerOfText(const std::string& text) { return static_cast<long>(ParseInteger(text).value_or(0)); }
double NumberOfText(const std::string& text) { return ParseNumber(text).value_or(0.0); }

std::optional<int> ReadIntegerField(const std::string& text, Prompts& prompts) {
  const auto value = ParseInteger(text);
  // A saturated value is beyond int as well, so a very long number gets this message instead of
  // being cut by the cast below.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    prompts.message(UI_TEXT_NOOP("Texts", "Please enter an integer."), "", PromptIcon::Exclamation);
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<int> ReadPidField(const std::string& text, Prompts& prompts) {
  auto value = ReadIntegerField(text, prompts);
  // With no value the message has been shown already, and the short circuit keeps a second one
  // from appearing.
  if (!value || Refused(CheckIntegerText(text, kMinPid, kMaxPid), prompts)) return std::nullopt;
  return value;
}

bool CheckChannelNameLength(const std::string& name, Prompts& prompts) {
  return !Refused(CheckTextLength(name, static_cast<std::size_t>(kMaxChannelNameLength)), prompts);
}

}  // namespace veltrin
