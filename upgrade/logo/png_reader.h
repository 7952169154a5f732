// PNG pictures through libpng, delivered as top-down RGB; transparent and half-transparent
// pixels are laid over black.
#pragma once

#include <optional>
#include <string>

#include "upgrade/logo/rgb_picture.h"

namespace logo {

// No pixels for a file that cannot be read or decoded, or a picture larger than
// kMaxPicturePixels; the caller tells the user.
std::optional<RgbPicture> LoadPng(const std::string& path);

}  // namespace logo
