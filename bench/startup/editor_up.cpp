// The editor's start-up as veltrin runs it, ending once its window is shown with the database
// named on the command line open: the document, the main frame, the window shown, the file
// opened through the document's Open.
#include <QApplication>
#include <QTimer>

#include "common/qt/program_settings.h"

#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/shell/main_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  common::MoveEarlierSettings();
  common::UseProgramSettingsByDefault();
  veltrin::QtPrompts prompts;
  veltrin::CChanvelDoc doc(prompts);
  veltrin::CMainFrame frame(doc);
  prompts.setParent(&frame);
  frame.show();
  const QString path = QString::fromLocal8Bit(argv[1]);
  int status = 1;
  QTimer::singleShot(0, &frame, [&] {
    if (frame.OpenFile(path)) status = 0;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
  });
  app.exec();
  return status;
}
