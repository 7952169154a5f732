// Shared pieces of the window tests: one QApplication, a main window over a scripted
// prompts object, the sample database in a private folder, and helpers that answer modal
// dialogs and popup menus from timers.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/channel_table_model.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/satellites/widgets/left_view.h"
#include "editor/shell/main_frame.h"
#include "tests/support/fake_prompts.h"
#include "tests/support/private_settings.h"

namespace uitest {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "editor_ui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // No display needed; a screenshot run asks for xcb under Xvfb explicitly.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsePrivateSettings();
    auto* a = new QApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(QStringLiteral("Chanvel"));
    return a;
  }();
  return *app;
}

// Runs act on the next modal dialog of type T once it is shown. A dialog that never comes
// fails the test after a few seconds instead of hanging it.
template <typename T = QDialog>
void WhenModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto* waited = new int(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
      timer->stop();
      timer->deleteLater();
      delete waited;
      act(dialog);
      // A dialog left open by a refused OK would block the test: close it and say so.
      QPointer<QDialog> open(dialog);
      QTimer::singleShot(3000, [open] {
        if (open && open->isVisible()) {
          ADD_FAILURE() << "dialog " << open->windowTitle().toStdString() << " was left open";
          open->reject();
        }
      });
      return;
    }
    if (++*waited > 500) {
      timer->stop();
      timer->deleteLater();
      delete waited;
      ADD_FAILURE() << "the expected dialog did not open";
    }
  });
  timer->start();
}

// Runs act on the next popup menu once it is shown, then closes the popup.
inline void WhenPopup(std::function<void(QMenu*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      timer->stop();
      timer->deleteLater();
      act(menu);
      menu->close();
    }
  });
  timer->start();
}

template <typename T>
T* Child(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << "no child named " << name;
  return child;
}

inline void SetText(QDialog* dialog, const char* editName, const QString& text) {
  QLineEdit* edit = Child<QLineEdit>(dialog, editName);
  if (edit) edit->setText(text);
}

inline std::string ExamplePath(const char* name) { return std::string(EXAMPLES_DIR) + "/" + name; }

// A main window over a scripted prompts object, as the program builds it.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    QSettings().clear();
    ASSERT_TRUE(dir.isValid());
    doc = std::make_unique<veltrin::CChanvelDoc>(prompts);
    frame = std::make_unique<veltrin::CMainFrame>(*doc);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    frame->activateWindow();
    // Offscreen windows become active at once; under Xvfb without a window manager being
    // shown is all a window gets.
    if (!QTest::qWaitForWindowActive(frame.get(), 2000)) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
  }
  void TearDown() override {
    frame.reset();
    doc.reset();
  }

  veltrin::CChanvelView& List() { return *frame->ListView(); }
  veltrin::CLeftView& Tree() { return *frame->LeftView(); }
  chdb::ChannelDatabase& Db() { return doc->db(); }

  // The sample database copied into the test's own folder.
  std::string CopyDemo(const char* name = "demo.sdx") {
    const QString target = dir.filePath(QString::fromLatin1(name));
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QString::fromStdString(ExamplePath("demo.sdx")), target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target.toStdString();
  }
  std::string OpenDemo() {
    std::string path = CopyDemo();
    EXPECT_TRUE(frame->OpenFile(QString::fromStdString(path)));
    return path;
  }
  // Selects "Channel List" in the tree: all services of the current kind.
  void ShowAllChannels() {
    Tree().setCurrentItem(Tree().RootItem(veltrin::CLeftView::kChannelList));
  }
  void ClickIntoList() {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
  }
  void SelectRows(std::initializer_list<int> rows) {
    List().clearSelection();
    for (int row : rows)
      List().selectionModel()->select(List().model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  std::string NameAt(chdb::ServiceKind kind, int position) {
    const chdb::ChannelRecord& ch = Db().Channels(kind)[position];
    return chdb::FieldText(ch.name, sizeof ch.name);
  }
  QString Cell(int row, int viewColumn) {
    return List().model()->index(row, viewColumn).data().toString();
  }
  QString Header(int viewColumn) {
    return List().model()->headerData(viewColumn, Qt::Horizontal).toString();
  }

  QTemporaryDir dir;
  FakePrompts fake;
  veltrin::PresetOpenPrompts prompts{fake};
  std::unique_ptr<veltrin::CChanvelDoc> doc;
  std::unique_ptr<veltrin::CMainFrame> frame;
};

}  // namespace uitest
