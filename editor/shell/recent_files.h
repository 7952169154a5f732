// The recent-file list of the File menu: four entries, newest first, kept in the per-user
// settings under "Recent File List" as File1 to File4.
#pragma once

#include <QString>
#include <QStringList>

namespace veltrin {

inline constexpr int kRecentFileCount = 4;

class RecentFiles {
 public:
  // Reads the list from the settings.
  void Load();
  // Puts a path first (moving it up when it is listed already) and stores the list.
  void Add(const QString& path);
  // Drops a path that could not be opened and stores the list.
  void Remove(const QString& path);
  const QStringList& Paths() const { return paths_; }

 private:
  void Store() const;

  QStringList paths_;
};

}  // namespace veltrin
