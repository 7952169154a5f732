// Find Duplicates in the window: the dialog's groups and ticks, the ticks changed by the user,
// Delete as one undoable step, and Close.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <tuple>

#include "database/sdx_file.h"
#include "editor/channels/duplicates.h"
#include "editor/channels/widgets/duplicates_dialog.h"
#include "tests/support/duplicates_fixture.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

using veltrin::FindDuplicatesDialog;

// The column holds numbers counted from 1, while Ticked() and SetTicked() use table positions from
// 0: the line "4" is position 3.
std::vector<std::string> Numbers(const std::vector<QTreeWidgetItem*>& items) {
  std::vector<std::string> numbers;
  for (QTreeWidgetItem* item : items) numbers.push_back(item->text(FindDuplicatesDialog::kNumberColumn).toStdString());
  return numbers;
}

// The check box sits in the number column, so the state has to be asked of that column.
std::vector<bool> Ticks(const std::vector<QTreeWidgetItem*>& items) {
  std::vector<bool> ticks;
  for (QTreeWidgetItem* item : items) ticks.push_back(item->checkState(FindDuplicatesDialog::kNumberColumn) == Qt::Checked);
  return ticks;
}

// Some tests build the dialog directly over a database in memory and look at its lines; others
// open the fixture in the main window and run the menu action, which also covers deletion and
// undo.
class DuplicatesTest : public WindowTest {
 protected:
  // The default ticks are worked out from the groups, so the groups come first. This covers the TV
  // table; the radio test goes through the window instead.
  veltrin::DuplicatesDialogRequest Request(const chdb::ChannelDatabase& db) {
    veltrin::DuplicatesDialogRequest request;
    request.groups = veltrin::FindDuplicates(db, chdb::ServiceKind::Tv);
    request.ticked = veltrin::DefaultDuplicateTicks(request.groups);
    return request;
  }
  // The fixture written to the test's folder and opened as the user would.
  void OpenFixture() {
    auto db = testdb::DuplicatesDatabase();
    const std::string path = dir.filePath(QStringLiteral("dups.sdx")).toStdString();
    ASSERT_EQ(chdb::WriteSdxFile(path, *db), chdb::WriteOutcome::Written);
    ASSERT_TRUE(frame->OpenFile(QString::fromStdString(path)));
    ShowAllChannels();
    ClickIntoList();
  }
};

TEST_F(DuplicatesTest, SectionTitlesCountOneGroupInTheSingular) {
  auto db = testdb::OpenDatabase();
  // The two A channels share transponder 1 and service 1 and make the service group, but no name
  // group. B (2, 2) and b (3, 3) differ in service and match in name once case is ignored, which
  // makes the name group.
  for (auto [name, tp, service] : {std::tuple{"A", 1, 1}, {"A", 1, 1}, {"B", 2, 2}, {"b", 3, 3}})
    testdb::Append(*db, chdb::ServiceKind::Tv, testdb::Channel(name, static_cast<uint16_t>(tp), static_cast<uint16_t>(service)));
  FindDuplicatesDialog dialog(*db, Request(*db), frame.get());
  QTreeWidget* tree = Child<QTreeWidget>(&dialog, "duplicateTree");
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Same service (1 group)");
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "Same name, different service (1 group)");
}

TEST_F(DuplicatesTest, TheDialogListsTheGroupsWithTheirMembersAndTicks) {
  auto db = testdb::DuplicatesDatabase();
  FindDuplicatesDialog dialog(*db, Request(*db), frame.get());
  QTreeWidget* tree = Child<QTreeWidget>(&dialog, "duplicateTree");
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Same service (2 groups)");
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "Same name, different service (2 groups)");
  EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "ZDF (3 channels)");
  EXPECT_EQ(tree->headerItem()->text(FindDuplicatesDialog::kFavColumn), "Favourite groups");

  // Members in table order, numbered as the list numbers them; all but the first ticked.
  auto zdf = dialog.MemberItems(FindDuplicatesDialog::kServiceSection, 1);
  // The texts are list numbers, so these are the channels at positions 1, 5 and 8.
  EXPECT_EQ(Numbers(zdf), (std::vector<std::string>{"2", "6", "9"}));
  EXPECT_EQ(Ticks(zdf), (std::vector<bool>{false, true, true}));
  auto erste = dialog.MemberItems(FindDuplicatesDialog::kNameSection, 0);
  EXPECT_EQ(Numbers(erste), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_EQ(Ticks(erste), (std::vector<bool>{false, false, true}));  // 4 is ticked as a service copy
  // A shared name alone ticks nothing by default, because the channels are different services.
  EXPECT_EQ(Ticks(dialog.MemberItems(FindDuplicatesDialog::kNameSection, 1)), (std::vector<bool>{false, false}));

  QTreeWidgetItem* fourth = erste[2];
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kNameColumn), "Das Erste");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kSatelliteColumn), "ASTRA 19.2E");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kTransponderColumn), "11494 HOR 22000");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kServiceColumn), "1/10");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kVideoPidColumn), "100");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kPcrPidColumn), "100");
  EXPECT_EQ(fourth->text(FindDuplicatesDialog::kFavColumn), "Movie, Music");
  // Case and trailing spaces do not count when names are compared, so this channel is grouped with
  // "Das Erste"; the cell still shows the name exactly as stored.
  EXPECT_EQ(erste[1]->text(FindDuplicatesDialog::kNameColumn), "das erste  ");
  EXPECT_EQ(erste[1]->text(FindDuplicatesDialog::kSatelliteColumn), "ASTRA 19.2E");
  EXPECT_EQ(erste[1]->text(FindDuplicatesDialog::kTransponderColumn), "11836 HOR 27500");

  // Numbers 4, 6 and 9 as positions. Channel 4 is ticked on two lines but is one channel, so it
  // appears once here and the label says 3.
  EXPECT_EQ(dialog.Ticked(), (std::vector<int>{3, 5, 8}));
  EXPECT_EQ(Child<QLabel>(&dialog, "countLabel")->text(), "3 channels ticked");
  EXPECT_TRUE(Child<QPushButton>(&dialog, "deleteButton")->isEnabled());
}

TEST_F(DuplicatesTest, ATickIsOnePerChannelOnEveryLineThatShowsIt) {
  auto db = testdb::DuplicatesDatabase();
  FindDuplicatesDialog dialog(*db, Request(*db), frame.get());
  dialog.show();
  // The dialog must be on screen before it is given the focus and the Space key.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // These item pointers are kept across the tick changes below, so the dialog has to update its
  // lines in place; rebuilding the tree would leave them dangling.
  auto erste = dialog.MemberItems(FindDuplicatesDialog::kNameSection, 0);
  auto service = dialog.MemberItems(FindDuplicatesDialog::kServiceSection, 0);

  // The user unticks channel 4 on its name line (Space on the current line): its service line follows.
  dialog.Tree()->setFocus();
  dialog.Tree()->setCurrentItem(erste[2]);
  QTest::keyClick(dialog.Tree(), Qt::Key_Space);
  EXPECT_EQ(Ticks(erste), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Ticks(service), (std::vector<bool>{false, false}));
  EXPECT_EQ(dialog.Ticked(), (std::vector<int>{5, 8}));
  EXPECT_EQ(Child<QLabel>(&dialog, "countLabel")->text(), "2 channels ticked");

  // And ticks channel 1 on its service line: its name line follows.
  service[0]->setCheckState(FindDuplicatesDialog::kNumberColumn, Qt::Checked);
  // The tick was set on the item and not by a key, and it still reaches the other line. Channel 1
  // is the one kept by default, yet the user may tick it as well.
  EXPECT_EQ(Ticks(erste), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(dialog.Ticked(), (std::vector<int>{0, 5, 8}));

  // Nothing ticked: Delete is greyed.
  for (int position : {0, 5, 8}) dialog.SetTicked(position, false);
  EXPECT_TRUE(dialog.Ticked().empty());
  EXPECT_EQ(Child<QLabel>(&dialog, "countLabel")->text(), "0 channels ticked");
  EXPECT_FALSE(Child<QPushButton>(&dialog, "deleteButton")->isEnabled());
  // A single tick is enough to enable Delete again, and the label changes to the singular.
  dialog.SetTicked(9, true);
  EXPECT_EQ(Child<QLabel>(&dialog, "countLabel")->text(), "1 channel ticked");
  QTest::mouseClick(Child<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DuplicatesTest, DeleteRemovesTheTickedChannelsAsOneStepThatUndoTakesBack) {
  OpenFixture();
  ASSERT_TRUE(frame->Action(MainAction::FindDuplicates)->isEnabled());
  // The whole database as file bytes. Comparing these later catches a difference in anything the
  // file stores, not just in the channel names.
  const std::vector<uint8_t> opened = chdb::BuildSdxPayload(Db());
  const int rows = List().model()->rowCount();
  ASSERT_EQ(rows, 12);

  WhenModal<FindDuplicatesDialog>([](FindDuplicatesDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Find Duplicates - TV Channels");
    // The ticks start as 3, 5 and 8. Taking away 8 and adding the second arte again leaves three
    // channels, hence rows - 3 below.
    EXPECT_EQ(dialog->Ticked(), (std::vector<int>{3, 5, 8}));
    dialog->SetTicked(8, false);  // keep the third ZDF
    dialog->MemberItems(FindDuplicatesDialog::kNameSection, 1)[1]->setCheckState(FindDuplicatesDialog::kNumberColumn,
                                                                              Qt::Checked);  // the second arte
    QTest::mouseClick(Child<QPushButton>(dialog, "deleteButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::FindDuplicates)->trigger();
  QApplication::processEvents();

  // The two channels without a name at the end stay: empty names are not treated as duplicates of
  // each other.
  EXPECT_EQ(testdb::Names(Db(), chdb::ServiceKind::Tv), "Das Erste,ZDF,das erste  ,arte,3sat,Das Erste HD,ZDF,,");
  EXPECT_EQ(List().model()->rowCount(), rows - 3);
  // The third ZDF was at position 8 and moves up past the removed positions 3 and 5, to row 6.
  EXPECT_EQ(Cell(6, 1), "ZDF");
  // FAV2 held channel 4 and 6 only: its TV side is empty now; FAV1 still has channel 1.
  EXPECT_EQ(testdb::GroupKeys(Db(), 1, chdb::ServiceKind::Tv), std::vector<chdb::ChannelKey>{});
  // Channels 1 and 4 share the key 1/10. Deleting channel 4 must not drop that key from the group,
  // since channel 1 still answers to it.
  EXPECT_EQ(testdb::GroupKeys(Db(), 0, chdb::ServiceKind::Tv),
            (std::vector<chdb::ChannelKey>{chdb::MakeChannelKey(1, 10)}));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Delete Duplicates");
  // Kept as the state that Redo has to bring back byte for byte.
  const std::vector<uint8_t> deleted = chdb::BuildSdxPayload(Db());

  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), opened);
  EXPECT_EQ(List().model()->rowCount(), rows);
  // Undoing the one step returns to the state as opened, so the document no longer counts as
  // modified.
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(frame->Action(MainAction::Redo)->text(), "&Redo Delete Duplicates");
  frame->Action(MainAction::Redo)->trigger();
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), deleted);
  EXPECT_EQ(List().model()->rowCount(), rows - 3);
}

TEST_F(DuplicatesTest, CloseChangesNothing) {
  OpenFixture();
  const std::vector<uint8_t> opened = chdb::BuildSdxPayload(Db());
  WhenModal<FindDuplicatesDialog>([](FindDuplicatesDialog* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::FindDuplicates)->trigger();
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), opened);
  EXPECT_FALSE(doc->IsModified());
  // Closing must not leave an empty step on the undo list, and no prompt may have been shown
  // either.
  EXPECT_FALSE(frame->Action(MainAction::Undo)->isEnabled());
  EXPECT_TRUE(fake.seen.empty());
}

TEST_F(DuplicatesTest, TheRadioListFindsTheRadioCopies) {
  OpenFixture();
  frame->Action(MainAction::Radio)->trigger();
  // The fixture opens on the TV list, so after the switch to radio the list is clicked again
  // before the command is run.
  ClickIntoList();
  WhenModal<FindDuplicatesDialog>([](FindDuplicatesDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Find Duplicates - Radio Channels");
    // Position 2 is the third radio channel; without it Radio A and Radio B remain.
    EXPECT_EQ(dialog->Ticked(), (std::vector<int>{2}));
    QTest::mouseClick(Child<QPushButton>(dialog, "deleteButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::FindDuplicates)->trigger();
  EXPECT_EQ(testdb::Names(Db(), chdb::ServiceKind::Radio), "Radio A,Radio B");
  // The TV table has duplicates too, but the command works on the list shown, so its 12 channels
  // stay.
  EXPECT_EQ(Db().tvCount, 12);
  EXPECT_EQ(List().model()->rowCount(), 2);
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// Writes the dialog over the sample database with copies in it to VELTRIN_DUPLICATES_SCREENSHOT
// when that is set (run under Xvfb with QT_QPA_PLATFORM=xcb for real fonts).
TEST_F(DuplicatesTest, Screenshot) {
  const QByteArray target = qgetenv("VELTRIN_DUPLICATES_SCREENSHOT");
  // Ordinary runs do not set the variable, so the test is skipped and no picture is written.
  if (target.isEmpty()) GTEST_SKIP() << "VELTRIN_DUPLICATES_SCREENSHOT not set";
  OpenFixture();
  FindDuplicatesDialog dialog(Db(), Request(Db()), frame.get());
  dialog.resize(900, 420);
  dialog.show();
  // Gives the window time to be laid out and painted before it is grabbed.
  QTest::qWait(200);
  // The image format follows from the target's file name suffix; a suffix Qt cannot write makes
  // save() return false and the test fail.
  EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(target)));
}

}  // namespace
}  // namespace editortest
