#include "upgrade/shell/widgets/upgrade_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <climits>

#include "common/qt/port_chooser.h"
#include "common/qt/ui_language.h"
#include "link/upgrade_mode.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/widgets/about_box.h"
#include "upgrade/shell/widgets/checking_window.h"
#include "upgrade/shell/widgets/dialog_units.h"
#include "upgrade/shell/widgets/program_icon.h"
#include "upgrade/texts/link_texts.h"

namespace upgrade {
namespace {

int ClampToInt(uint32_t value) { return value > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(value); }

}  // namespace

UpgradeDialog::UpgradeDialog(Prompts& prompts, ControllerServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("upgradeDialog"));
  setWindowTitle(common::UiText(text::kDialogCaption));
  setWindowIcon(ProgramIcon());
  BuildControls();
  checking_ = new CheckingWindow(this);

  // The About entry: Qt cannot extend the window manager's menu, so it lives in the
  // dialog's context menu and on F1.
  auto* about = new QAction(common::UiText(text::kAboutEntry), this);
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
  const QFontMetrics metrics(font());
  // The controls stand where the dialog template puts them for the English texts. A translated
  // text longer than its English one moves the controls after it to the right by the
  // difference and widens the dialog by as much; English keeps the template's geometry.
  auto longer = [&](const QString& shown, const QString& english) {
    return std::max(0, metrics.horizontalAdvance(shown) - metrics.horizontalAdvance(english));
  };
  auto withoutMnemonic = [](QString text) { return text.remove(QLatin1Char('&')); };

  // Created in the order of the control table, which is also the tab order. Group boxes
  // come first so that the controls they frame lie above them.
  auto label = [&](const char* text, int left, int top) {
    auto* l = new QLabel(common::UiText(text), this);
    l->move(u.x(left), u.y(top));
    l->adjustSize();
    return l;
  };
  auto* linkGroup = new QGroupBox(common::UiText(text::kLinkStatus), this);
  linkGroup->setObjectName(QStringLiteral("linkStatusGroup"));
  auto* fileGroup = new QGroupBox(common::UiText(text::kFileStatus), this);
  fileGroup->setObjectName(QStringLiteral("fileStatusGroup"));

  // "COM" is the receiver's own word for the port and stays as it is.
  label(text::kPortLabel, 11, 11)->setObjectName(QStringLiteral("portLabel"));
  portList_ = new common::PortChooser(this);  // 1038
  portList_->setObjectName(QStringLiteral("portList"));

  QLabel* modeLabel = label(text::kModeLabel, 12, 32);
  modeLabel->setObjectName(QStringLiteral("modeLabel"));
  modeList_ = new QComboBox(this);  // 1039
  modeList_->setObjectName(QStringLiteral("modeList"));
  int widestMode = 0, widestEnglishMode = 0;
  for (rxlink::UpgradeMode mode : kModeList) {
    const std::string english(ModeListText(mode));
    const QString text = common::UiText(english);
    modeList_->addItem(text);
    widestMode = std::max(widestMode, metrics.horizontalAdvance(text));
    widestEnglishMode = std::max(widestEnglishMode, metrics.horizontalAdvance(QString::fromStdString(english)));
  }
  const int listLeft = u.x(49) + longer(modeLabel->text(), QString::fromLatin1(text::kModeLabel));
  const int listWidth = u.x(92) + std::max(0, widestMode - widestEnglishMode);
  portList_->setGeometry(listLeft, u.y(9), listWidth, portList_->sizeHint().height());
  modeList_->setGeometry(listLeft, u.y(32) - (modeList_->sizeHint().height() - u.y(12)) / 2, listWidth,
                         modeList_->sizeHint().height());
  // How far the second column moves right.
  const int shift = listLeft - u.x(49) + listWidth - u.x(92);

  QLabel* baudLabel = label(text::kBaudLabel, 153, 12);
  baudLabel->setObjectName(QStringLiteral("baudLabel"));
  baudLabel->move(baudLabel->x() + shift, baudLabel->y());
  const int baudShift = shift + longer(baudLabel->text(), QString::fromLatin1(text::kBaudLabel));
  baudRate_ = new QLineEdit(QString::fromLatin1(text::kBaudRate), this);  // 1040
  baudRate_->setObjectName(QStringLiteral("baudRate"));
  baudRate_->setReadOnly(true);
  baudRate_->setGeometry(u.x(191) + baudShift, u.y(9), u.x(69), u.y(14));

  usbAdapter_ = new QCheckBox(common::UiText(text::kUsbAdapter), this);  // 1042
  usbAdapter_->setObjectName(QStringLiteral("usbAdapter"));
  usbAdapter_->setGeometry(u.x(156) + shift, u.y(32), std::max(u.x(56), usbAdapter_->sizeHint().width()),
                           std::max(u.y(10), usbAdapter_->sizeHint().height()));
  const int usbShift = shift + longer(usbAdapter_->text(), QString::fromLatin1(text::kUsbAdapter));

  statusLine_ = new QLineEdit(this);  // 1032
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  statusLine_->setReadOnly(true);

  fileLine_ = new QLineEdit(this);  // 1003
  fileLine_->setObjectName(QStringLiteral("fileLine"));
  fileLine_->setReadOnly(true);

  progress_ = new QProgressBar(this);  // 1006, smooth
  progress_->setObjectName(QStringLiteral("progressBar"));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setValue(0);

  int buttonShift = 0;  // what the buttons so far have grown
  auto button = [&](const char* text, const char* name, int left) {
    auto* b = new QPushButton(common::UiText(text), this);
    b->setObjectName(QLatin1String(name));
    // No button is the default: Enter closes the dialog (asking first while a transfer runs)
    // wherever the focus is, so a stray Enter never presses Exit or Start by accident.
    b->setAutoDefault(false);
    b->setDefault(false);
    const int grow = longer(withoutMnemonic(b->text()), withoutMnemonic(QString::fromLatin1(text)));
    b->setGeometry(u.x(left) + buttonShift, u.y(148), u.x(54) + grow, u.y(16));
    buttonShift += grow;
    return b;
  };
  openButton_ = button(text::kOpenButton, "openButton", 14);     // 1004
  startButton_ = button(text::kStartButton, "startButton", 76);  // 1009
  stopButton_ = button(text::kStopButton, "stopButton", 141);    // 1010
  exitButton_ = button(text::kExitButton, "exitButton", 205);    // 2

  const int grow = std::max({baudShift, usbShift, buttonShift});
  QRect link = u.rect(6, 49, 270, 35);
  QRect file = u.rect(12, 87, 263, 34);
  QRect status = u.rect(14, 63, 259, 14);
  QRect path = u.rect(15, 101, 254, 12);
  QRect bar = u.rect(14, 124, 261, 14);
  for (QRect* r : {&link, &file, &status, &path, &bar}) r->setWidth(r->width() + grow);
  linkGroup->setGeometry(link);
  fileGroup->setGeometry(file);
  statusLine_->setGeometry(status);
  fileLine_->setGeometry(path);
  progress_->setGeometry(bar);
  resize(u.x(290) + grow, u.y(171));
  setFixedSize(size());
  // Layouts mirror themselves for Arabic and Farsi; controls placed by hand are mirrored here.
  if (isRightToLeft())
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) child->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), child->geometry()));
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
  statusLine_->setText(common::UiText(values.statusText));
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

void UpgradeDialog::ShowCheckingWindow(const std::string& text) { checking_->ShowText(common::UiText(text)); }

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
