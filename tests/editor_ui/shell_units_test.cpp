// The main window's small units: the recent files of the File menu and the keyboard lights of
// the status bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "editor/shell/lock_indicators.h"
#include "editor/shell/recent_file_menu.h"
#include "tests/support/editor_window_test.h"

namespace veltrin {
namespace {

// A separator reads as "-" and a hidden action is left out, so a placeholder that is merely hidden
// looks the same to the tests as one that was removed.
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (QAction* action : menu.actions())
    if (action->isVisible()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

TEST(RecentFileMenu, NumbersTheFilesNewestFirstInPlaceOfTheGreyedItem) {
  editortest::App();
  // The settings are cleared before RecentFiles is built and again at the end, so paths stored by
  // another test cannot reach this one, nor this one's the next.
  QSettings().clear();
  RecentFiles recent;
  QMenu menu;
  menu.addAction(QStringLiteral("Print"));
  QStringList opened;
  RecentFileMenu files(&menu, recent, [&opened](const QString& path) { opened << path; });
  menu.addSeparator();
  menu.addAction(QStringLiteral("Exit"));
  // The greyed item marks the place of the entries. The separator and Exit are added after it, so
  // numbered entries that appear before them show that the place was kept.
  QAction* anchor = menu.findChild<QAction*>(QStringLiteral("recentFile"));
  ASSERT_NE(anchor, nullptr);
  EXPECT_FALSE(anchor->isEnabled());
  EXPECT_EQ(Texts(menu), (QStringList{"Print", "Recent File", "-", "Exit"}));

  // The first path is added twice: a, b, a must give a as 1 and b as 2, with no third entry.
  for (const char* path : {"/lists/a.sdx", "/lists/b.sdx", "/lists/a.sdx"}) recent.Add(QString::fromLatin1(path));
  files.Fill();
  files.Fill();  // filled again: the entries are replaced, not added
  EXPECT_EQ(Texts(menu), (QStringList{"Print", "&1 /lists/a.sdx", "&2 /lists/b.sdx", "-", "Exit"}));
  ASSERT_EQ(files.Entries().size(), 2);
  EXPECT_EQ(files.Entries()[1]->objectName(), "recentFile2");
  EXPECT_EQ(files.Entries()[1]->statusTip(), "Open this document");
  files.Entries()[1]->trigger();
  EXPECT_EQ(opened, QStringList{"/lists/b.sdx"});
  QSettings().clear();
}

TEST(LockIndicators, FollowTheKeyboardLightsWhenALockKeyIsReleased) {
  editortest::App();
  QTemporaryDir leds;
  // Opening with WriteOnly truncates the file, so a second call for the same light replaces its
  // value.
  auto light = [&leds](const char* name, const char* brightness) {
    ASSERT_TRUE(QDir(leds.path()).mkpath(QString::fromLatin1(name)));
    QFile file(leds.filePath(QString::fromLatin1(name) + QStringLiteral("/brightness")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(brightness);
  };
  light("input3::capslock", "1\n");
  light("input3::numlock", "0\n");
  QStatusBar bar;
  LockIndicators indicators(&bar, leds.path());
  indicators.AddTo(&bar);
  auto lit = [&bar](const char* name) { return bar.findChild<QLabel*>(QString::fromLatin1(name))->isEnabled(); };
  indicators.Update();
  EXPECT_TRUE(lit("capIndicator"));
  EXPECT_FALSE(lit("numIndicator"));
  EXPECT_FALSE(lit("scrlIndicator"));  // no such light

  light("input3::capslock", "0\n");
  light("input3::numlock", "1\n");
  QKeyEvent other(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(&bar, &other);
  EXPECT_TRUE(lit("capIndicator"));  // only the lock keys read the lights again
  // One lock key refreshes all the indicators: releasing Num Lock also turns the Caps label off,
  // because its file has held 0 since the rewrite above.
  QKeyEvent numLock(QEvent::KeyRelease, Qt::Key_NumLock, Qt::NoModifier);
  QApplication::sendEvent(&bar, &numLock);
  EXPECT_FALSE(lit("capIndicator"));
  EXPECT_TRUE(lit("numIndicator"));
}

}  // namespace
}  // namespace veltrin
