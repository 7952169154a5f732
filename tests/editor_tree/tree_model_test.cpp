// The tree's model under Qt's model tester through a session: Open, satellites and
// transponders added and deleted, a group renamed, the names' character set changed, Undo and
// Redo, and Close. The tester stops the program at the first broken row, parent or signal
// invariant; after every step the nodes must read as the database says.
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include "common/ui_text.h"

#include "tests/support/editor_window_test.h"

namespace {

using editortest::WhenModal;
using editortest::Text;
using veltrin::CLeftView;

class TreeModel : public editortest::WindowTest {
 protected:
  void PressOk(QDialog* dialog) {
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  // Selects a node and runs a command on it whose dialog is answered with OK.
  void RunWithDialog(const QModelIndex& node, void (CLeftView::*command)()) {
    Tree().setCurrentIndex(node);
    WhenModal([this](QDialog* d) { PressOk(d); });
    (Tree().*command)();
    QApplication::processEvents();
  }
  // Selects a node and runs a command on it whose question is answered Yes.
  void RunConfirmed(const QModelIndex& node, void (CLeftView::*command)()) {
    Tree().setCurrentIndex(node);
    fake.yesNoAnswers = {true};
    (Tree().*command)();
    QApplication::processEvents();
  }
  void ExpectGroupNames() {
    for (int g = 0; g < chdb::kFavGroupCount; ++g)
      EXPECT_EQ(Text(Tree().FavGroupIndex(g)), Db().settings.FavName(g)) << "group " << g;
  }
};

TEST_F(TreeModel, KeepsItsInvariantsThroughEditsUndoRedoAndClose) {
  QAbstractItemModelTester tester(Tree().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  OpenDemo();
  ExpectNodesMatchDatabase();
  const int satellites = Db().satelliteCount;
  ASSERT_GE(satellites, 3);
  for (int s = 0; s < satellites; ++s) Tree().expand(Sat(s));

  RunWithDialog(Root(CLeftView::kAntenna), &CLeftView::OnAddAntenna);
  ASSERT_EQ(Db().satelliteCount, satellites + 1);
  RunWithDialog(Sat(satellites), &CLeftView::OnAddTransponder);
  RunWithDialog(Sat(0), &CLeftView::OnAddTransponder);
  ASSERT_EQ(Children(Sat(satellites)), 1);
  ExpectNodesMatchDatabase();

  // A transponder in the middle, then the last one of a satellite.
  const int transponders = Db().transponderCount;
  RunConfirmed(Tp(0, 1), &CLeftView::OnDeleteTransponder);
  RunConfirmed(Tp(1, Children(Sat(1)) - 1), &CLeftView::OnDeleteTransponder);
  ASSERT_EQ(Db().transponderCount, transponders - 2);
  ExpectNodesMatchDatabase();

  RunConfirmed(Sat(1), &CLeftView::OnDeleteAntenna);
  ASSERT_EQ(Db().satelliteCount, satellites);
  ExpectNodesMatchDatabase();

  Tree().setCurrentIndex(Tree().FavGroupIndex(2));
  WhenModal([this](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("favNameEdit"))->setText(QStringLiteral("Tested"));
    PressOk(d);
  });
  Tree().OnRenameFavGroup();
  ASSERT_EQ(Db().settings.FavName(2), "Tested");
  ExpectGroupNames();

  Tree().RefreshNameTexts();
  ExpectNodesMatchDatabase();

  // Every step back to the opened file and forward again.
  int steps = 0;
  while (doc->Undo()) {
    ++steps;
    QApplication::processEvents();
    ExpectNodesMatchDatabase();
    ExpectGroupNames();
  }
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(Db().satelliteCount, satellites);
  while (doc->Redo()) {
    QApplication::processEvents();
    ExpectNodesMatchDatabase();
    ExpectGroupNames();
  }
  EXPECT_EQ(Db().settings.FavName(2), "Tested");

  doc->SetModified(false);  // closes without asking to save
  ASSERT_TRUE(doc->OnCloseDatabase());
  EXPECT_EQ(Children(Root(CLeftView::kAntenna)), 0);
  EXPECT_EQ(Children(Root(CLeftView::kFavList)), 0);
  OpenDemo();
  ExpectNodesMatchDatabase();
}

// A language in which a few words of the tree read otherwise.
class WordTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* text, const char*, int) const override {
    if (QByteArray(context) != "Texts") return {};
    if (QByteArray(text) == "Antenna") return QStringLiteral("Antenne");
    if (QByteArray(text) == "Universal") return QStringLiteral("Universell");
    return {};
  }
};

std::string TranslateWord(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

TEST_F(TreeModel, ShowsTheWordsOfItsNodesAnewWhenTheLanguageChanges) {
  OpenDemo();
  ASSERT_GE(Db().satelliteCount, 1);
  const std::string english = Text(Sat(0));
  ASSERT_NE(english.find("| Universal |"), std::string::npos) << english;
  QSignalSpy changed(Tree().model(), &QAbstractItemModel::dataChanged);
  const auto touched = [&changed](const QModelIndex& node) {
    for (const QList<QVariant>& signal : changed) {
      const auto first = signal[0].toModelIndex(), last = signal[1].toModelIndex();
      if (first.parent() == node.parent() && first.row() <= node.row() && node.row() <= last.row()) return true;
    }
    return false;
  };

  WordTranslator translator;
  QCoreApplication::installTranslator(&translator);
  uitext::SetTranslator(&TranslateWord);
  QApplication::processEvents();
  EXPECT_EQ(Text(Root(CLeftView::kAntenna)), "Antenne");
  EXPECT_NE(Text(Sat(0)).find("| Universell |"), std::string::npos) << Text(Sat(0));
  EXPECT_TRUE(touched(Root(CLeftView::kAntenna)));
  EXPECT_TRUE(touched(Sat(0)));
  EXPECT_TRUE(touched(Tp(0, 0)));
  // The names stay as stored.
  ExpectGroupNames();

  changed.clear();
  QCoreApplication::removeTranslator(&translator);
  uitext::SetTranslator(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(Text(Root(CLeftView::kAntenna)), "Antenna");
  EXPECT_EQ(Text(Sat(0)), english);
  EXPECT_TRUE(touched(Sat(0)));
}

}  // namespace
