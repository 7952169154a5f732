#include "editor/exchange/widgets/exchange_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

namespace {

QComboBox* AddBox(QDialog& dialog, QFormLayout& form, const char* label, const char* objectName) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QString::fromLatin1(objectName));
  form.addRow(QString::fromLatin1(label), box);
  return box;
}

}  // namespace

std::optional<int> RunSatelliteChooser(const SatelliteChoiceRequest& request, const char* title, const char* prompt,
                                       QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("satelliteChooser"));
  dialog.setWindowTitle(QString::fromLatin1(title));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QString::fromLatin1(prompt), &dialog));
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QStringLiteral("satelliteBox"));
  for (std::size_t s = 0; s < request.satellites.size(); ++s)
    box->addItem(QStringLiteral("%1 | %2").arg(s + 1).arg(QString::fromStdString(request.satellites[s])),
                 static_cast<int>(s));
  if (request.offerNew) box->addItem(QString::fromLatin1(kNewSatelliteText), kChooseNewSatellite);
  const int proposed = box->findData(request.proposed);
  box->setCurrentIndex(proposed >= 0 ? proposed : 0);
  layout->addWidget(box);
  layout->addLayout(MakeOkCancelRow(dialog));
  if (dialog.exec() != QDialog::Accepted || box->currentIndex() < 0) return std::nullopt;
  return box->currentData().toInt();
}

std::optional<ExportChoice> RunExportDialog(const ExportChoice& opened, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("exportDialog"));
  dialog.setWindowTitle(QString::fromLatin1(kExportCaption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  QComboBox* tables = AddBox(dialog, *form, "Channels", "tablesBox");
  tables->addItems({QStringLiteral("TV"), QStringLiteral("Radio"), QStringLiteral("TV and radio")});
  tables->setCurrentIndex(static_cast<int>(opened.tables));
  QComboBox* format = AddBox(dialog, *form, "Format", "formatBox");
  format->addItems({QStringLiteral("CSV for spreadsheets (.csv)"), QStringLiteral("VDR channels.conf (.conf)")});
  format->setCurrentIndex(static_cast<int>(opened.format));
  layout->addLayout(form);
  layout->addLayout(MakeOkCancelRow(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ExportChoice{static_cast<ExportTables>(tables->currentIndex()), static_cast<ExportFormat>(format->currentIndex())};
}

}  // namespace veltrin
