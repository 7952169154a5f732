/*
 * Turns the ports' events and progress into text. Update stores a port's latest figures and prints
 * lines through PrintAbove; Redraw then draws the rows. They share drawn_, which tells whether the
 * cursor stands just below a full set of rows, so on a terminal Redraw must follow the updates to
 * bring the rows back.
 */
#include "progress_board.h"

#include <algorithm>

namespace ostrak_cli {

int PercentOf(uint64_t done, uint64_t total) {
  if (total == 0) return 0;
  // Capping done first keeps the result at 100 or less, and the division rounds down: 19999 of
  // 20028 gives 99.
  return static_cast<int>(std::min<uint64_t>(done, total) * 100 / total);
}

std::string SummaryLine(const std::string& name, const PortOutcome& outcome) {
  char figures[64];
  std::snprintf(figures, sizeof figures, "; %llu bytes in %.1f s", static_cast<unsigned long long>(outcome.bytes),
                outcome.seconds);
  const std::string result =
      outcome.status == kPortOk ? outcome.result
                                : "failed with status " + std::to_string(outcome.status) + ": " + outcome.result;
  return name + ": " + result + figures;
}

ProgressBoard::ProgressBoard(std::FILE* out, bool inPlace, std::vector<std::string> names, std::string mode)
    : out_(out), inPlace_(inPlace), mode_(std::move(mode)) {
  for (auto& name : names) {
    // The width is measured before the name is moved away. RowText needs it to be the longest, or
    // its padding would wrap below zero.
    nameWidth_ = std::max(nameWidth_, name.size());
    rows_.push_back(Row{.name = std::move(name), .state = "waiting"});
  }
}

void ProgressBoard::Update(std::size_t port, const std::vector<PortRun::Event>& events,
                           const PortRun::Progress& progress) {
  Row& row = rows_[port];
  for (const PortRun::Event& event : events) {
    // On a terminal a status text only changes the port's state; a note is kept above the lines.
    if (!inPlace_ || event.kind == PortRun::Event::Kind::Note) PrintAbove(row.name + ": " + event.text);
  }
  row.state = progress.state;
  row.done = progress.done;
  row.total = progress.total;
  if (inPlace_ || row.total == 0) return;
  const int percent = PercentOf(row.done, row.total);
  // A jump prints one line for the tenth reached: after 8, 35 prints "35 %", 38 prints nothing and
  // 41 prints again.
  if (percent / 10 > row.tenthsShown) {
    row.tenthsShown = percent / 10;
    PrintAbove(row.name + ": " + std::to_string(percent) + " %");
  }
}

std::string ProgressBoard::RowText(const Row& row) const {
  char figures[64];
  std::snprintf(figures, sizeof figures, "%3d %%  %10llu bytes  ", PercentOf(row.done, row.total),
                static_cast<unsigned long long>(row.done));
  return row.name + std::string(nameWidth_ - row.name.size() + 2, ' ') + mode_ + "  " + figures + row.state;
}

void ProgressBoard::PrintAbove(const std::string& line) {
  if (inPlace_ && drawn_) {
    // Over the first port line; the lines are drawn again below the new one.
    std::fprintf(out_, "\033[%zuA\r\033[J", rows_.size());
    // No rows are left to climb over, so a second line printed before Redraw must not move up
    // again.
    drawn_ = false;
  }
  std::fprintf(out_, "%s\n", line.c_str());
  if (!inPlace_) std::fflush(out_);
}

void ProgressBoard::Redraw() {
  if (!inPlace_) return;
  if (drawn_) std::fprintf(out_, "\033[%zuA", rows_.size());
  for (const Row& row : rows_) std::fprintf(out_, "\r\033[K%s\n", RowText(row).c_str());
  std::fflush(out_);
  drawn_ = true;
}

void ProgressBoard::Finish() {
  Redraw();
  drawn_ = false;
}

}  // namespace ostrak_cli
