// Reading the integer and text fields of the channel dialogs, with the dialogs' own
// validation messages (exclamation icon, the program's name as caption).
#pragma once

#include <optional>
#include <string>

#include "common/prompts.h"

namespace veltrin {

inline constexpr int kMinPid = 1;
inline constexpr int kMaxPid = 8191;
inline constexpr int kMaxChannelNameLength = 27;

// An optionally signed decimal integer with blanks around it; nothing otherwise.
std::optional<int> ParseInteger(const std::string& text);

// "Please enter an integer." when the text is not one.
std::optional<int> ReadIntegerField(const std::string& text, Prompts& prompts);
// As ReadIntegerField, then "Please enter an integer between 1 and 8191." outside that range.
std::optional<int> ReadPidField(const std::string& text, Prompts& prompts);
// "Please enter no more than 27 characters." for a longer name.
bool CheckChannelNameLength(const std::string& name, Prompts& prompts);

}  // namespace veltrin
