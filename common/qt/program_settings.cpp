/*
 * Finds, opens and moves the settings file shared by the programs, and keeps the receiver's port
 * in it. Reading and writing the port each open the file anew through OpenProgramSettings, so no
 * QSettings object is held between calls. MoveEarlierSettings has to run before anything is saved,
 * because an existing new file stops the move.
 */
#include "common/qt/program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {
namespace {

constexpr char kEarlierOrganisation[] = "Local AppWizard-Generated Applications";
constexpr char kEarlierApplication[] = "Chanvel";

constexpr char kPortKey[] = "Receiver/Port";
constexpr char kUsbAdapterKey[] = "Receiver/UsbAdapter";

// The QSettings object serves only to work out the path; creating it writes no file.
QString SettingsFileOf(const char* organisation, const char* application) {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(organisation),
                   QString::fromLatin1(application))
      .fileName();
}

}  // namespace

std::unique_ptr<QSettings> OpenProgramSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QString::fromLatin1(kSettingsOrganisation),
                                     QString::fromLatin1(kSettingsApplication));
}

void UseProgramSettingsByDefault() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
}

bool MoveEarlierSettings() {
  const QString earlier = SettingsFileOf(kEarlierOrganisation, kEarlierApplication);
  const QString current = SettingsFileOf(kSettingsOrganisation, kSettingsApplication);
  // An existing new file wins, so newer settings are not replaced by earlier ones.
  if (!QFileInfo(earlier).isFile() || QFileInfo::exists(current)) return false;
  // The rename needs the target folder to exist.
  if (!QDir().mkpath(QFileInfo(current).absolutePath())) return false;
  if (!QFile::rename(earlier, current)) return false;
  // The earlier folder held only this file; an emptied folder goes with it.
  QDir().rmdir(QFileInfo(earlier).absolutePath());
  return true;
}

// A key not yet saved gives an empty port and false.
RememberedPort ReadRememberedPort() {
  const auto settings = OpenProgramSettings();
  return {settings->value(QString::fromLatin1(kPortKey)).toString(),
          settings->value(QString::fromLatin1(kUsbAdapterKey), false).toBool()};
}

void RememberPort(const RememberedPort& port) {
  const auto settings = OpenProgramSettings();
  settings->setValue(QString::fromLatin1(kPortKey), port.port);
  // The values reach the file at the latest when settings is destroyed at the end of this
  // function.
  settings->setValue(QString::fromLatin1(kUsbAdapterKey), port.usbAdapter);
}

}  // namespace common
