// Our own reader of uncompressed Windows bitmap files (1, 4, 8, 24 and 32 bits per pixel).
#pragma once

#include <optional>
#include <string>

#include "upgrade/logo/rgb_picture.h"

namespace logo {

struct BmpLoadResult {
  std::optional<RgbPicture> picture;  // set only when status is "OK"
  std::string status;                 // "OK" or the text to show the user
};

BmpLoadResult LoadBmp(const std::string& path);

}  // namespace logo
