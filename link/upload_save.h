// Writing a database uploaded from the receiver as an SDX file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "database/sdx_header.h"

namespace upgrade {

// The file name an uploaded signature stands for: the text up to its first NUL (all 24
// characters when there is none), without any directory part. nullopt for a name that is
// empty or made of dots alone (".", "..", "...").
std::optional<std::string> UploadFileName(const char (&signature)[24]);

// Why a signature that UploadFileName refuses gives no file, quoting it (bytes outside
// printable ASCII as \xHH).
std::string UnusableSignatureReason(const char (&signature)[24]);

// The SDX file bytes an upload delivered: the received header with magic "QVD" and the checksum
// of the data block, then the data block.
std::vector<uint8_t> UploadedFileBytes(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count);

struct UploadSaveResult {
  bool written = false;
  std::string path;  // the full path, also when writing failed (empty for a refused name)
  std::string backupPath;  // where an earlier file of that name was kept; empty when there was none
};

// The file line after an upload: the file written, and the backup of an earlier one if kept.
std::string UploadSavedText(const UploadSaveResult& result);

// Writes header (magic "QVD", checksum of the data) and data to directory/<signature name>,
// through a temporary file renamed into place. An existing file of that name is first kept
// as NAME.1, NAME.2, ... (the next free number). On any failure shows "Can't write the file!"
// and leaves an existing file of that name as it was, without a backup.
UploadSaveResult SaveUploadedDatabase(const std::string& directory, const chdb::SdxHeader& header,
                                      const uint8_t* data, std::size_t count, Prompts& prompts);

}  // namespace upgrade
