// ostrak: the upgrade tool. Shows the upgrade dialog and ends when it closes.
#include <QApplication>

#include "common/qt/program_options.h"
#include "common/qt/program_settings.h"
#include "common/qt/ui_language.h"
#include "upgrade/shell/widgets/port_memory.h"
#include "upgrade/shell/widgets/program_icon.h"
#include "upgrade/shell/widgets/qt_prompts.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"

int main(int argc, char** argv) {
  const common::ProgramInfo program{
      "ostrak", "The upgrade tool: sends firmware, channel databases and logos to the receiver over a serial port.",
      nullptr, nullptr};
  if (auto status = common::AnswerCommandLine(argc, argv, program)) return *status;
  QApplication app(argc, argv);
  // Ties the windows to the installed desktop entry (its icon in docks and task bars).
  QGuiApplication::setDesktopFileName(QStringLiteral("ostrak"));
  QApplication::setApplicationName(QStringLiteral("ostrak"));
  QApplication::setWindowIcon(upgrade::ProgramIcon());

  // The settings file is the editor's: the port chosen in either program is shown in both.
  common::MoveEarlierSettings();
  // The language chosen in the editor, else the system's.
  common::UseUiLanguage(common::EffectiveUiLanguage());

  upgrade::QtPrompts prompts;
  upgrade::UpgradeDialog dialog(prompts, upgrade::WithRememberedPort({}));
  prompts.setParent(&dialog);
  dialog.exec();
  return 0;
}
