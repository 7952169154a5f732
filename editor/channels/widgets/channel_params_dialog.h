// "Channel Parameters": edits one channel record for Add and Edit. The controls are bound to
// a ChannelParamsForm, which holds the dialog's rules; OK hands back the edited record.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "common/prompts.h"
#include "editor/channels/channel_dialogs.h"
#include "editor/channels/channel_params_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace veltrin {

class ChannelParamsDialog : public QDialog {
  Q_OBJECT
 public:
  ChannelParamsDialog(const chdb::ChannelDatabase& db, const ChannelDialogRequest& request, Prompts& prompts,
                      QWidget* parent = nullptr);

  // The record after OK.
  const chdb::ChannelRecord& Record() const { return record_; }

  void accept() override;

 private:
  void FillSatellites();
  void FillTransponders();
  void FillAudioList(int selectLine);
  int SelectedAudioLine() const;
  void TakeControls();

  ChannelParamsForm form_;
  Prompts& prompts_;
  chdb::ChannelRecord record_;
  bool filling_ = false;

  QLineEdit* numberEdit_;
  QLineEdit* nameEdit_;
  QLineEdit* videoPidEdit_;
  QComboBox* satelliteBox_;
  QComboBox* transponderBox_;
  QListWidget* audioList_;
  QLineEdit* pcrPidEdit_;
  QLineEdit* txtPidEdit_;
  std::array<QCheckBox*, chdb::kFavGroupCount> favChecks_{};
  QCheckBox* scrambleCheck_;
  QCheckBox* lockCheck_;
  std::array<QRadioButton*, 3> modeButtons_{};  // Stereo, Left, Right
};

std::optional<chdb::ChannelRecord> RunChannelParamsDialog(const chdb::ChannelDatabase& db,
                                                          const ChannelDialogRequest& request, Prompts& prompts,
                                                          QWidget* parent);

}  // namespace veltrin
