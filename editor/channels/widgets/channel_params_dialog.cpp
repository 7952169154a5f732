/*
 * Builds the channel parameter window and moves values between its widgets and a
 * ChannelParamsForm. The satellite, transponder and audio track handlers write to the form at
 * once, while text fields, check boxes and radio buttons are read only when the dialog is
 * accepted. At that point the form judges the values, and its outcome closes the dialog with a
 * record, keeps it open or cancels it. RunChannelParamsDialog wraps the whole cycle for callers.
 */
#include "editor/channels/widgets/channel_params_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/name_charset.h"
#include "editor/document/dialog_fields.h"
#include "editor/channels/widgets/audio_params_dialog.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

namespace {

// The parent owns the new widget and deletes it, so the constructor below keeps plain pointers.
QLineEdit* NamedEdit(const QString& text, const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
// could then press Add, Edit or Del.
QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// record_ starts as a copy of the requested record, and prompts is kept by reference, so it must
// outlive the dialog.
ChannelParamsDialog::ChannelParamsDialog(const chdb::ChannelDatabase& db, const ChannelDialogRequest& request,
                                         Prompts& prompts, QWidget* parent)
    : QDialog(parent), form_(db, request), prompts_(prompts), record_(request.record) {
  setWindowTitle(tr("Channel Parameters"));

  numberEdit_ = NamedEdit(Text(form_.number), "numberEdit", this);
  // Shown for information: TakeControls does not read the number back.
  numberEdit_->setEnabled(false);
  nameEdit_ = NamedEdit(QString::fromStdString(chdb::NameToUtf8(form_.name)), "nameEdit", this);
  // Counts characters of the displayed Unicode text; a longer name from the form is cut to this
  // length here.
  nameEdit_->setMaxLength(kMaxChannelNameLength);
  videoPidEdit_ = NamedEdit(Text(form_.videoPid), "videoPidEdit", this);
  // Decided once, when the dialog opens. TakeControls still copies the text of a disabled field,
  // which is then the one the form supplied.
  videoPidEdit_->setEnabled(form_.VideoPidEnabled());
  pcrPidEdit_ = NamedEdit(Text(form_.pcrPid), "pcrPidEdit", this);
  txtPidEdit_ = NamedEdit(Text(form_.txtPid), "txtPidEdit", this);

  satelliteBox_ = new QComboBox(this);
  satelliteBox_->setObjectName(QStringLiteral("satelliteBox"));
  transponderBox_ = new QComboBox(this);
  transponderBox_->setObjectName(QStringLiteral("transponderBox"));
  satelliteBox_->setEnabled(form_.TransponderBoxesEnabled());
  transponderBox_->setEnabled(form_.TransponderBoxesEnabled());
  // The signal also fires for changes made by code: clear() reports -1 and the first addItem() on
  // an empty box reports 0. Without the filling_ test, refilling would select satellite 0 in the
  // form before FillSatellites could ask for the real selection.
  connect(satelliteBox_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (filling_ || entry < 0) return;
    form_.SelectSatellite(entry);
    FillTransponders();
  });
  connect(transponderBox_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (!filling_ && entry >= 0) form_.SelectTransponder(entry);
  });

  // Audio PID group: the track list with Add, Edit and Del under it.
  auto* audioGroup = new QGroupBox(tr("Audio PID"), this);
  audioList_ = new QListWidget(audioGroup);
  audioList_->setObjectName(QStringLiteral("audioList"));
  auto* addTrack = NamedButton(tr("Add"), "audioAddButton", audioGroup);
  auto* editTrack = NamedButton(tr("Edit"), "audioEditButton", audioGroup);
  auto* deleteTrack = NamedButton(tr("Del"), "audioDelButton", audioGroup);
  // The form gets this callback to open the track window with. The handlers capture it by copy
  // because this local variable is gone by the time a button is clicked.
  auto audioDialog = [this](const AudioTrackValues& values) { return RunAudioParamsDialog(values, prompts_, this); };
  connect(addTrack, &QPushButton::clicked, this, [this, audioDialog] {
    form_.AddTrack(prompts_, audioDialog);
    // The selected line is read before FillAudioList clears the list, so the line selected before
    // Add stays selected, not the new track.
    FillAudioList(SelectedAudioLine());
  });
  connect(editTrack, &QPushButton::clicked, this, [this, audioDialog] {
    // Read once and used twice: the edited line is selected again after the refill. It is -1 when
    // nothing is selected.
    const int line = SelectedAudioLine();
    form_.EditTrack(line, prompts_, audioDialog);
    FillAudioList(line);
  });
  connect(deleteTrack, &QPushButton::clicked, this, [this] {
    form_.DeleteTrack(SelectedAudioLine(), prompts_);
    // Leaves no line selected, so a second click on Del passes -1 instead of the track that moved
    // up.
    FillAudioList(-1);
  });
  auto* audioButtons = new QHBoxLayout;
  audioButtons->addWidget(addTrack);
  audioButtons->addWidget(editTrack);
  audioButtons->addWidget(deleteTrack);
  auto* audioLayout = new QVBoxLayout(audioGroup);
  audioLayout->addWidget(audioList_);
  audioLayout->addLayout(audioButtons);

  // Favorites group: FAV1 to FAV4 in one column, FAV5 to FAV8 in the second.
  auto* favGroup = new QGroupBox(tr("Favorites"), this);
  auto* favLayout = new QGridLayout(favGroup);
  for (int g = 0; g < chdb::kFavGroupCount; ++g) {
    auto* check = new QCheckBox(QStringLiteral("FAV%1").arg(g + 1), favGroup);
    check->setObjectName(QStringLiteral("fav%1Check").arg(g + 1));
    check->setChecked(form_.fav[g]);
    favChecks_[g] = check;
    // Filled column by column: g = 5 (FAV6) goes to row 5 % 4 = 1, column 5 / 4 = 1.
    favLayout->addWidget(check, g % 4, g / 4);
  }

  // State group: Scramble and Lock on the left, the audio mode on the right.
  auto* stateGroup = new QGroupBox(tr("State"), this);
  scrambleCheck_ = new QCheckBox(tr("Scramble"), stateGroup);
  scrambleCheck_->setObjectName(QStringLiteral("scrambleCheck"));
  scrambleCheck_->setChecked(form_.scramble);
  lockCheck_ = new QCheckBox(tr("Lock"), stateGroup);
  lockCheck_->setObjectName(QStringLiteral("lockCheck"));
  lockCheck_->setChecked(form_.lock);
  auto* modes = new QButtonGroup(this);
  // The texts are only marked for translation here; tr() in the loop looks them up.
  const char* modeTexts[3] = {QT_TR_NOOP("Stereo"), QT_TR_NOOP("Left"), QT_TR_NOOP("Right")};
  const char* modeNames[3] = {"stereoRadio", "leftRadio", "rightRadio"};
  for (int m = 0; m < 3; ++m) {
    modeButtons_[m] = new QRadioButton(tr(modeTexts[m]), stateGroup);
    modeButtons_[m]->setObjectName(QString::fromLatin1(modeNames[m]));
    modes->addButton(modeButtons_[m], m);
  }
  // A mode outside 0 to 2 leaves all three buttons unchecked, and TakeControls then reports
  // kNoAudioMode unless the user picks one.
  if (form_.audioMode >= 0 && form_.audioMode < 3) modeButtons_[form_.audioMode]->setChecked(true);
  auto* stateLayout = new QGridLayout(stateGroup);
  stateLayout->addWidget(scrambleCheck_, 0, 0);
  stateLayout->addWidget(lockCheck_, 1, 0);
  for (int m = 0; m < 3; ++m) stateLayout->addWidget(modeButtons_[m], m, 1);

  auto* leftFields = new QFormLayout;
  leftFields->addRow(tr("No."), numberEdit_);
  leftFields->addRow(tr("Name"), nameEdit_);
  leftFields->addRow(tr("Video PID"), videoPidEdit_);
  auto* pidFields = new QFormLayout;
  pidFields->addRow(QStringLiteral("PCR PID"), pcrPidEdit_);
  pidFields->addRow(QStringLiteral("TXT PID"), txtPidEdit_);
  auto* left = new QVBoxLayout;
  left->addLayout(leftFields);
  left->addWidget(audioGroup);
  left->addLayout(pidFields);

  auto* rightFields = new QFormLayout;
  rightFields->addRow(tr("Satellite Name"), satelliteBox_);
  rightFields->addRow(tr("Transponder"), transponderBox_);
  auto* right = new QVBoxLayout;
  right->addLayout(rightFields);
  right->addWidget(favGroup);
  right->addWidget(stateGroup);
  right->addStretch();
  right->addLayout(MakeOkCancelRow(*this));

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right);

  // Comes last because filling needs the widgets to exist. FillSatellites fills the transponders
  // too.
  FillSatellites();
  FillAudioList(-1);
}

void ChannelParamsDialog::FillSatellites() {
  filling_ = true;
  satelliteBox_->clear();
  for (const std::string& entry : form_.SatelliteEntries()) satelliteBox_->addItem(Text(entry));
  satelliteBox_->setCurrentIndex(form_.SelectedSatellite());
  // filling_ is a plain flag, not a counter, and FillTransponders clears it on return, so that
  // call belongs after the guarded part.
  filling_ = false;
  FillTransponders();
}

// Runs after each satellite choice, since the form's entries depend on it. A box index is passed
// to the form as an entry number, so items must keep the form's order.
void ChannelParamsDialog::FillTransponders() {
  filling_ = true;
  transponderBox_->clear();
  for (const std::string& entry : form_.TransponderEntries()) transponderBox_->addItem(Text(entry));
  transponderBox_->setCurrentIndex(form_.SelectedTransponder());
  filling_ = false;
}

void ChannelParamsDialog::FillAudioList(int selectLine) {
  audioList_->clear();
  for (const std::string& line : form_.AudioLines()) audioList_->addItem(Text(line));
  if (selectLine >= 0 && selectLine < audioList_->count()) audioList_->setCurrentRow(selectLine);
}

int ChannelParamsDialog::SelectedAudioLine() const {
  // Asks for the selection, not the current row, because a list can have a current row that is not
  // selected.
  const auto selected = audioList_->selectedItems();
  return selected.isEmpty() ? -1 : audioList_->row(selected.first());
}

// Satellite, transponder and audio tracks are absent here because their handlers have already
// stored them in the form.
void ChannelParamsDialog::TakeControls() {
  form_.name = chdb::NameFromUtf8(nameEdit_->text().toStdString());
  form_.videoPid = videoPidEdit_->text().toStdString();
  form_.pcrPid = pcrPidEdit_->text().toStdString();
  form_.txtPid = txtPidEdit_->text().toStdString();
  for (int g = 0; g < chdb::kFavGroupCount; ++g) form_.fav[g] = favChecks_[g]->isChecked();
  form_.scramble = scrambleCheck_->isChecked();
  form_.lock = lockCheck_->isChecked();
  // Reset first, so that no checked button gives kNoAudioMode rather than the mode from an earlier
  // attempt.
  form_.audioMode = kNoAudioMode;
  for (int m = 0; m < 3; ++m)
    if (modeButtons_[m]->isChecked()) form_.audioMode = m;
}

void ChannelParamsDialog::accept() {
  // Must precede form_.Accept, which sees only the form's fields and not the widgets.
  TakeControls();
  const ChannelParamsForm::Result result = form_.Accept(prompts_);
  switch (result.outcome) {
    case ChannelParamsForm::Outcome::Accepted:
      // The only place where record_ changes; after the other outcomes it is still the requested
      // record.
      record_ = result.record;
      QDialog::accept();
      return;
    case ChannelParamsForm::Outcome::Invalid:
      return;  // the message was shown; the values stay as typed
    case ChannelParamsForm::Outcome::Cancelled:
      QDialog::reject();
      return;
  }
}

std::optional<chdb::ChannelRecord> RunChannelParamsDialog(const chdb::ChannelDatabase& db,
                                                          const ChannelDialogRequest& request, Prompts& prompts,
                                                          QWidget* parent) {
  ChannelParamsDialog dialog(db, request, prompts, parent);
  // Any way of closing other than acceptance gives nullopt, so callers need no separate test for
  // Cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Record();
}

}  // namespace veltrin
