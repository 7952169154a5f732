/*
 * Tests how the windows' language is chosen, stored, loaded and switched while a window is open.
 * The choice goes from the locale variables, through a stored setting that wins over them, to the
 * installed translators, and the tests follow it in that order up to a whole start of the editor.
 * Settings, environment and translators are shared by the whole process, so tests that depend on a
 * stored choice clear the settings first, and those that switch language go back to English.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <initializer_list>
#include <utility>

#include "common/qt/left_to_right_texts.h"
#include "common/qt/ui_language.h"
#include "editor/receiver/widgets/backup_list_dialog.h"
#include "editor/shell/editor_start.h"
#include "editor/shell/language_menu.h"
#include "tests/support/editor_window_test.h"

namespace {

// Sets the locale variables for one test and puts back the test's own ones after it.
class LocaleEnvironment {
 public:
  // All four variables are saved and removed before the given ones are set. A LANGUAGE or LC_ALL
  // of the machine running the tests would otherwise win over the LANG a case sets.
  explicit LocaleEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : kNames) saved_.emplace_back(name, qgetenv(name));
    for (const char* name : kNames) qunsetenv(name);
    for (const auto& [name, value] : values) qputenv(name, value);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) qputenv(name, value);
  }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // The values the variables had when the object was made, written back by the destructor.
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST(SystemLanguage, FollowsTheLocaleVariablesAsGettextDoes) {
  editortest::App();
  const struct {
    std::initializer_list<std::pair<const char*, const char*>> environment;
    const char* language;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANG", "ar_EG.UTF-8"}}, "ar"},
      {{{"LANG", "fa_IR"}}, "fa"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{}, "en"},
      {{{"LANG", "pt_BR.UTF-8"}}, "en"},                                  // not one of the nine
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},  // messages before LANG
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt:fr:de"}}, "fr"},  // the first of the list offered
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en"},                  // a C locale ignores LANGUAGE
      {{{"LANG", "es_ES@euro"}}, "es"},
  };
  // The environment object ends with each round, so the next case starts from the process's own
  // variables and not from those of the case before.
  for (const auto& test : cases) {
    LocaleEnvironment environment(test.environment);
    // For LC_MESSAGES=ru_RU.UTF-8 with LC_ALL=it_IT.UTF-8 the answer is "it", as LC_ALL comes
    // first. For LANGUAGE=pt:fr:de, "pt" is passed over because it is not offered, and "fr" is
    // taken although LANG says German.
    EXPECT_EQ(common::SystemUiLanguage().toStdString(), test.language)
        << "LANG=" << qgetenv("LANG").toStdString() << " LANGUAGE=" << qgetenv("LANGUAGE").toStdString();
  }
}

TEST(ChosenLanguage, IsStoredForBothProgramsAndWinsOverTheSystem) {
  editortest::App();
  // A choice stored by an earlier test would win over LANG and spoil the first check.
  QSettings().clear();
  LocaleEnvironment environment({{"LANG", "de_DE.UTF-8"}});
  EXPECT_EQ(common::EffectiveUiLanguage(), QStringLiteral("de"));
  common::StoreChosenUiLanguage(QStringLiteral("fa"));
  EXPECT_EQ(common::ChosenUiLanguage(), QStringLiteral("fa"));
  EXPECT_EQ(common::EffectiveUiLanguage(), QStringLiteral("fa"));
  // An empty code withdraws the choice, so the German of LANG counts again.
  common::StoreChosenUiLanguage(QString());  // System default
  EXPECT_EQ(common::EffectiveUiLanguage(), QStringLiteral("de"));
  common::StoreChosenUiLanguage(QStringLiteral("xx"));  // not offered: the system's
  EXPECT_EQ(common::EffectiveUiLanguage(), QStringLiteral("de"));
}

TEST(ChosenLanguage, LoadsEveryTranslationAndQtsOwn) {
  editortest::App();
  for (const common::UiLanguage& language : common::UiLanguages()) {
    const QString code = QString::fromLatin1(language.code);
    ASSERT_TRUE(common::UseUiLanguage(code)) << language.code << " in " << common::TranslationsFolder().toStdString();
    EXPECT_EQ(common::CurrentUiLanguage(), code);
    // Arabic and Persian are written from right to left, and the whole application's layout has to
    // turn with them.
    const bool mirrored = code == QLatin1String("ar") || code == QLatin1String("fa");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight) << language.code;
    if (code != QLatin1String("en")) {
      // Qt's own buttons speak the language too.
      EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")) << language.code;
    }
  }
  // Whichever language the loop ended with, a refused code must leave English in use, not the
  // language before it.
  EXPECT_FALSE(common::UseUiLanguage(QStringLiteral("xx")));
  EXPECT_EQ(common::CurrentUiLanguage(), QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("veltrin::CMainFrame", "&File"), QStringLiteral("&File"));
}

class LanguageMenuTest : public editortest::WindowTest {
 protected:
  void TearDown() override {
    // Back to English before the base class takes its own things down, so the next test does not
    // start in the language chosen here.
    common::UseUiLanguage(QStringLiteral("en"));
    editortest::WindowTest::TearDown();
  }
  QString MenuTitle(const char* name) { return frame->findChild<QMenu*>(QString::fromLatin1(name))->title(); }
};

TEST_F(LanguageMenuTest, ChoosingALanguageShowsTheWindowInItAtOnce) {
  OpenDemo();
  veltrin::LanguageMenu& menu = frame->Languages();
  // An empty code stands for the System default entry, here and further down.
  ASSERT_TRUE(menu.Entry(QString())->isChecked());  // System default at first
  // Each language is listed under its own name for itself, whatever language the window is in.
  EXPECT_EQ(menu.Entry(QStringLiteral("de"))->text(), QStringLiteral("Deutsch"));
  EXPECT_EQ(menu.Entry(QStringLiteral("fa"))->text(), QString::fromUtf8("فارسی"));

  menu.Entry(QStringLiteral("de"))->trigger();
  QApplication::processEvents();  // the windows hear of the new language through posted events
  EXPECT_TRUE(menu.Entry(QStringLiteral("de"))->isChecked());
  EXPECT_EQ(QSettings().value(QStringLiteral("View/Language")).toString(), QStringLiteral("de"));
  // The two checks need each other: the first alone would pass if nothing were translated, and the
  // second alone would accept any text other than the English one.
  EXPECT_EQ(MenuTitle("fileMenu"), QCoreApplication::translate("veltrin::CMainFrame", "&File"));
  EXPECT_NE(MenuTitle("fileMenu"), QStringLiteral("&File"));
  EXPECT_NE(frame->Action(veltrin::MainAction::Save)->text(), QStringLiteral("&Save\tCtrl+S"));
  EXPECT_NE(frame->statusBar()->currentMessage(), QStringLiteral("Ready"));
  EXPECT_EQ(frame->layoutDirection(), Qt::LeftToRight);

  // Arabic mirrors the window: the tree on the right of the list.
  menu.Entry(QStringLiteral("ar"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(frame->layoutDirection(), Qt::RightToLeft);
  // Both positions are mapped to the frame, because x() of each widget counts from its own parent
  // and the two could not be compared.
  EXPECT_GT(Tree().mapTo(frame.get(), QPoint(0, 0)).x(), List().mapTo(frame.get(), QPoint(0, 0)).x());
  // A frequency keeps its order in the mirrored list.
  EXPECT_EQ(common::LeftToRightTextsDelegate::ShownText(QStringLiteral("11778 H"), Qt::RightToLeft),
            QChar(0x200E) + QStringLiteral("11778 H"));

  // Back to the system's language (English in the tests): every text exactly as before.
  menu.Entry(QString())->trigger();
  QApplication::processEvents();
  // Going back to the default removes the key instead of storing a language, so a later change of
  // the system's language is still followed.
  EXPECT_FALSE(QSettings().contains(QStringLiteral("View/Language")));
  EXPECT_EQ(frame->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(MenuTitle("fileMenu"), QStringLiteral("&File"));
  EXPECT_EQ(MenuTitle("viewMenu"), QStringLiteral("&View"));
  EXPECT_EQ(frame->Action(veltrin::MainAction::Save)->text(), QStringLiteral("&Save\tCtrl+S"));
  EXPECT_EQ(frame->Action(veltrin::MainAction::Save)->statusTip(), QStringLiteral("Save the active document"));
  EXPECT_EQ(frame->Action(veltrin::MainAction::Save)->iconText(), QStringLiteral("Save"));
  EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Ready"));
}

TEST(BackupDates, AreWrittenAsTheLanguageWritesThemWithTheDigitsZeroToNine) {
  editortest::App();
  // Day, month and year all differ, so a date written in the wrong order would show: 2026-12-09
  // 07:05 has to become 09.12.26 07:05 in German.
  const std::string stored = "2026-12-09 07:05:00";
  EXPECT_EQ(veltrin::BackupDateText(stored), QString::fromStdString(stored));  // English: as before
  for (const char* language : {"de", "ru", "ar", "fa"}) {
    ASSERT_TRUE(common::UseUiLanguage(QString::fromLatin1(language)));
    const QString shown = veltrin::BackupDateText(stored);
    EXPECT_NE(shown, QString::fromStdString(stored)) << language;
    EXPECT_TRUE(shown.contains(QLatin1String("09")) || shown.contains(QLatin1String("9"))) << language;
    // QChar::isDigit() is also true for the Arabic and Persian digits, so a character that is a
    // digit but lies outside '0' to '9' is one of those and fails.
    for (const QChar c : shown)
      EXPECT_FALSE(c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
          << language << ": " << shown.toStdString();
  }
  ASSERT_TRUE(common::UseUiLanguage(QStringLiteral("de")));
  EXPECT_EQ(veltrin::BackupDateText(stored), QStringLiteral("09.12.26 07:05"));
  // A text that cannot be read as a date comes back unchanged, not empty.
  EXPECT_EQ(veltrin::BackupDateText("not a date"), QStringLiteral("not a date"));
  common::UseUiLanguage(QStringLiteral("en"));
}

// The program as started: the language of the environment (or the one chosen) before the
// window is built.
TEST(EditorStart, ComesUpInTheLanguageOfTheSystem) {
  editortest::App();
  const struct {
    const char* lang;
    bool english;
    Qt::LayoutDirection direction;
  } cases[] = {
      {"de_DE.UTF-8", false, Qt::LeftToRight},
      {"tr_TR.UTF-8", false, Qt::LeftToRight},
      {"ar_EG.UTF-8", false, Qt::RightToLeft},
      {"C", true, Qt::LeftToRight},
  };
  for (const auto& test : cases) {
    // Without a stored choice the language can only come from LANG, which is set on the next line.
    QSettings().clear();
    LocaleEnvironment environment({{"LANG", test.lang}});
    QString fileMenu, ready;
    // No case expects this value, so if no main window is found the direction check below fails.
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    // The texts are copied out while the window exists and checked after RunEditor has returned.
    // The loop goes over all top-level widgets because the callback is handed the document, not
    // the frame.
    veltrin::RunEditor(editortest::App(), QString(), [&](veltrin::CChanvelDoc&) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<veltrin::CMainFrame*>(window)) {
          fileMenu = frame->findChild<QMenu*>(QStringLiteral("fileMenu"))->title();
          ready = frame->statusBar()->currentMessage();
          direction = frame->layoutDirection();
          frame->close();
        }
      }
    });
    if (test.english) {
      EXPECT_EQ(fileMenu, QStringLiteral("&File")) << test.lang;
      EXPECT_EQ(ready, QStringLiteral("Ready")) << test.lang;
    } else {
      EXPECT_NE(fileMenu, QStringLiteral("&File")) << test.lang;
      // An empty title also differs from "&File", so without this check a window that was never
      // found would pass as translated.
      EXPECT_FALSE(fileMenu.isEmpty()) << test.lang;
      EXPECT_NE(ready, QStringLiteral("Ready")) << test.lang;
    }
    EXPECT_EQ(direction, test.direction) << test.lang;
    // RunEditor has installed the language of this case; the next round and later tests must start
    // in English.
    common::UseUiLanguage(QStringLiteral("en"));
  }
}

}  // namespace
