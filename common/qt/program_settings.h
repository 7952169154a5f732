// Where both programs keep their per-user settings: one file,
// $XDG_CONFIG_HOME/veltrin/veltrin.conf (~/.config/veltrin/veltrin.conf by default), where a
// Linux user looks for them. Earlier versions kept it as
// ~/.config/Local AppWizard-Generated Applications/Chanvel.conf; that file is moved once.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace common {

inline constexpr char kSettingsOrganisation[] = "veltrin";
inline constexpr char kSettingsApplication[] = "veltrin";

// The settings file, opened. Like every QSettings it follows XDG_CONFIG_HOME (and a path set
// with QSettings::setPath, as tests do).
std::unique_ptr<QSettings> OpenProgramSettings();

// Makes a default-constructed QSettings of this program open the settings file: sets the
// organisation and application names it is found by (the window titles do not use them).
void UseProgramSettingsByDefault();

// Moves the settings file of earlier versions to the new place, its values kept, when there is
// one and the new file does not exist yet. Returns whether a file was moved.
bool MoveEarlierSettings();

// The receiver's port and the "USB Adapter" switch, one memory for the upgrade dialog and the
// editor's receiver dialogs: choosing a port in one shows it in the other.
struct RememberedPort {
  QString port;  // empty: none remembered
  bool usbAdapter = false;
};
RememberedPort ReadRememberedPort();
void RememberPort(const RememberedPort& port);

}  // namespace common
