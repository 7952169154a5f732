/*
 * Lays out a finished ComparisonReport as a heading, a summary line and a two-level tree, with
 * buttons that depend on the caller's purpose. The report is read only during construction and its
 * texts are copied into the widgets, so it need not outlive the constructor. The caller learns the
 * answer from exec, where Accepted comes from Send alone.
 */
#include "editor/receiver/widgets/comparison_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/qt/ui_language.h"

namespace veltrin {

ComparisonDialog::ComparisonDialog(const ComparisonReport& report, const QString& heading, Buttons buttons,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("comparisonDialog"));
  setWindowTitle(buttons == Buttons::SendOrCancel ? tr("Send to Receiver") : tr("Compare With"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(heading, this);
  title->setObjectName(QStringLiteral("headingLabel"));
  title->setWordWrap(true);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  auto* summary = new QLabel(common::UiText(report.summary), this);
  summary->setObjectName(QStringLiteral("summaryLabel"));
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("comparisonTree"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  for (const ComparisonSection& section : report.sections) {
    auto* top = new QTreeWidgetItem(tree_, {common::UiText(section.title)});
    // The new item belongs to its section's item, which deletes it, so the pointer need not be
    // kept.
    for (const std::string& item : section.items) new QTreeWidgetItem(top, {QString::fromStdString(item)});
  }
  // With no sections the tree is hidden and the summary has to speak for itself, which is why the
  // window below is 180 high instead of 420.
  tree_->setVisible(!report.sections.empty());
  layout->addWidget(tree_, 1);

  auto* box = new QDialogButtonBox(this);
  if (buttons == Buttons::SendOrCancel) {
    // Added to the layout before the button box, so that the question stands directly above the
    // buttons.
    auto* question = new QLabel(tr("Send this list to the receiver?"), this);
    question->setObjectName(QStringLiteral("questionLabel"));
    layout->addWidget(question);
    QPushButton* send = box->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    send->setObjectName(QStringLiteral("sendButton"));
    QPushButton* cancel = box->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setDefault(true);  // a stray Enter sends nothing
  } else {
    QPushButton* close = box->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
  }
  // Close and Cancel both have the reject role, so the second connection serves both forms;
  // accepted fires only for Send.
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  resize(520, report.sections.empty() ? 180 : 420);
}

}  // namespace veltrin
