/*
 * Reorders the channels of a document after another list and then brings the channel view up to
 * date. The reordering itself is done by OrderLikeAnotherList, which gets two callbacks: one asks
 * for the options, the other shows the report and asks whether to apply it. Each dialog has a
 * function that builds it and one that runs it, and the two sides find the fields by object name.
 * After a change the view is listed again before any row is selected.
 */
#include "editor/channels/widgets/order_like_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/ui_language.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

// Builds the options dialog with the given options preset, without running it. The caller owns the
// dialog, and the dialog owns its fields.
std::unique_ptr<QDialog> NewReorderOptionsDialog(const ReorderOptions& opened, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setObjectName(QStringLiteral("reorderOptions"));
  dialog->setWindowTitle(common::UiText(kOrderLikeListCaption));
  auto* layout = new QVBoxLayout(dialog.get());
  auto* form = new QFormLayout;
  auto* tables = new QComboBox(dialog.get());
  tables->setObjectName(QStringLiteral("tablesBox"));
  tables->addItems({QCoreApplication::translate("OrderLikeAnotherList", "TV"),
                    QCoreApplication::translate("OrderLikeAnotherList", "Radio"),
                    QCoreApplication::translate("OrderLikeAnotherList", "TV and radio")});
  // The index is the numeric value of ReorderTables, so the three items must stay in the order of
  // that enum; RunReorderOptionsDialog casts the index back.
  tables->setCurrentIndex(static_cast<int>(opened.tables));
  form->addRow(QCoreApplication::translate("OrderLikeAnotherList", "Channels"), tables);
  auto* unmatched = new QComboBox(dialog.get());
  unmatched->setObjectName(QStringLiteral("unmatchedBox"));
  unmatched->addItems({QCoreApplication::translate("OrderLikeAnotherList", "Keep at the end"),
                       QCoreApplication::translate("OrderLikeAnotherList", "Remove")});
  // Index 1 is "Remove"; the reading side compares with the same number.
  unmatched->setCurrentIndex(opened.removeUnmatched ? 1 : 0);
  form->addRow(QCoreApplication::translate("OrderLikeAnotherList", "Channels not in the list"), unmatched);
  layout->addLayout(form);
  auto* favourites =
      new QCheckBox(QCoreApplication::translate("OrderLikeAnotherList", "Copy favourite groups"), dialog.get());
  favourites->setObjectName(QStringLiteral("favouritesBox"));
  favourites->setChecked(opened.copyFavourites);
  layout->addWidget(favourites);
  auto* locks = new QCheckBox(QCoreApplication::translate("OrderLikeAnotherList", "Copy locks"), dialog.get());
  locks->setObjectName(QStringLiteral("locksBox"));
  locks->setChecked(opened.copyLocks);
  layout->addWidget(locks);
  layout->addLayout(MakeOkCancelRow(*dialog));
  return dialog;
}

// Returns the options as the fields stand on OK, or nothing on Cancel. The opened options are not
// changed.
std::optional<ReorderOptions> RunReorderOptionsDialog(const ReorderOptions& opened, QWidget* parent) {
  const std::unique_ptr<QDialog> dialog = NewReorderOptionsDialog(opened, parent);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  ReorderOptions chosen;
  chosen.tables =
      static_cast<ReorderTables>(dialog->findChild<QComboBox*>(QStringLiteral("tablesBox"))->currentIndex());
  chosen.removeUnmatched = dialog->findChild<QComboBox*>(QStringLiteral("unmatchedBox"))->currentIndex() == 1;
  chosen.copyFavourites = dialog->findChild<QCheckBox*>(QStringLiteral("favouritesBox"))->isChecked();
  chosen.copyLocks = dialog->findChild<QCheckBox*>(QStringLiteral("locksBox"))->isChecked();
  return chosen;
}

// Builds the report dialog. The options are needed for the text too, as ReorderReportText takes
// both. Apply is the default button, so Enter accepts the reordering.
std::unique_ptr<QDialog> NewReorderReportDialog(const ReorderReport& report, const ReorderOptions& options,
                                                QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setObjectName(QStringLiteral("reorderReport"));
  dialog->setWindowTitle(common::UiText(kOrderLikeListCaption));
  auto* layout = new QVBoxLayout(dialog.get());
  auto* text = new QLabel(QString::fromStdString(ReorderReportText(report, options)), dialog.get());
  text->setObjectName(QStringLiteral("reportText"));
  layout->addWidget(text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* apply = new QPushButton(QCoreApplication::translate("OrderLikeAnotherList", "Apply"), dialog.get());
  apply->setObjectName(QStringLiteral("applyButton"));
  apply->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("OrderLikeAnotherList", "Cancel"), dialog.get());
  cancel->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  return dialog;
}

// The temporary dialog lives until the end of the full expression, so it is still there while
// exec() runs and is deleted before the function returns.
bool RunReorderReportDialog(const ReorderReport& report, const ReorderOptions& options, QWidget* parent) {
  return NewReorderReportDialog(report, options, parent)->exec() == QDialog::Accepted;
}

// Runs the whole command. Both callbacks capture the parent pointer by value, and they are used
// only during the call below, while dialogs is alive.
void RunOrderLikeAnotherList(CChanvelDoc& doc, CChanvelView& list, QWidget* parent) {
  ReorderDialogs dialogs;
  dialogs.options = [parent](const ReorderOptions& opened) { return RunReorderOptionsDialog(opened, parent); };
  dialogs.report = [parent](const ReorderReport& report, const ReorderOptions& options) {
    return RunReorderReportDialog(report, options, parent);
  };
  // Holds the table and position of a channel to show afterwards. Without one the view keeps its
  // rows and selection as they are.
  const auto first = OrderLikeAnotherList(doc, dialogs);
  if (!first) return;
  // Must come before the selection: RowsOfPositions looks the position up in the view's listing,
  // which would otherwise still describe the old order. Passing the view's own kind keeps it on TV
  // or radio as it was.
  list.RefreshListing(list.Kind());
  // The position belongs to the table named by kind, so it is used only if the view shows that
  // table. If radio was reordered while TV is shown, for example, no row is selected here.
  if (first->kind == list.Kind()) list.SelectRows(RowsOfPositions(list.Listing(), {first->index}));
}

}  // namespace veltrin
