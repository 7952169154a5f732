// How the tree follows each command: nodes appended, rebuilt, renumbered or removed, and the
// selection and the channel list after it.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <fstream>

#include "database/sdx_file.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "tests/support/editor_window_test.h"

namespace {

using editortest::Text;
using editortest::WhenModal;
using veltrin::CLeftView;

// The assertion returns from this helper only, so after a missing widget the failure is recorded
// and the calling handler carries on with its next step.
void SetEdit(QDialog* dialog, const char* name, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->setText(text);
}
void SetBox(QDialog* dialog, const char* name, int index) {
  auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
  ASSERT_NE(box, nullptr) << name;
  box->setCurrentIndex(index);
}
// Sends a mouse click to the button instead of calling a slot, so the dialog reacts as it would to
// a user.
void Press(QDialog* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Adds database queries and a canned transponder dialog to the window fixture. The tests queue
// their answers first, then run a command, and then compare the tree, the selection and the
// database.
class TreeCommands : public editortest::WindowTest {
 protected:
  std::vector<std::string> SatelliteNames() {
    std::vector<std::string> names;
    for (int s = 0; s < Db().satelliteCount; ++s) names.push_back(Db().satellites[s].Name());
    return names;
  }
  int TvChannelsOn(uint32_t tpId) {
    int n = 0;
    // Adds the result of the comparison, 0 or 1, for each TV channel that is in use.
    for (int c = 0; c < Db().tvCount; ++c) n += Db().tvChannels[c].tpId == tpId;
    return n;
  }
  // Answers the "Transponder Parameters" dialog with these values.
  void AnswerTransponder(const char* frequency, int polarisation, const char* symbolRate, int fec) {
    // The values are captured by copy because the handler runs only when a later command opens the
    // dialog, after this method has returned. The box arguments are indexes: polarisation 0 shows
    // as HOR and 1 as VER, and FEC 1, 2, 3 and 5 show as 1/2, 2/3, 3/4 and 7/8.
    WhenModal([=](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "Transponder Parameters");
      SetEdit(d, "frequencyEdit", QString::fromLatin1(frequency));
      SetBox(d, "polarisationBox", polarisation);
      SetEdit(d, "symbolRateEdit", QString::fromLatin1(symbolRate));
      SetBox(d, "fecBox", fec);
      Press(d, "okButton");
    });
  }
};

TEST_F(TreeCommands, DeletingTheSecondOfThreeTranspondersRenumbersAndKeepsThePosition) {
  OpenDemo();
  // A satellite whose third transponder carries channels.
  int s = 0;
  // The size test comes first so that index 2 is read only when a third transponder exists.
  while (s < Db().satelliteCount &&
         (Tree().TransponderNodeList(s).size() < 3 ||
          TvChannelsOn(Db().transponders[Tree().TransponderNodeList(s)[2]].TpId()) == 0))
    ++s;
  ASSERT_LT(s, Db().satelliteCount);
  // A copy of the database indexes, kept because the command below changes the tree's own list.
  const std::vector<int> before = Tree().TransponderNodeList(s);
  const int deleted = before[1];
  const uint32_t thirdId = Db().transponders[before[2]].TpId();
  const int thirdChannels = TvChannelsOn(thirdId);
  const std::string question = "Are you sure to delete this transponder ?\n" +
                               veltrin::TransponderNodeText(Db().transponders[deleted], 2);

  Click(Tp(s, 1));
  fake.yesNoAnswers = {true};
  Key(Qt::Key_Delete);
  // The command may ask only one question, and its text must carry the number 2 that the node
  // showed before the deletion.
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0], (RecordedPrompt{"yesno", question, "", PromptIcon::None}));

  ExpectNodesMatchDatabase();
  // Deleting a record moves the later ones down by one, so the former third transponder is now
  // found one index lower.
  EXPECT_EQ(Tree().TransponderNodeList(s)[1], before[2] - 1);
  EXPECT_EQ(Text(Tp(s, 1)).substr(0, 4), "2 | ");
  EXPECT_EQ(Tree().currentIndex(), Tp(s, 1));
  // The node at the kept position now lists the former third transponder's channels.
  EXPECT_EQ(Db().selectedTransponderId, static_cast<int>(thirdId));
  EXPECT_EQ(List().Listing().RowCount(), thirdChannels);
  EXPECT_TRUE(doc->IsModified());

  // "No" changes nothing.
  fake.yesNoAnswers = {false};
  Key(Qt::Key_Delete);
  ExpectNodesMatchDatabase();
  // The size is still one less than at the start, so the refused second deletion removed nothing
  // more.
  EXPECT_EQ(Tree().TransponderNodeList(s).size(), before.size() - 1);
}

TEST_F(TreeCommands, DeletingASatelliteNodeSelectsTheSamePositionThenTheFirstThenNone) {
  OpenDemo();
  // Taken before any deletion. After the first one the last satellite has index count - 2.
  const int count = Db().satelliteCount;
  // Deleting the middle satellite keeps the position.
  std::vector<std::string> names = SatelliteNames();
  Click(Sat(2));
  fake.yesNoAnswers = {true};
  Key(Qt::Key_Delete);
  EXPECT_EQ(fake.seen.back().text, "Are you sure to delete (" + names[2] + ") satellite?");
  // Index 2 now belongs to the satellite that followed, and the selection stays on that position.
  names.erase(names.begin() + 2);
  EXPECT_EQ(SatelliteNames(), names);
  ExpectNodesMatchDatabase();
  EXPECT_EQ(Tree().currentIndex(), Sat(2));
  EXPECT_EQ(Db().selectedSatellite, 2);

  // Deleting the last one selects the first.
  Click(Sat(count - 2));
  fake.yesNoAnswers = {true};
  // This deletion goes through the menu, while the others in this test use the Delete key.
  RunMenuItem(Sat(count - 2), "Delete Antenna");
  ExpectNodesMatchDatabase();
  EXPECT_EQ(Tree().currentIndex(), Sat(0));
  EXPECT_EQ(Db().selectedSatellite, 0);

  // Deleting down to none: the list is emptied and no satellite stays selected.
  while (Db().satelliteCount > 0) {
    // One answer is queued for each pass. After a deletion the selection rests on the satellite
    // now at that position, so the next key press needs no click.
    fake.yesNoAnswers = {true};
    Key(Qt::Key_Delete);
  }
  EXPECT_EQ(Children(Root(CLeftView::kAntenna)), 0);
  // Deleting satellites takes their transponders and TV channels with them, so both counts reach
  // zero together with the satellites.
  EXPECT_EQ(Db().transponderCount, 0);
  EXPECT_EQ(Db().tvCount, 0);
  // With no satellite left the selection falls back to the parent node.
  EXPECT_EQ(Tree().currentIndex(), Root(CLeftView::kAntenna));
  EXPECT_EQ(List().Listing().RowCount(), 0);
  Key(Qt::Key_Delete);  // nothing to delete and no question
  EXPECT_TRUE(fake.yesNoAnswers.empty());

  // A new satellite after that has no transponders; its first one is numbered 1.
  Click(Root(CLeftView::kAntenna));
  WhenModal([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Satellite Parameters");
    Press(d, "okButton");
  });
  RunMenuItem(Root(CLeftView::kAntenna), "Add Antenna");
  ASSERT_EQ(Db().satelliteCount, 1);
  // Confirming the dialog untouched gives a new satellite these default values.
  EXPECT_EQ(Text(Sat(0)), "| 1 | New SAT | Universal | None |");
  EXPECT_EQ(Children(Sat(0)), 0);
  AnswerTransponder("11747", 1, "27500", 3);
  RunMenuItem(Sat(0), "Add Transponder");
  ASSERT_EQ(Children(Sat(0)), 1);
  EXPECT_EQ(Text(Tp(0, 0)), "1 | 11747 | VER | 27500 | 3/4");
  ExpectNodesMatchDatabase();
}

// The tree's menu commands act on the node under the pointer, not on the one selected before.
TEST_F(TreeCommands, RightPressOnAnotherSatelliteRunsItsMenuItemOnThatSatellite) {
  OpenDemo();
  const std::vector<std::string> names = SatelliteNames();
  ASSERT_GE(names.size(), 3u);
  Click(Sat(0));
  std::string edited;
  WhenModal([&](QDialog* d) {
    // The old name is read before it is overwritten, as it tells which satellite the dialog was
    // opened for.
    edited = d->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text().toStdString();
    SetEdit(d, "nameEdit", QStringLiteral("RENAMED"));
    Press(d, "okButton");
  });
  // Satellite 0 is still the selected one here, so a command that used the selection would open
  // and rename the wrong satellite.
  ASSERT_TRUE(*RightClick(Sat(2), "Edit Antenna").shown);
  EXPECT_EQ(edited, names[2]);
  EXPECT_EQ(SatelliteNames()[2], "RENAMED");
  EXPECT_EQ(SatelliteNames()[0], names[0]);

  Click(Sat(0));
  fake.yesNoAnswers = {true};
  ASSERT_TRUE(*RightClick(Sat(1), "Delete Antenna").shown);
  std::vector<std::string> expected = names;
  // The rename is applied before the erase, because erasing index 1 shifts the renamed entry down
  // to index 1.
  expected[2] = "RENAMED";
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(SatelliteNames(), expected);
  ExpectNodesMatchDatabase();
}

TEST_F(TreeCommands, MovingSatelliteTwoToFiveKeepsTheSelectionOnPositionTwo) {
  OpenDemo();
  std::vector<std::string> names = SatelliteNames();
  Click(Sat(1));
  WhenModal([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Move");
    // The dialog counts from 1, so the node at index 1 appears as 2.
    EXPECT_EQ(d->findChild<QLineEdit*>("fromEdit")->text(), "2");
    EXPECT_EQ(d->findChild<QLineEdit*>("toEdit")->text(), "1");  // the first proposal
    SetEdit(d, "toEdit", "5");
    Press(d, "okButton");
  });
  RunMenuItem(Sat(1), "Move Antenna");
  // The rotation takes the entry at index 1 to index 4 and moves the three between down by one: A
  // B C D E becomes A C D E B.
  std::rotate(names.begin() + 1, names.begin() + 2, names.begin() + 5);
  EXPECT_EQ(SatelliteNames(), names);
  ExpectNodesMatchDatabase();
  EXPECT_EQ(Tree().currentIndex(), Sat(1));
  // The selection keeps its position and not its satellite, so it now stands on the one that was
  // third.
  EXPECT_EQ(Db().selectedSatellite, 1);
  // The channel list must follow too: each listed channel has to belong to the satellite now at
  // index 1.
  for (int position : List().Listing().rows) EXPECT_EQ(chdb::SatelliteOfChannel(Db(), Db().tvChannels[position]), 1);

  // The next Move proposes the entered target + 1; an out-of-range target changes nothing.
  WhenModal([](QDialog* d) {
    // The last target was 5, so 6 is proposed. The 0 entered next lies below the first position
    // and is refused with a message.
    EXPECT_EQ(d->findChild<QLineEdit*>("toEdit")->text(), "6");
    SetEdit(d, "toEdit", "0");
    Press(d, "okButton");
  });
  RunMenuItem(Sat(1), "Move Antenna");
  EXPECT_EQ(fake.messages(), std::vector<std::string>{"Out ot range"});
  EXPECT_EQ(SatelliteNames(), names);

  // Swap proposes 1 and exchanges the two.
  WhenModal([](QDialog* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>("toEdit")->text(), "1");
    SetEdit(d, "toEdit", "8");
    Press(d, "okButton");
  });
  RunMenuItem(Sat(1), "Swap Antenna");
  // Positions 2 and 8 in the dialog are indexes 1 and 7 here. Unlike a move, the satellites
  // between them stay in place.
  std::swap(names[1], names[7]);
  EXPECT_EQ(SatelliteNames(), names);
  ExpectNodesMatchDatabase();
  EXPECT_EQ(Tree().currentIndex(), Sat(1));
}

TEST_F(TreeCommands, EditingASatelliteAndATransponderRebuildsTheirTexts) {
  OpenDemo();
  Click(Sat(3));
  WhenModal([](QDialog* d) {
    SetEdit(d, "nameEdit", "My Sat");
    SetBox(d, "lnbBox", 2);    // "05150"
    SetBox(d, "diseqcBox", 6);  // "Burst B"
    SetBox(d, "motorBox", 1);
    Press(d, "okButton");
  });
  Key(Qt::Key_Return);  // Enter on a satellite edits it
  // The expected text ends with a separator and a space after "Motor", so the comparison covers
  // trailing characters as well.
  EXPECT_EQ(Text(Sat(3)), "| 4 | My Sat | 05150 | Burst B | Motor | ");
  // Choosing a list entry must also set the numeric frequency in the record, not just the text in
  // the tree.
  EXPECT_EQ(Db().satellites[3].lnbLow, 5150);
  EXPECT_TRUE(doc->IsModified());

  const int t = Tree().TransponderNodeList(3)[1];
  // A copy and not a reference, since the edit below writes to this same record.
  const chdb::TransponderRecord original = Db().transponders[t];
  AnswerTransponder("12000", 0, "30000", 5);
  RunMenuItem(Tp(3, 1), "Edit Transponder");
  EXPECT_EQ(Text(Tp(3, 1)), "2 | 12000 | HOR | 30000 | 7/8");
  // Channels refer to their transponder by this id, so an edit of the frequency and the other
  // values must leave it alone or they would lose their transponder.
  EXPECT_EQ(Db().transponders[t].TpId(), original.TpId());
  EXPECT_EQ(Tree().currentIndex(), Tp(3, 1));

  // Confirming without a change is refused as a duplicate and the text stays.
  WhenModal([](QDialog* d) { Press(d, "okButton"); });
  RunMenuItem(Tp(3, 1), "Edit Transponder");
  // The duplicate check also counts the transponder being edited, so its own unchanged values are
  // enough for the refusal.
  EXPECT_EQ(fake.seen.back(), (RecordedPrompt{"message", "Tp is already exist", "Edit Transponder", PromptIcon::Stop}));
  EXPECT_EQ(Text(Tp(3, 1)), "2 | 12000 | HOR | 30000 | 7/8");

  // Cancel changes nothing.
  WhenModal([](QDialog* d) { Press(d, "cancelButton"); });
  Click(Sat(0));
  Key(Qt::Key_Return);
  EXPECT_EQ(Text(Sat(0)), "| 1 | ASTRA 19.2E | Universal | LNB1 |");
}

TEST_F(TreeCommands, AddingTranspondersFromASatelliteAndFromATransponderAppendsNumberedNodes) {
  OpenDemo();
  // The old child count doubles as the index of the node to be added, whose number is then count +
  // 1.
  const int count = Children(Sat(4));
  AnswerTransponder("10000", 0, "2000", 1);
  RunMenuItem(Sat(4), "Add Transponder");
  ASSERT_EQ(Children(Sat(4)), count + 1);
  EXPECT_EQ(Text(Tp(4, count)), std::to_string(count + 1) + " | 10000 | HOR | 2000 | 1/2");
  // The new record goes to the end of the whole transponder table, whichever satellite it belongs
  // to.
  EXPECT_EQ(Tree().TransponderNodeList(4).back(), Db().transponderCount - 1);
  EXPECT_EQ(Tree().currentIndex(), Sat(4));

  // From a transponder's menu the transponder's satellite gets it; a duplicate is refused.
  AnswerTransponder("10001", 1, "2001", 2);
  RunMenuItem(Tp(4, 0), "Add Transponder");
  // The second addition starts from the satellite's first transponder, yet the node is again
  // appended last, at index count + 1 with number count + 2.
  EXPECT_EQ(Text(Tp(4, count + 1)), std::to_string(count + 2) + " | 10001 | VER | 2001 | 2/3");
  // Only the FEC differs from the transponder just added, 4 instead of 2, and it is still refused.
  // Frequency, polarisation and symbol rate are enough to make a duplicate.
  AnswerTransponder("10001", 1, "2001", 4);
  RunMenuItem(Tp(4, 0), "Add Transponder");
  EXPECT_EQ(fake.seen.back(), (RecordedPrompt{"message", "Tp is already exist", "Add Transponder", PromptIcon::Stop}));
  EXPECT_EQ(Children(Sat(4)), count + 2);
  ExpectNodesMatchDatabase();
}

TEST_F(TreeCommands, ModifyTranspondersRebuildsTheNodesAndSelectsTheSatelliteAgain) {
  OpenDemo();
  const int lines = Children(Sat(2));
  ASSERT_GE(lines, 4);
  const std::string title = Db().satellites[2].Name() + "--Transponder List";
  WhenModal([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), title);
    auto* list = d->findChild<QListWidget*>("transponderList");
    ASSERT_EQ(list->count(), lines);
    // The first line must describe the satellite's first transponder, found through the tree's
    // index list, and start its numbering at 1.
    const chdb::TransponderRecord& first = Db().transponders[Tree().TransponderNodeList(2)[0]];
    EXPECT_EQ(list->item(0)->text().toStdString(), veltrin::TransponderListLine(first, 1));
    // Two lines at once.
    list->item(1)->setSelected(true);
    // The two chosen lines are not adjacent, so the deletion has to cope with indexes that shift
    // after the first removal.
    list->item(3)->setSelected(true);
    Press(d, "delButton");
    EXPECT_EQ(list->count(), lines - 2);
    // The remaining lines are renumbered from 01 while the dialog is still open.
    EXPECT_EQ(list->item(0)->text().left(2), "01");
    EXPECT_EQ(list->item(1)->text().left(2), "02");
    Press(d, "cancelButton");  // the deletions stay
  });
  // A transponder is selected beforehand, so that finding the satellite selected afterwards proves
  // the command changed the selection.
  Click(Tp(2, 0));
  RunMenuItem(Sat(2), "Modify Transponders");
  EXPECT_EQ(Children(Sat(2)), lines - 2);
  ExpectNodesMatchDatabase();
  EXPECT_EQ(Tree().currentIndex(), Sat(2));
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(TreeCommands, ModifyTranspondersWithEveryDialogCancelledLeavesTheDocumentUnmodified) {
  OpenDemo();
  // A full copy of the database, needed because Db() gives access to the live one.
  const auto before = std::make_unique<chdb::ChannelDatabase>(Db());
  WhenModal([&](QDialog* d) {
    auto* list = d->findChild<QListWidget*>("transponderList");
    ASSERT_GE(list->count(), 2);
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    // Both transponder dialogs are cancelled, one after the other.
    WhenModal([&](QDialog* tp) {
      // The second handler is registered before the first dialog is cancelled, because closing
      // that one leads straight to the dialog for the next selected line.
      WhenModal([](QDialog* second) { Press(second, "cancelButton"); });
      Press(tp, "cancelButton");
    });
    // This press returns only after both transponder dialogs are closed, so the list is cancelled
    // last.
    Press(d, "editButton");
    Press(d, "cancelButton");
  });
  RunMenuItem(Sat(2), "Modify Transponders");
  EXPECT_FALSE(doc->IsModified());
  // Compares the whole transponder array byte for byte, so a rewrite of any record with different
  // bytes would show.
  EXPECT_EQ(std::memcmp(before->transponders.data(), Db().transponders.data(), sizeof Db().transponders), 0);
  ExpectNodesMatchDatabase();
}

TEST_F(TreeCommands, ImportAddsASatelliteNodeWithItsTranspondersPerPass) {
  OpenDemo();
  // The degree byte is a literal of its own because a hex escape takes all the hex digits that
  // follow it, and the E would become part of the number.
  const std::string page = dir.filePath("Example Sat 2B at 13.0").toStdString() + "\xB0" + "E.htm";
  {
    std::ifstream in(std::string(PROJECT_TEST_DATA_DIR) + "/html/linked_rows.htm", std::ios::binary);
    // The page is copied under this name because the new satellites are named after the file. The
    // inner scope closes both streams, so the copy is fully written before the import reads it.
    std::ofstream out(page, std::ios::binary);
    out << in.rdbuf();
  }
  const int satellites = Db().satelliteCount;
  fake.pathAnswers = {page};
  RunMenuItem(Root(CLeftView::kAntenna), "Load Satellite from html file of satellite listing site...");
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0], (RecordedPrompt{"open", "Select saved html file from satellite listing site ",
                                          "HTM Files (*.htm)|*.htm|All Files (*.*)|*.*||", PromptIcon::None}));
  // This page is imported in two passes, one satellite for C band and one for Ku band, each with
  // its own LNB value.
  ASSERT_EQ(Db().satelliteCount, satellites + 2);
  EXPECT_EQ(Text(Sat(satellites)), "| " + std::to_string(satellites + 1) + " | C_Example Sat 2B | 05150 | None |");
  // Both names end at 16 characters: "C_" leaves room for "Example Sat 2B", while the longer "Ku_"
  // costs the final B.
  EXPECT_EQ(Text(Sat(satellites + 1)),
            "| " + std::to_string(satellites + 2) + " | Ku_Example Sat 2 | Universal | None |");
  EXPECT_GT(Children(Sat(satellites)), 0);
  ExpectNodesMatchDatabase();
  EXPECT_TRUE(doc->IsModified());

  // Cancel in the file dialog adds nothing.
  fake.pathAnswers = {std::nullopt};
  RunMenuItem(Root(CLeftView::kAntenna), "Load Satellite from html file of satellite listing site...");
  EXPECT_EQ(Db().satelliteCount, satellites + 2);
  std::remove(page.c_str());  // a name that is not UTF-8, which QTemporaryDir cannot remove
}

TEST_F(TreeCommands, RenamingAGroupChangesItsNodeAndTheSettingsNodesOpenTheirDialogs) {
  OpenDemo();
  WhenModal([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Rename FAV group name");
    EXPECT_EQ(d->findChild<QLineEdit*>("favNameEdit")->text(), "Kids");
    // The tab must be filtered out, while the letter with code 0xC8 has to survive the way from
    // the edit field through the settings to the node text.
    SetEdit(d, "favNameEdit", QString::fromLatin1("Ki\tds \xC8"));
    Press(d, "okButton");
  });
  RunMenuItem(Tree().FavGroupIndex(3), "Rename FAV Group Name");
  EXPECT_EQ(Db().settings.FavName(3), "Kids \xC8");
  EXPECT_EQ(Text(Tree().FavGroupIndex(3)), "Kids \xC8");
  EXPECT_TRUE(doc->IsModified());

  // The rename has just marked the document as modified, so the mark is cleared to let the last
  // check speak for the two cancelled dialogs alone.
  doc->SetModified(false);
  // Both start as false and are set only inside the handlers, so a dialog that does not open fails
  // the test.
  bool parental = false, other = false;
  WhenModal([&](QDialog* d) {
    parental = d->windowTitle() == "Parental Control";
    Press(d, "cancelButton");
  });
  DoubleClick(Root(CLeftView::kParentalControl));
  WhenModal([&](QDialog* d) {
    other = d->windowTitle() == "Other Setting";
    Press(d, "cancelButton");
  });
  // The second settings node is opened with the keyboard and the first with a double click, which
  // covers both ways in.
  Click(Root(CLeftView::kOtherSetting));
  Key(Qt::Key_Return);
  EXPECT_TRUE(parental);
  EXPECT_TRUE(other);
  EXPECT_FALSE(doc->IsModified());  // Cancel stores nothing
}

// Every tree command is one undoable step: Undo gives back the exact payload and the nodes
// that match it, Redo the payload after the command.
TEST_F(TreeCommands, EveryTreeCommandUndoesAndRedoesToTheExactPayload) {
  OpenDemo();
  const std::string page = dir.filePath("Example Sat 2B at 13.0").toStdString() + "\xB0" + "E.htm";
  {
    std::ifstream in(std::string(PROJECT_TEST_DATA_DIR) + "/html/linked_rows.htm", std::ios::binary);
    std::ofstream out(page, std::ios::binary);
    out << in.rdbuf();
  }
  // The inner handler copies the pointer because it runs when the dialog opens, after this lambda
  // has returned.
  auto moveTo = [](const char* to) {
    WhenModal([to](QDialog* d) {
      SetEdit(d, "toEdit", QString::fromLatin1(to));
      Press(d, "okButton");
    });
  };
  // The name is more than a label: it must equal the name the undo history gives the command,
  // which can differ from the menu text, as for the page import.
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // The order matters. The steps run on one document, and each finds its nodes by position in the
  // tree that the steps before it left behind.
  const Step steps[] = {
      {"Add Antenna", [&] { WhenModal([](QDialog* d) { Press(d, "okButton"); }); RunMenuItem(Sat(0), "Add Antenna"); }},
      {"Edit Antenna",
       [&] {
         WhenModal([](QDialog* d) {
           SetEdit(d, "nameEdit", "Undo me");
           Press(d, "okButton");
         });
         RunMenuItem(Sat(1), "Edit Antenna");
       }},
      {"Move Antenna", [&] { moveTo("3"); RunMenuItem(Sat(0), "Move Antenna"); }},
      {"Swap Antenna", [&] { moveTo("2"); RunMenuItem(Sat(0), "Swap Antenna"); }},
      {"Delete Antenna", [&] { fake.yesNoAnswers.push_back(true); RunMenuItem(Sat(2), "Delete Antenna"); }},
      {"Add Transponder", [&] { AnswerTransponder("10001", 1, "2001", 2); RunMenuItem(Sat(1), "Add Transponder"); }},
      {"Edit Transponder", [&] { AnswerTransponder("12001", 0, "30001", 5); RunMenuItem(Tp(1, 0), "Edit Transponder"); }},
      {"Delete Transponder", [&] { fake.yesNoAnswers.push_back(true); RunMenuItem(Tp(1, 0), "Delete Transponder"); }},
      {"Modify Transponders",
       [&] {
         // Deletes the first line and then closes with Cancel. The deletion stays and has to form
         // a single undo step.
         WhenModal([](QDialog* d) {
           d->findChild<QListWidget*>("transponderList")->item(0)->setSelected(true);
           Press(d, "delButton");
           Press(d, "cancelButton");
         });
         RunMenuItem(Sat(1), "Modify Transponders");
       }},
      {"Import Listing Page",
       [&] {
         fake.pathAnswers = {page};
         RunMenuItem(Root(CLeftView::kAntenna), "Load Satellite from html file of satellite listing site...");
       }},
      {"Rename FAV Group",
       [&] {
         WhenModal([](QDialog* d) {
           SetEdit(d, "favNameEdit", "Renamed");
           Press(d, "okButton");
         });
         RunMenuItem(Tree().FavGroupIndex(1), "Rename FAV Group Name");
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The whole file payload is compared, so a change that the tree does not show would still be
    // noticed.
    const std::vector<uint8_t> before = chdb::BuildSdxPayload(Db());
    step.run();
    const std::vector<uint8_t> after = chdb::BuildSdxPayload(Db());
    // A command that changed nothing would make the comparisons after Undo and Redo pass without
    // proving anything.
    ASSERT_NE(after, before);
    EXPECT_EQ(doc->UndoHistory().UndoName(), step.name);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(chdb::BuildSdxPayload(Db()), before);
    ExpectNodesMatchDatabase();
    // Redo also prepares the next step, which starts from the result of this one.
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(chdb::BuildSdxPayload(Db()), after);
    ExpectNodesMatchDatabase();
  }
  std::remove(page.c_str());
}

}  // namespace
