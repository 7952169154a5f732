#include "editor/channels/widgets/order_like_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

std::optional<ReorderOptions> RunReorderOptionsDialog(const ReorderOptions& opened, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("reorderOptions"));
  dialog.setWindowTitle(QString::fromLatin1(kOrderLikeListCaption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* tables = new QComboBox(&dialog);
  tables->setObjectName(QStringLiteral("tablesBox"));
  tables->addItems({QStringLiteral("TV"), QStringLiteral("Radio"), QStringLiteral("TV and radio")});
  tables->setCurrentIndex(static_cast<int>(opened.tables));
  form->addRow(QStringLiteral("Channels"), tables);
  auto* unmatched = new QComboBox(&dialog);
  unmatched->setObjectName(QStringLiteral("unmatchedBox"));
  unmatched->addItems({QStringLiteral("Keep at the end"), QStringLiteral("Remove")});
  unmatched->setCurrentIndex(opened.removeUnmatched ? 1 : 0);
  form->addRow(QStringLiteral("Channels not in the list"), unmatched);
  layout->addLayout(form);
  auto* favourites = new QCheckBox(QStringLiteral("Copy favourite groups"), &dialog);
  favourites->setObjectName(QStringLiteral("favouritesBox"));
  favourites->setChecked(opened.copyFavourites);
  layout->addWidget(favourites);
  auto* locks = new QCheckBox(QStringLiteral("Copy locks"), &dialog);
  locks->setObjectName(QStringLiteral("locksBox"));
  locks->setChecked(opened.copyLocks);
  layout->addWidget(locks);
  layout->addLayout(MakeOkCancelRow(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  ReorderOptions chosen;
  chosen.tables = static_cast<ReorderTables>(tables->currentIndex());
  chosen.removeUnmatched = unmatched->currentIndex() == 1;
  chosen.copyFavourites = favourites->isChecked();
  chosen.copyLocks = locks->isChecked();
  return chosen;
}

bool RunReorderReportDialog(const ReorderReport& report, const ReorderOptions& options, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("reorderReport"));
  dialog.setWindowTitle(QString::fromLatin1(kOrderLikeListCaption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(QString::fromStdString(ReorderReportText(report, options)), &dialog);
  text->setObjectName(QStringLiteral("reportText"));
  layout->addWidget(text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* apply = new QPushButton(QStringLiteral("Apply"), &dialog);
  apply->setObjectName(QStringLiteral("applyButton"));
  apply->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  return dialog.exec() == QDialog::Accepted;
}

void RunOrderLikeAnotherList(CChanvelDoc& doc, CChanvelView& list, QWidget* parent) {
  ReorderDialogs dialogs;
  dialogs.options = [parent](const ReorderOptions& opened) { return RunReorderOptionsDialog(opened, parent); };
  dialogs.report = [parent](const ReorderReport& report, const ReorderOptions& options) {
    return RunReorderReportDialog(report, options, parent);
  };
  const auto first = OrderLikeAnotherList(doc, dialogs);
  if (!first) return;
  list.RefreshListing(list.Kind());
  if (first->kind == list.Kind()) list.SelectRows(RowsOfPositions(list.Listing(), {first->index}));
}

}  // namespace veltrin
