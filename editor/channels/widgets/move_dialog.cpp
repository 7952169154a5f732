/*
 * Asks for a target row number and hands it back once it reads as an integer. The constructor
 * fills both fields, accept() parses them and stores the result, and the run function returns it
 * after the dialog has closed.
 */
#include "editor/channels/widgets/move_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/document/dialog_fields.h"
#include "editor/channels/widgets/dialog_buttons.h"

namespace veltrin {

MoveRowDialog::MoveRowDialog(int from, int to, Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setWindowTitle(tr("Move"));
  fromEdit_ = new QLineEdit(QString::number(from), this);
  fromEdit_->setObjectName(QStringLiteral("fromEdit"));
  fromEdit_->setEnabled(false);
  toEdit_ = new QLineEdit(QString::number(to), this);
  toEdit_->setObjectName(QStringLiteral("toEdit"));

  auto* fields = new QFormLayout;
  fields->addRow(tr("From"), fromEdit_);
  fields->addRow(tr("To"), toEdit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow(*this));
  // The proposed target is focused and selected, so typing replaces it at once.
  toEdit_->setFocus();
  toEdit_->selectAll();
}

// OK ends up here through the virtual accept(). The dialog stays open until both fields parse, and
// to_ is written only just before it closes, so To() has meaning only after acceptance.
void MoveRowDialog::accept() {
  if (!ReadIntegerField(fromEdit_->text().toStdString(), prompts_)) return;
  auto to = ReadIntegerField(toEdit_->text().toStdString(), prompts_);
  if (!to) {
    toEdit_->setFocus();
    return;
  }
  to_ = *to;
  QDialog::accept();
}

std::optional<int> RunMoveDialog(int from, int to, Prompts& prompts, QWidget* parent) {
  MoveRowDialog dialog(from, to, prompts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.To();
}

}  // namespace veltrin
