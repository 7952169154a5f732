#include "database/name_charset.h"

#include <iconv.h>
#include <locale.h>
#include <strings.h>
#include <wctype.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace chdb {

namespace {

constexpr NameCharset kCharsets[] = {
    {"ISO-8859-1", "Western European (ISO-8859-1)"},
    {"ISO-8859-2", "Central European (ISO-8859-2)"},
    {"ISO-8859-5", "Cyrillic (ISO-8859-5)"},
    {"ISO-8859-6", "Arabic (ISO-8859-6)"},
    {"ISO-8859-7", "Greek (ISO-8859-7)"},
    {"ISO-8859-9", "Turkish (ISO-8859-9)"},
    {"WINDOWS-1256", "Arabic and Farsi (Windows-1256)"},
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Both directions of one set, built once from iconv's own tables, and each byte's character
// in lower case.
struct CharsetTables {
  std::array<std::string, 256> toUtf8;
  std::unordered_map<char32_t, char> fromCodePoint;
  std::array<char32_t, 256> folded;
  std::array<bool, 256> letter{};
  bool turkishCase = false;  // dotless and dotted i are the case pairs of I and İ
};

// Turkish pairs I with dotless ı and dotted İ with i.
bool UsesTurkishCase(const char* id) { return strcasecmp(id, "ISO-8859-9") == 0; }

// Decodes one UTF-8 sequence at text[i]; advances i. Returns false on a malformed sequence
// (i then moves past its first byte).
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& out) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
    ++i;
    return false;
  }
  char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += static_cast<std::size_t>(extra) + 1;
  out = cp;
  return true;
}

// Lower case of one code point from the C library's Unicode tables (the C.UTF-8 locale, so
// that the user's own locale does not matter); ASCII only where that locale is missing. The
// Greek final sigma folds to the plain one, as it does in upper case. In Turkish I folds to ı
// and İ to i.
locale_t UnicodeCtype() {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return unicode;
}

char32_t FoldCase(char32_t cp, bool turkish) {
  const locale_t unicode = UnicodeCtype();
  if (cp == U'\u03C2') return U'\u03C3';
  if (turkish && cp == U'I') return U'\u0131';
  if (turkish && cp == U'\u0130') return U'i';
  if (unicode) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), unicode));
  return cp >= U'A' && cp <= U'Z' ? cp + (U'a' - U'A') : cp;
}

bool IsLetter(char32_t cp) {
  if (const locale_t unicode = UnicodeCtype()) return iswalpha_l(static_cast<wint_t>(cp), unicode) != 0;
  return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
}

// Each byte's character as NameToUtf8 shows it, in lower case, and whether it is a letter.
void FillFolded(CharsetTables& tables) {
  for (int b = 0; b < 256; ++b) {
    char32_t cp = U'\uFFFD';
    if (b < 0x80) {
      cp = static_cast<char32_t>(b);
    } else {
      std::string_view utf8 = tables.toUtf8[b];
      std::size_t i = 0;
      char32_t decoded = 0;
      if (NextCodePoint(utf8, i, decoded) && i == utf8.size()) cp = decoded;
    }
    tables.folded[b] = FoldCase(cp, tables.turkishCase);
    tables.letter[b] = cp != U'\uFFFD' && IsLetter(cp);
  }
}

std::unique_ptr<CharsetTables> BuildTables(const char* id) {
  iconv_t cd = iconv_open("UTF-8", id);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  auto tables = std::make_unique<CharsetTables>();
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char out[8];
    char* inPtr = &in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      tables->toUtf8[b] = kReplacement;
      continue;
    }
    tables->toUtf8[b].assign(out, outPtr);
    std::string_view utf8 = tables->toUtf8[b];
    std::size_t i = 0;
    char32_t cp = 0;
    if (NextCodePoint(utf8, i, cp) && i == utf8.size()) tables->fromCodePoint.emplace(cp, in);
  }
  iconv_close(cd);
  tables->turkishCase = UsesTurkishCase(id);
  FillFolded(*tables);
  return tables;
}

struct State {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<CharsetTables>> built;
  const NameCharset* current = &kCharsets[0];
  const CharsetTables* tables = nullptr;
};

State& TheState() {
  static State state;
  return state;
}

const CharsetTables& Tables() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (!s.tables) {
    auto& slot = s.built[s.current->id];
    if (!slot) slot = BuildTables(s.current->id);
    if (!slot) {  // iconv without this set: fall back to Latin-1, which maps bytes to code points
      slot = std::make_unique<CharsetTables>();
      for (int b = 0; b < 256; ++b) {
        char32_t cp = static_cast<char32_t>(b);
        slot->toUtf8[b] = cp < 0x80 ? std::string(1, static_cast<char>(b))
                                    : std::string{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        slot->fromCodePoint.emplace(cp, static_cast<char>(b));
      }
      FillFolded(*slot);
    }
    s.tables = slot.get();
  }
  return *s.tables;
}

}  // namespace

std::span<const NameCharset> NameCharsets() { return kCharsets; }

bool SetNameCharset(std::string_view id) {
  for (const NameCharset& set : kCharsets) {
    if (id.size() == std::string_view(set.id).size() && strncasecmp(id.data(), set.id, id.size()) == 0) {
      State& s = TheState();
      std::lock_guard lock(s.mutex);
      if (s.current != &set) {
        s.current = &set;
        s.tables = nullptr;
      }
      return true;
    }
  }
  return false;
}

const char* CurrentNameCharset() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.current->id;
}

std::string NameToUtf8(std::string_view stored) {
  const CharsetTables& tables = Tables();
  std::string out;
  out.reserve(stored.size());
  for (char c : stored) {
    if (static_cast<unsigned char>(c) < 0x80)
      out.push_back(c);
    else
      out += tables.toUtf8[static_cast<unsigned char>(c)];
  }
  return out;
}

std::string NameFromUtf8(std::string_view utf8, std::size_t maxBytes) {
  const CharsetTables& tables = Tables();
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size() && out.size() < maxBytes) {
    char32_t cp = 0;
    if (!NextCodePoint(utf8, i, cp)) {
      out.push_back('?');
      continue;
    }
    auto found = tables.fromCodePoint.find(cp);
    out.push_back(found == tables.fromCodePoint.end() ? '?' : found->second);
  }
  return out;
}

std::string NameFromOutsideText(std::string_view text, std::size_t maxBytes) {
  if (IsValidUtf8(text)) return NameFromUtf8(text, maxBytes);
  return std::string(text.substr(0, maxBytes));
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size())
    if (!NextCodePoint(text, i, cp)) return false;
  return true;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::u32string FoldedName(std::string_view stored) {
  const CharsetTables& tables = Tables();
  std::u32string out;
  out.reserve(stored.size());
  for (char c : stored) out.push_back(tables.folded[static_cast<unsigned char>(c)]);
  return out;
}

bool IsLetterOfSet(unsigned char stored) { return Tables().letter[stored]; }

std::u32string FoldedText(std::string_view utf8) {
  const bool turkish = Tables().turkishCase;
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    out.push_back(FoldCase(NextCodePoint(utf8, i, cp) ? cp : U'\uFFFD', turkish));
  }
  return out;
}

}  // namespace chdb
