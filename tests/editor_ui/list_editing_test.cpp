// Working on the selected rows of the channel list: the selection after a change and after
// Undo, the Delete key, the edits of the list's popup, and dragging rows within the list
// and onto a favourite group.
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>

#include "database/fav_groups.h"
#include "editor/channels/widgets/channel_drag.h"
#include "editor/channels/widgets/move_dialog.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

using chdb::ServiceKind;

std::vector<int> Selected(veltrin::CChanvelView& list) { return list.SelectedRows(); }

// Drops data at the middle of a row of a view's viewport (a row of -1: below every row).
void DropOn(QAbstractItemView& view, const QModelIndex& index, QMimeData* data) {
  const QPoint at = index.isValid() ? view.visualRect(index).center()
                                    : QPoint(5, view.viewport()->height() - 2);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &drop);
  delete data;
}

TEST_F(WindowTest, SelectionFollowsEditMoveDeleteAndUndo) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  const int rows = List().model()->rowCount();

  // Move row 3 to row 8: the moved channel is selected at its new row.
  const std::string moved = NameAt(ServiceKind::Tv, 2);
  SelectRows({2});
  veltrin::MoveRowDialog* seen = nullptr;
  WhenModal<veltrin::MoveRowDialog>([&](veltrin::MoveRowDialog* dialog) {
    seen = dialog;
    SetText(dialog, "toEdit", "8");
    dialog->accept();
  });
  frame->Action(MainAction::MoveChannel)->trigger();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(NameAt(ServiceKind::Tv, 7), moved);
  EXPECT_EQ(Selected(List()), (std::vector<int>{7}));

  // Delete key on rows 5 and 6: asks, then the row that took row 5's place is selected.
  SelectRows({4, 5});
  const std::string next = NameAt(ServiceKind::Tv, 6);
  fake.yesNoAnswers.push_back(true);
  QTest::keyClick(&List(), Qt::Key_Delete);
  ASSERT_EQ(List().model()->rowCount(), rows - 2);
  ASSERT_FALSE(fake.seen.empty());
  EXPECT_EQ(fake.seen.back().text, "Are you sure to delete channel ?");
  EXPECT_EQ(NameAt(ServiceKind::Tv, 4), next);
  EXPECT_EQ(Selected(List()), (std::vector<int>{4}));

  // Undo brings the two back selected; Redo selects the row after them again.
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(List().model()->rowCount(), rows);
  EXPECT_EQ(Selected(List()), (std::vector<int>{4, 5}));
  frame->Action(MainAction::Redo)->trigger();
  EXPECT_EQ(Selected(List()), (std::vector<int>{4}));
  frame->Action(MainAction::Undo)->trigger();
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(Selected(List()), (std::vector<int>{2})) << "undoing the move selects the channel where it was";
  EXPECT_EQ(NameAt(ServiceKind::Tv, 2), moved);
}

TEST_F(WindowTest, DeleteKeyAnsweredNoKeepsTheChannels) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  SelectRows({1});
  const int rows = List().model()->rowCount();
  fake.yesNoAnswers.push_back(false);
  QTest::keyClick(&List(), Qt::Key_Delete);
  EXPECT_EQ(List().model()->rowCount(), rows);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(WindowTest, PopupOffersTheEditsOfTheSelectedRowsOnlyWhileItPopsUp) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  SelectRows({0, 2, 3});
  WhenPopup([this](QMenu* menu) {
    EXPECT_EQ(menu, frame->EditMenu());
    QAction* lock = menu->findChild<QAction*>(QStringLiteral("lockSelected"));
    ASSERT_NE(lock, nullptr);
    lock->trigger();
  });
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, List().visualRect(List().model()->index(0, 1)).center());
  for (int position : {0, 2, 3}) EXPECT_TRUE(Db().tvChannels[position].Locked()) << position;
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Lock Channels");
  QApplication::processEvents();
  EXPECT_EQ(frame->EditMenu()->findChild<QAction*>(QStringLiteral("lockSelected")), nullptr)
      << "the menu bar's Edit menu keeps its own items";

  SelectRows({1, 4});
  WhenPopup([](QMenu* menu) {
    QMenu* addTo = menu->findChild<QMenu*>(QStringLiteral("addToFavMenu"));
    ASSERT_NE(addTo, nullptr);
    QAction* fav8 = addTo->findChild<QAction*>(QStringLiteral("addToFav8"));
    ASSERT_NE(fav8, nullptr);
    fav8->trigger();
  });
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, List().visualRect(List().model()->index(1, 1)).center());
  for (int position : {1, 4}) {
    EXPECT_EQ(Db().tvChannels[position].favBits & 0x80, 0x80) << position;
    EXPECT_GE(chdb::FindInFavGroup(Db(), 7, chdb::KeyOf(Db().tvChannels[position]), ServiceKind::Tv), 0);
  }
  EXPECT_EQ(Selected(List()), (std::vector<int>{1, 4}));
}

TEST_F(WindowTest, DraggedRowsMoveAsABlockAndJoinAGroupDroppedOn) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) names.push_back(NameAt(ServiceKind::Tv, i));
  SelectRows({1, 3});
  DropOn(List(), List().model()->index(5, 1), veltrin::NewChannelDragData({ServiceKind::Tv, {1, 3}}));
  const std::vector<std::string> expected = {names[0], names[2], names[4], names[1], names[3], names[5]};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(NameAt(ServiceKind::Tv, i), expected[i]) << i;
  EXPECT_EQ(Selected(List()), (std::vector<int>{3, 4}));
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Move Channels");

  // A drag that is not the list's own selection is refused.
  DropOn(List(), List().model()->index(0, 1), veltrin::NewChannelDragData({ServiceKind::Tv, {0}}));
  EXPECT_EQ(NameAt(ServiceKind::Tv, 0), names[0]);

  // Onto the tree's sixth favourite group.
  Db().tvChannels[3].favBits = 0;
  chdb::RebuildFavGroups(Db());
  QModelIndex group = Tree().FavGroupIndex(5);
  ASSERT_TRUE(group.isValid());
  Tree().scrollTo(group);
  DropOn(Tree(), group, veltrin::NewChannelDragData({ServiceKind::Tv, {3, 4}}));
  EXPECT_EQ(Db().tvChannels[3].favBits & 0x20, 0x20);
  EXPECT_GE(chdb::FindInFavGroup(Db(), 5, chdb::KeyOf(Db().tvChannels[3]), ServiceKind::Tv), 0);
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Add to FAV6");
  EXPECT_EQ(Selected(List()), (std::vector<int>{3, 4})) << "the dropped channels stay selected";
}

// A right press on a row outside the selection selects that row, and the popup acts on it; on a
// row of a selection of several the selection stays.
TEST_F(WindowTest, RightPressSelectsTheRowPressedUnlessItIsSelectedAlready) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  auto rightPress = [this](int row, const char* actionName) {
    WhenPopup([actionName](QMenu* menu) {
      QAction* action = menu->findChild<QAction*>(QString::fromLatin1(actionName));
      ASSERT_NE(action, nullptr) << actionName;
      action->trigger();
    });
    QTest::mouseClick(List().viewport(), Qt::RightButton, {},
                      List().visualRect(List().model()->index(row, 1)).center());
  };
  SelectRows({0, 1});
  rightPress(4, "lockSelected");
  EXPECT_EQ(Selected(List()), (std::vector<int>{4}));
  EXPECT_TRUE(Db().tvChannels[4].Locked());
  EXPECT_FALSE(Db().tvChannels[0].Locked() || Db().tvChannels[1].Locked());

  SelectRows({1, 2, 6});
  rightPress(2, "markScrambled");
  EXPECT_EQ(Selected(List()), (std::vector<int>{1, 2, 6}));
  for (int position : {1, 2, 6}) EXPECT_TRUE(Db().tvChannels[position].Scrambled()) << position;

  // Edit Channel from the popup edits the channel pressed.
  SelectRows({0});
  std::string edited;
  WhenModal([&](QDialog* d) {
    edited = Child<QLineEdit>(d, "nameEdit")->text().toStdString();
    d->reject();
  });
  WhenPopup([this](QMenu*) { frame->Action(MainAction::EditChannel)->trigger(); });
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, List().visualRect(List().model()->index(3, 1)).center());
  EXPECT_EQ(edited, NameAt(ServiceKind::Tv, 3));
}

// A→Z and Z→A keep the selected channels selected where the sort put them.
TEST_F(WindowTest, SelectionFollowsTheSortedChannels) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  for (MainAction sort : {MainAction::SortZA, MainAction::SortAZ}) {
    SCOPED_TRACE(veltrin::ActionName(sort));
    SelectRows({0, 2});
    const std::vector<uint16_t> services = {Db().tvChannels[0].serviceNumber, Db().tvChannels[2].serviceNumber};
    frame->Action(sort)->trigger();
    std::vector<uint16_t> selected;
    for (int row : Selected(List())) selected.push_back(Db().tvChannels[List().Listing().rows[row]].serviceNumber);
    std::sort(selected.begin(), selected.end());
    std::vector<uint16_t> expected = services;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected);
    EXPECT_NE(Selected(List()), (std::vector<int>{0, 2})) << "the sort moved them";
  }
}

// Undo and Redo bring the rows they touched into view, also when they change the number of rows.
TEST_F(WindowTest, UndoAndRedoScrollTheTouchedRowsIntoView) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  const int rows = List().model()->rowCount();
  ASSERT_GT(List().verticalScrollBar()->maximum(), 0) << "the list must be longer than its window";
  auto shown = [this](int row) {
    return List().viewport()->rect().contains(List().visualRect(List().model()->index(row, 1)));
  };
  // The last two rows deleted: Undo brings them back at the end.
  SelectRows({rows - 2, rows - 1});
  fake.yesNoAnswers = {true};
  frame->Action(MainAction::DeleteChannel)->trigger();
  ASSERT_EQ(List().model()->rowCount(), rows - 2);
  List().scrollToTop();
  frame->Action(MainAction::Undo)->trigger();
  ASSERT_EQ(List().model()->rowCount(), rows);
  EXPECT_EQ(Selected(List()), (std::vector<int>{rows - 2, rows - 1}));
  EXPECT_TRUE(shown(rows - 2));
  EXPECT_TRUE(shown(rows - 1));

  // A lock far down: Undo and Redo show it from the top of the list.
  SelectRows({rows - 5});
  const bool locked = Db().tvChannels[rows - 5].Locked();
  List().OnFlagEdit(locked ? veltrin::FlagEdit::Unlock : veltrin::FlagEdit::Lock);
  ASSERT_NE(Db().tvChannels[rows - 5].Locked(), locked);
  for (MainAction step : {MainAction::Undo, MainAction::Redo}) {
    List().scrollToTop();
    ASSERT_FALSE(shown(rows - 5));
    frame->Action(step)->trigger();
    EXPECT_EQ(Selected(List()), (std::vector<int>{rows - 5})) << veltrin::ActionName(step);
    EXPECT_TRUE(shown(rows - 5)) << veltrin::ActionName(step);
  }
}

}  // namespace
}  // namespace editortest
