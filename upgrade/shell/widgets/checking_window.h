// The small untitled window that says a file is being checked or a picture converted.
#pragma once

#include <QDialog>

class QLabel;

namespace upgrade {

class CheckingWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CheckingWindow(QWidget* parent);
  // Shows the window with text and paints it at once: the work that follows blocks the
  // event loop.
  void ShowText(const QString& text);
  // Puts text in the window without showing it.
  void SetText(const QString& text);
  QString text() const;

 private:
  QLabel* label_;
  QRect englishLabel_;  // the label's place in the template
};

}  // namespace upgrade
