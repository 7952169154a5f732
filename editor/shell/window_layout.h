// The window's layout kept in the per-user settings across runs (section "Layout"): the
// window's size and position, the splitter between the tree and the list, and the widths of
// the list's columns.
#pragma once

#include <QByteArray>
#include <QRect>
#include <optional>

#include "editor/channels/widgets/chanvel_view.h"

namespace veltrin {

struct WindowLayout {
  QByteArray geometry;  // QWidget::saveGeometry
  QByteArray splitter;  // QSplitter::saveState
  std::optional<CChanvelView::ColumnWidths> columnWidths;
};

// What the settings hold; parts that are missing or unreadable are left empty.
WindowLayout LoadWindowLayout();
void StoreWindowLayout(const WindowLayout& layout);

// A window rectangle shrunk to the available screen area where it is larger and moved inside it.
QRect FitInside(const QRect& window, const QRect& available);

}  // namespace veltrin
