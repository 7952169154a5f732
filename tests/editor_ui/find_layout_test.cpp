// The find box above the list (Ctrl+F, typing, Escape; with the tree's filter, channel
// commands and Undo), the status bar's channel count, and the window's layout kept across
// runs; the find box's screenshot for the README.
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSplitter>

#include "editor/channels/widgets/channel_find_box.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

class FindLayoutTest : public WindowTest {
 protected:
  veltrin::ChannelFindBox& Find() { return *frame->FindBox(); }
  QString CountText() { return Child<QLabel>(frame.get(), "channelCount")->text(); }

  QStringList ShownNames() {
    QStringList names;
    for (int row = 0; row < List().model()->rowCount(); ++row) names << Cell(row, 1);
    return names;
  }
  // The names of the full list that hold the text, in the list's order.
  static QStringList Holding(const QStringList& names, const QString& text) {
    QStringList holding;
    for (const QString& name : names)
      if (name.contains(text, Qt::CaseInsensitive)) holding << name;
    return holding;
  }
  // Three letters from the middle of a listed name: found, but not in every name.
  QString PieceOfAName(const QStringList& names) {
    for (const QString& name : names) {
      const QString piece = name.simplified().mid(1, 3);
      if (piece.size() == 3 && !piece.contains(QLatin1Char(' ')) && Holding(names, piece).size() < names.size())
        return piece;
    }
    ADD_FAILURE() << "no name to look for";
    return {};
  }
  // A window made anew over the same document and settings, as the next run would.
  void Reopen() {
    ASSERT_TRUE(frame->close());
    frame = std::make_unique<veltrin::CMainFrame>(*doc);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  }
};

TEST_F(FindLayoutTest, CtrlFTypingAndEscapeNarrowAndRestoreTheList) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  const QStringList all = ShownNames();
  ASSERT_EQ(all.size(), Db().tvCount);
  EXPECT_EQ(CountText(), QStringLiteral("%1 of %1 TV channels").arg(Db().tvCount));

  QTest::keyClick(&List(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), &Find());
  EXPECT_TRUE(frame->ListIsActive());

  const QString piece = PieceOfAName(all);
  QTest::keyClicks(&Find(), piece.toUpper());
  EXPECT_EQ(ShownNames(), Holding(all, piece));
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(CountText(), QStringLiteral("%1 of %2 TV channels").arg(Holding(all, piece).size()).arg(Db().tvCount));

  // The radio table, narrowed by the same text, then Escape: every channel again.
  frame->Action(MainAction::Radio)->trigger();
  EXPECT_EQ(CountText(), QStringLiteral("%1 of %2 radio channels").arg(List().model()->rowCount()).arg(Db().radioCount));
  frame->Action(MainAction::Tv)->trigger();
  QTest::keyClick(&Find(), Qt::Key_Escape);
  EXPECT_TRUE(Find().text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), &List());
  EXPECT_EQ(ShownNames(), all);
  EXPECT_EQ(CountText(), QStringLiteral("%1 of %1 TV channels").arg(Db().tvCount));
}

TEST_F(FindLayoutTest, FindStaysWithTreeClicksChannelCommandsAndUndo) {
  OpenDemo();
  ShowAllChannels();
  const QStringList all = ShownNames();
  Tree().setCurrentIndex(Tree().SatelliteIndex(0));
  const QStringList onSatellite = ShownNames();
  const QString piece = PieceOfAName(onSatellite);
  Find().setText(piece);
  EXPECT_EQ(ShownNames(), Holding(onSatellite, piece));
  ShowAllChannels();
  EXPECT_EQ(Find().text(), piece);
  const QStringList found = Holding(all, piece);
  ASSERT_EQ(ShownNames(), found);

  // Delete the first shown channel: the rows follow the table, then Undo brings it back.
  ClickIntoList();
  SelectRows({0});
  fake.yesNoAnswers.push_back(true);
  frame->Action(MainAction::DeleteChannel)->trigger();
  EXPECT_EQ(ShownNames(), found.mid(1));
  EXPECT_EQ(Db().tvCount, all.size() - 1);
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(ShownNames(), found);
}

TEST_F(FindLayoutTest, LayoutIsKeptAcrossRunsAndTreeClicks) {
  const QRect available = frame->screen()->availableGeometry();
  EXPECT_LE(frame->width(), available.width());
  EXPECT_LE(frame->height(), available.height());
  EXPECT_GE(List().horizontalHeader()->sectionSize(1), List().fontMetrics().horizontalAdvance(QString(27, QLatin1Char('0'))));

  OpenDemo();
  ShowAllChannels();
  List().horizontalHeader()->resizeSection(1, 333);
  List().horizontalHeader()->resizeSection(4, 90);
  frame->Splitter()->setSizes({250, 400});
  frame->resize(640, 480);
  Tree().setCurrentIndex(Tree().SatelliteIndex(0));
  EXPECT_EQ(List().horizontalHeader()->sectionSize(1), 333);
  EXPECT_EQ(frame->Splitter()->sizes().at(0), 250);

  Reopen();
  EXPECT_EQ(frame->size(), QSize(640, 480));
  EXPECT_EQ(frame->Splitter()->sizes().at(0), 250);
  EXPECT_EQ(List().horizontalHeader()->sectionSize(1), 333);
  EXPECT_EQ(List().horizontalHeader()->sectionSize(4), 90);

  // A window left larger than the screen opens inside it.
  frame->resize(available.size() + QSize(400, 300));
  Reopen();
  EXPECT_LE(frame->width(), available.width());
  EXPECT_LE(frame->height(), available.height());
}

// Writes the window with the find box in use to VELTRIN_FIND_SCREENSHOT when that is set.
TEST_F(FindLayoutTest, Screenshot) {
  const QByteArray target = qgetenv("VELTRIN_FIND_SCREENSHOT");
  if (target.isEmpty()) GTEST_SKIP() << "VELTRIN_FIND_SCREENSHOT not set";
  OpenDemo();
  ShowAllChannels();
  QTest::keyClick(&List(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&Find(), QString::fromLocal8Bit(qgetenv("VELTRIN_FIND_TEXT")).isEmpty()
                                ? PieceOfAName(ShownNames())
                                : QString::fromLocal8Bit(qgetenv("VELTRIN_FIND_TEXT")));
  frame->resize(1100, 620);
  QTest::qWait(200);
  EXPECT_TRUE(frame->grab().save(QString::fromLocal8Bit(target)));
}

}  // namespace
}  // namespace editortest
