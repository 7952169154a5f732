// ISO 639-2 language codes (bibliographic and terminology forms) for the entries of the
// receiver's 62-entry language table.
#pragma once

#include <cstdint>
#include <string_view>

namespace chdb {

// The table index of a three-letter code, in any case; 0 ("Undefined") for a code the table
// has no entry for.
uint32_t LanguageFromIsoCode(std::string_view code);
// The code written for a table index: the terminology form ("deu"); empty for 0 and for
// indexes outside the table.
std::string_view IsoCodeOfLanguage(uint32_t index);

}  // namespace chdb
