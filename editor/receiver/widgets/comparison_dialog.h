// Shows a comparison of two channel lists: the summary, and the added, removed, changed and
// moved records as expandable lists. Either only to read (Close), or as the question whether
// to go on sending (Send / Cancel).
#pragma once

#include <QDialog>

#include "editor/document/comparison_report.h"

class QTreeWidget;

namespace veltrin {

class ComparisonDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Buttons { Close, SendOrCancel };
  ComparisonDialog(const ComparisonReport& report, const QString& heading, Buttons buttons, QWidget* parent = nullptr);

  QTreeWidget* Tree() const { return tree_; }

 private:
  QTreeWidget* tree_ = nullptr;
};

}  // namespace veltrin
