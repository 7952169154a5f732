// Which loader a picture file name selects.
#pragma once

#include <string>

namespace logo {

enum class PictureKind { Bmp, Jpeg, Png, Gif, Unsupported };

// Decided by the last four characters of the name, compared without regard to case:
// ".BMP", ".JPG", ".PNG" and ".GIF"; anything else (".jpeg", ".tif", ...) is not loaded.
PictureKind PictureKindOf(const std::string& path);

}  // namespace logo
