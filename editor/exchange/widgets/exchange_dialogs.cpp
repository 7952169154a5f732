/*
 * Builds two small modal dialogs in code and turns the user's answer back into plain values. Each
 * Run function calls its Make function, shows the dialog, and reads the combo boxes through the
 * pointers Make handed back, so a dialog can also be built and inspected without being shown. The
 * satellite answer travels as item data, while the export answers travel as list positions cast to
 * and from the enums.
 */
#include "editor/exchange/widgets/exchange_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/qt/ui_language.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

namespace {

// The dialog is the box's parent and deletes it, so the returned pointer is good only while the
// dialog lives.
QComboBox* AddBox(QDialog& dialog, QFormLayout& form, const QString& label, const char* objectName) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QString::fromLatin1(objectName));
  form.addRow(label, box);
  return box;
}

}  // namespace

std::unique_ptr<QDialog> MakeSatelliteChooser(const SatelliteChoiceRequest& request, const char* title,
                                              const char* prompt, QWidget* parent, QComboBox** box) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setObjectName(QStringLiteral("satelliteChooser"));
  dialog->setWindowTitle(common::UiText(title));
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addWidget(new QLabel(common::UiText(prompt), dialog.get()));
  auto* list = new QComboBox(dialog.get());
  list->setObjectName(QStringLiteral("satelliteBox"));
  // The label counts from 1 but the item data is the index from 0: the third satellite reads "3 |
  // name" and carries 2.
  for (std::size_t s = 0; s < request.satellites.size(); ++s)
    list->addItem(QStringLiteral("%1 | %2").arg(s + 1).arg(QString::fromStdString(request.satellites[s])),
                  static_cast<int>(s));
  if (request.offerNew) list->addItem(common::UiText(kNewSatelliteText), kChooseNewSatellite);
  // findData gives -1 when the proposed value is not in the list, and then the first entry is
  // selected. With no entries at all the current index stays -1, which RunSatelliteChooser treats
  // as no choice.
  const int proposed = list->findData(request.proposed);
  list->setCurrentIndex(proposed >= 0 ? proposed : 0);
  layout->addWidget(list);
  layout->addLayout(MakeOkCancelRow(*dialog));
  if (box) *box = list;
  return dialog;
}

std::optional<int> RunSatelliteChooser(const SatelliteChoiceRequest& request, const char* title, const char* prompt,
                                       QWidget* parent) {
  QComboBox* box = nullptr;
  const auto dialog = MakeSatelliteChooser(request, title, prompt, parent, &box);
  if (dialog->exec() != QDialog::Accepted || box->currentIndex() < 0) return std::nullopt;
  return box->currentData().toInt();
}

std::unique_ptr<QDialog> MakeExportDialog(const ExportChoice& opened, QWidget* parent, QComboBox** tables,
                                          QComboBox** format) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setObjectName(QStringLiteral("exportDialog"));
  dialog->setWindowTitle(common::UiText(kExportCaption));
  auto* layout = new QVBoxLayout(dialog.get());
  auto* form = new QFormLayout;
  QComboBox* tablesBox =
      AddBox(*dialog, *form, QCoreApplication::translate("ExportDialog", "Channels"), "tablesBox");
  tablesBox->addItems({QStringLiteral("TV"), QCoreApplication::translate("ExportDialog", "Radio"),
                       QCoreApplication::translate("ExportDialog", "TV and radio")});
  // The enum's value is used as the row, so the order of the entries above must follow
  // ExportTables; RunExportDialog casts the row back the same way.
  tablesBox->setCurrentIndex(static_cast<int>(opened.tables));
  QComboBox* formatBox = AddBox(*dialog, *form, QCoreApplication::translate("ExportDialog", "Format"), "formatBox");
  formatBox->addItems({QCoreApplication::translate("ExportDialog", "CSV for spreadsheets (.csv)"),
                       QCoreApplication::translate("ExportDialog", "VDR channels.conf (.conf)")});
  // The same bond holds between row and ExportFormat: a new format needs its entry at the matching
  // position.
  formatBox->setCurrentIndex(static_cast<int>(opened.format));
  layout->addLayout(form);
  layout->addLayout(MakeOkCancelRow(*dialog));
  if (tables) *tables = tablesBox;
  if (format) *format = formatBox;
  return dialog;
}

std::optional<ExportChoice> RunExportDialog(const ExportChoice& opened, QWidget* parent) {
  QComboBox* tables = nullptr;
  QComboBox* format = nullptr;
  const auto dialog = MakeExportDialog(opened, parent, &tables, &format);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return ExportChoice{static_cast<ExportTables>(tables->currentIndex()),
                      static_cast<ExportFormat>(format->currentIndex())};
}

}  // namespace veltrin
