/*
 * Measures every shown descendant of a window and lists the texts that need more room than their
 * widget has. CutOffTexts compares the window's own size with the limits, then hands each
 * descendant to the first checker that fits its class. The checkers work out a needed size from
 * the widget's own font and style and append to one shared list through Fault. Sizes and positions
 * are read as they stand, so layout must have run before.
 */
#include "tests/translations/cut_off_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace translation_test {
namespace {

// A named label comes out as "narrowLabel (QLabel)". The class is the one the meta-object knows,
// so a subclass without Q_OBJECT is listed under its base class.
QString Describe(const QWidget& widget) {
  return QStringLiteral("%1 (%2)").arg(
      widget.objectName().isEmpty() ? QStringLiteral("<unnamed>") : widget.objectName(),
      QString::fromLatin1(widget.metaObject()->className()));
}

// The text as drawn: mnemonic ampersands shown only when doubled, a tab before a shortcut.
QString Shown(QString text) {
  // Doubled ampersands are parked as \x01 so that removing the single ones spares them: "Cut &&
  // &Paste" turns into "Cut \x01 Paste" and then "Cut & Paste".
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// Splits at line breaks first, because horizontalAdvance measures its whole argument as a single
// line. An empty text gives 0.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The parameters take the room before the width, but the message prints the width first. Chained
// arg calls fill the lowest marker left, so width lands in %3 and room in %4.
void Fault(QStringList& faults, const QWidget& widget, const QString& text, int room, int width) {
  faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Describe(widget), text).arg(width).arg(room);
}

// isVisibleTo asks whether the widget is hidden within its window, so widgets on the unselected
// pages of a tab or stack are passed over.
bool Shows(const QWidget& widget) { return widget.isVisibleTo(widget.window()) && widget.width() > 0; }

void CheckLabel(const QLabel& label, QStringList& faults) {
  // Rich text is skipped because the font metrics would count its tags as drawn characters.
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text())) return;
  // QLabel treats an ampersand as a mnemonic only when it has a buddy; without one the text is
  // drawn as written.
  const QString text = label.buddy() ? Shown(label.text()) : label.text();
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  if (label.wordWrap()) {
    // A wrapped label grows downwards instead of sideways, so heights are compared here, and the
    // two numbers in the fault are heights too.
    const int needed = label.heightForWidth(label.width());
    if (needed > label.height()) Fault(faults, label, text, label.height(), needed);
    return;
  }
  const int width = WidestLine(label.fontMetrics(), text);
  if (width > room.width()) Fault(faults, label, text, room.width(), width);
}

// Adds up the width of the text, the icon and the parts the style draws around them, then compares
// the sum with the button's actual width.
void CheckButton(const QAbstractButton& button, QStringList& faults) {
  if (button.text().isEmpty()) return;
  const QString text = Shown(button.text());
  int needed = WidestLine(button.fontMetrics(), text);
  // An 80 px text with a 16 px icon makes 100 px before the style's share is added.
  if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
  const QStyle* style = button.style();
  // Check boxes and radio buttons draw an indicator and a gap beside the text; other buttons have
  // a margin and a frame, the frame counted once for each side.
  if (qobject_cast<const QCheckBox*>(&button)) {
    needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
              style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  } else if (qobject_cast<const QRadioButton*>(&button)) {
    needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
              style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
  } else {
    needed += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
              2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  }
  if (needed > button.width()) Fault(faults, button, text, button.width(), needed);
}

// A tool button's own size hint is the room its icon and text take, whatever their places.
void CheckToolButton(const QToolButton& button, QStringList& faults) {
  // An icon-only button does not draw its text, so nothing can be cut off.
  if (button.text().isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly) return;
  if (button.sizeHint().width() > button.width())
    Fault(faults, button, Shown(button.text()), button.width(), button.sizeHint().width());
}

void CheckGroupBox(const QGroupBox& box, QStringList& faults) {
  if (box.title().isEmpty()) return;
  // A title 100 px wide needs a box of 116 px. It is measured without mnemonic marks, while the
  // fault quotes it with them.
  const int needed = box.fontMetrics().horizontalAdvance(Shown(box.title())) + 16;
  if (needed > box.width()) Fault(faults, box, box.title(), box.width(), needed);
}

// Tests every entry and not just the current one, since any of them may be chosen later. The
// scroll bar extent stands in for the width of the arrow: with 20 px, a 100 px entry needs 128.
void CheckComboBox(const QComboBox& combo, QStringList& faults) {
  const int arrow = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
  for (int i = 0; i < combo.count(); ++i) {
    const QString text = combo.itemText(i);
    const int needed = combo.fontMetrics().horizontalAdvance(text) + arrow + 8;
    if (needed > combo.width()) Fault(faults, combo, text, combo.width(), needed);
  }
}

// Compares each section with its own size, because one column can cut its title while the header
// as a whole has room to spare.
void CheckHeader(const QHeaderView& header, QStringList& faults) {
  if (!header.model() || !Shows(header)) return;
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section) || header.sectionSize(section) == 0) continue;
    const QString text = header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const int needed = WidestLine(header.fontMetrics(), text) + margin;
    if (needed > header.sectionSize(section)) Fault(faults, header, text, header.sectionSize(section), needed);
  }
}

// Entries of lists that elide what does not fit (rather than scroll to it).
void CheckItemView(const QAbstractItemView& view, QStringList& faults) {
  if (!view.model() || view.textElideMode() == Qt::ElideNone) return;
  const QAbstractItemModel& model = *view.model();
  // Reads only rows directly under the root index, and at most 200 of them, which bounds the work
  // on a long model.
  const int rows = std::min(model.rowCount(view.rootIndex()), 200);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < model.columnCount(view.rootIndex()); ++column) {
      const QModelIndex index = model.index(row, column, view.rootIndex());
      const QRect rect = view.visualRect(index);
      // An index with no rectangle, such as one in a hidden column, has no room to compare with.
      if (rect.isEmpty()) continue;
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      // A 50 px text with an icon needs 50 + 6 + 16 + 4 = 76 px at an icon size of 16, and 50 + 6
      // + 20 = 76 px when the view has no valid icon size.
      int needed = view.fontMetrics().horizontalAdvance(text) + 6;
      if (!index.data(Qt::DecorationRole).isNull())
        needed += view.iconSize().isValid() ? view.iconSize().width() + 4 : 20;
      if (needed > rect.width()) Fault(faults, view, text, rect.width(), needed);
    }
  }
}

// Buttons the bar had no room for, moved into its extension menu.
void CheckToolBar(const QToolBar& bar, QStringList& faults) {
  // Relies on isVisible, which is false for everything in a window that is not on screen; without
  // a prior show() each button would be reported. The numbers in the fault are those of the whole
  // bar.
  for (QAction* action : bar.actions()) {
    QWidget* button = bar.widgetForAction(action);
    if (action->isSeparator() || !action->isVisible() || !button) continue;
    if (!button->isVisible()) Fault(faults, bar, Shown(action->iconText()), bar.width(), bar.sizeHint().width());
  }
}

void CheckMenuBar(const QMenuBar& bar, QStringList& faults) {
  for (QAction* action : bar.actions()) {
    if (!action->isVisible() || action->text().isEmpty()) continue;
    // In a bar 300 px wide, an entry 70 px wide starting at 260 ends at 329 and is reported as
    // needing 70 and having 40. The lower bound of 0 covers entries that start beyond the bar's
    // edge.
    const QRect where = bar.actionGeometry(action);
    if (where.isEmpty() || where.right() > bar.width())
      Fault(faults, bar, Shown(action->text()), std::max(0, bar.width() - where.left()), where.width());
  }
}

}  // namespace

QStringList CutOffTexts(QWidget& window) {
  QStringList faults;
  // The window's own size; the frame around it is the window manager's.
  const QSize size = window.size();
  // The limits themselves are allowed: 1280 x 800 passes and 1281 x 800 does not. Both directions
  // share one test, so a window too wide and too high still gives one line.
  if (size.width() > kLargestWindowWidth || size.height() > kLargestWindowHeight)
    faults << QStringLiteral("%1 is %2 x %3, larger than %4 x %5")
                  .arg(Describe(window))
                  .arg(size.width())
                  .arg(size.height())
                  .arg(kLargestWindowWidth)
                  .arg(kLargestWindowHeight);
  // The order of the casts matters: QToolButton is also a QAbstractButton, and QHeaderView is also
  // a QAbstractItemView. Tested after their base class, they would be measured by the wrong
  // checker.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!Shows(*widget)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget))
      CheckLabel(*label, faults);
    else if (auto* toolButton = qobject_cast<QToolButton*>(widget))
      CheckToolButton(*toolButton, faults);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      CheckButton(*button, faults);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
      CheckGroupBox(*group, faults);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
      CheckComboBox(*combo, faults);
    else if (auto* header = qobject_cast<QHeaderView*>(widget))
      CheckHeader(*header, faults);
    else if (auto* bar = qobject_cast<QMenuBar*>(widget))
      CheckMenuBar(*bar, faults);
    else if (auto* toolBar = qobject_cast<QToolBar*>(widget))
      CheckToolBar(*toolBar, faults);
    else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
      CheckItemView(*view, faults);
  }
  return faults;
}

}  // namespace translation_test
