// Names (satellites, channels, favourite groups) are stored as bytes of one single-byte
// character set that the receiver's menu language implies. This is the one conversion between
// those bytes and UTF-8 that every view, dialog, printout, import and command-line tool uses.
// The conversion tables come from iconv; the set in use is chosen once per program (the
// editor's setting, the command line's --charset).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace chdb {

struct NameCharset {
  const char* id;     // iconv's name for it, also the stored setting and the --charset value
  const char* label;  // what the editor's menu shows
};

// The sets offered, the default first.
std::span<const NameCharset> NameCharsets();
inline constexpr const char* kDefaultNameCharset = "ISO-8859-1";

// Chooses the set used from now on; false (and no change) for a set that is not offered.
// Ids are matched without regard to case.
bool SetNameCharset(std::string_view id);
const char* CurrentNameCharset();

// Stored bytes -> UTF-8. A byte the set leaves undefined becomes U+FFFD.
std::string NameToUtf8(std::string_view stored);
// UTF-8 -> stored bytes, at most maxBytes of them (cut at a character boundary). A character
// the set lacks, and a malformed UTF-8 sequence, becomes '?'.
std::string NameFromUtf8(std::string_view utf8, std::size_t maxBytes = std::string_view::npos);
// Outside text that may be UTF-8 or already the set's own bytes (saved pages, file names):
// valid UTF-8 is converted, anything else is taken as the set's bytes.
std::string NameFromOutsideText(std::string_view text, std::size_t maxBytes = std::string_view::npos);

bool IsValidUtf8(std::string_view text);
// The number of characters in valid UTF-8 text (continuation bytes are not counted).
std::size_t Utf8Length(std::string_view text);

// Names and typed text as lower-case code points, for matching without regard to case in any
// of the sets (Cyrillic, Greek and Turkish letters too). Stored bytes are read in the current
// set; a malformed UTF-8 sequence in typed text becomes U+FFFD.
// With ISO-8859-9 the Turkish pairs apply: I with ı, İ with i.
std::u32string FoldedName(std::string_view stored);
std::u32string FoldedText(std::string_view utf8);

// Whether a stored byte is a letter in the current set.
bool IsLetterOfSet(unsigned char stored);

}  // namespace chdb
