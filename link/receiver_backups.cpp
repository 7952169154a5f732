/*
 * Saves a database read from a receiver as a dated .sdx file and lists such files again.
 * WriteReceiverBackup makes the folder, fills a temporary file in it and links that to the first
 * free name derived from ReceiverBackupName. ListReceiverBackups accepts only names that start
 * with the same kind of stamp, then takes the signature and counts from each header. The strftime
 * format in ReceiverBackupName and the pattern in DateOfName must therefore change together.
 */
#include "link/receiver_backups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/input_file.h"
#include "database/sdx_input.h"
#include "link/path_names.h"

namespace rxlink {
namespace {

// Creates folder and its parents; 0 or the errno.
int MakeFolders(const std::string& folder) {
  std::string path;
  std::size_t start = 0;
  while (start <= folder.size()) {
    std::size_t slash = folder.find('/', start);
    if (slash == std::string::npos) slash = folder.size();
    // Each pass takes a longer prefix: "/a/b" gives "", "/a" and "/a/b", and the empty one is
    // skipped.
    path = folder.substr(0, slash);
    if (!path.empty() && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    start = slash + 1;
  }
  struct stat st {};
  // mkdir also reports EEXIST when a plain file has the name, so only this check proves that the
  // path is a folder.
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// write may take fewer bytes than asked, so the loop goes on with the rest. A signal only causes a
// retry, and a result of 0 counts as failure, or the loop could spin forever.
bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// "2026-12-16-001500-" at the start of a backup's name, as "2026-12-16 00:15:00".
bool DateOfName(const std::string& name, std::string& date) {
  static const char kPattern[] = "dddd-dd-dd-dddddd-";
  // sizeof counts the closing zero byte, so a name needs at least one character after the 18 of
  // the stamp.
  if (name.size() < sizeof kPattern) return false;
  for (std::size_t i = 0; i + 1 < sizeof kPattern; ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    // Digits must stand exactly where the pattern has "d", and dashes where it has "-".
    if ((kPattern[i] == 'd') != digit || (kPattern[i] == '-' && name[i] != '-')) return false;
  }
  date = name.substr(0, 10) + " " + name.substr(11, 2) + ":" + name.substr(13, 2) + ":" + name.substr(15, 2);
  return true;
}

}  // namespace

std::string ReceiverBackupFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative XDG_DATA_HOME is ignored, just like an unset one.
  if (data && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder lies below the current directory.
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/veltrin/backups";
}

std::string ReceiverBackupName(std::time_t when, const char (&signature)[24]) {
  std::tm local {};
  ::localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::string name;
  // A signature that fills all 24 bytes has no closing zero, so the array size must end the loop
  // too.
  for (std::size_t i = 0; i < sizeof signature && signature[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(signature[i]);
    name += (c < 0x20 || c == 0x7F || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
  }
  if (name.empty() || name == "." || name == "..") name = "database";
  return std::string(stamp) + "-" + name + ".sdx";
}

BackupWrite WriteReceiverBackup(const std::string& folder, std::time_t when, const std::vector<uint8_t>& file) {
  BackupWrite result;
  chdb::SdxHeader header {};
  // A file shorter than a header leaves the zeroed one in place, and the copy is then named
  // "database".
  if (file.size() >= sizeof header) std::memcpy(&header, file.data(), sizeof header);
  const auto fail = [&result](BackupWrite::Failure failure, const std::string& where, int error) {
    result.failure = failure;
    result.where = where;
    result.error = error;
    return result;
  };
  if (const int error = MakeFolders(folder); error != 0)
    return fail(BackupWrite::Failure::FolderNotMade, folder, error);
  // The bytes go to a temporary file first; a hard link gives it its name only when that name is
  // free, so an earlier copy is never replaced, and a failed write leaves no half file behind.
  std::string temp = folder + "/.backup-XXXXXX";
  // mkstemp fills in the X characters in place. The file must be in the target folder because a
  // hard link cannot cross file systems, and without the .sdx ending the listing passes it over.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(BackupWrite::Failure::NoFile, folder, errno);
  // The data is synced before the link below, so a copy has its final name only after its bytes
  // were flushed.
  const bool ok = WriteAll(fd, file.data(), file.size()) && ::fsync(fd) == 0;
  // Saved at once, because close and unlink may change errno.
  const int writeError = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(BackupWrite::Failure::NotWritten, folder, writeError);
  }
  const std::string name = ReceiverBackupName(when, header.signature);
  const std::string stem = name.substr(0, name.size() - 4);
  for (int n = 1; n < 1000; ++n) {
    // The first try uses the plain name; the second turns "-CHAN.SDX.sdx" into "-CHAN.SDX-2.sdx",
    // and so on up to 999.
    const std::string path = folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + ".sdx");
    if (::link(temp.c_str(), path.c_str()) == 0) {
      result.written = true;
      result.path = path;
      break;
    }
    // Only a taken name is worth another number; other errors end the search.
    if (errno != EEXIST) {
      fail(BackupWrite::Failure::NotNamed, path, errno);
      break;
    }
  }
  ::unlink(temp.c_str());
  // Still None here means that the loop ran out of numbers.
  if (!result.written && result.failure == BackupWrite::Failure::None) fail(BackupWrite::Failure::TooMany, folder, 0);
  return result;
}

std::vector<ReceiverBackup> ListReceiverBackups(const std::string& folder) {
  std::vector<ReceiverBackup> backups;
  FolderListing dir(::opendir(folder.c_str()));
  // A folder that cannot be opened gives an empty list, as if there were no copies.
  if (!dir) return backups;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    ReceiverBackup backup;
    // DateOfName also fills backup.date, so it runs last, on names that already have the right
    // ending.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".sdx") != 0 || !DateOfName(name, backup.date)) continue;
    backup.path = folder + "/" + name;
    // Only the header is read, from a regular file (never a FIFO or a device left there).
    files::InputFile refusal;
    const int fd = files::OpenInputFile(backup.path, chdb::kSdxFileLimit, refusal);
    if (fd < 0) continue;
    chdb::SdxHeader header {};
    const bool read = ::read(fd, &header, sizeof header) == static_cast<ssize_t>(sizeof header);
    ::close(fd);
    if (!read) continue;
    std::size_t length = 0;
    while (length < sizeof header.signature && header.signature[length] != '\0') ++length;
    backup.signature.assign(header.signature, length);
    backup.satellites = header.satelliteCount;
    backup.transponders = header.transponderCount;
    backup.tv = header.tvCount;
    backup.radio = header.radioCount;
    backups.push_back(std::move(backup));
  }
  // Names start with year, month, day and time in fixed widths, so descending text order puts
  // later stamps first.
  std::sort(backups.begin(), backups.end(),
            [](const ReceiverBackup& a, const ReceiverBackup& b) { return FileNameOf(a.path) > FileNameOf(b.path); });
  return backups;
}

}  // namespace rxlink
