// The printed list's layout: widths, body font size, pages and the header and row lines.
#include <gtest/gtest.h>

#include "editor/channels/widgets/list_print_layout.h"

namespace veltrin {
namespace {

std::vector<int> All() { return ShownColumns(AllColumns()); }

TEST(PrintLayout, NameWidthIsTheLongestNameRoundedUpToEven) {
  EXPECT_EQ(PrintNameWidth({}), 0);
  EXPECT_EQ(PrintNameWidth({""}), 0);
  EXPECT_EQ(PrintNameWidth({"ab", "abc"}), 4);
  EXPECT_EQ(PrintNameWidth({"abcdefghijk", "x"}), 12);
  EXPECT_EQ(PrintNameWidth({"abcdefghijkl"}), 12);
}

struct FontCase {
  std::vector<int> shown;
  int nameWidth;
  int total;
  int tenths;
};

TEST(PrintLayout, BodyFontFollowsTheTotalWidthWithinFourToSixteenPoints) {
  const FontCase cases[] = {
      {All(), 12, 94, 85},                                     // all columns, longest name 11
      {{kColumnIndex, kColumnName}, 4, 9, 160},                // held at 16 points
      {{kColumnIndex, kColumnName}, 46, 51, 157},              // 8012 / 51
      {All(), 27 * 10, 352, 40},                               // held at 4 points
      {{kColumnIndex, kColumnName, kColumnLock}, 0, 11, 160},  // empty list
  };
  for (const FontCase& c : cases) {
    PrintWidths widths = kFixedPrintWidths;
    widths[kColumnName] = c.nameWidth;
    const int total = PrintTotalWidth(widths, c.shown);
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(BodyFontTenths(total), c.tenths) << "total " << total;
  }
}

struct PageCase {
  int rows;
  int linesPerPage;
  int pages;
  int lastPageFirst;  // 0-based first row on the last page
  int lastPageEnd;
};

TEST(PrintLayout, PagesSplitTheRowsByLinesPerPage) {
  const PageCase cases[] = {
      {100, 50, 2, 50, 100}, {120, 50, 3, 100, 120}, {1, 50, 1, 0, 1}, {50, 50, 1, 0, 50}, {51, 50, 2, 50, 51},
  };
  for (const PageCase& c : cases) {
    EXPECT_EQ(PrintPageCount(c.rows, c.linesPerPage), c.pages);
    RowRange last = PageRows(c.pages, c.linesPerPage, c.rows);
    EXPECT_EQ(last.first, c.lastPageFirst);
    EXPECT_EQ(last.end, c.lastPageEnd);
  }
  EXPECT_EQ(PrintPageCount(0, 50), 0);  // an empty list gives no page
  RowRange first = PageRows(1, 50, 120);
  EXPECT_EQ(first.first, 0);
  EXPECT_EQ(first.end, 50);
}

TEST(PrintLayout, LinesPerPageLeaveRoomForThePageHeader) {
  EXPECT_EQ(LinesPerPage(7016, 50), (7016 - 200) / 50 - 1);
  EXPECT_EQ(LinesPerPage(2700, 50), 49);
  // A page too small for one line, or a font without height, still advances.
  EXPECT_EQ(LinesPerPage(150, 50), 1);
  EXPECT_EQ(LinesPerPage(7016, 0), 1);
}

TEST(PrintLayout, HeaderLineCentresEachHeaderInItsWidth) {
  PrintWidths widths = kFixedPrintWidths;
  widths[kColumnName] = 12;
  EXPECT_EQ(PrintHeaderLine(widths, All()),
            "|Index|    Name    |FTA/CAS| Lock |Video PID|Audio PID|PCR PID|TXT PID|FAV1|FAV2|FAV3|FAV4|FAV5|FAV6|"
            "FAV7|FAV8|");
  // Only shown columns; a Name narrower than its header is not padded.
  widths[kColumnName] = 2;
  EXPECT_EQ(PrintHeaderLine(widths, {kColumnIndex, kColumnName, kColumnLock, kColumnFav1 + 2}),
            "|Index|Name| Lock |FAV3|");
}

TEST(PrintLayout, RowCellsPadToOneMoreThanTheirWidthAndAreNeverCut) {
  PrintWidths widths = kFixedPrintWidths;
  widths[kColumnName] = 6;
  const std::vector<int> shown = {kColumnIndex, kColumnName, kColumnLock, kColumnFav1};
  EXPECT_EQ(PrintRowLine(widths, shown, {"1", "ARD", "Unlock", "Yes"}), " 1     ARD    Unlock Yes  ");
  EXPECT_EQ(PrintRowLine(widths, shown, {"12", "Longer name", "Lock", " "}),
            " 12    Longer nameLock" + std::string(3 + 5, ' '));
}

TEST(PrintLayout, HeaderSeparatorsStandAboveTheLastSpaceOfEachCell) {
  PrintWidths widths = kFixedPrintWidths;
  widths[kColumnName] = 12;
  const std::vector<int> shown = All();
  std::vector<std::string> cells(shown.size(), "");
  const std::string header = PrintHeaderLine(widths, shown);
  const std::string row = PrintRowLine(widths, shown, cells);
  ASSERT_EQ(header.size(), row.size());
  // Every column of this layout has an even difference between width and header length.
  std::size_t end = 0;
  for (int column : shown) {
    end += static_cast<std::size_t>(widths[column]) + 1;
    EXPECT_EQ(header[end], '|') << "column " << column;
  }
}

}  // namespace
}  // namespace veltrin
