// Passes every prompt on to another Prompts, except that an open-style question can be
// answered beforehand with a chosen path: how a file named on the command line or picked
// from the recent-file list goes through the document's own Open, with all its checks and
// messages. The document is given this object as its prompts.
#pragma once

#include <optional>
#include <string>

#include "common/prompts.h"

namespace veltrin {

class PresetOpenPrompts : public Prompts {
 public:
  explicit PresetOpenPrompts(Prompts& inner) : inner_(inner) {}

  // The next open-style question is answered with this path instead of being asked.
  void PresetOpenPath(std::string path) { preset_ = std::move(path); }
  void ClearPreset() { preset_.reset(); }

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    inner_.message(text, caption, icon);
  }
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override {
    inner_.messageWithDetail(text, detail, caption, icon);
  }
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override {
    return inner_.askYesNo(text, caption, icon);
  }
  bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) override {
    return inner_.askYesOrNoOnly(text, caption, icon);
  }
  std::optional<bool> askYesNoCancel(const std::string& text, const std::string& caption, PromptIcon icon) override {
    return inner_.askYesNoCancel(text, caption, icon);
  }
  PromptAnswer askYesNoOther(const std::string& text, const std::string& other, const std::string& caption,
                             PromptIcon icon) override {
    return inner_.askYesNoOther(text, other, caption, icon);
  }
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override {
    if (!preset_) return inner_.askOpenPath(title, filter);
    std::optional<std::string> path = std::move(preset_);
    preset_.reset();
    return path;
  }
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
