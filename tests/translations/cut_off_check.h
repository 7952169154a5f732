// Finds the texts a window shows only in part: a label, button, menu item, header section,
// combo box or list entry whose text is wider than the room its widget gives it, a tool bar
// button moved into the bar's extension menu for want of room, and a window
// larger than 1280 x 800. The window must be shown (laid out) before it is checked.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace translation_test {

inline constexpr int kLargestWindowWidth = 1280;
inline constexpr int kLargestWindowHeight = 800;

// One line per fault: which widget (object name and class), its text, the room and the width.
QStringList CutOffTexts(QWidget& window);

}  // namespace translation_test
