// Restore Backup: the copies kept of what the receiver held, newest first, with their date,
// the database's name and counts; one is chosen to be opened.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "link/receiver_backups.h"

class QTreeWidget;

namespace veltrin {

// A backup's date ("2026-12-16 00:15:00") as the windows' language writes a date and time, with
// the digits 0 to 9; in English as it is stored.
QString BackupDateText(const std::string& date);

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
