// GIF pictures through giflib, delivered as top-down RGB: the first frame of the picture, laid
// on a black screen of the picture's size; its transparent pixels stay black.
#pragma once

#include <optional>
#include <string>

#include "upgrade/logo/rgb_picture.h"

namespace logo {

// No pixels for a file that cannot be read or decoded, one without any frame, or a picture
// larger than kMaxPicturePixels; the caller tells the user.
std::optional<RgbPicture> LoadGif(const std::string& path);

}  // namespace logo
