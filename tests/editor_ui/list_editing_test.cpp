// Working on the selected rows of the channel list: the selection after a change and after
// Undo, the Delete key, the edits of the list's popup, and dragging rows within the list
// and onto a favourite group.
#include <QDropEvent>
#include <QMimeData>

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
  frame->Action("moveChannel")->trigger();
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
  frame->Action("undo")->trigger();
  EXPECT_EQ(List().model()->rowCount(), rows);
  EXPECT_EQ(Selected(List()), (std::vector<int>{4, 5}));
  frame->Action("redo")->trigger();
  EXPECT_EQ(Selected(List()), (std::vector<int>{4}));
  frame->Action("undo")->trigger();
  frame->Action("undo")->trigger();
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
  EXPECT_EQ(frame->Action("undo")->text(), "&Undo Lock Channels");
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
  EXPECT_EQ(frame->Action("undo")->text(), "&Undo Move Channels");

  // A drag that is not the list's own selection is refused.
  DropOn(List(), List().model()->index(0, 1), veltrin::NewChannelDragData({ServiceKind::Tv, {0}}));
  EXPECT_EQ(NameAt(ServiceKind::Tv, 0), names[0]);

  // Onto the tree's sixth favourite group.
  Db().tvChannels[3].favBits = 0;
  chdb::RebuildFavGroups(Db());
  QTreeWidgetItem* group = Tree().FavGroupItem(5);
  ASSERT_NE(group, nullptr);
  Tree().scrollToItem(group);
  DropOn(Tree(), Tree().indexFromItem(group), veltrin::NewChannelDragData({ServiceKind::Tv, {3, 4}}));
  EXPECT_EQ(Db().tvChannels[3].favBits & 0x20, 0x20);
  EXPECT_GE(chdb::FindInFavGroup(Db(), 5, chdb::KeyOf(Db().tvChannels[3]), ServiceKind::Tv), 0);
  EXPECT_EQ(frame->Action("undo")->text(), "&Undo Add to FAV6");
}

}  // namespace
}  // namespace editortest
