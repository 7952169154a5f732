// Caption and icon of the message boxes on the logo path.
#pragma once

#include "common/prompts.h"

namespace logo {

inline constexpr char kLogoCaption[] = "Firmware...";
inline constexpr PromptIcon kLogoIcon = PromptIcon::Stop;

}  // namespace logo
