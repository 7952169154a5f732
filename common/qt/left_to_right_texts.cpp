/*
 * Prefixes an invisible mark to item texts as they are prepared for painting, changing only the
 * style option and not the model's data.
 */
#include "common/qt/left_to_right_texts.h"

namespace common {
namespace {

constexpr QChar kLeftToRightMark(0x200E);

bool HasRightToLeftLetters(const QString& text) {
  for (const QChar c : text) {
    // DirAL is the class of Arabic letters, DirR that of others such as Hebrew; digits belong to
    // neither.
    const QChar::Direction direction = c.direction();
    if (direction == QChar::DirR || direction == QChar::DirAL) return true;
  }
  return false;
}

}  // namespace

QString LeftToRightTextsDelegate::ShownText(const QString& text, Qt::LayoutDirection direction) {
  if (direction != Qt::RightToLeft || text.isEmpty() || HasRightToLeftLetters(text)) return text;
  return kLeftToRightMark + text;
}

void LeftToRightTextsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->features & QStyleOptionViewItem::HasDisplay) option->text = ShownText(option->text, option->direction);
}

}  // namespace common
