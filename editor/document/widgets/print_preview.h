// Print Preview as both panes show it: the pages laid out for the window's printer at the
// print resolution, one page or two pages side by side (page 1 on the left, page 2 on its
// right, then 3 and 4, ...), with a toolbar to page, zoom, switch between one and two pages
// and print. The choice of one or two pages is kept in the settings.
#pragma once

#include <QDialog>
#include <QRectF>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPainter;
class QPrinter;

namespace veltrin {

// What the preview needs of a print job.
struct PreviewJob {
  std::function<int(QPrinter&)> layOut;          // lays the pages out for the printer; the page count
  std::function<void(QPainter&, int)> drawPage;  // draws one 1-based page in the printer's pixels
  std::function<bool(QPrinter&)> print;          // prints the whole job on the printer
};

class PrintPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  PrintPreviewDialog(QPrinter& printer, PreviewJob job, QWidget* parent = nullptr);

  int PageCount() const { return pageCount_; }
  // 1 or 2 pages side by side.
  int PagesSideBySide() const { return columns_; }
  void SetPagesSideBySide(int pages);
  // The pages on the screen, left to right, with their places in the view's scene.
  std::vector<std::pair<int, QRectF>> ShownPages() const;
  // Toolbar actions by name: "print", "nextPage", "previousPage", "onePage", "twoPages",
  // "zoomIn", "zoomOut", "close".
  QAction* Action(const char* name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddAction(const char* name, const QString& text);
  void ShowPages(int first);
  void Fit();
  void PrintFromPreview();

  QPrinter& printer_;
  PreviewJob job_;
  int pageCount_ = 0;
  int columns_ = 2;
  int first_ = 1;
  bool zoomed_ = false;
  QGraphicsScene* scene_ = nullptr;
  QGraphicsView* view_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

// Runs the preview with the number of pages side by side chosen last time (two at first)
// and remembers the choice.
void ExecPreviewWithRememberedPages(QPrinter& printer, PreviewJob job, QWidget* parent);

}  // namespace veltrin
