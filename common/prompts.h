// How model code talks to the user: message boxes and file questions. The programs
// implement it with Qt dialogs; tests implement it with a scripted fake.
#pragma once

#include <optional>
#include <string>

enum class PromptIcon { None, Information, Exclamation, Stop, Question };
enum class PromptAnswer { Yes, No, Other };

class Prompts {
 public:
  virtual ~Prompts() = default;

  // An OK box. An empty caption means the program's own name.
  virtual void message(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
  // An OK box with a second text under the message: the cause behind it and what to do.
  virtual void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                                 PromptIcon icon) {
    message(detail.empty() ? text : text + "\n\n" + detail, caption, icon);
  }
  // A Yes/No box; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
  // A Yes/No box that only Yes or No answers: Escape and the window's close button do nothing.
  // For questions where a stray key must not decide, such as whether to keep unsaved changes.
  virtual bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) {
    return askYesNo(text, caption, icon);
  }
  // A Yes/No/Cancel box: true for Yes, false for No, nullopt for Cancel (Escape and the close
  // button too). Without a box of its own this asks Yes/No.
  virtual std::optional<bool> askYesNoCancel(const std::string& text, const std::string& caption, PromptIcon icon) {
    return askYesNo(text, caption, icon);
  }
  // A Yes/No box with a third button named other (such as "Save As..."). Escape and the close
  // button answer No. Without a box of its own this asks Yes/No.
  virtual PromptAnswer askYesNoOther(const std::string& text, const std::string& other, const std::string& caption,
                                     PromptIcon icon) {
    (void)other;
    return askYesNo(text, caption, icon) ? PromptAnswer::Yes : PromptAnswer::No;
  }
  // Open- and save-style file questions; filter in the "Name (*.x)|*.x|...||" form. nullopt on Cancel.
  virtual std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) = 0;
  virtual std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) = 0;
  // An open-style question that starts in folder (empty: where the dialog would start anyway).
  virtual std::optional<std::string> askOpenPathIn(const std::string& title, const std::string& filter,
                                                   const std::string& folder) {
    (void)folder;
    return askOpenPath(title, filter);
  }
};
