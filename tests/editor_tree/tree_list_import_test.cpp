// "Import Scan Table..." and "Import Channels..." on the "Antenna" node: the satellite chooser,
// the report, the nodes that follow the database, and one undoable step per import.
#include <QComboBox>
#include <QPushButton>
#include <QSplitter>

#include "tests/support/editor_window_test.h"

namespace {

using editortest::WhenModal;
using veltrin::CLeftView;

class TreeListImport : public editortest::WindowTest {
 protected:
  // Answers the satellite chooser with the entry at position (the last one when -1).
  void ChooseSatellite(const char* title, int position, std::vector<std::string>* offered = nullptr) {
    WhenModal([=](QDialog* d) {
      EXPECT_EQ(d->windowTitle().toStdString(), title);
      auto* box = d->findChild<QComboBox*>("satelliteBox");
      ASSERT_NE(box, nullptr);
      if (offered)
        for (int i = 0; i < box->count(); ++i) offered->push_back(box->itemText(i).toStdString());
      box->setCurrentIndex(position < 0 ? box->count() - 1 : position);
      auto* ok = d->findChild<QPushButton*>("okButton");
      ASSERT_NE(ok, nullptr);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
  }
};

TEST_F(TreeListImport, AScanTableOnANewSatelliteIsOneUndoableStep) {
  OpenDemo();
  const int satellites = Db().satelliteCount;
  const int transponders = Db().transponderCount;
  fake.pathAnswers = {std::string(PROJECT_DATA_DIR) + "/dvb-s/Thor-1.0W"};
  std::vector<std::string> offered;
  ChooseSatellite("Import Scan Table", -1, &offered);
  RunMenuItem(Root(CLeftView::kAntenna), "Import Scan Table...");
  ASSERT_EQ(offered.size(), static_cast<std::size_t>(satellites + 1));
  EXPECT_EQ(offered.front(), "1 | " + Db().satellites[0].Name());
  EXPECT_EQ(offered.back(), "New satellite");

  ASSERT_EQ(Db().satelliteCount, satellites + 1);
  EXPECT_EQ(Db().satellites[satellites].Name(), "Thor-1.0W");
  EXPECT_GT(Db().transponderCount, transponders);
  ExpectNodesMatchDatabase();
  ASSERT_FALSE(fake.seen.empty());
  EXPECT_EQ(fake.seen.back().caption, "Import Scan Table");
  EXPECT_EQ(fake.seen.back().text.rfind("Transponders added: ", 0), 0u);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->UndoHistory().UndoName(), "Import Scan Table");

  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Db().satelliteCount, satellites);
  EXPECT_EQ(Db().transponderCount, transponders);
  ExpectNodesMatchDatabase();
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(TreeListImport, ChannelsGoToTheChosenSatelliteAndTheListFollows) {
  OpenDemo();
  // A list of its own: one new TV and one new radio service on a new transponder of satellite 1.
  const QString path = dir.filePath("channels.conf");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Neu TV;X:10700:hC34:S19.2E:27500:101:102:0:0:65001:1:1:0\n"
               "Neu Radio;X:10700:hC34:S19.2E:27500:0:103=deu:0:0:65002:1:1:0\n");
  }
  const int tv = Db().tvCount, radio = Db().radioCount;
  fake.pathAnswers = {path.toStdString()};
  ChooseSatellite("Import Channels", 0);
  RunMenuItem(Root(CLeftView::kAntenna), "Import Channels...");
  EXPECT_EQ(Db().tvCount, tv + 1);
  EXPECT_EQ(Db().radioCount, radio + 1);
  ExpectNodesMatchDatabase();
  ASSERT_FALSE(fake.seen.empty());
  EXPECT_EQ(fake.seen.back().text.rfind("Channels added: 1 TV, 1 radio\n", 0), 0u);
  EXPECT_EQ(doc->UndoHistory().UndoName(), "Import Channels");

  // The same file again changes nothing and records no step.
  const std::size_t steps = doc->UndoHistory().StepCount();
  fake.pathAnswers = {path.toStdString()};
  ChooseSatellite("Import Channels", 0);
  RunMenuItem(Root(CLeftView::kAntenna), "Import Channels...");
  EXPECT_EQ(Db().tvCount, tv + 1);
  EXPECT_EQ(doc->UndoHistory().StepCount(), steps);
  EXPECT_NE(fake.seen.back().text.find("Channels already present: 2\n"), std::string::npos);
}

}  // namespace

namespace {

// Writes the window after a scan table went onto a new satellite to VELTRIN_IMPORT_SCREENSHOT
// when that is set (run under Xvfb with QT_QPA_PLATFORM=xcb for real fonts).
TEST_F(TreeListImport, Screenshot) {
  const QByteArray target = qgetenv("VELTRIN_IMPORT_SCREENSHOT");
  if (target.isEmpty()) GTEST_SKIP() << "VELTRIN_IMPORT_SCREENSHOT not set";
  OpenDemo();
  fake.pathAnswers = {std::string(PROJECT_DATA_DIR) + "/dvb-s/Sirius-5.0E"};
  ChooseSatellite("Import Scan Table", -1);
  RunMenuItem(Root(CLeftView::kAntenna), "Import Scan Table...");
  const int added = Db().satelliteCount - 1;
  Tree().setCurrentIndex(Sat(added));
  Tree().expand(Sat(added));
  frame->resize(1100, 620);
  if (auto* split = frame->findChild<QSplitter*>()) split->setSizes({460, 640});
  Tree().scrollTo(Sat(added), QAbstractItemView::PositionAtTop);
  QTest::qWait(200);
  EXPECT_TRUE(frame->grab().save(QString::fromLocal8Bit(target)));
}

}  // namespace
