// The upgrade tool's message boxes and file dialogs: Prompts on QMessageBox and QFileDialog.
// Boxes without a caption of their own carry the program's name, "Upgrade".
#pragma once

#include <QString>

#include "common/prompts.h"

class QWidget;

namespace upgrade {

// "Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||" -> "Bin Files (*.bin *.BIN);;All Files (*)".
// The patterns come from the pattern halves (the descriptions may list them in other forms);
// each extension is offered in both letter cases, as names on Linux are case-sensitive.
QString ConvertFileFilter(const std::string& filter);

class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override;
  // The detail goes under the message as the box's informative text.
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override;
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override;

 private:
  QWidget* parent_;
};

}  // namespace upgrade
