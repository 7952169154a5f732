/*
 * Looks texts up through one replaceable function and fills the numbered markers of patterns.
 * Without a function the text comes back unchanged. Filling is plain byte work that knows nothing
 * of the translator, so a pattern is translated first and filled afterwards.
 */
#include "common/ui_text.h"

#include <atomic>

namespace uitext {
namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void SetTranslator(Translator translator) { installed.store(translator); }

std::string Tr(const char* context, const char* text) {
  // Read once, so that a change from another thread cannot turn the pointer null between the test
  // and the call.
  const Translator translator = installed.load();
  return translator ? translator(context, text) : std::string(text);
}

std::string Arg(std::string_view pattern, std::string_view value) {
  // The lowest marker is searched anew in each call, so chained calls fill in numeric order: "%2
  // of %1" with "a" gives "%2 of a", then with "b" gives "b of a".
  char lowest = 0;
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
    if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && (!lowest || pattern[i + 1] < lowest))
      lowest = pattern[i + 1];
  if (!lowest) return std::string(pattern);
  std::string out;
  out.reserve(pattern.size() + value.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == lowest) {
      out.append(value);
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

std::string Args(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    // '1' maps to index 0. With two values, "%3" has index 2 and is copied as it stands.
    const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (marker && index < values.size()) {
      out.append(values.begin()[index]);
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace uitext
