// Prints the satellite tree as the screen shows it, in its current state of expansion: a
// title, the page number and a rule, then one row per node with its image and text,
// indented as on the screen. The page is drawn at four times the tree's on-screen scale.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QModelIndex>
#include <vector>

#include "editor/document/widgets/paged_print_job.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QTreeView;

namespace veltrin {

class CLeftView;

// The printout's title (the leading blanks are part of it).
inline constexpr const char* kTreePrintTitle = QT_TRANSLATE_NOOP("TreePrinter", "    Satellite Tree");
// Device pixels per logical unit of the printed page.
inline constexpr int kTreePrintScale = 4;
// (page height / row height) / 4 - 9, at least 1 so that every page advances.
int TreeRowsPerPage(int pageHeightPixels, int rowHeight);
// Rows / rows per page, rounded up.
int TreePrintPageCount(int rowCount, int rowsPerPage);
// The node printed after index in tree: its first child when it is expanded and has
// children, else its next sibling, else its parent's next sibling; invalid when the
// printout ends there.
QModelIndex NextPrintedNode(const QTreeView& tree, const QModelIndex& index);

class TreePrinter : public PagedPrintJob {
 public:
  explicit TreePrinter(const CLeftView& tree);

  // Row height, rows per page, page count and the node at which each page starts.
  void Begin(QPaintDevice& device) override;
  // Draws one 1-based page; Begin must have run for the same device.
  void PrintPage(QPainter& painter, int page) const override;

  int RowHeight() const { return rowHeight_; }
  int RowCount() const { return rowCount_; }
  int RowsPerPage() const { return rowsPerPage_; }
  int PageCount() const override { return pageCount_; }
  // The first node of each page; invalid for a page that the walk never reaches.
  const std::vector<QModelIndex>& PageStarts() const { return pageStarts_; }
  const QFont& TitleFont() const { return titleFont_; }
  const QFont& NodeFont() const { return nodeFont_; }

 private:
  const CLeftView& tree_;
  int rowHeight_ = 1;
  int rowCount_ = 0;
  int rowsPerPage_ = 1;
  int pageCount_ = 0;
  int pageWidth_ = 0;  // logical units
  std::vector<QModelIndex> pageStarts_;
  QFont titleFont_;
  QFont nodeFont_;
};

// "Monotype Corsiva" (or the closest script font) at 6.4 points on paper, and a bold
// "Tahoma" (or the closest sans font) 12 logical units high.
QFont TreeTitleFont(const QPaintDevice& device);
QFont TreeNodeFont();

}  // namespace veltrin
