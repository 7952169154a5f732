#include "console.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace ostrak_cli {

Console::Console() : bar_(::isatty(STDERR_FILENO)) {}

void Console::Line(const std::string& text) {
  ClearBar();
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  DrawBar();
}

void Console::ErrorLine(const std::string& text) {
  ClearBar();
  std::fprintf(stderr, "%s\n", text.c_str());
  DrawBar();
}

void Console::Progress(upgrade::ProgressOp op) {
  if (op.kind == upgrade::ProgressOp::Kind::Position)
    position_ = op.value;
  else
    maximum_ = op.value;
  DrawBar();
}

void Console::EndBar() {
  ClearBar();
  bar_ = false;
}

void Console::ClearBar() {
  if (bar_ && drawn_) std::fprintf(stderr, "\r\033[K");
  drawn_ = false;
}

void Console::DrawBar() {
  if (!bar_ || maximum_ == 0) return;
  const uint32_t shown = position_ > maximum_ ? maximum_ : position_;
  const int width = 40, filled = static_cast<int>(uint64_t{shown} * width / maximum_);
  std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", width - filled, "",
               static_cast<int>(uint64_t{shown} * 100 / maximum_));
  std::fflush(stderr);
  drawn_ = true;
}

void ConsolePrompts::message(const std::string& text, const std::string& caption, PromptIcon) {
  console_.ErrorLine((caption.empty() ? "ostrak" : caption) + ": " + text);
}

bool ConsolePrompts::askYesNo(const std::string&, const std::string&, PromptIcon) { return true; }

std::optional<std::string> ConsolePrompts::askOpenPath(const std::string&, const std::string&) {
  return std::exchange(openPath_, std::nullopt);
}

std::optional<std::string> ConsolePrompts::askSavePath(const std::string&, const std::string&) { return std::nullopt; }

void ConsoleView::PushValues(const upgrade::DialogValues& values) {
  // Every status change pushes all values again; only a new status text is news here.
  if (shownStatus_ == values.statusText) return;
  shownStatus_ = values.statusText;
  console_.Line(values.statusText);
}

void ConsoleView::ShowCheckingWindow(const std::string& text) { console_.ErrorLine(text); }

}  // namespace ostrak_cli
