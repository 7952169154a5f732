/*
 * Shows one audio track's values in a modal dialog and hands back the edited ones. The constructor
 * fills the widgets from the values, accept() reads them back into values_ once the PID is valid,
 * and RunAudioParamsDialog returns the result or nothing on Cancel.
 */
#include "editor/channels/widgets/audio_params_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "database/records.h"
#include "editor/document/dialog_fields.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

AudioParamsDialog::AudioParamsDialog(const AudioTrackValues& values, Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), values_(values) {
  setWindowTitle(tr("Audio Parameters"));
  pidEdit_ = new QLineEdit(QString::number(values.pid), this);
  pidEdit_->setObjectName(QStringLiteral("audioPidEdit"));
  // Not editable: the language stored is always one of the table's entries.
  languageBox_ = new QComboBox(this);
  languageBox_->setObjectName(QStringLiteral("languageBox"));
  for (const char* language : chdb::kLanguageNames) languageBox_->addItem(QString::fromLatin1(language));
  // A language outside the table shows as the first entry, which is then what OK stores.
  languageBox_->setCurrentIndex(values.language >= 0 && values.language < chdb::kLanguageCount ? values.language : 0);
  defaultCheck_ = new QCheckBox(tr("Default"), this);
  defaultCheck_->setObjectName(QStringLiteral("defaultCheck"));
  defaultCheck_->setChecked(values.isDefault);

  auto* fields = new QFormLayout;
  fields->addRow(tr("Audio PID"), pidEdit_);
  fields->addRow(tr("Audio Language"), languageBox_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(defaultCheck_);
  layout->addLayout(MakeOkCancelRow(*this));
}

// Without a valid PID it returns before QDialog::accept(), so the dialog stays open with the focus
// on the PID and values_ is untouched.
void AudioParamsDialog::accept() {
  auto pid = ReadPidField(pidEdit_->text().toStdString(), prompts_);
  if (!pid) {
    pidEdit_->setFocus();
    return;
  }
  values_.pid = *pid;
  // currentIndex() is -1 when nothing is selected; that becomes 0, a valid table index.
  values_.language = std::max(0, languageBox_->currentIndex());
  values_.isDefault = defaultCheck_->isChecked();
  QDialog::accept();
}

std::optional<AudioTrackValues> RunAudioParamsDialog(const AudioTrackValues& values, Prompts& prompts,
                                                     QWidget* parent) {
  AudioParamsDialog dialog(values, prompts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The optional takes a copy, so the result outlives the dialog on the stack.
  return dialog.Values();
}

}  // namespace veltrin
