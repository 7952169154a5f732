/*
 * Shows three keyboard locks as status bar labels, enabled when lit and grey when not. An event
 * filter on the application sees key releases in every window and calls Update, which reads the
 * LED files again through LedLit. Call Update once after AddTo, because the constructor reads no
 * state.
 */
#include "editor/shell/lock_indicators.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace veltrin {

namespace {

QLabel* Indicator(const char* text, const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  // Gives the panes a common minimum width, that of the longest text plus 8 pixels.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
  return label;
}

}  // namespace

LockIndicators::LockIndicators(QStatusBar* bar, QString ledFolder) : QObject(bar), ledFolder_(std::move(ledFolder)) {
  cap_ = Indicator("CAP", "capIndicator", bar);
  num_ = Indicator("NUM", "numIndicator", bar);
  scrl_ = Indicator("SCRL", "scrlIndicator", bar);
  qApp->installEventFilter(this);
}

LockIndicators::~LockIndicators() { qApp->removeEventFilter(this); }

void LockIndicators::AddTo(QStatusBar* bar) {
  bar->addPermanentWidget(cap_);
  bar->addPermanentWidget(num_);
  bar->addPermanentWidget(scrl_);
}

void LockIndicators::Update() {
  cap_->setEnabled(LedLit("capslock"));
  num_->setEnabled(LedLit("numlock"));
  scrl_->setEnabled(LedLit("scrolllock"));
}

// Whether a keyboard LED is lit; false when none is found.
bool LockIndicators::LedLit(const char* suffix) const {
  const QDir leds(ledFolder_);
  // One lit keyboard is enough: with "input3::capslock" reading "1\n" the result is true, whatever
  // the others hold. Unreadable or non-numeric content counts as 0.
  for (const QString& name : leds.entryList({QStringLiteral("*::") + QLatin1String(suffix)}, QDir::Dirs | QDir::System)) {
    QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
    if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed().toInt() > 0) return true;
  }
  return false;
}

bool LockIndicators::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) Update();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace veltrin
