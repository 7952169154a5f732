// The editor's start-up exactly as veltrin runs it, ending once the window is up with the
// database named on the command line open; exit status 1 when it did not open.
#include <QApplication>
#include <QTimer>

#include "editor/document/chanvel_doc.h"
#include "editor/shell/editor_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  bool opened = false;
  veltrin::RunEditor(app, QString::fromLocal8Bit(argv[1]), [&app, &opened](veltrin::CChanvelDoc& doc) {
    opened = doc.db().databaseOpen;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
  });
  return opened ? 0 : 1;
}
