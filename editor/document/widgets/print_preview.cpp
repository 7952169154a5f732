/*
 * Shows a print job as page images in a graphics scene measured in printer pixels. The constructor
 * builds the toolbar and lays the job out once; after that each change of page or of column count
 * goes through ShowPages, which clears the scene and draws the visible pages again. Fit scales the
 * view to the scene until the user zooms by hand. Printing goes back to the job through its print
 * function, and the preview then closes.
 */
#include "editor/document/widgets/print_preview.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/document/widgets/print_resolution.h"

namespace veltrin {

namespace {

// Pages are drawn at half the print resolution for the screen; the scene keeps printer pixels.
constexpr double kRenderScale = 0.5;
constexpr int kPageGap = 60;  // printer pixels between two pages and around them
constexpr double kZoomStep = 1.25;
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");

}  // namespace

// The printer is held by reference and must outlive the dialog. The resolution has to be set
// before layOut, and the page count known before the first ShowPages, which clamps and labels by
// it.
PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, PreviewJob job, QWidget* parent)
    : QDialog(parent), printer_(printer), job_(std::move(job)) {
  setObjectName(QStringLiteral("printPreview"));
  setWindowTitle(tr("Print Preview"));

  auto* toolBar = new QToolBar(this);
  toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar->addAction(AddAction("print", tr("&Print...")));
  toolBar->addAction(AddAction("nextPage", tr("&Next Page")));
  toolBar->addAction(AddAction("previousPage", tr("Pre&v Page")));
  auto* pagesGroup = new QActionGroup(this);
  const std::pair<const char*, QString> pageActions[] = {{"onePage", tr("&One Page")}, {"twoPages", tr("&Two Pages")}};
  for (const auto& [name, text] : pageActions) {
    QAction* action = AddAction(name, text);
    action->setCheckable(true);
    pagesGroup->addAction(action);
    toolBar->addAction(action);
  }
  toolBar->addAction(AddAction("zoomIn", tr("Zoom &In")));
  toolBar->addAction(AddAction("zoomOut", tr("Zoom &Out")));
  toolBar->addAction(AddAction("close", tr("&Close")));
  pageLabel_ = new QLabel(toolBar);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  pageLabel_->setContentsMargins(12, 0, 0, 0);
  toolBar->addWidget(pageLabel_);

  scene_ = new QGraphicsScene(this);
  scene_->setBackgroundBrush(Qt::gray);
  view_ = new QGraphicsView(scene_, this);
  view_->setObjectName(QStringLiteral("previewPages"));
  view_->setDragMode(QGraphicsView::ScrollHandDrag);
  view_->setRenderHint(QPainter::SmoothPixmapTransform);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(view_);

  connect(Action("print"), &QAction::triggered, this, &PrintPreviewDialog::PrintFromPreview);
  // Paging moves by a whole spread; ShowPages clamps the result, so stepping past either end is
  // harmless.
  connect(Action("nextPage"), &QAction::triggered, this, [this] { ShowPages(first_ + columns_); });
  connect(Action("previousPage"), &QAction::triggered, this, [this] { ShowPages(first_ - columns_); });
  connect(Action("onePage"), &QAction::triggered, this, [this] { SetPagesSideBySide(1); });
  connect(Action("twoPages"), &QAction::triggered, this, [this] { SetPagesSideBySide(2); });
  connect(Action("zoomIn"), &QAction::triggered, this, [this] {
    // From here on Fit leaves the scale alone, or the next resize would undo the user's zoom.
    zoomed_ = true;
    view_->scale(kZoomStep, kZoomStep);
  });
  connect(Action("zoomOut"), &QAction::triggered, this, [this] {
    zoomed_ = true;
    view_->scale(1 / kZoomStep, 1 / kZoomStep);
  });
  connect(Action("close"), &QAction::triggered, this, &QDialog::reject);

  UsePrintResolution(printer_);
  pageCount_ = job_.layOut ? job_.layOut(printer_) : 0;
  resize(parent ? parent->window()->size() : QSize(900, 700));
  SetPagesSideBySide(2);
}

// The object name is the key by which Action finds the action again, and the dialog must be its
// direct parent for that search.
QAction* PrintPreviewDialog::AddAction(const char* name, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Null for a name that AddAction was never given; the callers here use the result unchecked.
QAction* PrintPreviewDialog::Action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Any value but 1 means two pages. A manual zoom is dropped, so the new spread is fitted to the
// window.
void PrintPreviewDialog::SetPagesSideBySide(int pages) {
  columns_ = pages == 1 ? 1 : 2;
  // Checking an action from code emits toggled, not triggered, so this does not call back into
  // SetPagesSideBySide.
  Action(columns_ == 1 ? "onePage" : "twoPages")->setChecked(true);
  zoomed_ = false;
  view_->resetTransform();
  ShowPages(first_);
}

void PrintPreviewDialog::ShowPages(int first) {
  // A spread of two starts on an odd page: 1|2, 3|4, ...
  first = std::clamp(first, 1, std::max(1, pageCount_));
  // Integer division finds the start of the spread: with two columns page 4 gives 3 / 2 * 2 + 1 =
  // 3, with one column it stays 4.
  first_ = (first - 1) / columns_ * columns_ + 1;
  // The scene owns its items and deletes them here; no pointer to a page item may be kept across
  // calls.
  scene_->clear();

  const QRect paper = printer_.pageLayout().fullRectPixels(printer_.resolution());
  const QRect paint = printer_.pageLayout().paintRectPixels(printer_.resolution());
  const QSize imageSize = (QSizeF(paper.size()) * kRenderScale).toSize();
  // An inch is 0.0254 m, so 300 dpi gives 11811 dots per metre.
  const int dotsPerMeter = qRound(printer_.resolution() / 0.0254);
  int shown = 0;
  // The last spread of an odd page count holds one page, and an empty paper size draws none.
  for (int page = first_; page < first_ + columns_ && page <= pageCount_ && !imageSize.isEmpty(); ++page) {
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Fonts on the image take the printer's resolution, so text keeps its size on the page.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
      // The inner block ends the painter before the image is turned into a pixmap.
      QPainter painter(&image);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
      painter.scale(kRenderScale, kRenderScale);
      // The job draws from the corner of the printable area, so the origin moves in by the
      // margins. Coming after the scale, the shift is in printer pixels: a margin of 100 lands at
      // 50 in the image.
      painter.translate(paint.topLeft());
      if (job_.drawPage) job_.drawPage(painter, page);
    }
    auto* item = scene_->addPixmap(QPixmap::fromImage(image));
    item->setTransformationMode(Qt::SmoothTransformation);
    // Undoes the half-size rendering, so that the item covers the paper's full printer pixels and
    // positions need no conversion.
    item->setScale(1 / kRenderScale);
    item->setPos((page - first_) * (paper.width() + kPageGap), 0);
    // The page number travels with the item; ShownPages reads it back.
    item->setData(0, page);
    ++shown;
  }
  scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-kPageGap, -kPageGap, kPageGap, kPageGap));

  if (pageCount_ == 0)
    pageLabel_->setText(tr("No page"));
  else if (shown == 2)
    pageLabel_->setText(tr("Pages %1-%2 of %3").arg(first_).arg(first_ + 1).arg(pageCount_));
  else
    pageLabel_->setText(tr("Page %1 of %2").arg(first_).arg(pageCount_));
  Action("previousPage")->setEnabled(first_ > 1);
  Action("nextPage")->setEnabled(first_ + columns_ <= pageCount_);
  Action("print")->setEnabled(pageCount_ > 0);
  Fit();
}

std::vector<std::pair<int, QRectF>> PrintPreviewDialog::ShownPages() const {
  std::vector<std::pair<int, QRectF>> pages;
  // The scene lists items by stacking order, not by place, hence the sort by left edge.
  for (QGraphicsItem* item : scene_->items())
    if (item->data(0).isValid()) pages.emplace_back(item->data(0).toInt(), item->sceneBoundingRect());
  std::sort(pages.begin(), pages.end(),
            [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
  return pages;
}

void PrintPreviewDialog::Fit() {
  // Must run after each change of the scene or the view's size; ShowPages, resizeEvent and
  // showEvent all call it.
  if (!zoomed_) view_->fitInView(scene_->sceneRect(), Qt::KeepAspectRatio);
}

void PrintPreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Fit();
}

void PrintPreviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Wide enough for the tool bar, whose captions are longer in some languages, up to the
  // smallest screen the windows are made for.
  if (auto* toolBar = findChild<QToolBar*>()) {
    // The dialog's width beyond the tool bar is added to what the bar wants: a hint of 1000 in a
    // 900 wide dialog with a 900 wide bar gives 1000. The window is only ever widened.
    const int wanted = std::min(toolBar->sizeHint().width() + width() - toolBar->width(), 1280);
    if (wanted > width()) resize(wanted, height());
  }
  Fit();
}

void PrintPreviewDialog::PrintFromPreview() {
  QPrintDialog dialog(&printer_, this);
  // Cancelling the printer dialog returns to the preview; accepting it prints and closes the
  // preview.
  if (dialog.exec() != QDialog::Accepted) return;
  if (job_.print) job_.print(printer_);
  accept();
}

void ExecPreviewWithRememberedPages(QPrinter& printer, PreviewJob job, QWidget* parent) {
  QSettings settings;
  PrintPreviewDialog preview(printer, std::move(job), parent);
  // Only a stored 1 selects one page; a missing or other value gives two.
  preview.SetPagesSideBySide(settings.value(kPreviewPagesKey, 2).toInt() == 1 ? 1 : 2);
  preview.exec();
  // Stored however the preview was closed, with or without printing.
  settings.setValue(kPreviewPagesKey, preview.PagesSideBySide());
}

}  // namespace veltrin
