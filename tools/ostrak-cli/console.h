// The terminal side of ostrak-cli: the upgrade dialog's controls and message boxes as lines
// of text. Status texts and file lines go to stdout, one per line; messages go to stderr under
// their caption; the progress bar is drawn on stderr only when it is a terminal.
//
// Everything here runs on the main thread: the controller hands the transfer worker's
// updates over to it through ProcessPending().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "link/transfer_sink.h"
#include "upgrade/shell/upgrade_view.h"

namespace ostrak_cli {

// Terminal output with a progress bar that other lines push out of the way.
class Console {
 public:
  Console();

  void Line(const std::string& text);       // stdout
  void ErrorLine(const std::string& text);  // stderr
  void ErrorText(const std::string& text);  // stderr, the text's own line breaks
  void Progress(rxlink::ProgressOp op);
  // Takes the bar off the terminal for good.
  void EndBar();

 private:
  void ClearBar();
  void DrawBar();

  bool bar_;
  bool drawn_ = false;
  uint32_t maximum_ = 0, position_ = 0;
};

// A message box as stderr lines: "caption: text" for a one-line text, otherwise the caption on
// a line of its own and the text's lines indented under it; the detail's lines follow indented.
// Boxes without a caption of their own carry the program's, "Upgrade".
std::string MessageLines(const std::string& text, const std::string& detail, const std::string& caption);

// The message boxes: shown as lines, answered without asking. The open-file question gets
// the --file path once; a Yes/No question gets Yes, since the only one asked here follows
// the user's Ctrl-C.
class ConsolePrompts : public Prompts {
 public:
  ConsolePrompts(Console& console, std::optional<std::string> openPath)
      : console_(console), openPath_(std::move(openPath)) {}

  void message(const std::string& text, const std::string& caption, PromptIcon icon) override;
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override;
  std::optional<std::string> askOpenPath(const std::string& title, const std::string& filter) override;
  std::optional<std::string> askSavePath(const std::string& title, const std::string& filter) override;

 private:
  Console& console_;
  std::optional<std::string> openPath_;
};

// The dialog's controls: the status line and the file line as stdout lines, the progress bar,
// and the port and USB-adapter controls fixed by the command line.
class ConsoleView : public upgrade::UpgradeView {
 public:
  ConsoleView(Console& console, upgrade::ControlValues controls) : console_(console), controls_(std::move(controls)) {}

  void FillPortList(const std::vector<std::string>&) override {}
  void SelectMode(int) override {}
  upgrade::ControlValues ReadControls() override { return controls_; }
  void PushValues(const upgrade::DialogValues& values) override;
  void SetFileLine(const std::string& text) override { console_.Line(text); }
  void SetEnables(const upgrade::ControlEnables&) override {}
  void ApplyProgress(rxlink::ProgressOp op) override { console_.Progress(op); }
  void SetBusy(bool) override {}
  void ShowCheckingWindow(const std::string& text) override;
  void CloseCheckingWindow() override {}
  void CloseWindow() override {}

 private:
  Console& console_;
  upgrade::ControlValues controls_;
  std::optional<std::string> shownStatus_;
};

}  // namespace ostrak_cli
