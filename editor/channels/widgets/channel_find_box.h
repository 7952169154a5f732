// The find box above the channel list: narrows the list's rows as the user types. Escape
// clears it and gives the keyboard back to the list.
#pragma once

#include <QLineEdit>

namespace veltrin {

class CChanvelView;

class ChannelFindBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit ChannelFindBox(CChanvelView& list, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetTexts();

  CChanvelView& list_;
};

}  // namespace veltrin
