/*
 * Loads and stores the window's layout through QSettings, and fits a window rectangle into an
 * available area. Geometry and splitter state pass through as unread bytes, while column widths
 * travel as comma-separated text that is checked on loading.
 */
#include "editor/shell/window_layout.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace veltrin {

namespace {

const QString kGeometryKey = QStringLiteral("Layout/Geometry");
const QString kSplitterKey = QStringLiteral("Layout/Splitter");
const QString kColumnWidthsKey = QStringLiteral("Layout/ColumnWidths");

// Widths outside this range are not a user's choice but a damaged setting.
constexpr int kNarrowestColumn = 8;
constexpr int kWidestColumn = 4000;

std::optional<CChanvelView::ColumnWidths> ParseWidths(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  CChanvelView::ColumnWidths widths{};
  // An unset key arrives as empty text, which splits into one empty part and gives no widths. One
  // bad number also drops the whole set.
  if (parts.size() != static_cast<qsizetype>(widths.size())) return std::nullopt;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    bool ok = false;
    widths[i] = parts[static_cast<qsizetype>(i)].toInt(&ok);
    if (!ok || widths[i] < kNarrowestColumn || widths[i] > kWidestColumn) return std::nullopt;
  }
  return widths;
}

QString WidthsText(const CChanvelView::ColumnWidths& widths) {
  QStringList parts;
  for (int width : widths) parts << QString::number(width);
  return parts.join(QLatin1Char(','));
}

}  // namespace

WindowLayout LoadWindowLayout() {
  QSettings settings;
  WindowLayout layout;
  layout.geometry = settings.value(kGeometryKey).toByteArray();
  layout.splitter = settings.value(kSplitterKey).toByteArray();
  layout.columnWidths = ParseWidths(settings.value(kColumnWidthsKey).toString());
  return layout;
}

void StoreWindowLayout(const WindowLayout& layout) {
  QSettings settings;
  settings.setValue(kGeometryKey, layout.geometry);
  settings.setValue(kSplitterKey, layout.splitter);
  if (layout.columnWidths)
    settings.setValue(kColumnWidthsKey, WidthsText(*layout.columnWidths));
  else
    settings.remove(kColumnWidthsKey);
}

// Shrinks before moving, so the clamps' upper bounds cannot fall below their lower ones. QRect's
// right edge is left + width - 1, hence the + 1: for an area from x 0 to 1919, a 900 wide window
// at 1500 moves to 1919 + 1 - 900 = 1020.
QRect FitInside(const QRect& window, const QRect& available) {
  if (!available.isValid()) return window;
  QRect fitted(window.topLeft(), window.size().boundedTo(available.size()));
  fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
  return fitted;
}

}  // namespace veltrin
