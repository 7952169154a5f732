// The receiver settings dialogs opened from the satellite tree: "Rename FAV group name",
// "Parental Control" and "Other Setting". Each shows a form of settings_forms.h and hands
// back the confirmed form; storing it is the model's. (The Qt classes are named Window where
// the model already names its dialog function types ...Dialog.)
#pragma once

#include <QDialog>
#include <QSpinBox>
#include <optional>
#include <string>

#include "common/prompts.h"
#include "editor/satellites/settings_forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace veltrin {

class FavGroupNameDialog : public QDialog {
  Q_OBJECT
 public:
  FavGroupNameDialog(const std::string& currentName, QWidget* parent = nullptr);
  // The text as typed (Latin-1 bytes); the model filters it.
  std::string Typed() const;

 private:
  QLineEdit* nameEdit_;
};

class ParentalControlWindow : public QDialog {
  Q_OBJECT
 public:
  ParentalControlWindow(const ParentalControlForm& form, Prompts& prompts, QWidget* parent = nullptr);
  ParentalControlForm Form() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyVisibility();

  Prompts& prompts_;
  QCheckBox* passwordLock_;
  QCheckBox* channelLock_;
  QCheckBox* installationLock_;
  QCheckBox* systemLock_;
  QCheckBox* changePassword_;
  QLabel* newPasswordLabel_;
  QLineEdit* newPassword_;
  QLabel* confirmPasswordLabel_;
  QLineEdit* confirmPassword_;
};

// The RF channel number: any number can be typed; the arrows step within the range of the
// selected RF system.
class RfChannelSpinBox : public QSpinBox {
  Q_OBJECT
 public:
  explicit RfChannelSpinBox(QWidget* parent = nullptr);
  void SetStepRange(RfChannelRange range);
  RfChannelRange StepRange() const { return range_; }
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  RfChannelRange range_{21, 69};
};

class OtherSettingWindow : public QDialog {
  Q_OBJECT
 public:
  OtherSettingWindow(const OtherSettingForm& form, QWidget* parent = nullptr);
  OtherSettingForm Form() const;

 private:
  QComboBox* menuLanguage_;
  QComboBox* audioLanguage_;
  RfChannelSpinBox* rfChannel_;
  QComboBox* rfSystem_;
  QComboBox* tvSystem_;
  QComboBox* screenFormat_;
  QComboBox* menuColour_;
  QComboBox* transparency_;
  QComboBox* timeOffset_;
  QComboBox* needHelp_;
};

// Run the dialogs modally; the confirmed result, or nothing on Cancel.
std::optional<std::string> RunFavGroupNameDialog(const std::string& currentName, QWidget* parent);
std::optional<ParentalControlForm> RunParentalControlDialog(const ParentalControlForm& form, Prompts& prompts,
                                                            QWidget* parent);
std::optional<OtherSettingForm> RunOtherSettingDialog(const OtherSettingForm& form, QWidget* parent);

}  // namespace veltrin
