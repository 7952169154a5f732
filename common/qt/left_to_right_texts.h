// Item texts without right-to-left letters (frequencies, PIDs, "11778 H 27500", Latin names)
// read left to right in a mirrored (Arabic, Farsi) view: in a right-to-left paragraph the
// bidirectional rules would otherwise move a number behind the letters after it ("H 11778").
// The text keeps its place at the cell's leading edge; only its inner order is fixed.
#pragma once

#include <QStyledItemDelegate>

namespace common {

class LeftToRightTextsDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text as a right-to-left view shows it: starting with a left-to-right mark when it has
  // no right-to-left letters; any other text as it is.
  static QString ShownText(const QString& text, Qt::LayoutDirection direction);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace common
