// A whole editing session through the real window: a satellite and its transponders added,
// a listing page imported, a channel added and edited on the new transponder, a group
// renamed, the PIN and other settings set, saved; the file read back with the database
// library shows every change.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>
#include <fstream>

#include "database/sdx_file.h"
#include "editor/satellites/widgets/settings_dialogs.h"
#include "tests/support/editor_window_test.h"

namespace {

using editortest::Text;
using editortest::WhenModal;
using veltrin::CLeftView;

// Fills a line edit found by its object name, so renaming a control in a dialog breaks the tests
// here. As in the helpers below, a failed ASSERT_NE only leaves the helper: the failure is
// recorded, but the calling lambda runs on with its next control.
void SetEdit(QWidget* dialog, const char* name, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->setText(text);
}
// Chooses an entry by its position in the box, not by the text or number it shows; reordering a
// box's entries changes what the test picks.
void SetBox(QWidget* dialog, const char* name, int index) {
  auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
  ASSERT_NE(box, nullptr) << name;
  box->setCurrentIndex(index);
}
void Press(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}
void SetCheck(QWidget* dialog, const char* name, bool on) {
  auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
  ASSERT_NE(box, nullptr) << name;
  // A click toggles the box, so it is sent only when the current state differs from the wanted
  // one.
  if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
}

class TreeSession : public editortest::WindowTest {
 protected:
  // Registers the answer to the dialog first and only then runs the menu item, because the dialog
  // is modal and nothing after RunMenuItem could fill it in. The lambda captures by value since it
  // runs later, from outside this function's own statements.
  void AddTransponder(int satellite, const char* frequency, int polarisation, const char* symbolRate, int fec) {
    WhenModal([=](QDialog* d) {
      SetEdit(d, "frequencyEdit", QString::fromLatin1(frequency));
      SetBox(d, "polarisationBox", polarisation);
      SetEdit(d, "symbolRateEdit", QString::fromLatin1(symbolRate));
      SetBox(d, "fecBox", fec);
      Press(d, "okButton");
    });
    RunMenuItem(Sat(satellite), "Add Transponder");
  }
};

TEST_F(TreeSession, EveryChangeMadeInTheTreeReachesTheSavedFile) {
  const std::string path = OpenDemo();
  // Both counts are taken before any change and later serve as indexes: new records are appended,
  // so the first new satellite has index satellites and shows the number satellites + 1.
  const int satellites = Db().satelliteCount;
  const int tvCount = Db().tvCount;

  // A satellite with two transponders.
  WhenModal([](QDialog* d) {
    SetEdit(d, "nameEdit", "Session Sat");
    SetBox(d, "lnbBox", 3);  // "05750"
    SetBox(d, "diseqcBox", 2);
    // The angle is kept in tenths of a degree: 30.5 typed here is read back as 305 at the end.
    SetEdit(d, "angleEdit", "30.5");
    SetBox(d, "directionBox", 1);
    Press(d, "okButton");
  });
  RunMenuItem(Root(CLeftView::kAntenna), "Add Antenna");
  ASSERT_EQ(Db().satelliteCount, satellites + 1);
  EXPECT_EQ(Text(Sat(satellites)), "| " + std::to_string(satellites + 1) + " | Session Sat | 05750 | LNB2 |");
  AddTransponder(satellites, "11111", 0, "22000", 2);
  AddTransponder(satellites, "12222", 1, "27500", 4);
  ASSERT_EQ(Children(Sat(satellites)), 2);
  // TransponderNodeList gives indexes into the transponder table, in node order. The id behind the
  // first node is kept to check later that the saved transponder and the new channel carry the
  // same one.
  const uint32_t newTpId = Db().transponders[Tree().TransponderNodeList(satellites)[0]].TpId();

  // A listing page: two more satellites.
  const std::string page = dir.filePath("Example Sat 2B at 13.0").toStdString() + "\xB0" + "E.htm";
  {
    // The inner block closes both streams, so the copied page is completely written before the
    // import opens it.
    std::ifstream in(std::string(PROJECT_TEST_DATA_DIR) + "/html/linked_rows.htm", std::ios::binary);
    std::ofstream out(page, std::ios::binary);
    out << in.rdbuf();
  }
  // The scripted prompts hand this path to the file selection, so it must be queued before the
  // menu item runs.
  fake.pathAnswers = {page};
  RunMenuItem(Root(CLeftView::kAntenna), "Load Satellite from html file of satellite listing site...");
  std::remove(page.c_str());  // a name that is not UTF-8, which QTemporaryDir cannot remove
  ASSERT_EQ(Db().satelliteCount, satellites + 3);
  // Counted from the tree's nodes now, to be compared with the owners found in the saved file.
  const int importedTransponders = Children(Sat(satellites + 1)) + Children(Sat(satellites + 2));

  // A channel on the new transponder, added and then edited from the list.
  Click(Tp(satellites, 0));
  // Clicking a transponder node lists the channels on it, and a new transponder has none.
  EXPECT_EQ(List().Listing().RowCount(), 0);
  QApplication::setActiveWindow(frame.get());
  // The click in the list's viewport moves the activity from the tree to the list, which is
  // checked before the channel actions are triggered.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  ASSERT_TRUE(frame->ListIsActive());
  WhenModal([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Channel Parameters");
    SetEdit(d, "nameEdit", "Session TV");
    SetEdit(d, "videoPidEdit", "512");
    SetEdit(d, "pcrPidEdit", "512");
    Press(d, "okButton");
  });
  frame->Action(veltrin::MainAction::AddChannel)->trigger();
  // The last prompt is printed on failure, since a refused channel explains itself there; the test
  // for empty keeps back() off an empty vector.
  ASSERT_EQ(List().Listing().RowCount(), 1) << (fake.messages().empty() ? "" : fake.messages().back());
  List().selectRow(0);
  WhenModal([](QDialog* d) {
    SetEdit(d, "nameEdit", "Session TV HD");
    Press(d, "okButton");
  });
  frame->Action(veltrin::MainAction::EditChannel)->trigger();

  // A group renamed, the PIN and the other settings.
  Tree().setFocus();
  WhenModal([](QDialog* d) {
    SetEdit(d, "favNameEdit", "Tunes");
    Press(d, "okButton");
  });
  // Group indexes count from 0, so this is the second group; the saved name is read back with the
  // same index.
  RunMenuItem(Tree().FavGroupIndex(1), "Rename FAV Group Name");
  EXPECT_EQ(Text(Tree().FavGroupIndex(1)), "Tunes");

  WhenModal([](QDialog* d) {
    SetCheck(d, "passwordLockCheck", true);
    SetCheck(d, "channelLockCheck", false);
    SetCheck(d, "installationLockCheck", true);
    SetCheck(d, "systemLockCheck", false);
    SetCheck(d, "changePasswordCheck", true);
    SetEdit(d, "newPasswordEdit", "2468");
    SetEdit(d, "confirmPasswordEdit", "2468");
    Press(d, "okButton");
  });
  // This dialog is opened by double click and the next one by selecting its node and pressing
  // Return, so both ways are exercised.
  DoubleClick(Root(CLeftView::kParentalControl));

  WhenModal([](QDialog* d) {
    SetBox(d, "menuLanguageBox", 3);
    SetBox(d, "audioLanguageBox", 20);
    SetBox(d, "rfSystemBox", 1);
    auto* spin = d->findChild<QSpinBox*>("rfChannelSpin");
    ASSERT_NE(spin, nullptr);
    spin->setValue(40);
    SetBox(d, "tvSystemBox", 1);
    SetBox(d, "screenFormatBox", 1);
    SetBox(d, "menuColorBox", 2);
    SetBox(d, "transparencyBox", 4);
    SetBox(d, "timeOffsetBox", 18);  // GMT-05
    SetBox(d, "needHelpBox", 1);
    Press(d, "okButton");
  });
  Click(Root(CLeftView::kOtherSetting));
  Key(Qt::Key_Return);

  ASSERT_TRUE(doc->IsModified());
  frame->Action(veltrin::MainAction::Save)->trigger();
  EXPECT_FALSE(doc->IsModified());
  // The message after << is evaluated only when the check fails, that is when there is at least
  // one message for front() to return.
  EXPECT_TRUE(fake.messages().empty()) << fake.messages().front();

  // Read the file back with the database library.
  auto saved = std::make_unique<chdb::ChannelDatabase>();
  // Reading into a separate database makes the checks below compare what is in the file, not what
  // the editor still holds in memory.
  ASSERT_TRUE(chdb::ReadSdxFile(path, *saved));

  ASSERT_EQ(saved->satelliteCount, satellites + 3);
  const chdb::SatelliteRecord& sat = saved->satellites[satellites];
  EXPECT_EQ(sat.Name(), "Session Sat");
  EXPECT_FALSE(sat.Universal());
  EXPECT_EQ(sat.lnbLow, 5750);
  EXPECT_EQ(sat.Diseqc(), 2u);
  EXPECT_EQ(sat.Angle(), 305u);
  EXPECT_EQ(sat.Westward(), 1u);
  EXPECT_EQ(saved->satellites[satellites + 1].Name(), "C_Example Sat 2B");
  // Names are cut to 16 characters: "C_Example Sat 2B" just fits, while the longer "Ku_" prefix
  // pushes out the final B.
  EXPECT_EQ(saved->satellites[satellites + 2].Name(), "Ku_Example Sat 2");
  EXPECT_EQ(saved->satellites[satellites + 1].Angle(), 130u);

  std::vector<const chdb::TransponderRecord*> mine;
  int imported = 0;
  for (int t = 0; t < saved->transponderCount; ++t) {
    // Ownership is stored in each transponder as a satellite index, so the new records are found
    // by scanning the whole table.
    const int owner = static_cast<int>(saved->transponders[t].Satellite());
    if (owner == satellites) mine.push_back(&saved->transponders[t]);
    if (owner == satellites + 1 || owner == satellites + 2) ++imported;
  }
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0]->frequency, 11111);
  EXPECT_EQ(mine[0]->Polarisation(), 0u);
  EXPECT_EQ(mine[0]->symbolRate, 22000);
  EXPECT_EQ(mine[0]->Fec(), 2u);
  EXPECT_EQ(mine[0]->TpId(), newTpId);
  EXPECT_EQ(mine[1]->frequency, 12222);
  EXPECT_EQ(mine[1]->Fec(), 4u);
  EXPECT_EQ(imported, importedTransponders);

  ASSERT_EQ(saved->tvCount, tvCount + 1);
  const chdb::ChannelRecord& channel = saved->tvChannels[tvCount];
  EXPECT_EQ(channel.Name(), "Session TV HD");
  EXPECT_EQ(channel.tpId, newTpId);

  const chdb::ReceiverSettings& settings = saved->settings;
  EXPECT_EQ(settings.FavName(1), "Tunes");
  // The explicit length reads exactly the four digits, without relying on a terminator after them.
  EXPECT_EQ(std::string(settings.pin, 4), "2468");
  // Two of the four locks were ticked, password and installation, which gives bits 0 and 2: 1 + 4
  // = 5.
  EXPECT_EQ(settings.lockFlags, 5);
  EXPECT_EQ(settings.menuLanguage, 3);
  EXPECT_EQ(settings.audioLanguage, 20);
  EXPECT_EQ(settings.rfSystem, 1);
  EXPECT_EQ(settings.rfChannel, 40);
  EXPECT_EQ(settings.TvSystem(), 1u);
  EXPECT_EQ(settings.ScreenFormat(), 1u);
  EXPECT_EQ(settings.menuColour, 2);
  EXPECT_EQ(settings.transparency, 4);
  // Most boxes are stored as the chosen index, but the time offset is stored as signed hours:
  // entry 18, GMT-05, becomes -5.
  EXPECT_EQ(settings.timeOffset, -5);
  EXPECT_TRUE(settings.NeedHelp());
}

}  // namespace
