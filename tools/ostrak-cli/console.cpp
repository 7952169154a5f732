/*
 * Prints status lines to stdout and messages to stderr while keeping a progress bar below them on
 * a terminal. The prompts and the view turn the dialog's calls into text and hand it to the
 * Console they were given. That Console wipes the bar before it prints and draws it again
 * afterwards, so a line and the bar do not share a row. After EndBar, lines are printed with no
 * bar.
 */
#include "console.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "upgrade/shell/dialog_texts.h"

namespace ostrak_cli {

Console::Console() : bar_(::isatty(STDERR_FILENO)) {}

void Console::Line(const std::string& text) {
  ClearBar();
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  DrawBar();
}

void Console::ErrorLine(const std::string& text) { ErrorText(text + "\n"); }

void Console::ErrorText(const std::string& text) {
  ClearBar();
  std::fputs(text.c_str(), stderr);
  DrawBar();
}

void Console::Progress(rxlink::ProgressOp op) {
  if (op.kind == rxlink::ProgressOp::Kind::Position)
    position_ = op.value;
  else
    maximum_ = op.value;
  DrawBar();
}

void Console::EndBar() {
  // The bar must be wiped while bar_ is still true, because ClearBar erases nothing once it is
  // false.
  ClearBar();
  bar_ = false;
}

void Console::ClearBar() {
  // The carriage return goes back to the first column and the escape sequence erases to the end of
  // the row.
  if (bar_ && drawn_) std::fprintf(stderr, "\r\033[K");
  drawn_ = false;
}

void Console::DrawBar() {
  if (!bar_ || maximum_ == 0) return;
  // A position past the maximum is shown as full, which keeps the padding width from going
  // negative. At position 50 of 200, 10 of the 40 cells are filled and the figure is 25%. The
  // products are taken in 64 bits so that large byte counts do not overflow.
  const uint32_t shown = position_ > maximum_ ? maximum_ : position_;
  const int width = 40, filled = static_cast<int>(uint64_t{shown} * width / maximum_);
  std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", width - filled, "",
               static_cast<int>(uint64_t{shown} * 100 / maximum_));
  std::fflush(stderr);
  drawn_ = true;
}

namespace {

// The lines of a text, without the line breaks that end it.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test includes the size itself, so an empty text still gives one empty line, and "a\n"
  // gives "a" and "" before the trailing empty line is dropped.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string MessageLines(const std::string& text, const std::string& detail, const std::string& caption) {
  const std::string head = (caption.empty() ? std::string(upgrade::text::kProgramName) : caption) + ":";
  std::vector<std::string> lines = LinesOf(text);
  std::string out;
  // A one-line message stays on its caption's line; a longer one goes under it, indented.
  std::size_t first = 0;
  if (lines.size() == 1) {
    out = head + " " + lines[0] + "\n";
    first = 1;
  } else {
    out = head + "\n";
  }
  // The detail joins after the one-line test, so a one-line text stays beside its caption even
  // when a long detail follows.
  if (!detail.empty())
    for (const std::string& line : LinesOf(detail)) lines.push_back(line);
  for (std::size_t i = first; i < lines.size(); ++i) out += lines[i].empty() ? "\n" : "  " + lines[i] + "\n";
  return out;
}

void ConsolePrompts::message(const std::string& text, const std::string& caption, PromptIcon) {
  console_.ErrorText(MessageLines(text, "", caption));
}

void ConsolePrompts::messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                                       PromptIcon) {
  console_.ErrorText(MessageLines(text, detail, caption));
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
