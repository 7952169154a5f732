// Dialog units: control positions given relative to the dialog font, as dialog templates
// give them. One horizontal unit is a quarter of the font's average character width, one
// vertical unit an eighth of its height.
#pragma once

#include <QRect>

class QFont;

namespace upgrade {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int x(int units) const { return (units * baseWidth_ + 2) / 4; }
  int y(int units) const { return (units * baseHeight_ + 4) / 8; }
  QRect rect(int left, int top, int width, int height) const { return {x(left), y(top), x(width), y(height)}; }

 private:
  int baseWidth_;
  int baseHeight_;
};

}  // namespace upgrade
