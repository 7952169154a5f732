#include "upgrade/shell/widgets/upgrade_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <climits>

#include "common/qt/port_chooser.h"
#include "link/upgrade_mode.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/widgets/about_box.h"
#include "upgrade/shell/widgets/checking_window.h"
#include "upgrade/shell/widgets/dialog_units.h"
#include "upgrade/shell/widgets/program_icon.h"
#include "upgrade/texts/link_texts.h"

namespace upgrade {
namespace {

QString Latin1(const char* text) { return QString::fromLatin1(text); }

int ClampToInt(uint32_t value) { return value > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(value); }

}  // namespace

UpgradeDialog::UpgradeDialog(Prompts& prompts, ControllerServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("upgradeDialog"));
  setWindowTitle(Latin1(text::kDialogCaption));
  setWindowIcon(ProgramIcon());
  BuildControls();
  checking_ = new CheckingWindow(this);

  // The About entry: Qt cannot extend the window manager's menu, so it lives in the
  // dialog's context menu and on F1.
  auto* about = new QAction(Latin1(text::kAboutEntry), this);
  about->setObjectName(QStringLiteral("aboutAction"));
  about->setShortcut(QKeySequence(Qt::Key_F1));
  connect(about, &QAction::triggered, this, &UpgradeDialog::showAbout);
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  addAction(separator);
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  services.wake = [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (controller_) controller_->ProcessPending();
        },
        Qt::QueuedConnection);
  };
  controller_ = std::make_unique<UpgradeController>(*this, prompts, std::move(services));

  connect(portList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { controller_->SelectPort(index); });
  connect(modeList_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kModeList))) controller_->ChangeMode(kModeList[index]);
  });
  connect(openButton_, &QPushButton::clicked, this, [this] { controller_->Open(); });
  connect(startButton_, &QPushButton::clicked, this, [this] { controller_->Start(); });
  connect(stopButton_, &QPushButton::clicked, this, [this] { controller_->Stop(); });
  connect(exitButton_, &QPushButton::clicked, this, [this] { controller_->Exit(); });

  controller_->Initialise();
}

UpgradeDialog::~UpgradeDialog() {
  // Ends a running transfer while the controls still exist.
  controller_.reset();
  while (busyDepth_ > 0) SetBusy(false);
}

void UpgradeDialog::BuildControls() {
  const DialogUnits u(font());
  resize(u.x(290), u.y(171));
  setFixedSize(size());

  // Created in the order of the control table, which is also the tab order. Group boxes
  // come first so that the controls they frame lie above them.
  auto label = [&](const char* text, int left, int top) {
    auto* l = new QLabel(Latin1(text), this);
    l->move(u.x(left), u.y(top));
    l->adjustSize();
    return l;
  };
  auto* linkGroup = new QGroupBox(Latin1(text::kLinkStatus), this);
  linkGroup->setObjectName(QStringLiteral("linkStatusGroup"));
  linkGroup->setGeometry(u.rect(6, 49, 270, 35));
  auto* fileGroup = new QGroupBox(Latin1(text::kFileStatus), this);
  fileGroup->setObjectName(QStringLiteral("fileStatusGroup"));
  fileGroup->setGeometry(u.rect(12, 87, 263, 34));

  label(text::kPortLabel, 11, 11)->setObjectName(QStringLiteral("portLabel"));
  portList_ = new common::PortChooser(this);  // 1038
  portList_->setObjectName(QStringLiteral("portList"));
  portList_->setGeometry(u.x(49), u.y(9), u.x(92), portList_->sizeHint().height());

  label(text::kModeLabel, 12, 32)->setObjectName(QStringLiteral("modeLabel"));
  modeList_ = new QComboBox(this);  // 1039
  modeList_->setObjectName(QStringLiteral("modeList"));
  for (rxlink::UpgradeMode mode : kModeList) {
    const std::string_view text = ModeListText(mode);
    modeList_->addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }
  modeList_->setGeometry(u.x(49), u.y(32) - (modeList_->sizeHint().height() - u.y(12)) / 2, u.x(92),
                         modeList_->sizeHint().height());

  label(text::kBaudLabel, 153, 12)->setObjectName(QStringLiteral("baudLabel"));
  baudRate_ = new QLineEdit(Latin1(text::kBaudRate), this);  // 1040
  baudRate_->setObjectName(QStringLiteral("baudRate"));
  baudRate_->setReadOnly(true);
  baudRate_->setGeometry(u.rect(191, 9, 69, 14));

  usbAdapter_ = new QCheckBox(Latin1(text::kUsbAdapter), this);  // 1042
  usbAdapter_->setObjectName(QStringLiteral("usbAdapter"));
  usbAdapter_->setGeometry(u.x(156), u.y(32), std::max(u.x(56), usbAdapter_->sizeHint().width()),
                           std::max(u.y(10), usbAdapter_->sizeHint().height()));

  statusLine_ = new QLineEdit(this);  // 1032
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  statusLine_->setReadOnly(true);
  statusLine_->setGeometry(u.rect(14, 63, 259, 14));

  fileLine_ = new QLineEdit(this);  // 1003
  fileLine_->setObjectName(QStringLiteral("fileLine"));
  fileLine_->setReadOnly(true);
  fileLine_->setGeometry(u.rect(15, 101, 254, 12));

  progress_ = new QProgressBar(this);  // 1006, smooth
  progress_->setObjectName(QStringLiteral("progressBar"));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setGeometry(u.rect(14, 124, 261, 14));

  auto button = [&](const char* text, const char* name, int left) {
    auto* b = new QPushButton(Latin1(text), this);
    b->setObjectName(QLatin1String(name));
    // No button is the default: Enter closes the dialog (asking first while a transfer runs)
    // wherever the focus is, so a stray Enter never presses Exit or Start by accident.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(u.rect(left, 148, 54, 16));
    return b;
  };
  openButton_ = button(text::kOpenButton, "openButton", 14);     // 1004
  startButton_ = button(text::kStartButton, "startButton", 76);  // 1009
  stopButton_ = button(text::kStopButton, "stopButton", 141);    // 1010
  exitButton_ = button(text::kExitButton, "exitButton", 205);    // 2
}

void UpgradeDialog::FillPortList(const std::vector<std::string>& ports) { portList_->SetPorts(ports); }

void UpgradeDialog::ShowPort(const std::string& portText) { portList_->SetPortText(portText); }

void UpgradeDialog::SelectMode(int index) {
  const QSignalBlocker blocker(modeList_);
  modeList_->setCurrentIndex(index);
}

ControlValues UpgradeDialog::ReadControls() {
  return {portList_->PortText(), usbAdapter_->isChecked()};
}

void UpgradeDialog::PushValues(const DialogValues& values) {
  statusLine_->setText(QString::fromStdString(values.statusText));
  fileLine_->setText(QString::fromStdString(values.filePath));
  baudRate_->setText(QString::fromStdString(values.baudText));
  usbAdapter_->setChecked(values.usbAdapter);
}

void UpgradeDialog::SetFileLine(const std::string& text) { fileLine_->setText(QString::fromStdString(text)); }

void UpgradeDialog::SetEnables(const ControlEnables& enables) {
  portList_->setEnabled(enables.portList);
  modeList_->setEnabled(enables.modeList);
  openButton_->setEnabled(enables.open);
  startButton_->setEnabled(enables.start);
  stopButton_->setEnabled(enables.stop);
}

void UpgradeDialog::ApplyProgress(rxlink::ProgressOp op) {
  switch (op.kind) {
    case rxlink::ProgressOp::Kind::Range32: SetRange32(op.value); break;
    case rxlink::ProgressOp::Kind::Range16: SetRange16(op.value); break;
    case rxlink::ProgressOp::Kind::Position: SetPosition(op.value); break;
  }
}

void UpgradeDialog::SetRange32(uint32_t maximum) {
  // An empty range would turn a QProgressBar into a busy indicator; show it as an empty bar.
  progress_->setRange(0, std::max(1, ClampToInt(maximum)));
}

void UpgradeDialog::SetRange16(uint32_t maximum) { SetRange32(maximum & 0xFFFFu); }

void UpgradeDialog::SetPosition(uint32_t position) {
  // A position beyond the range shows a full bar, as a native progress control would.
  progress_->setValue(std::min(ClampToInt(position), progress_->maximum()));
}

void UpgradeDialog::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void UpgradeDialog::ShowCheckingWindow(const std::string& text) { checking_->ShowText(QString::fromStdString(text)); }

void UpgradeDialog::CloseCheckingWindow() { checking_->hide(); }

void UpgradeDialog::CloseWindow() {
  closing_ = true;
  QDialog::done(QDialog::Rejected);
}

void UpgradeDialog::showAbout() {
  AboutBox box(this);
  box.exec();
}

void UpgradeDialog::reject() { controller_->Exit(); }

void UpgradeDialog::closeEvent(QCloseEvent* event) {
  // The controller closes the window through CloseWindow(), or keeps it open when the user
  // lets a running transfer go on.
  if (!closing_ && !controller_->CloseBox()) {
    event->ignore();
    return;
  }
  event->accept();
}

void UpgradeDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    controller_->ConfirmAndClose();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace upgrade
