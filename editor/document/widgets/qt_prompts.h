// The editor's message boxes and file dialogs: the programs' Qt prompts in the editor's style.
// Boxes without a caption of their own carry the program's name; the open dialog takes any
// name, as New names a file that does not exist yet; the document asks before replacing a
// file itself, about the name it really writes.
#pragma once

#include "common/qt/qt_prompts.h"

namespace veltrin {

inline constexpr const char* kProgramName = "Chanvel";

inline constexpr common::PromptStyle kPromptStyle{
    .caption = kProgramName, .openExistingOnly = false, .saveAsksBeforeReplacing = false, .filtersInBothCases = false};

class QtPrompts : public common::QtPrompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : common::QtPrompts(kPromptStyle, parent) {}
};

}  // namespace veltrin
