// "Move": asks for the target row of Swap and Move. From is shown read-only; OK checks only
// that To is an integer, the caller checks the range.
#pragma once

#include <QDialog>
#include <optional>

#include "common/prompts.h"

class QLineEdit;

namespace veltrin {

class MoveRowDialog : public QDialog {
  Q_OBJECT
 public:
  MoveRowDialog(int from, int to, Prompts& prompts, QWidget* parent = nullptr);
  int To() const { return to_; }

  void accept() override;

 private:
  Prompts& prompts_;
  QLineEdit* fromEdit_;
  QLineEdit* toEdit_;
  int to_ = 0;
};

// Runs the dialog; the To entered, or nothing on Cancel.
std::optional<int> RunMoveDialog(int from, int to, Prompts& prompts, QWidget* parent);

}  // namespace veltrin
