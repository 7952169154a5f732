// The eleven 16 x 16 images of the satellite tree, drawn in code. Index 0 is empty; 1 and 2
// mark satellite and favourite-group nodes (plain and selected), 3 and 4 transponder nodes,
// 5 to 10 the six top-level nodes in their order.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltrin {

inline constexpr int kTreeImageCount = 11;
inline constexpr int kTreeImageSize = 16;

enum TreeImage {
  kImageNone = 0,
  kImageSatellite = 1,
  kImageSatelliteSelected = 2,
  kImageTransponder = 3,
  kImageTransponderSelected = 4,
  kImageAllServices = 5,
  kImageAntenna = 6,
  kImageChannelList = 7,
  kImageFavList = 8,
  kImageParentalControl = 9,
  kImageOtherSetting = 10,
};

// One image with a transparent background; an empty one for an index out of range.
QPixmap TreeImagePixmap(int index);
// A node's icon: the image, and the selected image for the selected state.
QIcon TreeNodeIcon(int image, int selectedImage);

}  // namespace veltrin
