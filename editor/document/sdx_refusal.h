// What the editor says when an SDX file it was asked to read is refused before reading.
#pragma once

#include <string>

#include "common/file_refusals.h"
#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/sdx_input.h"

namespace veltrin {

inline constexpr const char* kCannotOpenSdxText = UI_TEXT_NOOP("Texts", "Can't not open the file!");

// "Can't not open the file!"; for a device, a FIFO or a file too large to be an SDX file, with
// the cause under it, since nothing else would tell the user why.
inline void TellSdxRefusal(Prompts& prompts, const std::string& path, const files::InputFile& input) {
  if (input.refusal == files::InputRefusal::NotRegularFile || input.refusal == files::InputRefusal::TooLarge)
    prompts.messageWithDetail(kCannotOpenSdxText, path + " " + common::SdxRefusalText(input) + ".", "",
                              PromptIcon::Exclamation);
  else
    prompts.message(kCannotOpenSdxText, "", PromptIcon::Exclamation);
}

}  // namespace veltrin
