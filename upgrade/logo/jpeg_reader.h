// JPEG pictures through libjpeg, delivered as top-down RGB.
#pragma once

#include <optional>
#include <string>

#include "common/prompts.h"
#include "upgrade/logo/rgb_picture.h"

namespace logo {

// Shows its own messages for a file that cannot be opened and for lack of memory;
// a decoding error is reported only through libjpeg's own output routine (standard error).
// Greyscale pictures are expanded to RGB; pictures of other component counts (CMYK) are refused.
std::optional<RgbPicture> LoadJpeg(const std::string& path, Prompts& prompts);

}  // namespace logo
