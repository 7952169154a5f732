/*
 * Draws the tree's small images with QPainter and hands them out as pixmaps and icons. Draw makes
 * a transparent pixmap and picks a drawing function by index; TreeImagePixmap runs it once for
 * each index and then answers from that stored set. TreeNodeIcon pairs two of the images for the
 * normal and selected states. All coordinates assume a 16 by 16 area with y growing downward, so a
 * change of kTreeImageSize alone would not rescale the drawings.
 */
#include "editor/satellites/widgets/tree_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>

namespace veltrin {

namespace {

const QColor kInk(40, 40, 40);
const QColor kDish(150, 160, 175);
const QColor kDishSelected(255, 200, 40);
const QColor kWave(30, 110, 210);
const QColor kWaveSelected(220, 60, 40);

// A parabolic dish on a short foot with its feed arm.
void DrawDish(QPainter& p, const QColor& bowl) {
  // The straight line back to the start closes the curve into a bowl that the brush can fill.
  QPainterPath dish;
  dish.moveTo(2, 3);
  dish.quadTo(3, 12, 12, 12);
  dish.lineTo(2, 3);
  p.setPen(QPen(kInk, 1));
  p.setBrush(bowl);
  p.drawPath(dish);
  p.drawLine(QPointF(6, 9), QPointF(12, 3));  // feed arm
  p.setBrush(kInk);
  p.drawEllipse(QPointF(12.5, 2.5), 1.5, 1.5);  // feed horn
  p.drawLine(QPointF(7, 12), QPointF(7, 15));
  p.drawLine(QPointF(4, 15), QPointF(10, 15));
}

// Three arcs of a signal leaving a point at the lower left.
void DrawSignal(QPainter& p, const QColor& wave, bool bold) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(wave, bold ? 2.0 : 1.5));
  // Radii 4, 8 and 12 around the common centre (2, 14). Qt counts arc angles in sixteenths of a
  // degree, so 90 * 16 is a quarter circle, here from the right to the top.
  for (int r = 4; r <= 12; r += 4) p.drawArc(QRectF(2 - r, 14 - r, 2 * r, 2 * r), 0, 90 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(wave);
  p.drawEllipse(QPointF(2.5, 13.5), 2, 2);
}

void DrawAllServices(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(kWave);
  for (int row = 0; row < 3; ++row) {
    p.drawRect(QRectF(3.5, 3.5 + row * 4, 2, 2));
    p.drawLine(QPointF(7, 4.5 + row * 4), QPointF(13, 4.5 + row * 4));
  }
}

void DrawAntenna(QPainter& p) {
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(8, 4), QPointF(8, 15));
  p.drawLine(QPointF(4, 15), QPointF(12, 15));
  p.drawLine(QPointF(8, 6), QPointF(4, 10));
  p.drawLine(QPointF(8, 6), QPointF(12, 10));
  p.setPen(QPen(kWave, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(3, 0, 10, 8), 30 * 16, 120 * 16);
  p.setBrush(kWaveSelected);
  p.setPen(Qt::NoPen);
  // Drawn last so that it covers the point where the mast starts.
  p.drawEllipse(QPointF(8, 4), 1.8, 1.8);
}

void DrawChannelList(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(60, 60, 70));
  p.drawRoundedRect(QRectF(0.5, 2.5, 15, 10), 1.5, 1.5);
  p.setBrush(QColor(90, 170, 240));
  p.drawRect(QRectF(2.5, 4.5, 11, 6));
  p.drawLine(QPointF(5, 15), QPointF(11, 15));
  p.drawLine(QPointF(8, 12.5), QPointF(8, 15));
}

void DrawFavList(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, alternating between outer and inner radius, give five tips. The
    // first angle points up: point 0 lies at (8, 8.5 - 7.5) = (8, 1).
    const double radius = i % 2 == 0 ? 7.5 : 3.2;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    star << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
  }
  p.setPen(QPen(QColor(150, 100, 0), 1));
  p.setBrush(QColor(255, 205, 40));
  p.drawPolygon(star);
}

void DrawParentalControl(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2));
  p.drawArc(QRectF(4, 1, 8, 10), 0, 180 * 16);
  p.drawLine(QPointF(4, 6), QPointF(4, 8));
  p.drawLine(QPointF(12, 6), QPointF(12, 8));
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(230, 180, 40));
  // Drawn over the shackle, whose legs reach down to 8 while the body starts at 7.5, so their ends
  // are hidden.
  p.drawRect(QRectF(2.5, 7.5, 11, 8));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(8, 11), 1.3, 1.3);
}

void DrawOtherSetting(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(140, 150, 160));
  QPolygonF gear;
  for (int i = 0; i < 16; ++i) {
    // Points go in pairs, 0 and 1 outside, 2 and 3 inside, and so on; sixteen points make four
    // flat teeth.
    const double radius = (i / 2) % 2 == 0 ? 7.5 : 5.5;
    const double angle = i * M_PI / 8;
    gear << QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
  }
  p.drawPolygon(gear);
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
}

QPixmap Draw(int index) {
  QPixmap pixmap(kTreeImageSize, kTreeImageSize);
  // A new pixmap has undefined content, so it must be cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case kImageSatellite: DrawDish(p, kDish); break;
    case kImageSatelliteSelected: DrawDish(p, kDishSelected); break;
    case kImageTransponder: DrawSignal(p, kWave, false); break;
    case kImageTransponderSelected: DrawSignal(p, kWaveSelected, true); break;
    case kImageAllServices: DrawAllServices(p); break;
    case kImageAntenna: DrawAntenna(p); break;
    case kImageChannelList: DrawChannelList(p); break;
    case kImageFavList: DrawFavList(p); break;
    case kImageParentalControl: DrawParentalControl(p); break;
    case kImageOtherSetting: DrawOtherSetting(p); break;
    default: break;  // kImageNone stays empty
  }
  return pixmap;
}

}  // namespace

QPixmap TreeImagePixmap(int index) {
  // Filled on the first call, not at program start, because a QPixmap needs the running GUI
  // application.
  static const std::array<QPixmap, kTreeImageCount> images = [] {
    std::array<QPixmap, kTreeImageCount> all;
    for (int i = 0; i < kTreeImageCount; ++i) all[i] = Draw(i);
    return all;
  }();
  if (index < 0 || index >= kTreeImageCount) return images[kImageNone];
  return images[index];
}

QIcon TreeNodeIcon(int image, int selectedImage) {
  QIcon icon;
  icon.addPixmap(TreeImagePixmap(image), QIcon::Normal);
  icon.addPixmap(TreeImagePixmap(selectedImage), QIcon::Selected);
  return icon;
}

}  // namespace veltrin
