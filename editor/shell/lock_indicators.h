// The CAP, NUM and SCRL panes of the status bar: lit while the keyboard's Caps Lock, Num Lock
// and Scroll Lock are on, as the kernel's LED class tells, and read again whenever one of
// those keys is released anywhere in the program.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace veltrin {

class LockIndicators : public QObject {
  Q_OBJECT
 public:
  // The panes are made here, on the bar; AddTo places them. ledFolder holds the LEDs.
  explicit LockIndicators(QStatusBar* bar, QString ledFolder = QStringLiteral("/sys/class/leds"));
  ~LockIndicators() override;

  // Adds the three panes to the bar's right end, after the permanent panes added before.
  void AddTo(QStatusBar* bar);
  // Enables each pane whose light is on, greys the others.
  void Update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool LedLit(const char* suffix) const;

  QString ledFolder_;
  QLabel* cap_ = nullptr;
  QLabel* num_ = nullptr;
  QLabel* scrl_ = nullptr;
};

}  // namespace veltrin
