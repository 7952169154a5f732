// The upgrade tool's main dialog: the controls of the upgrade window, laid out in dialog
// units, as a thin view over the UpgradeController.
#pragma once

#include <QDialog>
#include <memory>

#include "common/prompts.h"
#include "upgrade/shell/upgrade_controller.h"
#include "upgrade/shell/upgrade_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace common {
class PortChooser;
}

namespace upgrade {

class CheckingWindow;

class UpgradeDialog : public QDialog, public UpgradeView {
  Q_OBJECT
 public:
  // prompts: the message boxes and file dialogs (a QtPrompts in the program).
  UpgradeDialog(Prompts& prompts, ControllerServices services = {}, QWidget* parent = nullptr);
  ~UpgradeDialog() override;

  UpgradeController& controller() { return *controller_; }
  CheckingWindow* checkingWindow() const { return checking_; }

  // UpgradeView
  void FillPortList(const std::vector<std::string>& ports) override;
  void ShowPort(const std::string& portText) override;
  void SelectMode(int index) override;
  ControlValues ReadControls() override;
  void PushValues(const DialogValues& values) override;
  void SetFileLine(const std::string& text) override;
  void SetEnables(const ControlEnables& enables) override;
  void ApplyProgress(rxlink::ProgressOp op) override;
  void SetBusy(bool busy) override;
  void ShowCheckingWindow(const std::string& text) override;
  void CloseCheckingWindow() override;
  void Repaint() override { repaint(); }

  // The progress bar's three operations; ApplyProgress dispatches to them.
  void SetRange32(uint32_t maximum);
  void SetRange16(uint32_t maximum);  // the maximum is held in 16 bits: larger values wrap
  void SetPosition(uint32_t position);
  void CloseWindow() override;

 public slots:
  void showAbout();
  void reject() override;  // Escape: the Exit button's role

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();

  common::PortChooser* portList_ = nullptr;
  QComboBox* modeList_ = nullptr;
  QLineEdit* baudRate_ = nullptr;
  QCheckBox* usbAdapter_ = nullptr;
  QLineEdit* statusLine_ = nullptr;
  QLineEdit* fileLine_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  CheckingWindow* checking_ = nullptr;
  int busyDepth_ = 0;
  bool closing_ = false;
  std::unique_ptr<UpgradeController> controller_;
};

}  // namespace upgrade
