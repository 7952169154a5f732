// The upgrade tool's message boxes and file dialogs: the programs' Qt prompts in the upgrade
// tool's style. Boxes without a caption of their own carry "Upgrade"; the open dialog takes
// only a file that exists; filters offer each extension in both letter cases.
#pragma once

#include "common/qt/qt_prompts.h"
#include "upgrade/shell/dialog_texts.h"

namespace upgrade {

inline constexpr common::PromptStyle kPromptStyle{.caption = text::kProgramName,
                                                  .openExistingOnly = true,
                                                  .saveAsksBeforeReplacing = true,
                                                  .filtersInBothCases = true};

class QtPrompts : public common::QtPrompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : common::QtPrompts(kPromptStyle, parent) {}
};

}  // namespace upgrade
