/*
 * Lays the tree out in pages and paints them. Begin measures the rows on screen, derives the page
 * count from them and walks the nodes once to note where each page starts; PrintPage then repeats
 * the walk from that start for one page. Both use NextPrintedNode, so they agree on the order. The
 * noted starts are plain model indexes, so the model and the expansion must stay unchanged between
 * Begin and the last page.
 */
#include "editor/satellites/widgets/tree_printer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/document/widgets/print_resolution.h"
#include "editor/satellites/widgets/left_view.h"

namespace veltrin {

namespace {

constexpr double kTitlePoints = 6.4;
// From here on the values are logical units, which the painter enlarges by kTreePrintScale.
constexpr int kNodeFontHeight = 12;
constexpr int kTitleY = 44;
constexpr int kPageNumberRight = 64;
constexpr int kPageNumberY = 64;
constexpr int kRuleY = 84;
constexpr int kFirstRowY = 100;
constexpr int kImageOffset = -10;
constexpr int kTextOffset = 10;

// Text drawn with its top-left corner at (x, y), as the page layout places it.
void DrawTopLeft(QPainter& painter, int x, int y, const QString& text) {
  // drawText takes the baseline, so the ascent is added to get there from the top edge.
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

QModelIndex NextSibling(const QModelIndex& index) {
  if (!index.isValid()) return {};
  const int next = index.row() + 1;
  return next < index.model()->rowCount(index.parent()) ? index.siblingAtRow(next) : QModelIndex();
}

}  // namespace

// For 6600 pixels and rows of 16: 6600 / 16 = 412, 412 / 4 = 103, less 9 gives 94 rows.
int TreeRowsPerPage(int pageHeightPixels, int rowHeight) {
  if (rowHeight <= 0) return 1;
  return std::max(1, (pageHeightPixels / rowHeight) / kTreePrintScale - 9);
}

int TreePrintPageCount(int rowCount, int rowsPerPage) {
  if (rowCount <= 0 || rowsPerPage <= 0) return 0;
  return (rowCount + rowsPerPage - 1) / rowsPerPage;
}

QModelIndex NextPrintedNode(const QTreeView& tree, const QModelIndex& index) {
  if (!index.isValid()) return {};
  if (tree.isExpanded(index) && index.model()->rowCount(index) > 0) return index.model()->index(0, 0, index);
  if (const QModelIndex sibling = NextSibling(index); sibling.isValid()) return sibling;
  // The parent of a top-level node is invalid, so the walk ends after the last top-level node.
  return NextSibling(index.parent());
}

QFont TreeTitleFont(const QPaintDevice& device) {
  QFont font(ListTitleFont(), &device);
  // The painter draws at four device pixels per unit; the size is meant on paper.
  const double devicePixels = kTitlePoints * device.logicalDpiY() / 72.0;
  // At 600 dpi, 6.4 points are 53.3 pixels, and a quarter of that rounds to 13.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(devicePixels / kTreePrintScale))));
  return font;
}

QFont TreeNodeFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(kNodeFontHeight);
  return font;
}

TreePrinter::TreePrinter(const CLeftView& tree) : tree_(tree) {}

void TreePrinter::Begin(QPaintDevice& device) {
  pageStarts_.clear();
  const QAbstractItemModel& model = *tree_.model();
  const QModelIndex first = model.index(0, 0);
  const QModelIndex last = model.index(model.rowCount() - 1, 0);
  // An empty tree gives no pages, and the layout values below are not touched.
  if (!first.isValid() || !last.isValid()) {
    rowCount_ = pageCount_ = 0;
    return;
  }
  const QRect firstRect = tree_.visualRect(first);
  const QRect lastRect = tree_.visualRect(last);
  rowHeight_ = std::max(1, firstRect.height());
  rowsPerPage_ = TreeRowsPerPage(device.height(), rowHeight_);
  // Taking the difference of two positions cancels the current scroll offset.
  rowCount_ = std::max(0, (lastRect.top() + lastRect.height() - firstRect.top()) / rowHeight_);
  pageCount_ = TreePrintPageCount(rowCount_, rowsPerPage_);
  pageWidth_ = device.width() / kTreePrintScale;
  titleFont_ = TreeTitleFont(device);
  nodeFont_ = QFont(TreeNodeFont(), &device);

  QModelIndex node = first;
  for (int page = 0; page < pageCount_; ++page) {
    // Stored even when the walk has already ended, so there is one entry per page.
    pageStarts_.push_back(node);
    for (int row = 0; node.isValid() && row < rowsPerPage_; ++row) node = NextPrintedNode(tree_, node);
  }
}

void TreePrinter::PrintPage(QPainter& painter, int page) const {
  painter.save();
  painter.scale(kTreePrintScale, kTreePrintScale);

  painter.setFont(titleFont_);
  DrawTopLeft(painter, 0, kTitleY, QCoreApplication::translate("TreePrinter", kTreePrintTitle));
  painter.setFont(nodeFont_);
  DrawTopLeft(painter, pageWidth_ - kPageNumberRight, kPageNumberY,
              QCoreApplication::translate("TreePrinter", "PAGE %1").arg(page));
  painter.drawLine(0, kRuleY, pageWidth_, kRuleY);

  // A page number out of range leaves the node invalid, and only the heading is drawn.
  QModelIndex node = page >= 1 && page <= static_cast<int>(pageStarts_.size()) ? pageStarts_[page - 1] : QModelIndex();
  for (int row = 0; node.isValid() && row < rowsPerPage_; ++row, node = NextPrintedNode(tree_, node)) {
    const int top = rowHeight_ * row + kFirstRowY;
    const int labelLeft = tree_.LabelLeft(node);
    const QPixmap image = tree_.NodeImage(node);
    // Centres the image in the row, whatever its height.
    painter.drawPixmap(labelLeft + kImageOffset, top + (rowHeight_ - image.height()) / 2, image);
    DrawTopLeft(painter, labelLeft + kTextOffset, top, node.data(Qt::DisplayRole).toString());
  }
  painter.restore();
}

}  // namespace veltrin
