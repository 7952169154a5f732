/*
 * Passes each change of the box's text straight to the channel list as its filter. Its own texts
 * are set at construction and again on a language change.
 */
#include "editor/channels/widgets/channel_find_box.h"

#include <QEvent>
#include <QKeyEvent>

#include "editor/channels/widgets/chanvel_view.h"

namespace veltrin {

ChannelFindBox::ChannelFindBox(CChanvelView& list, QWidget* parent) : QLineEdit(parent), list_(list) {
  setObjectName(QStringLiteral("findBox"));
  SetTexts();
  setClearButtonEnabled(true);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { list_.SetFindText(text.toStdString()); });
}

void ChannelFindBox::SetTexts() {
  setPlaceholderText(tr("Find: part of a name, a service number or a PID (Ctrl+F)"));
  setToolTip(
      tr("Shows only the channels whose name holds this text, or whose service number or PID "
         "is this number. Escape clears it."));
}

void ChannelFindBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  // The base class still needs the event for its own handling.
  QLineEdit::changeEvent(event);
}

void ChannelFindBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Clearing emits textChanged, so the list shows its full rows again before it gets the focus.
    clear();
    list_.setFocus(Qt::ShortcutFocusReason);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace veltrin
