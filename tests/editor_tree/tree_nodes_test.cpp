// The tree's nodes after Open and Close, what selecting each kind of node does to the
// channel list, the menus per node kind, and that nothing happens without a database.
#include <QApplication>

#include "database/default_database.h"
#include "database/sdx_file.h"
#include "editor/channels/channel_listing.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "tests/support/editor_window_test.h"

namespace {

using editortest::Text;
using veltrin::CLeftView;
using veltrin::FilterKind;

// Adds a view of the top level to the window fixture, which supplies the document, the tree, the
// channel list and the recorded prompts.
class TreeNodes : public editortest::WindowTest {
 protected:
  // Reads the top-level rows straight from the model in row order, so an extra, missing or moved
  // node shows up as a difference in the list.
  std::vector<std::string> RootTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < Tree().model()->rowCount(); ++i) texts.push_back(Text(Tree().model()->index(i, 0)));
    return texts;
  }
};

TEST_F(TreeNodes, StartsAndClosesWithTheSixTopLevelNodesOnly) {
  const std::vector<std::string> roots = {"All Services",     "Antenna",      "Channel List", "FAV List",
                                          "Parental Control", "Other Setting"};
  EXPECT_EQ(RootTexts(), roots);
  // The top-level nodes exist before any file is opened, but none has children yet.
  for (int i = 0; i < Tree().model()->rowCount(); ++i) EXPECT_EQ(Children(Tree().model()->index(i, 0)), 0);

  OpenDemo();
  EXPECT_EQ(RootTexts(), roots);
  ASSERT_TRUE(doc->OnCloseDatabase());
  EXPECT_EQ(RootTexts(), roots);
  for (int i = 0; i < Tree().model()->rowCount(); ++i) EXPECT_EQ(Children(Tree().model()->index(i, 0)), 0);
  // Closing must empty the channel list too, not just the tree.
  EXPECT_EQ(List().Listing().RowCount(), 0);
}

TEST_F(TreeNodes, OpenFillsSatellitesTranspondersAndGroupsWithAntennaExpanded) {
  OpenDemo();
  EXPECT_TRUE(Tree().isExpanded(Root(CLeftView::kAntenna)));
  EXPECT_FALSE(Tree().isExpanded(Sat(0)));
  ExpectNodesMatchDatabase();
  // Node texts count from 1 while the tables count from 0: satellite 0 reads "1", and group 7
  // below reads "FAV8".
  EXPECT_EQ(Text(Sat(0)), "| 1 | ASTRA 19.2E | Universal | LNB1 |");
  EXPECT_EQ(Text(Tp(0, 0)), "1 | 11362 | HOR | 22000 | 2/3");
  ASSERT_EQ(Children(Root(CLeftView::kFavList)), chdb::kFavGroupCount);
  EXPECT_EQ(Text(Tree().FavGroupIndex(0)), "Movie");
  EXPECT_EQ(Text(Tree().FavGroupIndex(7)), "FAV8");
  // Every node kind has its image; the icons differ between kinds.
  EXPECT_FALSE(Sat(0).data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_FALSE(Tp(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
  // Pixmaps are compared as images because QPixmap has no comparison by content. Satellites and
  // FAV groups share one picture, as the next check expects.
  EXPECT_NE(Tree().NodeImage(Sat(0)).toImage(), Tree().NodeImage(Tp(0, 0)).toImage());
  EXPECT_EQ(Tree().NodeImage(Sat(0)).toImage(), Tree().NodeImage(Tree().FavGroupIndex(0)).toImage());
  // Starting b at a + 1 compares each pair of top-level nodes once and never a node with itself.
  for (int a = 0; a < CLeftView::kRootCount; ++a)
    for (int b = a + 1; b < CLeftView::kRootCount; ++b)
      EXPECT_NE(Tree().NodeImage(Root(CLeftView::RootNode(a))).toImage(),
                Tree().NodeImage(Root(CLeftView::RootNode(b))).toImage());
}

// Fills both tables to their limits and takes them through a real file, so writing, reading and
// building the nodes are tested at full size.
TEST_F(TreeNodes, AFullDatabaseShowsAllHundredSatellitesAndFourThousandTransponders) {
  auto full = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*full);
  full->satelliteCount = chdb::kMaxSatellites;
  for (int s = 0; s < chdb::kMaxSatellites; ++s) {
    full->satellites[s] = veltrin::NewSatelliteDefaults();
    chdb::SetFieldText(full->satellites[s].name, 16, "Sat " + std::to_string(s + 1));
  }
  full->transponderCount = chdb::kMaxTransponders;
  for (int t = 0; t < chdb::kMaxTransponders; ++t) {
    // Interleaved owners, so that each satellite's nodes come from all over the table.
    chdb::TransponderRecord tp = veltrin::NewTransponderDefaults(t % chdb::kMaxSatellites);
    // The highest value is 10000 + 3999 = 13999, which fits in 16 bits. Each transponder gets its
    // own frequency, so a node showing the wrong record is noticed.
    tp.frequency = static_cast<uint16_t>(10000 + t);
    // The id equals the table position, which lets the last check expect 3999 for the record at
    // position 3999.
    tp.SetTpId(static_cast<uint32_t>(t));
    full->transponders[t] = tp;
  }
  const std::string path = dir.filePath("full.sdx").toStdString();
  ASSERT_EQ(chdb::WriteSdxFile(path, *full), chdb::WriteOutcome::Written);
  ASSERT_TRUE(frame->OpenFile(QString::fromStdString(path)));

  ExpectNodesMatchDatabase();
  EXPECT_EQ(Children(Sat(99)), chdb::kMaxTransponders / chdb::kMaxSatellites);
  // Satellite 99 owns positions 99, 199, 299 and so on, so its node 39 is position 39 * 100 + 99 =
  // 3999, shown as number 40.
  EXPECT_EQ(Text(Tp(99, 39)), "40 | " + std::to_string(10000 + 3999) + " | VER | 27500 | 3/4");
  Click(Tp(99, 39));
  EXPECT_EQ(Db().selectedSatellite, 99);
  EXPECT_EQ(Db().selectedTransponderId, 3999);
}

TEST_F(TreeNodes, SatelliteTextsShowTheLnbDiseqcAndMotorParts) {
  OpenDemo();
  struct Case {
    bool universal;
    uint16_t lnbLow, lnbHigh;
    uint32_t diseqc, motor;
    const char* text;
  };
  // A universal LNB reads "Universal" with a high value of 10600 and "9750/10750" with 10750 or
  // 11300. A single LNB is padded to five digits, 5150 becoming "05150". Motor codes 0 and 3 add
  // nothing, while 1 and 2 add a part that ends in a space.
  const Case cases[] = {
      {true, 9750, 10600, 0, 0, "| 2 | S | Universal | None |"},
      {true, 9750, 10750, 5, 0, "| 2 | S | 9750/10750 | Burst A |"},
      {true, 9750, 11300, 7, 1, "| 2 | S | 9750/10750 | Auto | Motor | "},
      {false, 5150, 5150, 1, 2, "| 2 | S | 05150 | LNB1 | Usal | "},
      {false, 11475, 11475, 4, 3, "| 2 | S | 11475 | LNB4 |"},
  };
  for (const Case& c : cases) {
    chdb::SatelliteRecord& sat = Db().satellites[1];
    chdb::SetFieldText(sat.name, sizeof sat.name, "S");
    sat.SetUniversal(c.universal);
    sat.lnbLow = c.lnbLow;
    sat.lnbHigh = c.lnbHigh;
    sat.SetDiseqc(c.diseqc);
    sat.SetMotor(c.motor);
    // The record was changed directly in the table, which does not notify the tree, so the nodes
    // have to be rebuilt before their text is read.
    Tree().RebuildSatelliteNodes();
    EXPECT_EQ(Text(Sat(1)), c.text);
  }
}

TEST_F(TreeNodes, TransponderCodesWithoutTextShowAQuestionMark) {
  OpenDemo();
  // A node's place under its satellite is not its place in the transponder table; this list
  // translates from the first to the second.
  const int t = Tree().TransponderNodeList(0)[0];
  Db().transponders[t].SetPolarisation(2);
  Db().transponders[t].SetFec(7);
  // Builds the nodes of satellite 0 anew, so that they pick up codes 2 and 7, which have no text.
  Tree().InsertTransponderNodes(0);
  const chdb::TransponderRecord& tp = Db().transponders[t];
  EXPECT_EQ(Text(Tp(0, 0)), "1 | " + std::to_string(tp.frequency) + " | ? | " + std::to_string(tp.symbolRate) + " | ?");
}

TEST_F(TreeNodes, SelectionDecidesWhatTheChannelListShows) {
  OpenDemo();
  chdb::ChannelDatabase& db = Db();

  Click(Root(CLeftView::kChannelList));
  EXPECT_EQ(List().Listing().filter.kind, FilterKind::AllServices);
  // The row count is that of the TV services alone; radio services are not included.
  EXPECT_EQ(List().Listing().RowCount(), db.tvCount);
  EXPECT_EQ(db.selectedSatellite, -1);
  EXPECT_EQ(db.selectedTransponderId, -1);

  Click(Sat(2));
  EXPECT_EQ(List().Listing().filter.kind, FilterKind::Satellite);
  EXPECT_EQ(db.selectedSatellite, 2);
  EXPECT_EQ(db.selectedTransponderId, -1);
  // The listed rows are positions in the TV table, not channel numbers, so they can index it
  // directly.
  for (int position : List().Listing().rows)
    EXPECT_EQ(chdb::SatelliteOfChannel(db, db.tvChannels[position]), 2);
  const int satelliteRows = List().Listing().RowCount();
  // The loop above would pass on an empty list, so this makes sure that it had something to check.
  EXPECT_GT(satelliteRows, 0);

  const int t = Tree().TransponderNodeList(1)[2];
  Click(Tp(1, 2));
  EXPECT_EQ(List().Listing().filter.kind, FilterKind::Transponder);
  EXPECT_EQ(db.selectedSatellite, 1);
  // The database remembers the transponder's id, not its position in the table, so the two must
  // not be mixed up.
  EXPECT_EQ(db.selectedTransponderId, static_cast<int>(db.transponders[t].TpId()));
  for (int position : List().Listing().rows) EXPECT_EQ(db.tvChannels[position].tpId, db.transponders[t].TpId());

  Click(Tree().FavGroupIndex(0));
  EXPECT_EQ(List().Listing().filter.kind, FilterKind::FavGroup);
  EXPECT_EQ(List().Listing().filter.favGroup, 0);
  EXPECT_EQ(db.selectedSatellite, -1);
  EXPECT_EQ(db.selectedTransponderId, -1);
  EXPECT_GT(List().Listing().RowCount(), 0);

  // "All Services", "Antenna" and "FAV List" leave the list and the selection fields alone.
  Click(Sat(2));
  // A copy is taken, so later changes to the listing cannot alter what the loop compares against.
  const std::vector<int> rows = List().Listing().rows;
  for (auto root : {CLeftView::kAllServices, CLeftView::kAntenna, CLeftView::kFavList,
                    CLeftView::kParentalControl, CLeftView::kOtherSetting}) {
    Click(Root(root));
    EXPECT_EQ(List().Listing().filter.kind, FilterKind::Satellite) << Text(Root(root));
    EXPECT_EQ(List().Listing().rows, rows);
    EXPECT_EQ(db.selectedSatellite, 2);
  }
  EXPECT_TRUE(fake.seen.empty());
  // Selecting nodes writes the selection fields of the database, yet this must not count as a
  // change to be saved.
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(TreeNodes, EachNodeKindHasItsMenuAndTheMenuFollowsTheSelectedNode) {
  OpenDemo();
  const std::vector<std::string> antenna = {"Add Antenna", "Load Satellite from html file of satellite listing site...",
                                            "Import Scan Table...", "Import Channels..."};
  // "-" stands for a separator, so the grouping of the commands is checked along with their order.
  const std::vector<std::string> satellite = {"Add Antenna",  "Edit Antenna",    "Move Antenna",
                                              "Swap Antenna", "Delete Antenna",  "-",
                                              "Add Transponder", "-", "Modify Transponders"};
  const std::vector<std::string> transponder = {"Add Transponder", "Edit Transponder", "Delete Transponder"};
  const std::vector<std::string> fav = {"Rename FAV Group Name"};
  const std::vector<std::string> channelList = {"Order Like Another List..."};
  struct Case {
    QModelIndex node;
    const std::vector<std::string>* items;  // null: no menu
  };
  const Case cases[] = {
      {Root(CLeftView::kAntenna), &antenna},     {Sat(3), &satellite},
      {Tp(3, 1), &transponder},                  {Tree().FavGroupIndex(4), &fav},
      {Root(CLeftView::kAllServices), nullptr},  {Root(CLeftView::kChannelList), &channelList},
      {Root(CLeftView::kFavList), nullptr},      {Root(CLeftView::kParentalControl), nullptr},
      {Root(CLeftView::kOtherSetting), nullptr},
  };
  for (const Case& c : cases) {
    // The node is selected with the left button first, so the menu is tested here on a node that
    // is already current.
    Click(c.node);
    editortest::PopupWatch watch = RightClick(c.node);
    if (c.items) {
      EXPECT_TRUE(*watch.shown) << Text(c.node);
      EXPECT_EQ(*watch.items, *c.items) << Text(c.node);
    } else {
      EXPECT_FALSE(*watch.shown) << Text(c.node);
    }
  }

  // A right press on another node selects that node first (the list follows) and opens its menu.
  Click(Tree().FavGroupIndex(1));
  // The selected node is a FAV group while the press lands on a satellite, so getting the
  // satellite menu proves that the node under the pointer decides.
  editortest::PopupWatch watch = RightClick(Sat(0));
  EXPECT_EQ(*watch.items, satellite);
  EXPECT_EQ(Tree().currentIndex(), Sat(0));
  EXPECT_EQ(Db().selectedSatellite, 0);
  EXPECT_EQ(List().Listing().filter.kind, veltrin::FilterKind::Satellite);
  watch = RightClick(Tree().FavGroupIndex(3));
  EXPECT_EQ(*watch.items, fav);
  EXPECT_EQ(Tree().currentIndex(), Tree().FavGroupIndex(3));
  EXPECT_EQ(List().Listing().filter.kind, veltrin::FilterKind::FavGroup);
}

TEST_F(TreeNodes, WithoutADatabaseClicksKeysAndMenusChangeNothing) {
  List().ListChannels(veltrin::ListFilter::All());
  const QModelIndex before = Tree().currentIndex();
  Click(Root(CLeftView::kChannelList));
  editortest::PopupWatch watch = RightClick(Root(CLeftView::kAntenna));
  DoubleClick(Root(CLeftView::kParentalControl));
  DoubleClick(Root(CLeftView::kOtherSetting));
  Key(Qt::Key_Delete);
  Key(Qt::Key_Return);
  // Gives a delayed menu or dialog time to appear, since the checks below expect that nothing came
  // up.
  QTest::qWait(50);
  EXPECT_FALSE(*watch.shown);
  // Without a database a click does not even move the current node.
  EXPECT_EQ(Tree().currentIndex(), before);
  EXPECT_EQ(Tree().model()->rowCount(), CLeftView::kRootCount);
  EXPECT_EQ(Db().selectedSatellite, -1);
  EXPECT_EQ(List().Listing().RowCount(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(fake.seen.empty());
  EXPECT_FALSE(doc->IsModified());
  // The commands themselves refuse too.
  Tree().OnAddAntenna();
  // Calling the commands directly bypasses the menu, so each has to check for an open database by
  // itself.
  Tree().OnParentalControl();
  Tree().OnImportListingPage();
  EXPECT_TRUE(fake.seen.empty());
}

}  // namespace
