// Reading an SDX file named by the user: a regular file no larger than the largest file the
// reader accepts, read without blocking on a FIFO or a device.
#pragma once

#include <cstddef>
#include <string>

#include "files/input_file.h"
#include "database/sdx_header.h"

namespace chdb {

// The reader takes a compressed block no longer than what it inflates to, and that fits the
// payload buffer: no correct file is larger than the header and a block of kPayloadCapacity.
inline constexpr std::size_t kSdxFileLimit = kSdxHeaderSize + kPayloadCapacity;

inline files::InputFile ReadSdxInput(const std::string& path) { return files::ReadInputFile(path, kSdxFileLimit); }

}  // namespace chdb
