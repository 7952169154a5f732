// The editor's window tests (list and tree): one QApplication, the main window over a
// scripted prompts object as the program builds it, the sample database in a private folder,
// helpers that answer modal dialogs and popup menus from timers, and clicks on tree nodes.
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
#include <QModelIndex>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "database/records.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/channel_table_model.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "editor/satellites/widgets/left_view.h"
#include "editor/shell/main_frame.h"
#include "tests/support/fake_prompts.h"
#include "common/qt/program_settings.h"
#include "tests/support/private_settings.h"

namespace editortest {

using veltrin::MainAction;

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "editor_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // No display needed; a screenshot run asks for xcb under Xvfb explicitly.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsePrivateSettings();
    // Recovery copies go to a folder of the test process's own, never the user's.
    static QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    auto* a = new QApplication(argc, argv);
    common::UseProgramSettingsByDefault();  // as the program does
    return a;
  }();
  return *app;
}

// Runs act on the next modal dialog of type T once it is shown. A dialog that never comes
// fails the test after a few seconds instead of hanging it.
template <typename T = QDialog>
void WhenModal(std::type_identity_t<std::function<void(T*)>> act) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
      timer->stop();
      timer->deleteLater();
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

// Watches for the next popup menu: records its item texts (separators as "-") and, when
// choice is not empty, chooses that item with the keyboard; otherwise closes the menu.
// Stop() ends the watch, so that a watch that saw no menu cannot take a later one.
struct PopupWatch {
  std::shared_ptr<std::vector<std::string>> items = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<bool> shown = std::make_shared<bool>(false);
  std::shared_ptr<bool> active = std::make_shared<bool>(true);
  void Stop() const { *active = false; }
};
inline PopupWatch WhenPopup(const std::string& choice = {}) {
  PopupWatch watch;
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, watch, choice] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!*watch.active || menu) {
      timer->stop();
      timer->deleteLater();
    }
    if (!*watch.active || !menu) return;
    *watch.active = false;
    *watch.shown = true;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      watch.items->push_back(action->isSeparator() ? "-" : action->text().toStdString());
      if (!choice.empty() && action->text().toStdString() == choice) chosen = action;
    }
    if (!chosen) {
      menu->close();
      return;
    }
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  timer->start();
  return watch;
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

// The title as the window shows it: "[*]" turned into "*" while modified, dropped otherwise.
inline std::string ShownTitle(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->title().toStdString() : std::string("<no window>");
}

inline std::string ExamplePath(const char* name) { return std::string(EXAMPLES_DIR) + "/" + name; }

inline std::string Text(const QModelIndex& node) {
  return node.isValid() ? node.data().toString().toLatin1().toStdString() : "<none>";
}

// A main window over a scripted prompts object, as the program builds it.
class WindowTest : public ::testing::Test {
 protected:
  using View = veltrin::CLeftView;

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
    Tree().setCurrentIndex(Tree().RootIndex(veltrin::CLeftView::kChannelList));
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

  QPoint Center(const QModelIndex& item) {
    Tree().scrollTo(item);
    // On the node's text near its start: the column can be wider than the pane.
    const QRect rect = Tree().visualRect(item);
    const int x = std::min(rect.left() + 40, Tree().viewport()->width() - 2);
    return QPoint(x, rect.center().y());
  }
  void Click(const QModelIndex& item) {
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Center(item));
    QApplication::processEvents();
  }
  void DoubleClick(const QModelIndex& item) {
    const QPoint at = Center(item);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  // Right-clicks a node; the popup (if any) is answered by watch.
  PopupWatch RightClick(const QModelIndex& item, const std::string& choice = {}) {
    PopupWatch watch = WhenPopup(choice);
    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {}, Center(item));
    // A menu runs its own loop inside the press; let a late one show before giving up.
    for (int i = 0; i < 5 && !*watch.shown; ++i) QTest::qWait(10);
    watch.Stop();
    return watch;
  }
  void Key(Qt::Key key) {
    Tree().setFocus();
    QTest::keyClick(&Tree(), key);
    QApplication::processEvents();
  }
  // Selects a node as the user does and runs one of its menu items.
  void RunMenuItem(const QModelIndex& node, const std::string& item) {
    Click(node);
    PopupWatch watch = RightClick(node, item);
    ASSERT_TRUE(*watch.shown) << "no menu for " << Text(node);
  }

  QModelIndex Root(View::RootNode node) { return Tree().RootIndex(node); }
  QModelIndex Sat(int s) { return Tree().SatelliteIndex(s); }
  QModelIndex Tp(int s, int p) { return Tree().TransponderIndex(s, p); }
  // How many nodes the tree shows under a node.
  int Children(const QModelIndex& node) { return Tree().model()->rowCount(node); }

  // Every satellite's nodes read as the database says, numbered in order, and map to the
  // transponders of that satellite in table order.
  void ExpectNodesMatchDatabase() {
    const chdb::ChannelDatabase& db = Db();
    ASSERT_EQ(Children(Root(View::kAntenna)), db.satelliteCount);
    for (int s = 0; s < db.satelliteCount; ++s) {
      EXPECT_EQ(Text(Sat(s)), veltrin::SatelliteNodeText(db.satellites[s], s + 1));
      const std::vector<int> expected = veltrin::TranspondersOfSatellite(db, s);
      EXPECT_EQ(Tree().TransponderNodeList(s), expected) << "satellite " << s;
      ASSERT_EQ(Children(Sat(s)), static_cast<int>(expected.size())) << "satellite " << s;
      for (int p = 0; p < static_cast<int>(expected.size()); ++p)
        EXPECT_EQ(Text(Tp(s, p)), veltrin::TransponderNodeText(db.transponders[expected[p]], p + 1));
    }
  }

  QTemporaryDir dir;
  FakePrompts fake;
  Prompts& prompts{fake};  // the document asks the scripted prompts directly
  std::unique_ptr<veltrin::CChanvelDoc> doc;
  std::unique_ptr<veltrin::CMainFrame> frame;
};

}  // namespace editortest
