#include "upgrade/logo/png_reader.h"

#include "upgrade/logo/picture_file.h"

#include <png.h>

#include <memory>
#include <new>
#include <vector>

namespace logo {

std::optional<RgbPicture> LoadPng(const std::string& path) {
  std::unique_ptr<FILE, PictureFileCloser> file(OpenPictureFile(path));
  if (!file) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, file.get())) return std::nullopt;
  // Frees what libpng holds for the image however this function is left (a second free after
  // finish_read, which frees it itself, does nothing).
  std::unique_ptr<png_image, decltype(&png_image_free)> guard(&image, &png_image_free);
  if (image.width == 0 || image.height == 0 ||
      static_cast<int64_t>(image.width) * image.height > kMaxPicturePixels)
    return std::nullopt;

  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba;
  RgbPicture picture;
  try {
    rgba.resize(PNG_IMAGE_SIZE(image));
    picture.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return std::nullopt;

  picture.width = static_cast<int32_t>(image.width);
  picture.height = static_cast<int32_t>(image.height);
  // Over black: each colour weighted by its pixel's opacity, rounded.
  for (size_t i = 0, o = 0; i < rgba.size(); i += 4, o += 3) {
    const unsigned alpha = rgba[i + 3];
    for (int c = 0; c < 3; ++c) picture.pixels[o + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
  }
  return picture;
}

}  // namespace logo
