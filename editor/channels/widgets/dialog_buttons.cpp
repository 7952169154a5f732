/*
 * Builds the OK and Cancel row for a dialog; both buttons are children of that dialog, which
 * deletes them with itself.
 */
#include "editor/channels/widgets/dialog_buttons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace veltrin {

QHBoxLayout* MakeOkCancelRow(QDialog& dialog, QPushButton** ok, QPushButton** cancel) {
  auto* row = new QHBoxLayout;
  auto* okButton = new QPushButton(QCoreApplication::translate("DialogButtons", "OK"), &dialog);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  auto* cancelButton = new QPushButton(QCoreApplication::translate("DialogButtons", "Cancel"), &dialog);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
  row->addStretch();
  row->addWidget(okButton);
  row->addWidget(cancelButton);
  // Either pointer may be null: a caller that never touches the buttons passes neither, one that
  // must enable or rename a button asks for it.
  if (ok) *ok = okButton;
  if (cancel) *cancel = cancelButton;
  return row;
}

}  // namespace veltrin
