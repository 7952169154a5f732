// The message-box icon for a prompt's icon, shared by the programs' Qt prompts.
#pragma once

#include <QMessageBox>

#include "common/prompts.h"

inline QMessageBox::Icon ToMessageBoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return QMessageBox::NoIcon;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Exclamation:
      return QMessageBox::Warning;
    case PromptIcon::Stop:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}
