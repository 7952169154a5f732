#include "common/qt/port_chooser.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace common {

PortChooser::PortChooser(QWidget* parent) : QComboBox(parent) {
  setEditable(true);  // a device path the system does not list may be typed
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(this);
}

void PortChooser::SetPorts(const std::vector<std::string>& ports) {
  const QSignalBlocker blocker(this);
  clear();
  for (const auto& port : ports) addItem(QString::fromStdString(port));
  setCurrentIndex(ports.empty() ? -1 : 0);
}

void PortChooser::SetPortText(const std::string& text) {
  const QString port = QString::fromStdString(text);
  const int index = findText(port);
  if (index >= 0)
    setCurrentIndex(index);
  else
    setEditText(port);
}

bool PortChooser::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the box finishes typing a device path; it does not close the dialog around it.
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace common
