// Reading the number and text fields of the editor's dialogs, with the dialogs' own
// validation messages. The Check* functions return the message for a field that does not
// pass; the Read* functions show it (exclamation icon, the program's name as caption).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/prompts.h"

namespace veltrin {

inline constexpr int kMinPid = 1;
inline constexpr int kMaxPid = 8191;
inline constexpr int kMaxChannelNameLength = 27;

// A whole number, optionally signed, with blanks around it; nothing otherwise. Saturates far
// outside any field's range, so that a long run of digits is still "out of range".
std::optional<long long> ParseInteger(const std::string& text);
// A decimal number with "." or "," as the decimal point whatever the user's locale.
std::optional<double> ParseNumber(const std::string& text);
// The shortest text that reads back as the same number ("19.2", "180").
std::string FormatNumber(double value);

// A whole number in [low, high]: "Please enter an integer." / "Please enter an integer between %1 and %2."
std::optional<std::string> CheckIntegerText(const std::string& text, long low, long high);
// A decimal number ("19.5" or "19,5") in [low, high]: "Please enter a number." / "Please enter a number between %1 and %2."
std::optional<std::string> CheckNumberText(const std::string& text, double low, double high);
// "Please enter no more than %1 characters." for a longer text (lengths in stored bytes).
std::optional<std::string> CheckTextLength(const std::string& text, std::size_t maxLength);
// The value of a text that passed CheckIntegerText / CheckNumberText.
long IntegerOfText(const std::string& text);
double NumberOfText(const std::string& text);

// An int field: "Please enter an integer." when the text is not one or does not fit an int.
std::optional<int> ReadIntegerField(const std::string& text, Prompts& prompts);
// As ReadIntegerField, then "Please enter an integer between 1 and 8191." outside that range.
std::optional<int> ReadPidField(const std::string& text, Prompts& prompts);
// "Please enter no more than 27 characters." for a longer name.
bool CheckChannelNameLength(const std::string& name, Prompts& prompts);

}  // namespace veltrin
