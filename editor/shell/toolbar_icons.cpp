/*
 * Paints small icons at run time from lines, boxes and letters. ToolbarIcon clears a pixmap to
 * transparent, has Draw add the shapes for the chosen image and wraps the result in an icon;
 * ProgramIcon paints a larger pixmap by itself. Pen, brush and font stay set on the painter after
 * a helper returns, so a later step that needs other colours must set them.
 */
#include "editor/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace veltrin {

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 80, 200);
const QColor kGreen(20, 140, 40);
const QColor kRed(200, 30, 30);
const QColor kYellow(230, 190, 40);

void Sheet(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
  p.drawLine(10, 1, 10, 4);
  p.drawLine(10, 4, 13, 4);
}

// The font size is in pixels, not points, so the letters fit the image whatever the screen's
// resolution. A line break in the text gives two centred rows.
void Letters(QPainter& p, const QString& text, const QColor& color) {
  QFont font;
  font.setPixelSize(7);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRect(0, 0, kToolbarImageWidth, kToolbarImageHeight), Qt::AlignCenter, text);
}

// There is no default case: a new enumerator without its own case gives a blank icon.
void Draw(QPainter& p, ToolbarImage image) {
  switch (image) {
    case ToolbarImage::New:
      Sheet(p);
      break;
    case ToolbarImage::Open:
      p.setPen(kInk);
      p.setBrush(kYellow);
      p.drawRect(1, 4, 12, 9);
      p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
      break;
    case ToolbarImage::Save:
      p.setPen(kInk);
      p.setBrush(kBlue);
      // An outlined rectangle covers one pixel more than its size each way, so this one spans x 1
      // to 14 and y 1 to 13.
      p.drawRect(1, 1, 13, 12);
      p.setBrush(kPaper);
      p.drawRect(4, 1, 7, 5);
      p.drawRect(3, 9, 9, 4);
      break;
    case ToolbarImage::Add:
      Sheet(p);
      p.setPen(QPen(kGreen, 2));
      p.drawLine(8, 6, 8, 12);
      p.drawLine(5, 9, 11, 9);
      break;
    case ToolbarImage::Edit:
      Sheet(p);
      p.setPen(QPen(kBlue, 2));
      p.drawLine(5, 12, 12, 5);
      break;
    case ToolbarImage::Move:
      p.setPen(QPen(kInk, 2));
      p.drawLine(7, 2, 7, 12);
      p.setBrush(kInk);
      // Back to a thin pen for the arrowheads, whose tips at y 0 and 14 touch the first and last
      // pixel rows.
      p.setPen(kInk);
      p.drawPolygon(QPolygon({{3, 10}, {11, 10}, {7, 14}}));
      p.drawPolygon(QPolygon({{3, 4}, {11, 4}, {7, 0}}));
      break;
    case ToolbarImage::Delete:
      p.setPen(QPen(kRed, 2));
      p.drawLine(3, 2, 12, 12);
      p.drawLine(12, 2, 3, 12);
      break;
    case ToolbarImage::About:
      p.setPen(kInk);
      p.setBrush(kBlue);
      p.drawEllipse(1, 0, 13, 13);
      Letters(p, QStringLiteral("?"), kPaper);
      break;
    case ToolbarImage::SortAZ:
      Letters(p, QStringLiteral("A\nZ"), kInk);
      p.setPen(kGreen);
      // The shaft stands at x 14, beside the centred letters, which leaves room for the left half
      // of the arrowhead only.
      p.drawLine(14, 2, 14, 12);
      p.drawLine(12, 10, 14, 12);
      break;
    case ToolbarImage::SortZA:
      Letters(p, QStringLiteral("Z\nA"), kInk);
      p.setPen(kRed);
      p.drawLine(14, 2, 14, 12);
      p.drawLine(12, 10, 14, 12);
      break;
    case ToolbarImage::Tv:
      p.setPen(kInk);
      p.setBrush(kInk);
      p.drawRect(1, 2, 13, 9);
      p.setBrush(kBlue);
      p.drawRect(2, 3, 11, 7);
      p.drawLine(5, 13, 10, 13);
      break;
    case ToolbarImage::Radio:
      p.setPen(kInk);
      p.setBrush(kYellow);
      p.drawRect(1, 5, 13, 8);
      p.drawLine(3, 5, 11, 1);
      p.setBrush(kInk);
      p.drawEllipse(3, 7, 4, 4);
      p.drawLine(9, 8, 12, 8);
      p.drawLine(9, 10, 12, 10);
      break;
  }
}

}  // namespace

QIcon ToolbarIcon(ToolbarImage image) {
  QPixmap pixmap(kToolbarImageWidth, kToolbarImageHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  Draw(painter, image);
  // Painting ends before the pixmap is copied into the icon.
  painter.end();
  return QIcon(pixmap);
}

QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(200, 200, 210));
  // Angles are in sixteenths of a degree, counterclockwise from three o'clock: from 45 degrees
  // through 180 more. The filled half lies to the upper left, and its flat side passes through the
  // centre at 15, 15, where the arm starts.
  p.drawChord(QRect(2, 2, 26, 26), 45 * 16, 180 * 16);
  p.drawLine(15, 15, 25, 7);
  p.setBrush(kRed);
  p.drawEllipse(QPoint(25, 7), 3, 3);
  p.drawLine(10, 24, 6, 30);
  p.drawLine(6, 30, 16, 30);
  p.end();
  return QIcon(pixmap);
}

}  // namespace veltrin
