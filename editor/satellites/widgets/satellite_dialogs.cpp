/*
 * Builds the dialogs that edit a satellite, a transponder and a satellite's transponder list. The
 * two form dialogs fill their widgets from a copy of the form; accept() reads the widgets into a
 * second copy, checks that, and stores it and closes only when the checks pass. The list window
 * keeps no data of its own: it hands the selected rows to the TransponderListEditor and refills
 * itself from Lines(). The Run functions show a dialog with exec() and return the accepted form by
 * value.
 */
#include "editor/satellites/widgets/satellite_dialogs.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/channels/widgets/dialog_buttons.h"
#include "editor/document/dialog_fields.h"
#include "editor/satellites/satellite_texts.h"
#include "editor/satellites/widgets/dialog_controls.h"

namespace veltrin {

namespace {

// The limits of the fields that the forms check, to put the cursor into the failing field.
constexpr int kSatelliteNameMax = 15;
constexpr long kFrequencyMin = 1, kFrequencyMax = 20000;

// Keeps the order of kLnbTypes, so that a position in the returned list is also the position in
// the table.
std::vector<std::string> LnbTexts() {
  std::vector<std::string> texts;
  for (const LnbTypeEntry& entry : kLnbTypes) texts.emplace_back(entry.text);
  return texts;
}

// Shows a field's message and puts the cursor back into the field.
void Refuse(Prompts& prompts, const std::string& message, QLineEdit* field) {
  prompts.message(message, "", PromptIcon::Exclamation);
  // The refused text stays in the field, fully selected, so that the next typed character replaces
  // it.
  field->setFocus();
  field->selectAll();
}

}  // namespace

SatelliteParamsDialog::SatelliteParamsDialog(const SatelliteForm& form, Prompts& prompts, QWidget* parent)
    : QDialog(parent), form_(form), prompts_(prompts) {
  setWindowTitle(tr("Satellite Parameters"));
  setObjectName(QStringLiteral("satelliteParamsDialog"));
  // The text goes in before the length limit is set, because the limit is taken from it: 20 stored
  // characters give a limit of 20, 8 give 15. A flat limit of 15 would make QLineEdit cut the
  // longer name, and accept() would then take it for an edited one.
  nameEdit_ = MakeEdit("nameEdit", NameText(form_.name), this);
  // A stored name longer than a typed one may be (an imported one) is shown whole.
  nameEdit_->setMaxLength(std::max<int>(kSatelliteNameMax, nameEdit_->text().size()));
  transponderBox_ = MakeDataListBox("transponderBox", form_.transponderEntries, form_.transponderSelection, this);
  lnbBox_ = MakeListBox("lnbBox", LnbTexts(), form_.lnbSelection, this);
  tone22kBox_ = MakeListBox("tone22kBox", kTone22kTexts, form_.tone22kSelection, this);
  switch12vBox_ = MakeListBox("switch12vBox", kSwitch12vTexts, form_.switch12vSelection, this);
  motorBox_ = MakeListBox("motorBox", kMotorTexts, form_.motorSelection, this);
  diseqcBox_ = MakeListBox("diseqcBox", kDiseqcTexts, form_.diseqcSelection, this);
  angleEdit_ = MakeEdit("angleEdit", Text(form_.angleText), this);
  directionBox_ = MakeListBox("directionBox", kDirectionTexts, form_.directionSelection, this);

  auto* fields = new QFormLayout;
  fields->addRow(tr("Satellite Name"), nameEdit_);
  fields->addRow(tr("Transponder"), transponderBox_);
  fields->addRow(tr("LNB Type"), lnbBox_);
  fields->addRow(QStringLiteral("22KHz"), tone22kBox_);
  fields->addRow(QStringLiteral("0/12V"), switch12vBox_);
  fields->addRow(tr("Motor"), motorBox_);
  fields->addRow(QStringLiteral("DiSEqC"), diseqcBox_);
  fields->addRow(tr("Satellite Angle"), angleEdit_);
  fields->addRow(tr("Satellite direction"), directionBox_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow(*this));
  nameEdit_->setFocus();
}

void SatelliteParamsDialog::accept() {
  // Starting from form_ carries along the members that have no widget, such as openedName and
  // transponderEntries. The widgets are read into this copy so that a refused OK leaves form_
  // untouched.
  SatelliteForm form = form_;
  // Unchanged text keeps the stored bytes as they are, even those the character set lacks.
  form.name = nameEdit_->text() == NameText(form_.name) ? form_.name : NameBytes(nameEdit_->text());
  form.transponderSelection = transponderBox_->currentIndex();
  form.lnbSelection = lnbBox_->currentIndex();
  form.tone22kSelection = tone22kBox_->currentIndex();
  form.switch12vSelection = switch12vBox_->currentIndex();
  form.motorSelection = motorBox_->currentIndex();
  form.diseqcSelection = diseqcBox_->currentIndex();
  form.angleText = Utf8(angleEdit_->text());
  form.directionSelection = directionBox_->currentIndex();
  // A name equal to openedName skips the length check, so a long imported name does not block OK
  // while other fields are edited. The field's own limit is not enough for a changed name: where
  // it was raised to 20, an 18-character name can still be typed and reaches this check.
  if (form.name != form.openedName)
    if (auto error = CheckTextLength(form.name, kSatelliteNameMax)) return Refuse(prompts_, *error, nameEdit_);
  if (auto error = CheckSatelliteForm(form)) return Refuse(prompts_, *error, angleEdit_);
  // Stored before QDialog::accept(), which emits accepted(), so that a receiver calling Form()
  // already sees the new values. The returns above skip that call, and this is what keeps the
  // dialog open.
  form_ = form;
  QDialog::accept();
}

TransponderParamsDialog::TransponderParamsDialog(const TransponderForm& form, Prompts& prompts, QWidget* parent)
    : QDialog(parent), form_(form), prompts_(prompts) {
  setWindowTitle(tr("Transponder Parameters"));
  setObjectName(QStringLiteral("transponderParamsDialog"));
  frequencyEdit_ = MakeEdit("frequencyEdit", Text(form_.frequencyText), this);
  polarisationBox_ = MakeListBox("polarisationBox", kPolarisationTexts, form_.polarisationSelection, this);
  symbolRateEdit_ = MakeEdit("symbolRateEdit", Text(form_.symbolRateText), this);
  fecBox_ = MakeListBox("fecBox", kFecTexts, form_.fecSelection, this);

  auto* fields = new QFormLayout;
  fields->addRow(tr("Frequency"), frequencyEdit_);
  fields->addRow(tr("Polarisation"), polarisationBox_);
  fields->addRow(tr("Symbol rate"), symbolRateEdit_);
  fields->addRow(QStringLiteral("FEC"), fecBox_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow(*this));
  frequencyEdit_->setFocus();
}

void TransponderParamsDialog::accept() {
  TransponderForm form = form_;
  form.frequencyText = Utf8(frequencyEdit_->text());
  form.polarisationSelection = polarisationBox_->currentIndex();
  form.symbolRateText = Utf8(symbolRateEdit_->text());
  form.fecSelection = fecBox_->currentIndex();
  // The frequency is checked on its own first, so that a text such as 25000 puts the cursor into
  // the frequency field. What CheckTransponderForm refuses after that is shown at the symbol rate.
  if (auto error = CheckIntegerText(form.frequencyText, kFrequencyMin, kFrequencyMax))
    return Refuse(prompts_, *error, frequencyEdit_);
  if (auto error = CheckTransponderForm(form)) return Refuse(prompts_, *error, symbolRateEdit_);
  form_ = form;
  QDialog::accept();
}

ModifiedTpWindow::ModifiedTpWindow(TransponderListEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("modifiedTpDialog"));
  setWindowTitle(Text(editor_.Title()));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("transponderList"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The lines line their columns up with spaces.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Room for 44 characters. The width is measured after setFont(), since fontMetrics() follows the
  // font set at that moment.
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(44, QLatin1Char('0'))));

  auto button = [this](const QString& text, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would then
    // click one of them while the list has the focus.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* add = button(tr("Add"), "addButton");
  QPushButton* edit = button(tr("Edit"), "editButton");
  QPushButton* del = button(tr("Del"), "delButton");
  QPushButton* ok = button(tr("OK"), "okButton");
  QPushButton* cancel = button(tr("Cancel"), "cancelButton");
  connect(add, &QPushButton::clicked, this, [this] {
    // Refilling clears the selection and makes new items, so it is skipped when Add() returns
    // false. Edit and Del refill in either case.
    if (editor_.Add()) Fill();
  });
  connect(edit, &QPushButton::clicked, this, [this] {
    // The rows are read before Fill() deletes the items. With nothing selected the editor receives
    // an empty vector.
    editor_.Edit(SelectedLines());
    Fill();
  });
  connect(del, &QPushButton::clicked, this, [this] {
    editor_.Del(SelectedLines());
    Fill();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {add, edit, del}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  Fill();
}

void ModifiedTpWindow::Fill() {
  list_->clear();
  // One item per line in the order of Lines(), which lets SelectedLines() use row numbers as line
  // positions.
  for (const std::string& line : editor_.Lines()) list_->addItem(Text(line));
}

std::vector<int> ModifiedTpWindow::SelectedLines() const {
  std::vector<int> lines;
  // The rows come in the order of selectedItems(), which Qt does not promise to be ascending.
  for (QListWidgetItem* item : list_->selectedItems()) lines.push_back(list_->row(item));
  return lines;
}

std::optional<SatelliteForm> RunSatelliteParamsDialog(const SatelliteForm& form, Prompts& prompts, QWidget* parent) {
  SatelliteParamsDialog dialog(form, prompts, parent);
  // Esc and the window's close button also end in a rejected dialog and so return nothing.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form();
}

std::optional<TransponderForm> RunTransponderParamsDialog(const TransponderForm& form, Prompts& prompts,
                                                          QWidget* parent) {
  TransponderParamsDialog dialog(form, prompts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form();
}

void RunTransponderListDialog(TransponderListEditor& editor, QWidget* parent) {
  ModifiedTpWindow dialog(editor, parent);
  // The result of exec() is not needed, because the editor has already carried out the changes.
  dialog.exec();
}

}  // namespace veltrin
