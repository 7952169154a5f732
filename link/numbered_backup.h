// Keeping an existing file before it is replaced: NAME becomes NAME.1, NAME.2, ... the next
// number after the highest one in the folder, so an earlier backup is never overwritten.
#pragma once

#include <string>

namespace rxlink {

struct BackupResult {
  bool ok = true;          // false: a file is there but no backup of it could be made
  std::string backupPath;  // the backup made; empty when there was no file to keep
};

// Makes the backup of path as a second name of the same file (or, where the file system has no
// such names, as a copy), leaving path itself in place for the atomic replacement that follows.
// A symbolic link is followed: the file it points to is kept.
BackupResult KeepNumberedBackup(const std::string& path);

}  // namespace rxlink
