/*
 * Shows a short message in a frame without a close button, for work that runs on the same thread
 * and so stops normal painting. ShowText sizes the window through SetText, centres it on its
 * parent and forces it onto the screen before returning. The label's geometry from the constructor
 * is kept as the minimum, and each new text is measured against that, not against the previous
 * text.
 */
#include "upgrade/shell/widgets/checking_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

#include "upgrade/shell/widgets/dialog_units.h"

namespace upgrade {

CheckingWindow::CheckingWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("checkingWindow"));
  setModal(false);
  setWindowTitle(QString());
  QFont font = this->font();
  font.setPointSize(10);
  font.setBold(true);
  setFont(font);
  const DialogUnits units(font);
  setFixedSize(units.x(162), units.y(50));
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("checkingText"));  // control 1023
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  englishLabel_ = units.rect(8, 8, 146, 34);
  label_->setGeometry(englishLabel_);
}

void CheckingWindow::SetText(const QString& text) {
  label_->setText(text);
  // A translated text that needs more lines than the window has makes it taller (and wider,
  // for a word too long for a line); the English texts fit the template's size.
  const QMargins around(label_->x(), label_->y(), width() - label_->geometry().right() - 1,
                        height() - label_->geometry().bottom() - 1);
  // Starting from the template width lets the window shrink again after a long text.
  int labelWidth = englishLabel_.width();
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    labelWidth = std::max(labelWidth, label_->fontMetrics().horizontalAdvance(word) + 2);
  const int labelHeight = std::max(englishLabel_.height(), label_->heightForWidth(labelWidth));
  label_->setGeometry(englishLabel_.x(), englishLabel_.y(), labelWidth, labelHeight);
  // The margins were measured before the label changed, so label and window grow together and the
  // margins stay the same from call to call.
  setFixedSize(labelWidth + around.left() + around.right(), labelHeight + around.top() + around.bottom());
}

void CheckingWindow::ShowText(const QString& text) {
  SetText(text);
  if (parentWidget()) {
    const QRect area = parentWidget()->geometry();
    // Gives the top-left corner: a parent at x 100, 400 wide, has its centre at 299; a window 200
    // wide has 99, so it moves to 200.
    move(area.center() - rect().center());
  }
  show();
  raise();
  repaint();
  // Handles the pending show and paint events now; clicks and keys stay queued until the event
  // loop runs again.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString CheckingWindow::text() const { return label_->text(); }

}  // namespace upgrade
