// What ostrak-cli shows while several ports run: on a terminal one line per port, redrawn in
// place (device, mode, percent, bytes, state); otherwise one whole line per port event
// ("ttyUSB0: 42 %" at most once per tenth of the way), so that lines never mix.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "port_run.h"

namespace ostrak_cli {

class ProgressBoard {
 public:
  ProgressBoard(std::FILE* out, bool inPlace, std::vector<std::string> names, std::string mode);

  // A port's news: its events in order, then where it stands now.
  void Update(std::size_t port, const std::vector<PortRun::Event>& events, const PortRun::Progress& progress);
  // Draws the terminal lines again after updates (nothing without a terminal).
  void Redraw();
  // Leaves the terminal lines as they are last drawn, so that the summary follows them.
  void Finish();

 private:
  struct Row {
    std::string name, state;
    uint64_t done = 0, total = 0;
    int tenthsShown = 0;  // the last tenth of the way told without a terminal
  };

  void PrintAbove(const std::string& line);
  std::string RowText(const Row& row) const;

  std::FILE* out_;
  bool inPlace_;
  std::string mode_;
  std::vector<Row> rows_;
  std::size_t nameWidth_ = 0;  // the longest device name, so that the columns line up
  bool drawn_ = false;
};

// The percentage of done in total, 0 while total is unknown; at most 100.
int PercentOf(uint64_t done, uint64_t total);

// The summary line of a port: "ttyUSB0: done; 20028 bytes in 5.2 s", or for a failure
// "ttyUSB1: failed with status 4: the serial device has gone away; 2056 bytes in 0.4 s".
std::string SummaryLine(const std::string& name, const PortOutcome& outcome);

}  // namespace ostrak_cli
