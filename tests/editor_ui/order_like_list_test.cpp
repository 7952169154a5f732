// Edit > "Order Like Another List...": the menu item where it belongs, the file, the choices and
// the report through Apply to the new order with the first moved channel selected, Undo of it
// as one step, Cancel changing nothing, the tree's "Channel List" popup, and a refused file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "editor/channels/reorder_command.h"
#include "editor/exchange/channel_export.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

// Adds to the window fixture a reference file made from the open database and a scripted answer to
// the two dialogs. A test opens the demo, queues the reference path, calls Answer and only then
// triggers the command, which blocks until the report is closed.
class OrderLikeListTest : public WindowTest {
 protected:
  // The sample's TV channels in reverse order, written as a CSV export: the reference.
  std::string ReversedReference() {
    // The reversal works on a copy, so the open database keeps its order. The copy is on the heap
    // because of its size.
    auto copy = std::make_unique<chdb::ChannelDatabase>(Db());
    // Only the first tvCount entries are in use. Reversing the whole table would move unused
    // entries to the front.
    std::reverse(copy->tvChannels.begin(), copy->tvChannels.begin() + copy->tvCount);
    const std::string path = dir.filePath("reversed.csv").toStdString();
    EXPECT_TRUE(veltrin::WriteExportFile(path, veltrin::ChannelsAsCsv(*copy, veltrin::ExportTables::Tv)));
    return path;
  }
  std::vector<std::string> TvNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Db().tvCount; ++i) names.push_back(NameAt(chdb::ServiceKind::Tv, i));
    return names;
  }
  // Answers the choices dialog (TV and radio opened, boxes unticked) with tables, then the
  // report: its text is kept in reportText, Apply or Cancel is clicked.
  void Answer(int tables, bool apply) {
    // The handler runs after Answer has returned, so the two parameters are captured by value;
    // references to them would dangle.
    WhenModal<QDialog>([=, this](QDialog* options) {
      EXPECT_EQ(options->objectName(), "reorderOptions");
      EXPECT_EQ(options->windowTitle(), "Order Like Another List");
      QComboBox* box = Child<QComboBox>(options, "tablesBox");
      EXPECT_EQ(box->currentIndex(), 2);
      EXPECT_EQ(Child<QComboBox>(options, "unmatchedBox")->currentText(), "Keep at the end");
      EXPECT_FALSE(Child<QCheckBox>(options, "favouritesBox")->isChecked());
      box->setCurrentIndex(tables);
      // The handler for the report is set before OK is clicked, because that click leads to the
      // report.
      WhenModal<QDialog>([=, this](QDialog* report) {
        EXPECT_EQ(report->objectName(), "reorderReport");
        reportText = Child<QLabel>(report, "reportText")->text().toStdString();
        // If this variable names a file, a picture of the report is saved there; otherwise the
        // block is skipped. The short wait lets the dialog finish painting.
        const QByteArray shot = qgetenv("VELTRIN_REORDER_SCREENSHOT");
        if (!shot.isEmpty()) {
          QTest::qWait(100);
          EXPECT_TRUE(report->grab().save(QString::fromLocal8Bit(shot)));
        }
        QTest::mouseClick(Child<QPushButton>(report, apply ? "applyButton" : "cancelButton"), Qt::LeftButton);
      });
      QTest::mouseClick(Child<QPushButton>(options, "okButton"), Qt::LeftButton);
    });
  }

  // Filled while the report is open and still empty if it never appeared.
  std::string reportText;
};

TEST_F(OrderLikeListTest, TheEditMenuItemReordersAfterTheReportAndUndoTakesItBack) {
  QMenu* edit = frame->findChild<QMenu*>("editMenu");
  ASSERT_TRUE(edit);
  std::vector<std::string> texts;
  for (QAction* action : edit->actions()) texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  const auto item = std::find(texts.begin(), texts.end(), "Order Like Another List...");
  // Stops the test if the item is missing, since the lines below step to its neighbours from this
  // iterator.
  ASSERT_NE(item, texts.end());
  EXPECT_EQ(*(item - 1), "Show Channel info...");
  EXPECT_EQ(*(item + 1), "-");
  EXPECT_EQ(*(item + 2), "&Find Channel\tCtrl+F");
  // The states are brought up to date by hand, so the check does not depend on when the window
  // would do it.
  frame->UpdateCommandStates();
  EXPECT_FALSE(frame->Action(MainAction::OrderLikeList)->isEnabled());

  OpenDemo();
  ShowAllChannels();
  frame->UpdateCommandStates();
  ASSERT_TRUE(frame->Action(MainAction::OrderLikeList)->isEnabled());
  const std::vector<std::string> before = TvNames();
  std::vector<std::string> reversed(before.rbegin(), before.rend());
  const std::string radioBefore = NameAt(chdb::ServiceKind::Radio, 0);
  // The reference is written from the open database, so this has to come after OpenDemo.
  fake.pathAnswers = {ReversedReference()};
  Answer(0, true);
  frame->Action(MainAction::OrderLikeList)->trigger();

  EXPECT_EQ(fake.seen.back().kind, "open");
  EXPECT_EQ(fake.seen.back().caption, veltrin::kReferenceFilter);
  // Each channel is found by its service, so the count equals the table size and nothing is left
  // to match by name.
  EXPECT_EQ(reportText,
            "Matched by service: " + std::to_string(before.size()) +
                "\nMatched by name: 0\nAmbiguous names (left out): 0\nReference entries not found: 0"
                "\nChannels not in the reference: 0 (kept at the end)");
  EXPECT_EQ(TvNames(), reversed);
  EXPECT_EQ(NameAt(chdb::ServiceKind::Radio, 0), radioBefore);
  EXPECT_TRUE(doc->IsModified());
  // The reversal puts the former last channel on top, so the first row that moved is row 0.
  EXPECT_EQ(List().SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(Cell(0, 1).toStdString(), reversed.front());
  EXPECT_EQ(doc->UndoHistory().UndoName(), "Order Like Another List");

  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(TvNames(), before);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(OrderLikeListTest, CancelInTheReportChangesNothing) {
  OpenDemo();
  ShowAllChannels();
  const std::vector<std::string> before = TvNames();
  fake.pathAnswers = {ReversedReference()};
  Answer(2, false);
  frame->Action(MainAction::OrderLikeList)->trigger();
  // Shows that the report was reached, so it was the Cancel there that left the order alone and
  // not an earlier stop.
  EXPECT_NE(reportText.find("Matched by service"), std::string::npos);
  EXPECT_EQ(TvNames(), before);
  EXPECT_FALSE(doc->IsModified());
  // A cancelled command must not leave an empty step in the history either.
  EXPECT_FALSE(doc->UndoHistory().CanUndo());
}

TEST_F(OrderLikeListTest, TheChannelListNodeOffersItAndARefusedFileIsNamed) {
  OpenDemo();
  const std::string notes = dir.filePath("notes.txt").toStdString();
  {
    // The braces end the file's life here, which closes and flushes it before the command reads
    // it.
    QFile file(QString::fromStdString(notes));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no channels here\n");
  }
  fake.pathAnswers = {notes};
  const PopupWatch watch = RightClick(Tree().RootIndex(veltrin::CLeftView::kChannelList), "Order Like Another List...");
  ASSERT_TRUE(*watch.shown);
  EXPECT_EQ(*watch.items, std::vector<std::string>{"Order Like Another List..."});
  // Gives the chosen command time to run if it starts only after the popup has closed.
  QTest::qWait(50);
  // The record must hold something before its last entry is read.
  ASSERT_FALSE(fake.seen.empty());
  const RecordedPrompt& refusal = fake.seen.back();
  EXPECT_EQ(refusal.kind, "message");
  EXPECT_EQ(refusal.text, notes + ": is neither an SDX database, a CSV channel list nor a VDR channels.conf.");
  EXPECT_EQ(refusal.caption, "Order Like Another List");
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
}  // namespace editortest
