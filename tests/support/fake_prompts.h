// A scripted Prompts for tests: records every prompt and answers from queues. A prompt
// with no queued answer fails the running test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"

struct RecordedPrompt {
  RecordedPrompt() = default;
  RecordedPrompt(std::string kind, std::string text, std::string caption, PromptIcon icon = PromptIcon::None,
                 std::string detail = {})
      : kind(std::move(kind)), text(std::move(text)), caption(std::move(caption)), icon(icon),
        detail(std::move(detail)) {}

  std::string kind;  // "message", "yesno", "yesnocancel", "yesnoother", "open", "save"
  std::string text;  // message text, or the dialog title
  std::string caption;  // caption, or the file filter
  PromptIcon icon = PromptIcon::None;
  std::string detail;  // the second text of a message box, if it has one

  bool operator==(const RecordedPrompt&) const = default;
};

inline void PrintTo(const RecordedPrompt& p, std::ostream* os) {
  *os << "{" << p.kind << ", \"" << p.text << "\", \"" << p.caption << "\", icon " << static_cast<int>(p.icon);
  if (!p.detail.empty()) *os << ", detail \"" << p.detail << "\"";
  *os << "}";
}

class FakePrompts : public Prompts {
 public:
  std::vector<RecordedPrompt> seen;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> pathAnswers;
  // The texts of the questions asked through askYesOrNoOnly (also recorded in seen as "yesno").
  std::vector<std::string> yesOrNoOnly;

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    seen.push_back({"message", text, caption, icon});
  }
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override {
    seen.push_back({"message", text, caption, icon, detail});
  }
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override {
    seen.push_back({"yesno", text, caption, icon});
    if (yesNoAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  bool askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) override {
    yesOrNoOnly.push_back(text);
    return askYesNo(text, caption, icon);
  }
  // Answers of askYesNoCancel questions (recorded in seen as "yesnocancel"); nullopt is Cancel.
  std::deque<std::optional<bool>> yesNoCancelAnswers;
  std::optional<bool> askYesNoCancel(const std::string& text, const std::string& caption, PromptIcon icon) override {
    seen.push_back({"yesnocancel", text, caption, icon});
    if (yesNoCancelAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return std::nullopt;
    }
    auto answer = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return answer;
  }
  // Answers of askYesNoOther questions (recorded in seen as "yesnoother", the third button's
  // name as detail).
  std::deque<PromptAnswer> yesNoOtherAnswers;
  PromptAnswer askYesNoOther(const std::string& text, const std::string& other, const std::string& caption,
                             PromptIcon icon) override {
    seen.push_back({"yesnoother", text, caption, icon, other});
    if (yesNoOtherAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return PromptAnswer::No;
    }
    auto answer = yesNoOtherAnswers.front();
    yesNoOtherAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override {
    seen.push_back({"open", title, filter, PromptIcon::None});
    return nextPath(title);
  }
  // The folders that askOpenPathIn questions started in, in order.
  std::vector<std::string> openFolders;
  std::optional<std::string> askOpenPathIn(const std::string& title, const std::string& filter,
                                           const std::string& folder) override {
    openFolders.push_back(folder);
    return askOpenPath(title, filter);
  }
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override {
    seen.push_back({"save", title, filter, PromptIcon::None});
    return nextPath(title);
  }

  // The texts of the messages shown, in order.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& p : seen)
      if (p.kind == "message") out.push_back(p.text);
    return out;
  }

 private:
  std::optional<std::string> nextPath(const std::string& title) {
    if (pathAnswers.empty()) {
      ADD_FAILURE() << "unexpected file dialog: " << title;
      return std::nullopt;
    }
    auto answer = pathAnswers.front();
    pathAnswers.pop_front();
    return answer;
  }
};
