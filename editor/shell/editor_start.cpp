#include "editor/shell/editor_start.h"

#include <QApplication>
#include <QTimer>

#include "common/qt/program_settings.h"
#include "common/qt/ui_language.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/recovery_keeper.h"

namespace veltrin {

int RunEditor(QApplication& app, const QString& path, const std::function<void(CChanvelDoc&)>& started) {
  // Ties the windows to the installed desktop entry (its icon in docks and task bars).
  QGuiApplication::setDesktopFileName(QStringLiteral("veltrin"));
  // Per-user settings (recent files, window layout, print preview pages, the receiver's port)
  // live in ~/.config/veltrin/veltrin.conf; a file of an earlier version is moved there once.
  common::MoveEarlierSettings();
  common::UseProgramSettingsByDefault();
  // The language chosen in View > Language, else the system's.
  common::UseUiLanguage(common::EffectiveUiLanguage());

  QtPrompts prompts;
  CChanvelDoc doc(prompts);
  CMainFrame frame(doc);
  prompts.setParent(&frame);
  frame.show();

  // Once the window is up, so that the questions have a window to sit on: unsaved changes a
  // crash left behind are offered (those of a file named on the command line first), then that
  // file goes through the document's Open unless its recovered changes were opened instead.
  QTimer::singleShot(0, &frame, [&frame, &doc, path, &started] {
    frame.Recovery().OfferCopies(path.toStdString());
    if (!path.isEmpty() && !doc.db().databaseOpen) frame.OpenFile(path);
    if (started) started(doc);
  });
  return app.exec();
}

}  // namespace veltrin
