#include "upgrade/logo/gif_reader.h"

#include "upgrade/logo/picture_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace logo {
namespace {

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// Reads one extension before the first frame; a graphics control block among them sets
// transparent to its transparent colour index. False on a read error.
bool SkipExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  while (block != nullptr) {
    if (code == GRAPHICS_EXT_FUNC_CODE) {
      GraphicsControlBlock control{};
      if (block[0] >= 4 && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparent = control.TransparentColor;
      code = 0;  // only the first block of the extension holds it
    }
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

// The rows of a frame in the order they are stored: top to bottom, or in the four passes
// of an interlaced frame.
std::vector<int> StoredRowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  return rows;
}

}  // namespace

std::optional<RgbPicture> LoadGif(const std::string& path) {
  files::InputFile refusal;
  const int fd = files::OpenInputFile(path, kPictureFileLimit, refusal);
  if (fd < 0) return std::nullopt;
  int error = 0;
  // The library takes the descriptor over: it is closed with the file, or at once on failure.
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileHandle(fd, &error));
  if (!gif) return std::nullopt;

  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
    if (record == EXTENSION_RECORD_TYPE) {
      if (!SkipExtension(gif.get(), transparent)) return std::nullopt;
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) return std::nullopt;  // the end came before any frame
    break;
  }
  if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;

  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours || frame.Width <= 0 || frame.Height <= 0) return std::nullopt;
  // The screen the frame lies on; a screen smaller than the frame takes the frame's size.
  const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{frame.Left} + frame.Width);
  const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{frame.Top} + frame.Height);
  if (frame.Left < 0 || frame.Top < 0 || width * height > kMaxPicturePixels) return std::nullopt;

  // The frame's rows are read before any memory is taken for the screen, so that a file that
  // ends early costs no more than what it holds.
  const std::vector<int> rows = StoredRowOrder(frame.Height, frame.Interlace);
  std::vector<GifPixelType> stored;
  try {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      stored.resize((i + 1) * static_cast<size_t>(frame.Width));
      if (DGifGetLine(gif.get(), stored.data() + i * static_cast<size_t>(frame.Width), frame.Width) != GIF_OK)
        return std::nullopt;
    }
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }

  RgbPicture picture;
  try {
    picture.pixels.assign(static_cast<size_t>(width * height * 3), 0);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  picture.width = static_cast<int32_t>(width);
  picture.height = static_cast<int32_t>(height);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GifPixelType* line = stored.data() + i * static_cast<size_t>(frame.Width);
    uint8_t* out =
        picture.pixels.data() + ((static_cast<size_t>(frame.Top) + rows[i]) * width + frame.Left) * 3;
    for (int x = 0; x < frame.Width; ++x, out += 3) {
      const int index = line[x];
      if (index == transparent || index >= colours->ColorCount) continue;  // stays black
      out[0] = colours->Colors[index].Red;
      out[1] = colours->Colors[index].Green;
      out[2] = colours->Colors[index].Blue;
    }
  }
  return picture;
}

}  // namespace logo
