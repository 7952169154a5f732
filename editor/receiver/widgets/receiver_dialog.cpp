/*
 * Builds the dialog that asks for the serial port and the transfer options, and keeps the answers
 * for next time. The constructor fills the controls from Remembered(), Choice() reads them back,
 * and accept() writes them to the settings before the dialog closes, so Cancel leaves the
 * remembered values alone. The two check boxes for sending are created only when the purpose is
 * Send. For Receive their pointers stay null, which both Choice() and accept() test for.
 */
#include "editor/receiver/widgets/receiver_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "common/qt/port_chooser.h"
#include "common/qt/program_settings.h"

namespace veltrin {
namespace {

// Remembered() reads both keys and accept() writes them; with a changed string the stored choice
// is no longer found and the default comes back.
constexpr const char* kBackupKey = "Receiver/BackupAndCompare";
constexpr const char* kVerifyKey = "Receiver/Verify";

QString Key(const char* key) { return QString::fromLatin1(key); }

}  // namespace

ReceiverChoice ReceiverDialog::Remembered() {
  QSettings settings;
  ReceiverChoice choice;
  // The port and the adapter switch are the upgrade tool's too: one memory for both programs.
  const common::RememberedPort port = common::ReadRememberedPort();
  choice.port = port.port.toStdString();
  choice.usbAdapter = port.usbAdapter;
  // A key that was never stored reads as true, so the first Send starts with both the backup and
  // the read-back switched on.
  choice.backupAndCompare = settings.value(Key(kBackupKey), true).toBool();
  choice.verify = settings.value(Key(kVerifyKey), true).toBool();
  return choice;
}

ReceiverDialog::ReceiverDialog(Purpose purpose, const std::vector<std::string>& ports, QWidget* parent)
    : QDialog(parent) {
  const bool send = purpose == Purpose::Send;
  setObjectName(QStringLiteral("receiverDialog"));
  setWindowTitle(send ? tr("Send to Receiver") : tr("Receive from Receiver"));
  const ReceiverChoice remembered = Remembered();

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(send ? tr("Send this list to the receiver over the serial cable.")
                                : tr("Read the receiver's channel list over the serial cable.\n"
                                     "A copy of it is kept as a backup."),
                           this);
  layout->addWidget(intro);

  auto* form = new QFormLayout;
  port_ = new common::PortChooser(this);
  port_->setObjectName(QStringLiteral("portChooser"));
  port_->SetPorts(ports);
  // Comes after SetPorts() so that the remembered port has the last word over the list just filled
  // in.
  if (!remembered.port.empty()) port_->SetPortText(remembered.port);
  port_->setMinimumWidth(200);
  port_->setToolTip(tr("The serial port of the cable; a device path may be typed"));
  form->addRow(QStringLiteral("COM"), port_);
  layout->addLayout(form);

  usbAdapter_ = new QCheckBox(tr("USB Adapter"), this);
  usbAdapter_->setObjectName(QStringLiteral("usbAdapter"));
  usbAdapter_->setChecked(remembered.usbAdapter);
  layout->addWidget(usbAdapter_);

  if (send) {
    backupAndCompare_ =
        new QCheckBox(tr("First read the receiver's list, keep it as a backup and show what will change"), this);
    backupAndCompare_->setObjectName(QStringLiteral("backupAndCompare"));
    backupAndCompare_->setChecked(remembered.backupAndCompare);
    layout->addWidget(backupAndCompare_);
    verify_ = new QCheckBox(tr("Afterwards read the list back and check it"), this);
    verify_->setObjectName(QStringLiteral("verify"));
    verify_->setChecked(remembered.verify);
    layout->addWidget(verify_);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setText(send ? tr("Send") : tr("Receive"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  // The call is virtual, so the OK button ends up in the accept() override below, which stores the
  // choices; Cancel goes to reject() and stores nothing.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// For Receive the two sending options come back as the defaults of ReceiverChoice, both true,
// because there is no box to read. They carry a user's decision only for Send.
ReceiverChoice ReceiverDialog::Choice() const {
  ReceiverChoice choice;
  choice.port = port_->PortText();
  choice.usbAdapter = usbAdapter_->isChecked();
  if (backupAndCompare_) choice.backupAndCompare = backupAndCompare_->isChecked();
  if (verify_) choice.verify = verify_->isChecked();
  return choice;
}

void ReceiverDialog::accept() {
  QSettings settings;
  const ReceiverChoice choice = Choice();
  common::RememberPort({QString::fromStdString(choice.port), choice.usbAdapter});
  // Without the null tests a Receive would write the defaults from Choice() over the Send options,
  // turning a stored false back into true.
  if (backupAndCompare_) settings.setValue(Key(kBackupKey), choice.backupAndCompare);
  if (verify_) settings.setValue(Key(kVerifyKey), choice.verify);
  QDialog::accept();
}

}  // namespace veltrin
