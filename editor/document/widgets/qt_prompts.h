// The editor's message boxes and file dialogs: the Prompts interface on QMessageBox and
// QFileDialog. Boxes without a caption of their own carry the program's name.
#pragma once

#include <QString>

#include "common/prompts.h"

class QWidget;

namespace veltrin {

inline constexpr const char* kProgramName = "Chanvel";

// "A (*.a)|*.a|All Files (*.*)|*.*||" -> "A (*.a);;All Files (*)": the descriptions are
// kept, the pattern halves dropped, and "*.*" becomes "*" so that names without a dot match.
QString ConvertFileFilter(const std::string& filter);

class QtPrompts : public Prompts {
 public:
  // parent: the window the boxes are centred on; may be set later.
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) override;
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askOpenPathIn(const std::string& title, const std::string& filter,
                                           const std::string& folder) override;

 private:
  QWidget* parent_;
};

// Passes every prompt on to another Prompts, except that an open-style question can be
// answered beforehand with a chosen path: how a file named on the command line or picked
// from the recent-file list goes through the document's own Open, with all its checks and
// messages. The document is given this object as its prompts.
class PresetOpenPrompts : public Prompts {
 public:
  explicit PresetOpenPrompts(Prompts& inner) : inner_(inner) {}

  // The next open-style question is answered with this path instead of being asked.
  void PresetOpenPath(std::string path) { preset_ = std::move(path); }
  void ClearPreset() { preset_.reset(); }

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    inner_.message(text, caption, icon);
  }
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override {
    return inner_.askYesNo(text, caption, icon);
  }
  bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) override {
    return inner_.askYesOrNoOnly(text, caption, icon);
  }
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override {
    return inner_.askSavePath(title, filter);
  }
  std::optional<std::string> askOpenPathIn(const std::string& title, const std::string& filter,
                                           const std::string& folder) override {
    return inner_.askOpenPathIn(title, filter, folder);
  }

 private:
  Prompts& inner_;
  std::optional<std::string> preset_;
};

}  // namespace veltrin
