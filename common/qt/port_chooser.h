// The serial port box of the upgrade tool and of the editor's receiver dialogs: the ports the
// system lists, in natural order, and room to type a device path the list lacks (a
// pseudo-terminal, an unusual adapter). Enter in it finishes the typing and closes nothing.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace common {

class PortChooser : public QComboBox {
  Q_OBJECT
 public:
  explicit PortChooser(QWidget* parent = nullptr);

  // Replaces the list; the first port is chosen (none when the list is empty).
  void SetPorts(const std::vector<std::string>& ports);
  // The chosen or typed port, as the user left it.
  std::string PortText() const { return currentText().toStdString(); }
  // Shows text as the choice: a listed port is selected, anything else is put in the box.
  void SetPortText(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace common
