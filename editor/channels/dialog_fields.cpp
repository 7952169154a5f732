/*
 * Parses and checks typed dialog fields and shows one message for a refused value. ReadPidField
 * builds on ReadIntegerField, which builds on ParseInteger, so text that is no integer gets the
 * integer message and not the range message as well. An empty result from either Read function
 * means the user has already been told.
 */
#include "editor/channels/dialog_fields.h"

#include <limits>

namespace veltrin {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> ParseInteger(const std::string& text) {
  std::size_t i = 0, end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so value cannot overflow long long however long the text is. The
    // sign is applied later, which makes -2147483647 the lowest accepted value.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

std::optional<int> ReadIntegerField(const std::string& text, Prompts& prompts) {
  auto value = ParseInteger(text);
  if (!value) prompts.message("Please enter an integer.", "", PromptIcon::Exclamation);
  return value;
}

std::optional<int> ReadPidField(const std::string& text, Prompts& prompts) {
  auto value = ReadIntegerField(text, prompts);
  if (!value) return std::nullopt;
  if (*value < kMinPid || *value > kMaxPid) {
    prompts.message("Please enter an integer between " + std::to_string(kMinPid) + " and " +
                        std::to_string(kMaxPid) + ".",
                    "", PromptIcon::Exclamation);
    return std::nullopt;
  }
  return value;
}

bool CheckChannelNameLength(const std::string& name, Prompts& prompts) {
  // size() counts bytes, so a character stored in two bytes uses up two of the 27.
  if (name.size() <= static_cast<std::size_t>(kMaxChannelNameLength)) return true;
  prompts.message("Please enter no more than " + std::to_string(kMaxChannelNameLength) + " characters.", "",
                  PromptIcon::Exclamation);
  return false;
}

}  // namespace veltrin
