// The channel list: columns, cells, column choice, favourite-group headers, the popup menu,
// Enter and double click.
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/show_info_dialog.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

// The favourite groups' names of the open database, from the first group on.
std::vector<std::string> FavNames(const chdb::ChannelDatabase& db, int count) {
  // count is not checked here, so the caller must keep it within the groups the database holds;
  // the tests below pass 8 and 4.
  std::vector<std::string> names;
  for (int g = 0; g < count; ++g) names.push_back(db.settings.FavName(g));
  return names;
}

// a is taken by value, so a caller can pass a braced list of fixed headings and get it back
// extended by the group names, in that order.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Headings are read from the model and not from the header widget, so they come in the model's
// column order whatever order the sections are dragged into. The count is the model's own, which
// shrinks when columns are switched off.
std::vector<std::string> Headers(veltrin::CChanvelView& list) {
  std::vector<std::string> headers;
  for (int c = 0; c < list.model()->columnCount(); ++c)
    headers.push_back(list.model()->headerData(c, Qt::Horizontal).toString().toStdString());
  return headers;
}

// No database is opened here, which is why the group columns carry the plain names FAV1 to FAV8
// and the list has no rows.
TEST_F(WindowTest, ListShowsSixteenCentredColumnsAtTheirWidths) {
  EXPECT_EQ(Headers(List()), (std::vector<std::string>{"Index", "Name", "FTA/CAS", "Lock", "Video PID", "Audio PID",
                                                       "PCR PID", "TXT PID", "FAV1", "FAV2", "FAV3", "FAV4", "FAV5",
                                                       "FAV6", "FAV7", "FAV8"}));
  // The Name column is wide enough for a full name of 27 characters.
  const int widths[] = {40, 0, 55, 50, 65, 60, 60, 60, 80, 80, 80, 80, 80, 80, 80, 80};
  for (int c = 0; c < 16; ++c) {
    // The Name column's width depends on the font, so its 0 in the table is never compared; a
    // lower bound measured in the list's own font is checked after the loop.
    if (c != 1) {
      EXPECT_EQ(List().horizontalHeader()->sectionSize(c), widths[c]) << c;
    }
  }
  EXPECT_GE(List().horizontalHeader()->sectionSize(1),
            List().fontMetrics().horizontalAdvance(QString(27, QLatin1Char('0'))));
  EXPECT_TRUE(List().horizontalHeader()->sectionsMovable());
  EXPECT_TRUE(List().showGrid());
  EXPECT_EQ(List().selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(List().selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(List().model()->rowCount(), 0);
}

TEST_F(WindowTest, CellsShowEachChannelsOwnRecord) {
  OpenDemo();
  // ch refers to the record inside the open database. The changes below are made before
  // ShowAllChannels, so the list is filled from the altered record.
  chdb::ChannelRecord& ch = Db().tvChannels[1];
  chdb::SetFieldText(ch.name, sizeof ch.name, "");
  // The stored length is kept in step with the text: an empty name has length 0.
  ch.nameLength = 0;
  // 0x04 is bit 2, the third group. The group columns start at 8, so column 8 + 2 = 10 reads
  // "Yes", while column 8 (bit 0, clear) holds a single space and not an empty text.
  ch.favBits = 0x04;
  ch.SetCaField(0x0100);
  ch.SetLocked(true);
  ShowAllChannels();
  // The Index column counts from 1, so row 1 shows "2".
  EXPECT_EQ(Cell(1, 0), "2");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(1, 2), "CAS");
  EXPECT_EQ(Cell(1, 3), "Lock");
  EXPECT_EQ(Cell(1, 4).toInt(), ch.videoPid);
  EXPECT_EQ(Cell(1, 8), " ");
  EXPECT_EQ(Cell(1, 10), "Yes");
  EXPECT_EQ(List().model()->index(1, 5).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
}

TEST_F(WindowTest, ShowChannelInformationHidesColumnsAndKeepsIndexAndName) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  // The handler is set before the action is triggered, because it has to be waiting when the
  // dialog opens; the checks after trigger() rely on the dialog having been closed by it.
  WhenModal<veltrin::ShowInfoDialog>([](veltrin::ShowInfoDialog* dialog) {
    Child<QCheckBox>(dialog, "lockCheck")->setChecked(false);
    Child<QCheckBox>(dialog, "telePidCheck")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::ShowInfo)->trigger();
  EXPECT_EQ(Headers(List()), Concat({"Index", "Name", "FTA/CAS", "Video PID", "Audio PID", "PCR PID"}, FavNames(Db(), 8)));
  // Section 3 was Lock, 50 wide, until it was hidden. A width belongs to the column's content and
  // not to its position, so Video PID brings its 65 along.
  EXPECT_EQ(List().horizontalHeader()->sectionSize(3), 65);  // Video PID closed up
  EXPECT_EQ(List().model()->rowCount(), Db().tvCount);

  // "Default" then OK: Index, Name, FTA/CAS, Lock, the PIDs but TXT PID, FAV1 to FAV4.
  WhenModal<veltrin::ShowInfoDialog>([](veltrin::ShowInfoDialog* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "defaultButton"), Qt::LeftButton);
    // The Default button changes the ticks but leaves the dialog open; the list takes them over
    // after OK.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "lockCheck")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "fav5Check")->isChecked());
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::ShowInfo)->trigger();
  EXPECT_EQ(Headers(List()),
            Concat({"Index", "Name", "FTA/CAS", "Lock", "Video PID", "Audio PID", "PCR PID"}, FavNames(Db(), 4)));

  // Cancel changes nothing.
  WhenModal<veltrin::ShowInfoDialog>([](veltrin::ShowInfoDialog* dialog) {
    Child<QCheckBox>(dialog, "ftaCasCheck")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::ShowInfo)->trigger();
  // 7 fixed columns and 4 groups make 11, as after the previous step. Had the cancelled FTA/CAS
  // tick been applied, there would be 10.
  EXPECT_EQ(List().model()->columnCount(), 11);
}

TEST_F(WindowTest, RenamedFavouriteGroupHeadsItsColumn) {
  OpenDemo();
  chdb::SetFieldText(Db().settings.favNames[2], 16, "Sports");
  ShowAllChannels();
  // Group index 2 heads column 8 + 2 = 10; the first group's heading in column 8 must stay as it
  // was.
  EXPECT_EQ(Header(10), "Sports");
  EXPECT_EQ(Header(8).toStdString(), Db().settings.FavName(0));
}

TEST_F(WindowTest, RightClickSortByTransponderSortsAsTheMenuBarDoes) {
  OpenDemo();
  ShowAllChannels();
  SelectRows({3});
  WhenPopup([this](QMenu* menu) {
    // The popup is the very menu object of the menu bar, so both places share the same actions and
    // the same enabled states.
    EXPECT_EQ(menu, frame->EditMenu());
    EXPECT_TRUE(frame->Action(MainAction::SortTransponder)->isEnabled());
    frame->Action(MainAction::SortTransponder)->trigger();
  });
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_TRUE(doc->IsModified());
  // Neighbours are compared from the second channel on. Equal transponders may follow one another,
  // so the order is non-decreasing, not strictly rising.
  for (int i = 1; i < Db().tvCount; ++i) ASSERT_LE(Db().tvChannels[i - 1].tpId, Db().tvChannels[i].tpId) << i;
  EXPECT_EQ(List().model()->rowCount(), Db().tvCount);
}

TEST_F(WindowTest, EnterOnARadioRowEditsThatRadioChannelWithVideoPidDisabled) {
  OpenDemo();
  frame->Action(MainAction::Radio)->trigger();
  ShowAllChannels();
  ClickIntoList();
  SelectRows({4});
  // The name is taken before the edit, to prove that the dialog opens on the radio channel of this
  // row.
  const std::string name = NameAt(chdb::ServiceKind::Radio, 4);
  // Without this flag the test could pass with no dialog opened, since the expectations in the
  // handler would then not run.
  bool seen = false;
  WhenModal<veltrin::ChannelParamsDialog>([&](veltrin::ChannelParamsDialog* dialog) {
    seen = true;
    EXPECT_FALSE(Child<QLineEdit>(dialog, "videoPidEdit")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(dialog, "nameEdit")->text().toStdString(), name);
    EXPECT_EQ(Child<QLineEdit>(dialog, "numberEdit")->text(), "5");
    SetText(dialog, "nameEdit", "Radio Renamed");
    SetText(dialog, "pcrPidEdit", "101");  // the sample's radio channels carry PID 0 here
    SetText(dialog, "txtPidEdit", "8191");
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  // This is a copy, not a reference. Comparing its bytes after the edit shows that row 4 was
  // written to the radio table and that the TV channel with the same index was left alone.
  const chdb::ChannelRecord tvBefore = Db().tvChannels[4];
  QTest::keyClick(&List(), Qt::Key_Return);
  EXPECT_TRUE(seen);
  EXPECT_EQ(NameAt(chdb::ServiceKind::Radio, 4), "Radio Renamed");
  EXPECT_EQ(std::memcmp(&tvBefore, &Db().tvChannels[4], sizeof tvBefore), 0);
  EXPECT_EQ(Cell(4, 1), "Radio Renamed");
}

TEST_F(WindowTest, DoubleClickOnARowRunsEdit) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  SelectRows({2});
  bool seen = false;
  WhenModal<veltrin::ChannelParamsDialog>([&](veltrin::ChannelParamsDialog* dialog) {
    seen = true;
    EXPECT_EQ(Child<QLineEdit>(dialog, "numberEdit")->text(), "3");
    QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
  });
  // The cell's rectangle is in viewport coordinates, so the clicks land on row 2 whatever the
  // heading height or column widths are.
  const QRect cell = List().visualRect(List().model()->index(2, 1));
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_TRUE(seen);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(WindowTest, AFullTableListsEveryChannelOnItsOwnRow) {
  OpenDemo();
  // 6100 TV channels: more rows than the 4000 the receiver's own list kept; every row must
  // still map to its own channel.
  const int sample = Db().tvCount;
  for (int i = sample; i < chdb::kMaxChannels; ++i) {
    // The sample's records are repeated in turn: with 10 channels, entry 23 would copy entry 3.
    // The count in sample is read before tvCount is raised.
    Db().tvChannels[i] = Db().tvChannels[i % sample];
    // A name made from the index tells the copies apart, so a row mapped to the wrong channel
    // shows up.
    chdb::SetFieldText(Db().tvChannels[i].name, sizeof Db().tvChannels[i].name, "Ch " + std::to_string(i));
    Db().tvChannels[i].nameLength = static_cast<uint8_t>(("Ch " + std::to_string(i)).size());
  }
  Db().tvCount = chdb::kMaxChannels;
  Db().radioCount = 0;
  ShowAllChannels();
  ASSERT_EQ(List().model()->rowCount(), chdb::kMaxChannels);
  List().scrollToBottom();
  // Pending events are handled first, so that the position lookup below sees the list as scrolled.
  QApplication::processEvents();
  EXPECT_EQ(Cell(6099, 0), "6100");
  EXPECT_EQ(Cell(6099, 1), "Ch 6099");
  // The point lies 3 pixels above the lower edge. If no row were there, the index would be invalid
  // with row -1 and the check would fail.
  const QModelIndex bottom = List().indexAt(QPoint(5, List().viewport()->height() - 3));
  EXPECT_GT(bottom.row(), 6000);
}

TEST_F(WindowTest, ClosingTheDatabaseEmptiesTheList) {
  OpenDemo();
  ShowAllChannels();
  ASSERT_EQ(List().model()->rowCount(), Db().tvCount);
  frame->Action(MainAction::Close)->trigger();
  EXPECT_EQ(List().model()->rowCount(), 0);
  // With the database gone, the heading falls back from the group's name to the plain one.
  EXPECT_EQ(Header(8), "FAV1");
  EXPECT_EQ(ShownTitle(*frame), "VQ Channel Editor  ");
}

}  // namespace
}  // namespace editortest
