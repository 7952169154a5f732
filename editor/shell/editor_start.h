// Starting the editor as the program does: the settings file in place, the window shown, and,
// once it is up, the recovery copies a crash left behind offered and the file named on the
// command line opened.
#pragma once

#include <QString>
#include <functional>

class QApplication;

namespace veltrin {

class CChanvelDoc;

// Runs the editor in app's event loop until the user quits it; returns the loop's status.
// started, when given, runs in the loop once the start-up is done (the start-up benchmark ends
// the program there).
int RunEditor(QApplication& app, const QString& path, const std::function<void(CChanvelDoc&)>& started = {});

}  // namespace veltrin
