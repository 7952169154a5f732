// Shared pieces of the upgrade dialog's window tests: one QApplication for the test program,
// and a wait that keeps the event loop turning.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace upgrade_test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "upgrade_ui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Window tests never need a display, also when run by hand or when the test's
    // environment did not reach the process.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Turns the event loop until done() holds or timeoutMs passes; returns done().
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) QTest::qWait(5);
  return done();
}

// Runs action on the next modal window that opens (a message box, the About box).
inline void OnNextModal(const std::function<void(QWidget*)>& action) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      action(modal);
    }
  });
  timer->start(10);
}

}  // namespace upgrade_test
