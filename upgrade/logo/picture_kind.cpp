/*
 * Chooses the picture loader from the ending of the file name alone, without opening the file, by
 * trying the known endings in turn.
 */
#include "upgrade/logo/picture_kind.h"

#include <cctype>

namespace logo {
namespace {

bool EndsWithNoCase(const std::string& text, const char* ending) {
  const std::string tail(ending);
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    // toupper needs a value in the unsigned char range, so a negative char is converted first. The
    // ending passed in must itself be in capitals.
    const unsigned char c = static_cast<unsigned char>(text[text.size() - tail.size() + i]);
    if (std::toupper(c) != tail[i]) return false;
  }
  return true;
}

}  // namespace

PictureKind PictureKindOf(const std::string& path) {
  if (EndsWithNoCase(path, ".JPG")) return PictureKind::Jpeg;
  if (EndsWithNoCase(path, ".BMP")) return PictureKind::Bmp;
  if (EndsWithNoCase(path, ".PNG")) return PictureKind::Png;
  if (EndsWithNoCase(path, ".GIF")) return PictureKind::Gif;
  return PictureKind::Unsupported;
}

}  // namespace logo
