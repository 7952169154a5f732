#include "editor/document/widgets/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>

namespace veltrin {

void ExecPreviewWithRememberedPages(QPrintPreviewDialog& preview) {
  QSettings settings;
  const int pages = settings.value(QStringLiteral("Settings/PreviewPages"), 2).toInt();
  auto* pane = preview.findChild<QPrintPreviewWidget*>();
  if (pane) pane->setViewMode(pages == 1 ? QPrintPreviewWidget::SinglePageView : QPrintPreviewWidget::FacingPagesView);
  preview.exec();
  if (pane)
    settings.setValue(QStringLiteral("Settings/PreviewPages"),
                      pane->viewMode() == QPrintPreviewWidget::SinglePageView ? 1 : 2);
}

}  // namespace veltrin
