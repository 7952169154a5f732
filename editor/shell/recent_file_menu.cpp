/*
 * Rebuilds a run of menu actions from the recent-file list, using one lasting item to mark their
 * place. The constructor makes that item before the first Fill. Nothing here watches the list, so
 * Fill has to be called again after each change to it.
 */
#include "editor/shell/recent_file_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace veltrin {

RecentFileMenu::RecentFileMenu(QMenu* menu, const RecentFiles& recent, std::function<void(const QString&)> open)
    : QObject(menu), menu_(menu), recent_(recent), open_(std::move(open)) {
  anchor_ = menu_->addAction(QString());
  anchor_->setObjectName(QStringLiteral("recentFile"));
  Fill();
}

void RecentFileMenu::Fill() {
  for (QAction* entry : entries_) {
    menu_->removeAction(entry);
    // Deletion is deferred because Fill may be reached from this entry's own triggered signal,
    // through open_.
    entry->deleteLater();
  }
  entries_.clear();
  const QStringList& paths = recent_.Paths();
  anchor_->setText(tr("Recent File"));
  anchor_->setVisible(paths.isEmpty());
  anchor_->setEnabled(false);
  for (int n = 0; n < paths.size(); ++n) {
    auto* entry = new QAction(QStringLiteral("&%1 %2").arg(n + 1).arg(QDir::toNativeSeparators(paths[n])), this);
    entry->setObjectName(QStringLiteral("recentFile%1").arg(n + 1));
    entry->setStatusTip(tr("Open this document"));
    const QString path = paths[n];
    connect(entry, &QAction::triggered, this, [this, path] { open_(path); });
    // Inserting before the anchor, even while it is hidden, keeps the entries in list order.
    menu_->insertAction(anchor_, entry);
    entries_ << entry;
  }
}

}  // namespace veltrin
