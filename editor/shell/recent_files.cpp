/*
 * Holds a short list of paths in memory and mirrors it to QSettings, one key per position. Add and
 * Remove change the list and then rewrite every position.
 */
#include "editor/shell/recent_files.h"

#include <QSettings>

namespace veltrin {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int n) { return kSection + QStringLiteral("/File%1").arg(n); }

}  // namespace

void RecentFiles::Load() {
  QSettings settings;
  paths_.clear();
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const QString path = settings.value(EntryKey(n)).toString();
    // Gaps and repeats are skipped: a, a, b loads as a, b.
    if (!path.isEmpty() && !paths_.contains(path)) paths_ << path;
  }
}

void RecentFiles::Add(const QString& path) {
  if (path.isEmpty()) return;
  paths_.removeAll(path);
  paths_.prepend(path);
  while (paths_.size() > kRecentFileCount) paths_.removeLast();
  Store();
}

void RecentFiles::Remove(const QString& path) {
  paths_.removeAll(path);
  Store();
}

void RecentFiles::Store() const {
  QSettings settings;
  // Keys past the end of a shortened list are removed, or the next Load would bring old paths
  // back.
  for (int n = 1; n <= kRecentFileCount; ++n) {
    if (n <= paths_.size())
      settings.setValue(EntryKey(n), paths_[n - 1]);
    else
      settings.remove(EntryKey(n));
  }
}

}  // namespace veltrin
