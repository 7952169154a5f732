// "Show Channel information": which columns of the channel list are shown. Index and Name
// always are; the dialog holds the other fourteen.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "editor/channels/channel_columns.h"

class QCheckBox;

namespace veltrin {

class ShowInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ShowInfoDialog(const ColumnFlags& shown, QWidget* parent = nullptr);
  ColumnFlags Choice() const;

 private:
  void Show(const ColumnFlags& flags);

  std::array<QCheckBox*, kChannelColumnCount> checks_{};  // null for Index and Name
};

std::optional<ColumnFlags> RunShowInfoDialog(const ColumnFlags& shown, QWidget* parent);

}  // namespace veltrin
