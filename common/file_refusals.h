// Why a file the user chose was refused, in the windows' language (English without a
// translator): the words of files::InputFile::Reason() and chdb::SdxInputRefusal(), marked for
// translation. Each completes a sentence that starts with the file ("<path> is a folder").
#pragma once

#include <string>

#include "files/input_file.h"

namespace common {

std::string InputRefusalText(const files::InputFile& file);
// As above, with the limit of an SDX file too large explained.
std::string SdxRefusalText(const files::InputFile& file);

}  // namespace common
