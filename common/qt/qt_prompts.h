// The programs' message boxes and file dialogs: the Prompts interface on QMessageBox and
// QFileDialog. Every text, caption, button and file type name is shown in the windows'
// language (looked up among the texts of the code without Qt). Each program gives its own style: the caption of boxes
// without one of their own, what the file dialogs accept, and how file filters are offered.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "common/prompts.h"

class QWidget;

namespace common {

struct PromptStyle {
  const char* caption;            // the caption of a box that has none of its own
  bool openExistingOnly;          // the open dialog takes only a file that exists
  bool saveAsksBeforeReplacing;   // the save dialog asks before replacing a file
  bool filtersInBothCases;        // "*.bin" offers "*.bin *.BIN": names on Linux are case-sensitive
};

// "Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||" -> "Bin Files (*.bin);;All Files (*)".
// The patterns come from the pattern halves (the descriptions may list them in other forms);
// "*.*" becomes "*" so that names without a dot match. The descriptions are translated.
QString ConvertFileFilter(const std::string& filter, bool bothCases);

// A message box as the prompts show it, not shown: for checking how a text fits.
std::unique_ptr<QMessageBox> MakePromptBox(const std::string& text, const std::string& detail,
                                           const std::string& caption, PromptIcon icon,
                                           QMessageBox::StandardButtons buttons);
// What every prompt box gets: its name and the detail under the text.
void DressPromptBox(QMessageBox& box, const std::string& detail);

class QtPrompts : public Prompts {
 public:
  // parent: the window the boxes are centred on; may be set later.
  explicit QtPrompts(const PromptStyle& style, QWidget* parent = nullptr) : style_(style), parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override;
  // The detail goes under the message as the box's informative text.
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) override;
  std::optional<bool> askYesNoCancel(const std::string& text, const std::string& caption, PromptIcon icon) override;
  PromptAnswer askYesNoOther(const std::string& text, const std::string& other, const std::string& caption,
                             PromptIcon icon) override;
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override;
  // Always a file that exists: this question picks a file to read.
  std::optional<std::string> askOpenPathIn(const std::string& title, const std::string& filter,
                                           const std::string& folder) override;

 private:
  std::optional<std::string> AskOpen(const std::string& title, const std::string& filter, const std::string& folder,
                                     bool existingOnly);

  PromptStyle style_;
  QWidget* parent_;
};

}  // namespace common
