// "Audio Parameters": one audio track of the channel being edited: PID, language, Default.
#pragma once

#include <QDialog>
#include <optional>

#include "common/prompts.h"
#include "editor/channels/channel_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace veltrin {

class AudioParamsDialog : public QDialog {
  Q_OBJECT
 public:
  AudioParamsDialog(const AudioTrackValues& values, Prompts& prompts, QWidget* parent = nullptr);
  // Gives the opening values until accept() has succeeded; the reference is good only while the
  // dialog lives.
  const AudioTrackValues& Values() const { return values_; }

  void accept() override;

 private:
  // Held by reference, so the prompts must outlive the dialog.
  Prompts& prompts_;
  // The three widgets are children of the dialog, and Qt deletes them with it.
  QLineEdit* pidEdit_;
  QComboBox* languageBox_;
  QCheckBox* defaultCheck_;
  AudioTrackValues values_;
};

std::optional<AudioTrackValues> RunAudioParamsDialog(const AudioTrackValues& values, Prompts& prompts,
                                                     QWidget* parent);

}  // namespace veltrin
