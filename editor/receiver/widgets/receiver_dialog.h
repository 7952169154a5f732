// The small dialog in front of Receive from Receiver and Send to Receiver: the serial port box
// and the USB Adapter switch as in the upgrade tool, and for sending, whether to keep and
// compare the receiver's list first and whether to read the list back afterwards. Every choice
// is remembered in the settings.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;

namespace common {
class PortChooser;
}

namespace veltrin {

struct ReceiverChoice {
  std::string port;
  bool usbAdapter = false;
  bool backupAndCompare = true;  // Send: read, keep and compare what the receiver holds first
  bool verify = true;            // Send: read the list back and compare it with what was sent
};

class ReceiverDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Purpose { Receive, Send };
  // ports: the system's serial ports, in the order to show them.
  ReceiverDialog(Purpose purpose, const std::vector<std::string>& ports, QWidget* parent = nullptr);

  ReceiverChoice Choice() const;

  // The choices last made (or the defaults), as the settings hold them.
  static ReceiverChoice Remembered();

  void accept() override;  // remembers the choices

 private:
  common::PortChooser* port_ = nullptr;
  QCheckBox* usbAdapter_ = nullptr;
  QCheckBox* backupAndCompare_ = nullptr;
  QCheckBox* verify_ = nullptr;
};

}  // namespace veltrin
