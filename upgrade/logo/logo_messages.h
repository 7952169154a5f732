// Caption and icon of the message boxes on the logo path.
#pragma once

#include "common/prompts.h"
#include "common/ui_text.h"

namespace logo {

inline constexpr char kLogoCaption[] = UI_TEXT_NOOP("Texts", "Firmware...");
inline constexpr PromptIcon kLogoIcon = PromptIcon::Stop;

}  // namespace logo
