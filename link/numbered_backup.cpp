/*
 * Gives an existing file a second, numbered name before it is replaced. KeepNumberedBackup
 * resolves a symbolic link, asks HighestBackupNumber for the last number in use and tries the ones
 * after it, with a hard link first and CopyToNewFile where linking fails. Both ways refuse a name
 * that exists, so a number taken in the meantime leads to the next one, not to an overwritten
 * backup.
 */
#include "link/numbered_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "link/path_names.h"

namespace rxlink {
namespace {

// The highest N of the entries "name.N" in folder; 0 when there is none.
uint64_t HighestBackupNumber(const std::string& folder, const std::string& name) {
  FolderListing dir(::opendir(folder.c_str()));
  if (!dir) return 0;
  const std::string prefix = name + ".";
  uint64_t highest = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string entryName = entry->d_name;
    if (entryName.size() <= prefix.size() || entryName.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = entryName.substr(prefix.size());
    // The rest of the name must be 1 to 9 digits, which also keeps stoull in range: "CHAN.SDX.7"
    // counts, "CHAN.SDX.7.old" does not.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    highest = std::max<uint64_t>(highest, std::stoull(digits));
  }
  return highest;
}

// Copies source to a new file backup that must not exist yet. Returns 0 or the errno.
int CopyToNewFile(const std::string& source, const std::string& backup, mode_t mode) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  // O_EXCL makes a taken name fail with EEXIST, on which the caller moves to the next number.
  const int out = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  int error = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    for (ssize_t done = 0; done < n && error == 0;) {
      const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      // A write of 0 bytes sets no errno; without EIO in its place the loop would not end.
      if (w <= 0) error = w < 0 ? errno : EIO;
      else done += w;
    }
    if (error) break;
  }
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  ::close(in);
  // An incomplete copy must not pass for a backup, so it is removed.
  if (error) ::unlink(backup.c_str());
  return error;
}

}  // namespace

BackupResult KeepNumberedBackup(const std::string& path) {
  BackupResult result;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    // No file at path means nothing to keep, which is a success; any other error leaves open
    // whether a file is there, so it is a failure.
    result.ok = errno == ENOENT;
    return result;
  }
  std::string source = path;
  if (S_ISLNK(st.st_mode)) {
    std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
    if (!resolved) return result;  // a link to nothing: no file to keep
    source = resolved.get();
  }
  // Only a regular file is replaced; anything else makes the write fail, which tells the user.
  if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return result;

  // Folder and name come from path, not source, so the backups of a link lie beside the link. With
  // .1 and .4 present the next is .5: gaps are not filled.
  uint64_t number = HighestBackupNumber(FolderOf(path), FileNameOf(path)) + 1;
  for (int attempt = 0; attempt < 1000; ++attempt, ++number) {
    const std::string backup = path + "." + std::to_string(number);
    int error = ::link(source.c_str(), backup.c_str()) == 0 ? 0 : errno;
    // EEXIST goes straight to the next number. Other errors lead to the copy, such as EXDEV when a
    // link's file lies on another file system.
    if (error != 0 && error != EEXIST) error = CopyToNewFile(source, backup, st.st_mode & 07777);
    if (error == 0) {
      result.backupPath = backup;
      return result;
    }
    if (error != EEXIST) break;
  }
  result.ok = false;
  return result;
}

}  // namespace rxlink
