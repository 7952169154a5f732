// Restore Backup: the copies kept of what the receiver held, newest first, with their date,
// the database's name and counts; one is chosen to be opened.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "upgrade/serial/receiver_backups.h"

class QTreeWidget;

namespace veltrin {

class BackupListDialog : public QDialog {
  Q_OBJECT
 public:
  BackupListDialog(std::vector<upgrade::ReceiverBackup> backups, QWidget* parent = nullptr);

  // The backup chosen, after Open.
  std::optional<upgrade::ReceiverBackup> Chosen() const;

 private:
  std::vector<upgrade::ReceiverBackup> backups_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace veltrin
