// The logo file "logo.bin": the 28-byte image header followed by the MPEG-2 stream.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "upgrade/common/image_header.h"

namespace logo {

inline constexpr size_t kMaxLogoStreamBytes = 32600;
inline constexpr uint16_t kLogoCodeA = 7;
inline constexpr uint16_t kLogoCodeB = 20;
inline constexpr uint8_t kStartLogo = 0;
inline constexpr uint8_t kRadioLogo = 1;

upgrade::ImageHeader MakeLogoHeader(const std::vector<uint8_t>& stream, uint8_t logoKind);

// The header in its little-endian file layout.
std::array<uint8_t, upgrade::kImageHeaderSize> SerializeImageHeader(const upgrade::ImageHeader& header);

// Writes header and stream to `path` through a temporary file; false when it cannot be
// written completely (an earlier file at `path` is then left as it was).
bool WriteLogoFile(const std::string& path, const std::vector<uint8_t>& stream, uint8_t logoKind);

}  // namespace logo
