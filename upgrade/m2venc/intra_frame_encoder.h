// One planar 4:2:0 picture as an intra-coded MPEG-2 Main Profile frame, sized to the
// bit budget of one frame at the requested bit rate.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "upgrade/m2venc/encoder_settings.h"

namespace m2venc {

// The complete video elementary stream (sequence header through sequence end code) of the
// picture `yuv` (width * height * 3 / 2 bytes), or nullopt when libavcodec fails.
// The quantiser is the finest whose frame fits bitRate / frame rate bits; when even the
// coarsest does not fit, the coarsest frame is returned.
std::optional<std::vector<uint8_t>> EncodeIntraFrame(const EncoderSettings& settings, const std::vector<uint8_t>& yuv);

}  // namespace m2venc
