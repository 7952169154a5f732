/*
 * Defines the display names of the languages, looked up by the same index that the code table in
 * language_codes.cpp uses.
 */
#include "records.h"

namespace chdb {

// Position is the index, so German must stay at 23 to match "deu"; inserting or reordering names
// would shift that pairing.
const std::array<const char*, kLanguageCount> kLanguageNames = {
    "Undefined", "Afrikaans",  "Albanian", "Arabic",   "Basque",     "Belarusian", "Bengali",  "Bosnian",
    "Bislama",   "Bulgarian",  "Catalan",  "Chechen",  "Chinese",    "Creoles",    "Croatian", "Czech",
    "Danish",    "Dutch",      "English",  "Estonian", "Finnish",    "French",     "Georgian", "German",
    "Greek",     "Hebrew",     "Hungarian", "Icelandic", "Indonesian", "Irish",    "Italian",  "Japanese",
    "Kabyle",    "Kazakh",     "Korean",   "Kurdish",  "Latvian",    "Lithuanian", "Ltzeburgesch", "Macedonian",
    "Mongolian", "Norwegian",  "Persian",  "Polish",   "Portuguese", "Romanian",   "Russian",  "Serbian",
    "Spanish",   "Slovenia",   "Swahili",  "Swedish",  "Tatar",      "Thai",       "Tibetan",  "Turkish",
    "Ukrainian", "Urdu",       "Uzbek",    "Vietnamese", "Philippine", "Kongo",
};

}  // namespace chdb
