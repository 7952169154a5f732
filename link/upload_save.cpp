#include "upgrade/serial/upload_save.h"

#include <unistd.h>

#include <cstring>

#include "common/files/atomic_file.h"

#include "upgrade/serial/numbered_backup.h"
#include "upgrade/serial/path_names.h"
#include "upgrade/serial/status_texts.h"

namespace upgrade {

std::optional<std::string> UploadFileName(const char (&signature)[24]) {
  std::size_t length = 0;
  while (length < sizeof signature && signature[length] != '\0') ++length;
  std::string name(signature, length);
  auto cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  if (!IsUsableFileName(name)) return std::nullopt;
  return name;
}

std::string UnusableSignatureReason(const char (&signature)[24]) {
  std::string shown;
  for (std::size_t i = 0; i < sizeof signature && signature[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(signature[i]);
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  if (shown.empty())
    return "The receiver sent its database without a name, so there is no file name to save it under.";
  return "The receiver names its database \"" + shown +
         "\", which leaves no file name to save it under (only folders, dots or slashes).";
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
                                      const uint8_t* data, std::size_t count, Prompts& prompts) {
  UploadSaveResult result;
  auto name = UploadFileName(header.signature);
  if (!name) {
    prompts.messageWithDetail(text::kCantWrite, UnusableSignatureReason(header.signature), text::kCaptionUpgrade,
                              PromptIcon::Stop);
    return result;
  }
  result.path = (directory.empty() ? std::string(".") : directory) + "/" + *name;

  const std::vector<uint8_t> file = UploadedFileBytes(header, data, count);
  // A database of that name may be the user's only copy of an edited list: it is kept under
  // the next free number before the new file takes its name.
  const BackupResult backup = KeepNumberedBackup(result.path);
  if (!backup.ok) {
    prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop);
    return result;
  }
  result.written = files::WriteFileAtomically(result.path, {{file.data(), file.size()}});
  if (!result.written) {
    // The earlier file is still in place, unchanged: its backup would only be a duplicate.
    if (!backup.backupPath.empty()) ::unlink(backup.backupPath.c_str());
    prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop);
    return result;
  }
  result.backupPath = backup.backupPath;
  return result;
}

std::string UploadSavedText(const UploadSaveResult& result) {
  if (result.backupPath.empty()) return result.path;
  return result.path + " (the earlier " + FileNameOf(result.path) + " is kept as " + FileNameOf(result.backupPath) +
         ")";
}

}  // namespace upgrade
