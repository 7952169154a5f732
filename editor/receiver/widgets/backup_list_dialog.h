// Restore Backup: the copies kept of what the receiver held, newest first, with their date,
// the database's name and counts; one is chosen to be opened.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "link/receiver_backups.h"

class QTreeWidget;

namespace veltrin {

class BackupListDialog : public QDialog {
  Q_OBJECT
 public:
  BackupListDialog(std::vector<rxlink::ReceiverBackup> backups, QWidget* parent = nullptr);

  // The backup chosen, after Open.
  std::optional<rxlink::ReceiverBackup> Chosen() const;

 private:
  std::vector<rxlink::ReceiverBackup> backups_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace veltrin
