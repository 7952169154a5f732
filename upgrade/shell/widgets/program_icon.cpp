/*
 * Paints the same picture at three pixel sizes and collects them in one icon, so that Qt can pick
 * a close match instead of scaling a single image.
 */
#include "upgrade/shell/widgets/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace upgrade {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content; without this the corners outside the rounded square
    // could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 6.0, size / 6.0);
    // An arrow into a box: data going down to the receiver.
    painter.setBrush(Qt::white);
    // The arrow is laid out on a 16 by 16 grid: at size 48 u is 3, so its tip (8, 11) lands at
    // (24, 33).
    const double u = size / 16.0;
    QPainterPath arrow;
    arrow.moveTo(6.5 * u, 2.5 * u);
    arrow.lineTo(9.5 * u, 2.5 * u);
    arrow.lineTo(9.5 * u, 7 * u);
    arrow.lineTo(12 * u, 7 * u);
    arrow.lineTo(8 * u, 11 * u);
    arrow.lineTo(4 * u, 7 * u);
    arrow.lineTo(6.5 * u, 7 * u);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    painter.drawRect(QRectF(3 * u, 12 * u, 10 * u, 1.5 * u));
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace upgrade
