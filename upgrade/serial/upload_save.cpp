/*
 * Writes an uploaded database to disk under the name carried in its own header, cut down to the
 * last path component, with a fresh magic and checksum in front of the data.
 */
#include "upgrade/serial/upload_save.h"

#include <cstring>

#include "database/atomic_file.h"

#include "upgrade/serial/status_texts.h"

namespace upgrade {

std::optional<std::string> UploadFileName(const char (&signature)[24]) {
  // A signature may fill all 24 bytes without a terminator, so the array size bounds the scan.
  std::size_t length = 0;
  while (length < sizeof signature && signature[length] != '\0') ++length;
  std::string name(signature, length);
  // Either separator counts: "a\b/tv.sdx" becomes "tv.sdx", while "tv/" becomes empty and is
  // refused below.
  auto cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return name;
}

UploadSaveResult SaveUploadedDatabase(const std::string& directory, const chdb::SdxHeader& header,
                                      const uint8_t* data, std::size_t count, Prompts& prompts) {
  UploadSaveResult result;
  auto name = UploadFileName(header.signature);
  if (!name) {
    prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop);
    return result;
  }
  result.path = (directory.empty() ? std::string(".") : directory) + "/" + *name;

  chdb::SdxHeader out = header;
  std::memcpy(out.magic, "QVD", 3);
  // Computed over the data alone, so the new magic does not affect it.
  out.checksum = chdb::SdxChecksum(data, count);
  result.written = chdb::WriteFileAtomically(
      result.path, {{reinterpret_cast<const uint8_t*>(&out), sizeof out}, {data, count}});
  if (!result.written) prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop);
  return result;
}

}  // namespace upgrade
