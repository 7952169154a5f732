#include "upgrade/shell/widgets/checking_window.h"

#include <QCoreApplication>
#include <QLabel>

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
  label_->setGeometry(units.rect(8, 8, 146, 34));
}

void CheckingWindow::ShowText(const QString& text) {
  label_->setText(text);
  if (parentWidget()) {
    const QRect area = parentWidget()->geometry();
    move(area.center() - rect().center());
  }
  show();
  raise();
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString CheckingWindow::text() const { return label_->text(); }

}  // namespace upgrade
