// Why a file the user chose was refused, in the windows' language (English without a
// translator, as the command-line programs print it): the words of files::InputFile::Reason(),
// marked for translation. Each completes a sentence that starts with the file ("<path> is a
// folder").
#pragma once

#include <string>

#include "files/input_file.h"

namespace common {

std::string InputRefusalText(const files::InputFile& file);
// As above, with the limit of an SDX file too large explained (the SDX file's refusal for all
// programs).
std::string SdxRefusalText(const files::InputFile& file);

}  // namespace common
