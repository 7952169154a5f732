// The satellite tree's dialogs for satellites and transponders: "Satellite Parameters",
// "Transponder Parameters" and the transponder list "Modified TP". Each shows a form of
// satellite_forms.h / satellite_commands.h; OK keeps a dialog open with the field's own
// message (through Prompts) until the form passes its check.
#pragma once

#include <QDialog>
#include <optional>

#include "common/prompts.h"
#include "editor/satellites/satellite_commands.h"
#include "editor/satellites/satellite_forms.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace veltrin {

class SatelliteParamsDialog : public QDialog {
  Q_OBJECT
 public:
  SatelliteParamsDialog(const SatelliteForm& form, Prompts& prompts, QWidget* parent = nullptr);
  const SatelliteForm& Form() const { return form_; }
  void accept() override;

 private:
  SatelliteForm form_;
  Prompts& prompts_;
  QLineEdit* nameEdit_;
  QComboBox* transponderBox_;
  QComboBox* lnbBox_;
  QComboBox* tone22kBox_;
  QComboBox* switch12vBox_;
  QComboBox* motorBox_;
  QComboBox* diseqcBox_;
  QLineEdit* angleEdit_;
  QComboBox* directionBox_;
};

class TransponderParamsDialog : public QDialog {
  Q_OBJECT
 public:
  TransponderParamsDialog(const TransponderForm& form, Prompts& prompts, QWidget* parent = nullptr);
  const TransponderForm& Form() const { return form_; }
  void accept() override;

 private:
  TransponderForm form_;
  Prompts& prompts_;
  QLineEdit* frequencyEdit_;
  QComboBox* polarisationBox_;
  QLineEdit* symbolRateEdit_;
  QComboBox* fecBox_;
};

// "Modified TP" (named Window here because TransponderListDialog is the model's function
// type): one line per transponder of a satellite, several selectable; Add, Edit and
// Del change the database at once, OK and Cancel only close.
class ModifiedTpWindow : public QDialog {
  Q_OBJECT
 public:
  ModifiedTpWindow(TransponderListEditor& editor, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }

 private:
  void Fill();
  std::vector<int> SelectedLines() const;

  TransponderListEditor& editor_;
  QListWidget* list_;
};

// Run the dialogs modally; the confirmed form, or nothing on Cancel.
std::optional<SatelliteForm> RunSatelliteParamsDialog(const SatelliteForm& form, Prompts& prompts, QWidget* parent);
std::optional<TransponderForm> RunTransponderParamsDialog(const TransponderForm& form, Prompts& prompts,
                                                          QWidget* parent);
void RunTransponderListDialog(TransponderListEditor& editor, QWidget* parent);

}  // namespace veltrin
