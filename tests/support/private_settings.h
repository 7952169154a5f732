// Gives the test process settings of its own: CTest runs the tests of one executable as
// parallel processes that would otherwise share (and race on) one settings file.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

inline void UsePrivateSettings() {
  static QTemporaryDir dir;  // removed with its contents when the process ends
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}
