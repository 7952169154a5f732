// Writing a database uploaded from the receiver as an SDX file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/sdx_header.h"

namespace rxlink {

// The file name an uploaded signature stands for: the text up to its first NUL (all 24
// characters when there is none), without any directory part. nullopt for a name that is
// empty or made of dots alone (".", "..", "...").
std::optional<std::string> UploadFileName(const char (&signature)[24]);

// The SDX file bytes an upload delivered: the received header with magic "QVD" and the checksum
// of the data block, then the data block.
std::vector<uint8_t> UploadedFileBytes(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count);

struct UploadSaveResult {
  enum class Problem {
    None,
    UnusableName,  // the signature names no file
    BackupFailed,  // an earlier file of that name could not be kept
    WriteFailed,   // the file could not be written
  };
  bool written = false;
  std::string path;  // the full path, also when writing failed (empty for a refused name)
  std::string backupPath;  // where an earlier file of that name was kept; empty when there was none
  Problem problem = Problem::None;
  std::string signature;  // the header's signature, up to its first NUL (for the words on a refused name)
};

// Writes header (magic "QVD", checksum of the data) and data to directory/<signature name>,
// through a temporary file renamed into place. An existing file of that name is first kept
// as NAME.1, NAME.2, ... (the next free number). On any failure the result names the problem,
// and an existing file of that name is left as it was, without a backup.
UploadSaveResult SaveUploadedDatabase(const std::string& directory, const chdb::SdxHeader& header,
                                      const uint8_t* data, std::size_t count);

}  // namespace rxlink
