#include "editor/channels/widgets/channel_list_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "editor/document/widgets/print_resolution.h"

namespace veltrin {

namespace {

constexpr int kTitleTenths = 180;

// Text drawn with its top-left corner at (x, y), as the printed layout is measured.
void DrawTopLeft(QPainter& painter, int x, int y, const std::string& text) {
  const QFontMetrics metrics = painter.fontMetrics();
  painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

}  // namespace

QFont ListBodyFont(int tenthsOfPoint) {
  QFont font;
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

void ChannelListPrinter::Begin(QPaintDevice& device) {
  std::vector<std::string> names;
  names.reserve(listing_.rows.size());
  for (int row = 0; row < listing_.RowCount(); ++row) names.push_back(ChannelCellText(db_, listing_, row, kColumnName));
  widths_ = kFixedPrintWidths;
  widths_[kColumnName] = PrintNameWidth(names);

  bodyTenths_ = veltrin::BodyFontTenths(PrintTotalWidth(widths_, shown_));
  titleFont_ = QFont(ListTitleFont(), &device);
  bodyFont_ = QFont(ListBodyFont(bodyTenths_), &device);

  pageWidth_ = device.width();
  lineHeight_ = QFontMetrics(bodyFont_, &device).height() + 4;
  linesPerPage_ = veltrin::LinesPerPage(device.height(), lineHeight_);
  pageCount_ = PrintPageCount(listing_.RowCount(), linesPerPage_);
}

std::string ChannelListPrinter::HeaderLine() const { return PrintHeaderLine(widths_, shown_); }

std::string ChannelListPrinter::RowLine(int row) const {
  std::vector<std::string> cells;
  cells.reserve(shown_.size());
  for (int column : shown_) cells.push_back(ChannelCellText(db_, listing_, row, column));
  return PrintRowLine(widths_, shown_, cells);
}

void ChannelListPrinter::PrintPage(QPainter& painter, int page) const {
  const QFont previous = painter.font();

  painter.setFont(titleFont_);
  DrawTopLeft(painter, 4, 4, std::string("    ") + kListPrintTitle);
  painter.drawLine(0, 114, pageWidth_, 114);

  painter.setFont(previous);
  DrawTopLeft(painter, pageWidth_ - 280, 40, "PAGE " + std::to_string(page));

  painter.setFont(bodyFont_);
  DrawTopLeft(painter, 10, 146, HeaderLine());
  const RowRange rows = PageRows(page, linesPerPage_, listing_.RowCount());
  for (int row = rows.first, k = 1; row < rows.end; ++row, ++k)
    DrawTopLeft(painter, 10, 160 + k * lineHeight_, RowLine(row));

  painter.setFont(previous);
}

}  // namespace veltrin
