/*
 * Lists the kept backups in a table and hands back the one the user picked. The constructor fills
 * one row per entry of backups_ in the same order, and Chosen turns the current row back into an
 * index into that vector. The backup files themselves are not opened here; the caller runs the
 * dialog and then asks for the choice.
 */
#include "editor/receiver/widgets/backup_list_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/qt/ui_language.h"

namespace veltrin {

QString BackupDateText(const std::string& date) {
  const QString stored = QString::fromStdString(date);
  const QString language = common::CurrentUiLanguage();
  if (language == QLatin1String("en")) return stored;
  const QDateTime when = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // A date that does not fit the pattern is shown as stored rather than as an empty cell.
  if (!when.isValid()) return stored;
  const QLocale locale(language);
  // The locale may write its own digits; the loop below turns, for example, U+0663 with digit
  // value 3 into '3'.
  QString text = locale.toString(when, locale.dateTimeFormat(QLocale::ShortFormat));
  // Numbers keep the digits 0 to 9 in every language.
  for (QChar& c : text)
    if (c.isDigit()) c = QChar(u'0' + c.digitValue());
  return text;
}

BackupListDialog::BackupListDialog(std::vector<rxlink::ReceiverBackup> backups, QWidget* parent)
    : QDialog(parent), backups_(std::move(backups)) {
  setObjectName(QStringLiteral("backupListDialog"));
  setWindowTitle(tr("Restore Backup"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      tr("The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved "
         "list; send it to put it back on the receiver."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("backupList"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels(
      {tr("Date"), tr("Name"), tr("Satellites"), tr("Transponders"), tr("TV"), tr("Radio")});
  // Reads the member, because the parameter was moved from in the initialiser list. Row n must
  // stay backups_[n]: sorting the tree would make Chosen return another backup.
  for (const rxlink::ReceiverBackup& backup : backups_) {
    auto* item = new QTreeWidgetItem(list_, {BackupDateText(backup.date), QString::fromStdString(backup.signature),
                                             QString::number(backup.satellites), QString::number(backup.transponders),
                                             QString::number(backup.tv), QString::number(backup.radio)});
    item->setToolTip(0, QString::fromStdString(backup.path));
  }
  for (int column = 0; column < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
  // Preselects the first row so that Open has a backup to return without a click.
  if (!backups_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
  layout->addWidget(list_, 1);

  auto* box = new QDialogButtonBox(this);
  QPushButton* open = box->addButton(tr("Open"), QDialogButtonBox::AcceptRole);
  open->setObjectName(QStringLiteral("openButton"));
  box->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  layout->addWidget(box);
  resize(560, 300);
}

std::optional<rxlink::ReceiverBackup> BackupListDialog::Chosen() const {
  // -1 stands for no current row, as in an empty list; the test below must come before the cast to
  // an unsigned index.
  const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  if (result() != QDialog::Accepted || row < 0) return std::nullopt;
  return backups_[static_cast<std::size_t>(row)];
}

}  // namespace veltrin
