#include "link/upload_save.h"

#include <unistd.h>

#include <cstring>

#include "files/atomic_file.h"

#include "link/numbered_backup.h"
#include "link/path_names.h"

namespace rxlink {

std::optional<std::string> UploadFileName(const char (&signature)[24]) {
  std::size_t length = 0;
  while (length < sizeof signature && signature[length] != '\0') ++length;
  std::string name(signature, length);
  auto cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  if (!IsUsableFileName(name)) return std::nullopt;
  return name;
}

std::vector<uint8_t> UploadedFileBytes(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) {
  chdb::SdxHeader out = header;
  std::memcpy(out.magic, "QVD", 3);
  out.checksum = chdb::SdxChecksum(data, count);
  std::vector<uint8_t> file(sizeof out + count);
  std::memcpy(file.data(), &out, sizeof out);
  if (count > 0) std::memcpy(file.data() + sizeof out, data, count);
  return file;
}

UploadSaveResult SaveUploadedDatabase(const std::string& directory, const chdb::SdxHeader& header,
                                      const uint8_t* data, std::size_t count) {
  UploadSaveResult result;
  std::size_t length = 0;
  while (length < sizeof header.signature && header.signature[length] != '\0') ++length;
  result.signature.assign(header.signature, length);
  auto name = UploadFileName(header.signature);
  if (!name) {
    result.problem = UploadSaveResult::Problem::UnusableName;
    return result;
  }
  result.path = (directory.empty() ? std::string(".") : directory) + "/" + *name;

  const std::vector<uint8_t> file = UploadedFileBytes(header, data, count);
  // A database of that name may be the user's only copy of an edited list: it is kept under
  // the next free number before the new file takes its name.
  const BackupResult backup = KeepNumberedBackup(result.path);
  if (!backup.ok) {
    result.problem = UploadSaveResult::Problem::BackupFailed;
    return result;
  }
  result.written = files::WriteFileAtomically(result.path, {{file.data(), file.size()}});
  if (!result.written) {
    // The earlier file is still in place, unchanged: its backup would only be a duplicate.
    if (!backup.backupPath.empty()) ::unlink(backup.backupPath.c_str());
    result.problem = UploadSaveResult::Problem::WriteFailed;
    return result;
  }
  result.backupPath = backup.backupPath;
  return result;
}

}  // namespace rxlink
