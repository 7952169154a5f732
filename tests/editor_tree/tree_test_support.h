// Shared pieces of the tree tests: one QApplication, the editor's main window over a
// scripted prompts object, the sample database in a private folder, and helpers that answer
// modal dialogs and popup menus from timers and click on tree nodes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "database/records.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "editor/satellites/widgets/left_view.h"
#include "editor/shell/main_frame.h"
#include "tests/support/fake_prompts.h"
#include "tests/support/private_settings.h"

namespace treetest {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "editor_tree_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // The tests run offscreen unless a platform is chosen (xcb under Xvfb for screenshots).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
void WhenModal(std::type_identity_t<std::function<void(T*)>> act) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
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

inline std::string ExamplePath(const char* name) { return std::string(EXAMPLES_DIR) + "/" + name; }

inline std::string Text(const QTreeWidgetItem* item) { return item ? item->text(0).toLatin1().toStdString() : "<none>"; }

// The editor's main window over a scripted prompts object, as the program builds it.
class TreeWindowTest : public ::testing::Test {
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  }
  void TearDown() override {
    frame.reset();
    doc.reset();
  }

  View& Tree() { return *frame->LeftView(); }
  veltrin::CChanvelView& List() { return *frame->ListView(); }
  chdb::ChannelDatabase& Db() { return doc->db(); }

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

  QPoint Center(QTreeWidgetItem* item) {
    Tree().scrollToItem(item);
    // On the node's text near its start: the column can be wider than the pane.
    const QRect rect = Tree().visualItemRect(item);
    const int x = std::min(rect.left() + 40, Tree().viewport()->width() - 2);
    return QPoint(x, rect.center().y());
  }
  void Click(QTreeWidgetItem* item) {
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Center(item));
    QApplication::processEvents();
  }
  void DoubleClick(QTreeWidgetItem* item) {
    const QPoint at = Center(item);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  // Right-clicks a node; the popup (if any) is answered by watch.
  PopupWatch RightClick(QTreeWidgetItem* item, const std::string& choice = {}) {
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
  void RunMenuItem(QTreeWidgetItem* node, const std::string& item) {
    Click(node);
    PopupWatch watch = RightClick(node, item);
    ASSERT_TRUE(*watch.shown) << "no menu for " << Text(node);
  }

  QTreeWidgetItem* Root(View::RootNode node) { return Tree().RootItem(node); }
  QTreeWidgetItem* Sat(int s) { return Tree().SatelliteItem(s); }
  QTreeWidgetItem* Tp(int s, int p) { return Tree().TransponderItem(s, p); }

  // Every satellite's nodes read as the database says, numbered in order, and map to the
  // transponders of that satellite in table order.
  void ExpectNodesMatchDatabase() {
    const chdb::ChannelDatabase& db = Db();
    ASSERT_EQ(Root(View::kAntenna)->childCount(), db.satelliteCount);
    for (int s = 0; s < db.satelliteCount; ++s) {
      EXPECT_EQ(Text(Sat(s)), veltrin::SatelliteNodeText(db.satellites[s], s + 1));
      const std::vector<int> expected = veltrin::TranspondersOfSatellite(db, s);
      EXPECT_EQ(Tree().TransponderNodeList(s), expected) << "satellite " << s;
      ASSERT_EQ(Sat(s)->childCount(), static_cast<int>(expected.size())) << "satellite " << s;
      for (int p = 0; p < static_cast<int>(expected.size()); ++p)
        EXPECT_EQ(Text(Tp(s, p)), veltrin::TransponderNodeText(db.transponders[expected[p]], p + 1));
    }
  }

  QTemporaryDir dir;
  FakePrompts fake;
  veltrin::PresetOpenPrompts prompts{fake};
  std::unique_ptr<veltrin::CChanvelDoc> doc;
  std::unique_ptr<veltrin::CMainFrame> frame;
};

}  // namespace treetest
