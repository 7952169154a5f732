// The plain-text page layout of a printed channel list: column widths in characters, the
// body font size, lines per page, page count, and the header and row lines. No Qt here:
// the painter in channel_list_printer.* puts these lines on the page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/channels/channel_columns.h"

namespace veltrin {

using PrintWidths = std::array<int, kChannelColumnCount>;

// Header lengths, except Lock (6, so that "Unlock" fits); Name is set from the rows.
inline constexpr PrintWidths kFixedPrintWidths = {5, 0, 7, 6, 9, 9, 7, 7, 4, 4, 4, 4, 4, 4, 4, 4};

// The header texts of the printout; the favourite groups' own names are not printed.
const char* PrintHeaderText(int column);

// Longest name, rounded up to an even number of characters; 0 without names.
int PrintNameWidth(const std::vector<std::string>& names);
int PrintTotalWidth(const PrintWidths& widths, const std::vector<int>& shownColumns);
// 8012 / total width in tenths of a point, held to 4..16 points.
int BodyFontTenths(int totalWidth);
// (page height - 200) / line height - 1, at least 1 so that a tiny page still advances.
int LinesPerPage(int pageHeight, int lineHeight);
// Rows / lines per page, rounded up; no page for no rows.
int PrintPageCount(int rowCount, int linesPerPage);
// The list rows printed on a 1-based page: [first, end).
struct RowRange {
  int first;
  int end;
};
RowRange PageRows(int page, int linesPerPage, int rowCount);

// "|Index|    Name    |FTA/CAS| Lock |..." for the shown columns.
std::string PrintHeaderLine(const PrintWidths& widths, const std::vector<int>& shownColumns);
// The same with the shown columns' headers as given (UTF-8, translated), centred by characters.
std::string PrintHeaderLine(const PrintWidths& widths, const std::vector<int>& shownColumns,
                            const std::vector<std::string>& headers);
// " 1     BBC One       FTA     Unlock ..." : each cell padded to its width + 1; never cut.
std::string PrintRowLine(const PrintWidths& widths, const std::vector<int>& shownColumns,
                         const std::vector<std::string>& cells);

}  // namespace veltrin
