/*
 * Translates between three-letter codes and language indexes by scanning one small table in both
 * directions. Several codes may share an index, so reading a code and writing it back can change
 * it: "ger" gives 23, and 23 gives "deu".
 */
#include "database/language_codes.h"

#include "database/records.h"

namespace chdb {

namespace {

struct CodeEntry {
  const char* code;
  uint8_t index;
};

// The first code of each index is the one written; the others are read too.
constexpr CodeEntry kCodes[] = {
    {"afr", 1},  {"sqi", 2},  {"alb", 2},  {"ara", 3},  {"eus", 4},  {"baq", 4},  {"bel", 5},  {"ben", 6},
    {"bos", 7},  {"bis", 8},  {"bul", 9},  {"cat", 10}, {"che", 11}, {"zho", 12}, {"chi", 12}, {"crp", 13},
    {"cpe", 13}, {"cpf", 13}, {"cpp", 13}, {"hrv", 14}, {"scr", 14}, {"ces", 15}, {"cze", 15}, {"dan", 16},
    {"nld", 17}, {"dut", 17}, {"eng", 18}, {"est", 19}, {"fin", 20}, {"fra", 21}, {"fre", 21}, {"kat", 22},
    {"geo", 22}, {"deu", 23}, {"ger", 23}, {"ell", 24}, {"gre", 24}, {"heb", 25}, {"hun", 26}, {"isl", 27},
    {"ice", 27}, {"ind", 28}, {"gle", 29}, {"ita", 30}, {"jpn", 31}, {"kab", 32}, {"kaz", 33}, {"kor", 34},
    {"kur", 35}, {"lav", 36}, {"lit", 37}, {"ltz", 38}, {"mkd", 39}, {"mac", 39}, {"mon", 40}, {"nor", 41},
    {"nob", 41}, {"nno", 41}, {"fas", 42}, {"per", 42}, {"pol", 43}, {"por", 44}, {"ron", 45}, {"rum", 45},
    {"rus", 46}, {"srp", 47}, {"scc", 47}, {"spa", 48}, {"esl", 48}, {"slv", 49}, {"swa", 50}, {"swe", 51},
    {"tat", 52}, {"tha", 53}, {"bod", 54}, {"tib", 54}, {"tur", 55}, {"ukr", 56}, {"urd", 57}, {"uzb", 58},
    {"vie", 59}, {"fil", 60}, {"tgl", 60}, {"phi", 60}, {"kon", 61},
};

// Changes ASCII letters only, so the result doesn't depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

uint32_t LanguageFromIsoCode(std::string_view code) {
  // The length check must come first, since the next line reads exactly three characters.
  if (code.size() != 3) return 0;
  const char lower[3] = {Lower(code[0]), Lower(code[1]), Lower(code[2])};
  for (const CodeEntry& entry : kCodes)
    if (std::string_view(entry.code) == std::string_view(lower, 3)) return entry.index;
  return 0;
}

std::string_view IsoCodeOfLanguage(uint32_t index) {
  // Index 0 has no code, and valid indexes run from 1 to 61.
  if (index == 0 || index >= static_cast<uint32_t>(kLanguageCount)) return {};
  // Stops at the first match, so the order of codes sharing an index in kCodes decides which is
  // returned.
  for (const CodeEntry& entry : kCodes)
    if (entry.index == index) return entry.code;
  return {};
}

}  // namespace chdb
