/*
 * Lays out a channel listing as fixed-width text and paints it page by page. Begin() must run
 * first: it works out the column widths, fonts, line height and page count for the device, and the
 * other methods only read them. PrintPage() then draws the title, the page number, the header line
 * and the rows of one page. Header and rows are built from the same widths and shown columns,
 * which keeps them aligned in the monospaced body font.
 */
#include "editor/channels/widgets/channel_list_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "common/qt/ui_language.h"
#include "database/name_charset.h"
#include "editor/document/widgets/print_resolution.h"

namespace veltrin {

namespace {

// In tenths of a point, so the title is set at 18 points.
constexpr int kTitleTenths = 180;

// A printout header in the shown language; the FAV headers are the receiver's own.
std::string ShownHeader(int column) {
  return column < kColumnFav1 ? common::UiText(PrintHeaderText(column)).toStdString() : PrintHeaderText(column);
}

// Text drawn with its top-left corner at (x, y), as the printed layout is measured.
void DrawTopLeft(QPainter& painter, int x, int y, const std::string& text) {
  const QFontMetrics metrics = painter.fontMetrics();
  // drawText takes the baseline, not the top, so the ascent is added: y 40 with an ascent of 12
  // draws at 52.
  painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

}  // namespace

QFont ListBodyFont(int tenthsOfPoint) {
  QFont font;
  // The families are tried in order; the style hint and fixed pitch steer Qt's choice when none is
  // installed, since the columns line up only in a monospaced font.
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(tenthsOfPoint / 10.0);
  return font;
}

QFont ListTitleFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Monotype Corsiva"), QStringLiteral("URW Chancery L"), QStringLiteral("Z003"),
                    QStringLiteral("TeX Gyre Chorus")});
  font.setStyleHint(QFont::Cursive);
  font.setItalic(true);
  font.setPointSizeF(kTitleTenths / 10.0);
  return font;
}

ChannelListPrinter::ChannelListPrinter(const chdb::ChannelDatabase& db, const ChannelListing& listing,
                                       std::vector<int> shownColumns)
    : db_(db), listing_(listing), shown_(std::move(shownColumns)) {}

// The order of steps matters: the widths decide the body font size, the font gives the line
// height, and that gives the lines per page and the page count.
void ChannelListPrinter::Begin(QPaintDevice& device) {
  std::vector<std::string> names;
  names.reserve(listing_.rows.size());
  for (int row = 0; row < listing_.RowCount(); ++row) names.push_back(ChannelCellText(db_, listing_, row, kColumnName));
  widths_ = kFixedPrintWidths;
  // Measured over all rows of the listing, so the name column has the same width on each page.
  widths_[kColumnName] = PrintNameWidth(names);
  // Translated headers and words widen their columns; English ones fit the widths as they are.
  for (int column : shown_) {
    if (column == kColumnName) continue;
    const std::string header = ShownHeader(column);
    if (header != PrintHeaderText(column))
      widths_[column] = std::max(widths_[column], static_cast<int>(chdb::Utf8Length(header)));
  }
  for (const char* word : {"Lock", "Unlock"}) {
    const std::string shown = common::UiText(word).toStdString();
    if (shown != word) widths_[kColumnLock] = std::max(widths_[kColumnLock], static_cast<int>(chdb::Utf8Length(shown)));
  }
  const std::string yes = common::UiText("Yes").toStdString();
  if (yes != "Yes")
    for (int column = kColumnFav1; column < kChannelColumnCount; ++column)
      widths_[column] = std::max(widths_[column], static_cast<int>(chdb::Utf8Length(yes)));

  // Only the shown columns count towards the total, so hiding some can change the font size.
  bodyTenths_ = veltrin::BodyFontTenths(PrintTotalWidth(widths_, shown_));
  // Binding the fonts to the device makes their sizes and metrics follow its resolution, not the
  // screen's.
  titleFont_ = QFont(ListTitleFont(), &device);
  bodyFont_ = QFont(ListBodyFont(bodyTenths_), &device);

  pageWidth_ = device.width();
  // Four device units of space are added between lines.
  lineHeight_ = QFontMetrics(bodyFont_, &device).height() + 4;
  linesPerPage_ = veltrin::LinesPerPage(device.height(), lineHeight_);
  pageCount_ = PrintPageCount(listing_.RowCount(), linesPerPage_);
}

std::string ChannelListPrinter::HeaderLine() const {
  std::vector<std::string> headers;
  for (int column : shown_) headers.push_back(ShownHeader(column));
  return PrintHeaderLine(widths_, shown_, headers);
}

std::string ChannelListPrinter::CellText(int row, int column) const {
  const std::string text = ChannelCellText(db_, listing_, row, column);
  // Only the lock and favourite cells hold fixed words to translate, the ones Begin() widened the
  // columns for; the other cells print as they are.
  return column == kColumnLock || column >= kColumnFav1 ? common::UiText(text).toStdString() : text;
}

std::string ChannelListPrinter::RowLine(int row) const {
  std::vector<std::string> cells;
  cells.reserve(shown_.size());
  for (int column : shown_) cells.push_back(CellText(row, column));
  return PrintRowLine(widths_, shown_, cells);
}

void ChannelListPrinter::PrintPage(QPainter& painter, int page) const {
  // The painter's own font also serves for the page number, and is put back at the end so the next
  // page starts with it.
  const QFont previous = painter.font();

  painter.setFont(titleFont_);
  DrawTopLeft(painter, 4, 4, "    " + QCoreApplication::translate("ChannelListPrinter", kListPrintTitle).toStdString());
  painter.drawLine(0, 114, pageWidth_, 114);

  painter.setFont(previous);
  DrawTopLeft(painter, pageWidth_ - 280, 40,
              QCoreApplication::translate("ChannelListPrinter", "PAGE %1").arg(page).toStdString());

  painter.setFont(bodyFont_);
  DrawTopLeft(painter, 10, 146, HeaderLine());
  const RowRange rows = PageRows(page, linesPerPage_, listing_.RowCount());
  // row counts through the whole listing while k restarts at 1 on each page. With a line height of
  // 40 the first row is drawn at 200 and the second at 240, below the header at 146.
  for (int row = rows.first, k = 1; row < rows.end; ++row, ++k)
    DrawTopLeft(painter, 10, 160 + k * lineHeight_, RowLine(row));

  painter.setFont(previous);
}

}  // namespace veltrin
