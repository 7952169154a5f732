// The recent files in the File menu: one numbered entry per file of the list ("&1 /path"),
// newest first, in place of a greyed "Recent File" item that shows only while the list is
// empty. Choosing an entry asks the window to open that file.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "editor/shell/recent_files.h"

class QAction;
class QMenu;

namespace veltrin {

class RecentFileMenu : public QObject {
  Q_OBJECT
 public:
  // Appends the "Recent File" item to menu, where the entries will go, and lists the files.
  RecentFileMenu(QMenu* menu, const RecentFiles& recent, std::function<void(const QString&)> open);

  // Lists the files of the list again (after it changed).
  void Fill();
  const QList<QAction*>& Entries() const { return entries_; }

 private:
  QMenu* menu_;
  const RecentFiles& recent_;
  std::function<void(const QString&)> open_;
  QAction* anchor_ = nullptr;  // the "Recent File" item, greyed while the list is empty
  QList<QAction*> entries_;
};

}  // namespace veltrin
