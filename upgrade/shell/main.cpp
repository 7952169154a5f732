// ostrak: the upgrade tool. Shows the upgrade dialog and ends when it closes.
#include <QApplication>

#include "upgrade/shell/widgets/program_icon.h"
#include "upgrade/shell/widgets/qt_prompts.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrak"));
  QApplication::setWindowIcon(upgrade::ProgramIcon());

  upgrade::QtPrompts prompts;
  upgrade::UpgradeDialog dialog(prompts);
  prompts.setParent(&dialog);
  dialog.exec();
  return 0;
}
