#include "upgrade/serial/upload_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "upgrade/serial/status_texts.h"

namespace upgrade {
namespace {

bool WriteAll(int fd, const uint8_t* data, std::size_t count) {
  while (count > 0) {
    ssize_t n = ::write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> UploadFileName(const char (&signature)[24]) {
  std::size_t length = 0;
  while (length < sizeof signature && signature[length] != '\0') ++length;
  std::string name(signature, length);
  auto cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return name;
}

bool WriteFileAtomically(const std::string& path, const uint8_t* first, std::size_t firstCount,
                         const uint8_t* second, std::size_t secondCount) {
  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  std::string pattern = DirectoryOf(path) + "/." + base + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, first, firstCount) && (secondCount == 0 || WriteAll(fd, second, secondCount)) &&
            ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.data(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.data());
  return ok;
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
  out.checksum = chdb::SdxChecksum(data, count);
  result.written = WriteFileAtomically(result.path, reinterpret_cast<const uint8_t*>(&out), sizeof out, data, count);
  if (!result.written) prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop);
  return result;
}

}  // namespace upgrade
