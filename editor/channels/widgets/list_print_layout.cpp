/*
 * Works out the text layout of a printed channel list from column widths, counted in characters.
 * The total width of the shown columns sets the font size, the resulting line height sets the
 * lines per page, and these give the page count and the rows of each page. The header and row
 * functions build lines that take up the same number of characters per column, so that columns
 * line up in a fixed-pitch font. Lengths are counted in UTF-8 characters, not bytes, and no state
 * is kept between calls.
 */
#include "editor/channels/widgets/list_print_layout.h"

#include <algorithm>

#include "database/name_charset.h"

namespace veltrin {

namespace {

// Indexed by channel column number, so the order must follow that of the columns.
constexpr const char* kPrintHeaders[kChannelColumnCount] = {
    "Index", "Name", "FTA/CAS", "Lock", "Video PID", "Audio PID", "PCR PID", "TXT PID",
    "FAV1",  "FAV2", "FAV3",    "FAV4", "FAV5",      "FAV6",      "FAV7",    "FAV8"};

constexpr int kBodyFontBudget = 8012;  // tenths of a point times characters across the page
constexpr int kMinBodyTenths = 40;
constexpr int kMaxBodyTenths = 160;
constexpr int kPageHeaderHeight = 200;

// A column number out of range counts as width 0 instead of reading outside the array.
int WidthOf(const PrintWidths& widths, int column) {
  return column >= 0 && column < kChannelColumnCount ? widths[column] : 0;
}

}  // namespace

const char* PrintHeaderText(int column) {
  return column >= 0 && column < kChannelColumnCount ? kPrintHeaders[column] : "";
}

// Integer division does the rounding: 7 gives 8 / 2 * 2 = 8, and 8 gives 9 / 2 * 2 = 8.
int PrintNameWidth(const std::vector<std::string>& names) {
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, chdb::Utf8Length(name));
  return static_cast<int>((longest + 1) / 2 * 2);
}

int PrintTotalWidth(const PrintWidths& widths, const std::vector<int>& shownColumns) {
  int total = 0;
  for (int column : shownColumns) total += WidthOf(widths, column);
  return total;
}

// Width 100 gives 80 tenths, 8 points; width 40 would give 200 and is held to 160, width 250 would
// give 32 and is raised to 40. A width of 0 must return before the division.
int BodyFontTenths(int totalWidth) {
  if (totalWidth <= 0) return kMaxBodyTenths;
  return std::clamp(kBodyFontBudget / totalWidth, kMinBodyTenths, kMaxBodyTenths);
}

// With height 1000 and line height 20, 800 / 20 - 1 leaves 39 lines.
int LinesPerPage(int pageHeight, int lineHeight) {
  if (lineHeight <= 0) return 1;
  return std::max(1, (pageHeight - kPageHeaderHeight) / lineHeight - 1);
}

// 100 rows at 39 lines give 138 / 39 = 3 pages.
int PrintPageCount(int rowCount, int linesPerPage) {
  if (rowCount <= 0) return 0;
  linesPerPage = std::max(1, linesPerPage);
  return (rowCount + linesPerPage - 1) / linesPerPage;
}

// Page 3 of 100 rows at 39 lines is [78, 100), the end being cut from 117. A page past the last
// gives an empty range.
RowRange PageRows(int page, int linesPerPage, int rowCount) {
  linesPerPage = std::max(1, linesPerPage);
  int first = std::clamp((page - 1) * linesPerPage, 0, std::max(0, rowCount));
  int end = std::clamp(page * linesPerPage, first, std::max(0, rowCount));
  return {first, end};
}

std::string PrintHeaderLine(const PrintWidths& widths, const std::vector<int>& shownColumns) {
  std::vector<std::string> headers;
  for (int column : shownColumns) headers.emplace_back(PrintHeaderText(column));
  return PrintHeaderLine(widths, shownColumns, headers);
}

std::string PrintHeaderLine(const PrintWidths& widths, const std::vector<int>& shownColumns,
                            const std::vector<std::string>& headers) {
  std::string line = "|";
  for (std::size_t i = 0; i < shownColumns.size(); ++i) {
    const int column = shownColumns[i];
    const std::string header = i < headers.size() ? headers[i] : std::string();
    // The length is cast to int because an unsigned difference would wrap when a header is longer
    // than its column; here it goes negative and the header is printed whole, without padding.
    int extra = WidthOf(widths, column) - static_cast<int>(chdb::Utf8Length(header));
    std::string pad = extra >= 2 ? std::string(static_cast<std::size_t>(extra / 2), ' ') : std::string();
    line += pad + header + pad + "|";
  }
  return line;
}

std::string PrintRowLine(const PrintWidths& widths, const std::vector<int>& shownColumns,
                         const std::vector<std::string>& cells) {
  std::string line = " ";
  for (std::size_t i = 0; i < shownColumns.size(); ++i) {
    std::string cell = i < cells.size() ? cells[i] : std::string();
    // The extra character stands under the "|" that closes each header, as the leading space
    // stands under the first one. With width 5, "1" is padded to 6 characters. A missing cell
    // becomes blanks.
    const std::size_t wanted = static_cast<std::size_t>(WidthOf(widths, shownColumns[i]) + 1);
    const std::size_t length = chdb::Utf8Length(cell);  // cells are UTF-8; pad by characters
    if (length < wanted) cell.append(wanted - length, ' ');
    line += cell;
  }
  return line;
}

}  // namespace veltrin
