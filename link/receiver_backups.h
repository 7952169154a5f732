// Copies of what a receiver held before it was changed: one SDX file per copy, named
// <yyyy-mm-dd-hhmmss>-<signature>.sdx after the local time it was read and the database's own
// name. A copy is written atomically and never replaces another file.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "database/sdx_header.h"

namespace rxlink {

// $XDG_DATA_HOME/veltrin/backups, or ~/.local/share/veltrin/backups when it is not set.
std::string ReceiverBackupFolder();

// The file name of a copy read at `when`: "2026-12-16-001500-CHAN.SDX.sdx". Characters of the
// signature that do not belong in a file name ("/", "\", control bytes) become "_"; an empty
// signature is "database".
std::string ReceiverBackupName(std::time_t when, const char (&signature)[24]);

struct BackupWrite {
  // The step that failed.
  enum class Failure {
    None,
    FolderNotMade,  // the folder (in where) could not be made
    NoFile,         // no temporary file could be made in the folder (where)
    NotWritten,     // the bytes could not be written in the folder (where)
    NotNamed,       // the copy could not be given its name (where: the full path)
    TooMany,        // every name of that second is taken in the folder (where)
  };
  bool written = false;
  std::string path;  // the file written
  Failure failure = Failure::None;
  std::string where;  // the folder or file the failure concerns
  int error = 0;      // the errno value of the failed step (0 for TooMany)
};

// Writes the SDX file bytes (header and data block) into folder (created when missing) under
// ReceiverBackupName; when that name is taken, "-2", "-3", ... go before ".sdx".
BackupWrite WriteReceiverBackup(const std::string& folder, std::time_t when, const std::vector<uint8_t>& file);

struct ReceiverBackup {
  std::string path;
  std::string date;       // "2026-12-16 00:15:00"
  std::string signature;  // the header's signature text
  int satellites = 0, transponders = 0, tv = 0, radio = 0;
};

// The copies in folder, newest first; files whose name or header does not fit are left out.
std::vector<ReceiverBackup> ListReceiverBackups(const std::string& folder);

}  // namespace rxlink
