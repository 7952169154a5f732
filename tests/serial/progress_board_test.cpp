// ostrak-cli's output while several ports run: the per-port event lines without a terminal,
// the lines redrawn in place on one, and the summary lines.
#include "tools/ostrak-cli/progress_board.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace ostrak_cli;
using Kind = PortRun::Event::Kind;

// What a board writes, read back after each step.
class Capture {
 public:
  Capture() : file_(::open_memstream(&buffer_, &size_)) {}
  ~Capture() {
    // The stream is closed before its buffer is freed, because closing still flushes into that
    // buffer, which belongs to the caller.
    std::fclose(file_);
    std::free(buffer_);
  }
  std::FILE* file() { return file_; }
  // Returns only what was written since the last call. The flush comes first because
  // open_memstream brings buffer_ and size_ up to date only on a flush or close, and the buffer
  // may have moved as it grew.
  std::string Take() {
    std::fflush(file_);
    std::string all(buffer_, size_);
    std::string fresh = all.substr(taken_);
    taken_ = all.size();
    return fresh;
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0, taken_ = 0;
  // Declared after buffer_ and size_ so that they have their initial values before the constructor
  // hands their addresses to open_memstream.
  std::FILE* file_;
};

struct PercentCase {
  const char* name;
  uint64_t step;
  std::string expected;  // the percent lines a rise from 0 to 1000 bytes gives
};

// Named in test output by its name, not by its bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class EventLines : public ::testing::TestWithParam<PercentCase> {};

TEST_P(EventLines, AtMostOneLinePerTenthOfTheWay) {
  Capture out;
  ProgressBoard board(out.file(), /*inPlace=*/false, {"ttyUSB0"}, "software");
  // The step is capped at 1000, so the last update is exactly 100 %. With a step of 333 the values
  // are 0, 333, 666, 999 and 1000: nothing is printed for 0, and both 99 % and 100 % appear
  // because they lie in different tenths.
  for (uint64_t done = 0;; done = std::min<uint64_t>(done + GetParam().step, 1000)) {
    board.Update(0, {}, {.state = "Sending main software ...", .done = done, .total = 1000});
    board.Redraw();
    if (done == 1000) break;
  }
  EXPECT_EQ(out.Take(), GetParam().expected);
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Steps, EventLines,
    ::testing::Values(PercentCase{"ByteByByte", 1,
                                  "ttyUSB0: 10 %\nttyUSB0: 20 %\nttyUSB0: 30 %\nttyUSB0: 40 %\nttyUSB0: 50 %\n"
                                  "ttyUSB0: 60 %\nttyUSB0: 70 %\nttyUSB0: 80 %\nttyUSB0: 90 %\nttyUSB0: 100 %\n"},
                      PercentCase{"LargeSteps", 333, "ttyUSB0: 33 %\nttyUSB0: 66 %\nttyUSB0: 99 %\nttyUSB0: 100 %\n"},
                      PercentCase{"AllAtOnce", 1000, "ttyUSB0: 100 %\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortEvents, ComeAsWholeLinesNamingTheirPort) {
  Capture out;
  ProgressBoard board(out.file(), false, {"0", "1"}, "data");
  // Status and note events are written by Update itself, without a Redraw. A total of 0 gives no
  // percent line, while 50 of 100 below gives one after the port's status line.
  board.Update(1, {{Kind::Status, "Downloading the Data ..."}, {Kind::Note, "Backup: bk/1/x.sdx"}},
               {.state = "Downloading the Data ...", .done = 0, .total = 0});
  board.Update(0, {{Kind::Status, "End !!!"}}, {.state = "End !!!", .done = 50, .total = 100});
  EXPECT_EQ(out.Take(), "1: Downloading the Data ...\n1: Backup: bk/1/x.sdx\n0: End !!!\n0: 50 %\n");
}

TEST(InPlaceLines, RedrawnOverThemselvesWithNotesAbove) {
  Capture out;
  // The names differ in length to show the padding: "5" is filled up to the width of "ttyUSB0" so
  // that the columns line up.
  ProgressBoard board(out.file(), /*inPlace=*/true, {"ttyUSB0", "5"}, "software");
  board.Update(0, {{Kind::Status, "Sending main software ..."}},
               {.state = "Sending main software ...", .done = 420, .total = 1000});
  board.Update(1, {}, {.state = "opening the port", .done = 0, .total = 1000});
  EXPECT_EQ(out.Take(), "");  // a status text only changes the line's state
  board.Redraw();
  // Each line starts with a carriage return and "\033[K", which clears it. The first drawing does
  // not move the cursor up, as there are no earlier lines to cover.
  EXPECT_EQ(out.Take(), "\r\033[KttyUSB0  software   42 %         420 bytes  Sending main software ...\n"
                        "\r\033[K5        software    0 %           0 bytes  opening the port\n");
  // Unlike a status, a note is written at once: the cursor goes up over the two lines and "\033[J"
  // clears from there to the end of the screen.
  board.Update(1, {{Kind::Note, "Backup: bk/5/x.sdx"}}, {.state = "reading the backup", .done = 0, .total = 1000});
  // The note goes where the lines were, and they follow it.
  EXPECT_EQ(out.Take(), "\033[2A\r\033[J5: Backup: bk/5/x.sdx\n");
  board.Redraw();
  board.Update(0, {}, {.state = "done", .done = 1000, .total = 1000});
  board.Redraw();
  // The first redraw starts without a cursor move because the note has erased the old lines. The
  // second one moves up two lines and writes over them, and only then shows "done" for the first
  // port.
  EXPECT_EQ(out.Take(), "\r\033[KttyUSB0  software   42 %         420 bytes  Sending main software ...\n"
                        "\r\033[K5        software    0 %           0 bytes  reading the backup\n"
                        "\033[2A"
                        "\r\033[KttyUSB0  software  100 %        1000 bytes  done\n"
                        "\r\033[K5        software    0 %           0 bytes  reading the backup\n");
}

TEST(Summary, OneLinePerPortWithResultBytesAndTime) {
  // Seconds are rounded to one decimal, so 5.24 gives 5.2 and 0.06 gives 0.1. A status other than
  // 0 puts "failed with status" and its number before the result.
  struct Case {
    PortOutcome outcome;
    std::string line;
  } cases[] = {
      {{.status = 0, .result = "done", .bytes = 20028, .seconds = 5.24}, "ttyUSB0: done; 20028 bytes in 5.2 s"},
      {{.status = 0, .result = "verified", .bytes = 1364, .seconds = 0.06}, "ttyUSB0: verified; 1364 bytes in 0.1 s"},
      {{.status = 4, .result = "the serial device has gone away", .bytes = 5376, .seconds = 1.44},
       "ttyUSB0: failed with status 4: the serial device has gone away; 5376 bytes in 1.4 s"},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryLine("ttyUSB0", c.outcome), c.line);
}

TEST(Summary, PercentIsCappedAndZeroWhileTheTotalIsUnknown) {
  // An unknown total is passed as 0 and must not lead to a division by it. 999 of 1000 is 99.9 %
  // and is cut to 99, so 100 is not shown before the end.
  EXPECT_EQ(PercentOf(5, 0), 0);
  EXPECT_EQ(PercentOf(999, 1000), 99);
  EXPECT_EQ(PercentOf(1200, 1000), 100);
}

TEST(DeviceNames, TheLastPartOfThePortsPath) {
  EXPECT_EQ(DeviceName("/dev/ttyUSB0"), "ttyUSB0");
  EXPECT_EQ(DeviceName("/dev/pts/5"), "5");
  // The slash at the end is ignored; otherwise the name would be empty.
  EXPECT_EQ(DeviceName("/dev/serial/by-id/usb-FTDI-if00/"), "usb-FTDI-if00");
  EXPECT_EQ(DeviceName("ttyS1"), "ttyS1");
}

}  // namespace
