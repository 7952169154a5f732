// veltrin: the channel editor for the receiver's SDX channel databases.
#include <QApplication>
#include <QTimer>

#include "common/qt/program_options.h"
#include "common/qt/program_settings.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/shell/main_frame.h"

namespace {

const common::ProgramInfo kProgram{"veltrin", "The channel editor for the receiver's SDX channel databases.", "FILE",
                                   "The SDX channel database to open."};

}  // namespace

int main(int argc, char** argv) {
  if (auto status = common::AnswerCommandLine(argc, argv, kProgram)) return *status;
  QApplication app(argc, argv);
  // Ties the windows to the installed desktop entry (its icon in docks and task bars).
  QGuiApplication::setDesktopFileName(QStringLiteral("veltrin"));
  // Per-user settings (recent files, window layout, print preview pages, the receiver's port)
  // live in ~/.config/veltrin/veltrin.conf; a file of an earlier version is moved there once.
  common::MoveEarlierSettings();
  common::UseProgramSettingsByDefault();

  veltrin::QtPrompts boxes;
  veltrin::PresetOpenPrompts prompts(boxes);
  veltrin::CChanvelDoc doc(prompts);
  veltrin::CMainFrame frame(doc);
  boxes.setParent(&frame);
  frame.show();

  // A file named on the command line goes through the document's Open, once the window is up
  // so that its messages have a window to sit on.
  const QStringList files = common::FileArguments(kProgram);
  if (!files.isEmpty()) {
    const QString path = files.first();
    QTimer::singleShot(0, &frame, [&frame, path] { frame.OpenFile(path); });
  }
  return app.exec();
}
