/*
 * Builds three modal settings dialogs and turns their widgets back into plain values. Each Run
 * function creates its dialog on the stack from the values passed in, executes it, and reads the
 * widgets through Typed or Form only after OK. The parental control window also calls its own Form
 * while it is open, to decide which rows to show and to check the repeated password. In the other
 * setting window the selected RF system feeds the spin box its stepping range, while typed numbers
 * are held to a much wider range.
 */
#include "editor/satellites/widgets/settings_dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "database/records.h"
#include "editor/channels/widgets/dialog_buttons.h"
#include "editor/satellites/widgets/dialog_controls.h"

namespace veltrin {

namespace {

// The validator pattern in MakePasswordEdit spells out the same 4, so the two have to change
// together.
constexpr int kPasswordLength = 4;
// The RF channel field takes any number of up to five digits; OK keeps its low 8 bits.
constexpr int kRfChannelTypedMax = 99999;

QCheckBox* MakeCheck(const QString& text, const char* name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

// The validator accepts zero to four digits, so an empty field is valid too. It only filters
// typing: text put in with setText is cut to the maximum length but not checked for digits.
QLineEdit* MakePasswordEdit(const char* name, QWidget* parent) {
  QLineEdit* edit = MakeEdit(name, QString(), parent);
  edit->setEchoMode(QLineEdit::Password);
  edit->setMaxLength(kPasswordLength);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
  return edit;
}

// Entry p of the list is the text of offset p, which lets OtherSettingWindow use the list position
// as the stored value in both directions.
std::vector<std::string> TimeOffsetTexts() {
  std::vector<std::string> texts;
  for (int p = 0; p < kTimeOffsetEntries; ++p) texts.push_back(TimeOffsetText(p));
  return texts;
}

}  // namespace

// ---- Rename FAV group name

FavGroupNameDialog::FavGroupNameDialog(const std::string& currentName, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Rename FAV group name"));
  setObjectName(QStringLiteral("favGroupNameDialog"));
  nameEdit_ = MakeEdit("favNameEdit", NameText(currentName), this);
  // Set after the text, so a current name longer than the limit is cut here and the cut name is
  // what Typed returns if the user just presses OK.
  nameEdit_->setMaxLength(static_cast<int>(kFavNameMax));
  auto* fields = new QFormLayout;
  fields->addRow(tr("FAV Group Name"), nameEdit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow(*this));
  nameEdit_->setFocus();
  // With the whole name selected, the first key typed replaces it.
  nameEdit_->selectAll();
}

std::string FavGroupNameDialog::Typed() const { return NameBytes(nameEdit_->text()); }

// ---- Parental Control

ParentalControlWindow::ParentalControlWindow(const ParentalControlForm& form, Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
  setWindowTitle(tr("Parental Control"));
  setObjectName(QStringLiteral("parentalControlDialog"));
  passwordLock_ = MakeCheck(tr("Password Lock"), "passwordLockCheck", form.passwordLock, this);
  channelLock_ = MakeCheck(tr("Channel Lock"), "channelLockCheck", form.channelLock, this);
  installationLock_ = MakeCheck(tr("Installation Lock"), "installationLockCheck", form.installationLock, this);
  systemLock_ = MakeCheck(tr("System Lock"), "systemLockCheck", form.systemLock, this);
  changePassword_ = MakeCheck(tr("Change Password"), "changePasswordCheck", form.changePassword, this);
  newPasswordLabel_ = new QLabel(tr("New Password"), this);
  newPassword_ = MakePasswordEdit("newPasswordEdit", this);
  newPassword_->setText(Text(form.newPassword));
  confirmPasswordLabel_ = new QLabel(tr("Confirm Password"), this);
  confirmPassword_ = MakePasswordEdit("confirmPasswordEdit", this);
  confirmPassword_->setText(Text(form.confirmPassword));
  // Only the confirm field is watched, so the two passwords are compared when the user leaves the
  // second one, not while the first is still being filled in.
  confirmPassword_->installEventFilter(this);

  // clicked is not emitted by setChecked, so filling in the form above triggers nothing; the call
  // at the end of the constructor sets the first visibility.
  connect(passwordLock_, &QCheckBox::clicked, this, &ParentalControlWindow::ApplyVisibility);
  connect(changePassword_, &QCheckBox::clicked, this, &ParentalControlWindow::ApplyVisibility);

  auto* grid = new QGridLayout;
  grid->addWidget(passwordLock_, 0, 0, 1, 2);
  grid->addWidget(channelLock_, 1, 0, 1, 2);
  grid->addWidget(installationLock_, 2, 0, 1, 2);
  grid->addWidget(systemLock_, 3, 0, 1, 2);
  grid->addWidget(changePassword_, 4, 0, 1, 2);
  grid->addWidget(newPasswordLabel_, 5, 0);
  grid->addWidget(newPassword_, 5, 1);
  grid->addWidget(confirmPasswordLabel_, 6, 0);
  grid->addWidget(confirmPassword_, 6, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(*this));
  // Must come after all the widgets exist, because ApplyVisibility reads every one of them through
  // Form.
  ApplyVisibility();
}

// Rebuilds the form from the widgets and lets VisibilityOf decide, so the rule about which rows
// belong together is not repeated here. Hiding a row does not clear it: its check mark or text
// comes back when the row is shown again.
void ParentalControlWindow::ApplyVisibility() {
  const ParentalControlVisibility visible = VisibilityOf(Form());
  for (QWidget* w : std::initializer_list<QWidget*>{channelLock_, installationLock_, systemLock_, changePassword_})
    w->setVisible(visible.otherLocksAndChangePassword);
  for (QWidget* w :
       std::initializer_list<QWidget*>{newPasswordLabel_, newPassword_, confirmPasswordLabel_, confirmPassword_})
    w->setVisible(visible.passwordFields);
}

// Reads hidden widgets as well, so the result can carry locks and passwords whose rows are not on
// screen at the time.
ParentalControlForm ParentalControlWindow::Form() const {
  ParentalControlForm form;
  form.passwordLock = passwordLock_->isChecked();
  form.channelLock = channelLock_->isChecked();
  form.installationLock = installationLock_->isChecked();
  form.systemLock = systemLock_->isChecked();
  form.changePassword = changePassword_->isChecked();
  form.newPassword = Utf8(newPassword_->text());
  form.confirmPassword = Utf8(confirmPassword_->text());
  return form;
}

bool ParentalControlWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == confirmPassword_ && event->type() == QEvent::FocusOut) {
    // Only a move of the focus inside the dialog counts: the message box itself, a popup or
    // another window taking the focus would otherwise bring the message back at once.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // isVisible asks about the dialog, not the field: a focus loss that comes once the dialog is
    // hidden brings up no message.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible()) {
      if (auto message = CheckConfirmPassword(Form())) prompts_.message(*message, "", PromptIcon::None);
    }
  }
  // The event is only observed; passing it to the base class lets the edit still do its own
  // focus-out handling.
  return QDialog::eventFilter(watched, event);
}

// ---- Other Setting

RfChannelSpinBox::RfChannelSpinBox(QWidget* parent) : QSpinBox(parent) {
  // This is the wide range for typing. The narrower range of the arrows is kept apart in range_,
  // since setRange would also limit what can be typed.
  setRange(0, kRfChannelTypedMax);
  setObjectName(QStringLiteral("rfChannelSpin"));
}

// Leaves the current value alone even if it is outside the new range; the next step brings it in.
// The repaint is needed because the arrows are drawn enabled or disabled according to stepEnabled,
// whose answer may have changed.
void RfChannelSpinBox::SetStepRange(RfChannelRange range) {
  range_ = range;
  update();
}

// Clamps after adding, so one step from outside lands on the nearer limit. With the range 21 to
// 69, stepping down from 200 gives 199 and then 69, and stepping up from 5 gives 6 and then 21.
// The range must have low no greater than high.
void RfChannelSpinBox::stepBy(int steps) {
  setValue(std::clamp(value() + steps, range_.low, range_.high));
  selectAll();
}

// An arrow is on when the value can still move toward the range. With 21 to 69, the value 200
// allows only down, 5 allows only up, and 69 allows only down.
QAbstractSpinBox::StepEnabled RfChannelSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() < range_.high) enabled |= StepUpEnabled;
  if (value() > range_.low) enabled |= StepDownEnabled;
  return enabled;
}

OtherSettingWindow::OtherSettingWindow(const OtherSettingForm& form, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Other Setting"));
  setObjectName(QStringLiteral("otherSettingDialog"));
  std::vector<std::string> languages(chdb::kLanguageNames.begin(), chdb::kLanguageNames.end());
  menuLanguage_ = MakeListBox("menuLanguageBox", kMenuLanguageTexts, form.menuLanguage, this);
  audioLanguage_ = MakeListBox("audioLanguageBox", languages, form.audioLanguage, this);
  rfChannel_ = new RfChannelSpinBox(this);
  // Clamped while still a long, so that the cast to int cannot lose digits: 250000 becomes 99999
  // and a negative number becomes 0.
  rfChannel_->setValue(static_cast<int>(std::clamp<long>(form.rfChannel, 0, kRfChannelTypedMax)));
  rfSystem_ = MakeListBox("rfSystemBox", kRfSystemTexts, form.rfSystem, this);
  tvSystem_ = MakeListBox("tvSystemBox", kTvSystemTexts, form.tvSystem, this);
  screenFormat_ = MakeListBox("screenFormatBox", kScreenFormatTexts, form.screenFormat, this);
  menuColour_ = MakeListBox("menuColorBox", kMenuColourTexts, form.menuColour, this);
  transparency_ = MakeListBox("transparencyBox", kTransparencyTexts, form.transparency, this);
  timeOffset_ = MakeDataListBox("timeOffsetBox", TimeOffsetTexts(), form.timeOffset, this);
  needHelp_ = MakeListBox("needHelpBox", kNeedHelpTexts, form.needHelp, this);

  // The arrows follow the RF system: from the opening on, and on every change of it.
  rfChannel_->SetStepRange(RfChannelRangeOf(form.rfSystem));
  // The connection is made after the list has its first selection, so that selection does not
  // arrive here and the range is set directly beforehand.
  connect(rfSystem_, &QComboBox::currentIndexChanged, this,
          [this](int system) { rfChannel_->SetStepRange(RfChannelRangeOf(system)); });

  auto* left = new QFormLayout;
  left->addRow(tr("Menu Language"), menuLanguage_);
  left->addRow(tr("Audio Language"), audioLanguage_);
  left->addRow(tr("RF Channel"), rfChannel_);
  left->addRow(tr("RF System"), rfSystem_);
  left->addRow(tr("TV System"), tvSystem_);
  auto* right = new QFormLayout;
  right->addRow(tr("TV Screen Format"), screenFormat_);
  right->addRow(tr("Menu Color"), menuColour_);
  right->addRow(tr("Transparency"), transparency_);
  right->addRow(tr("Time Offset"), timeOffset_);
  right->addRow(tr("Need Help"), needHelp_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(MakeOkCancelRow(*this));
}

// List positions are returned as they are, so the order of the text tables defines the stored
// numbers, and a list with no selection gives -1. An empty RF channel field converts to 0.
OtherSettingForm OtherSettingWindow::Form() const {
  OtherSettingForm form;
  form.menuLanguage = menuLanguage_->currentIndex();
  form.audioLanguage = audioLanguage_->currentIndex();
  // The text as typed, even when the spin box has not taken it as its value yet.
  form.rfChannel = rfChannel_->cleanText().toLong();
  form.rfSystem = rfSystem_->currentIndex();
  form.tvSystem = tvSystem_->currentIndex();
  form.screenFormat = screenFormat_->currentIndex();
  form.menuColour = menuColour_->currentIndex();
  form.transparency = transparency_->currentIndex();
  form.timeOffset = timeOffset_->currentIndex();
  form.needHelp = needHelp_->currentIndex();
  return form;
}

// Closing the window without OK counts as Cancel. An accepted empty name is still a value, so
// callers can tell it from nothing.
std::optional<std::string> RunFavGroupNameDialog(const std::string& currentName, QWidget* parent) {
  FavGroupNameDialog dialog(currentName, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Typed();
}

// The dialog keeps a reference to prompts, which therefore has to stay alive until this call
// returns.
std::optional<ParentalControlForm> RunParentalControlDialog(const ParentalControlForm& form, Prompts& prompts,
                                                            QWidget* parent) {
  ParentalControlWindow dialog(form, prompts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form();
}

// The form passed in is only read; the edited values come back in a new one.
std::optional<OtherSettingForm> RunOtherSettingDialog(const OtherSettingForm& form, QWidget* parent) {
  OtherSettingWindow dialog(form, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form();
}

}  // namespace veltrin
