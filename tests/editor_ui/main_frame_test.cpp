// The main window: title, menus, toolbar, status bar, pane switching, command greying, the
// TV/radio pair, the recent-file list, opening a named file, and closing.
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QMenuBar>
#include <QPrintDialog>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <sys/stat.h>

#include "database/name_charset.h"
#include "database/sdx_file.h"
#include "editor/channels/widgets/channel_find_box.h"
#include "editor/shell/about_dialog.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

using veltrin::CMainFrame;

// Commands that work on the channel list and so need it to be the active pane. The greying test
// walks this table in both states, so a list command added here is checked both ways.
const MainAction kListCommands[] = {MainAction::AddChannel,      MainAction::EditChannel,   MainAction::DeleteChannel,
                                    MainAction::SwapChannel,     MainAction::MoveChannel,   MainAction::SortAZ,
                                    MainAction::SortZA,          MainAction::SortTransponder, MainAction::SortSatellite,
                                    MainAction::ShowInfo,        MainAction::FindDuplicates};

// Menu item texts in order, "-" for a separator, "[Name]" for a submenu.
std::vector<std::string> MenuItems(QMenu* menu) {
  std::vector<std::string> items;
  for (QAction* action : menu->actions()) {
    // Hidden actions are left out, so the result matches what a user sees. An entry that stays in
    // the menu but is invisible does not shift the expected list.
    if (!action->isVisible()) continue;
    // The texts keep their "&" and any tab with the key name after it, so the mnemonics are
    // compared too. A submenu is named but not entered; its own items need a second call.
    if (action->isSeparator())
      items.push_back("-");
    else if (action->menu())
      items.push_back("[" + action->text().toStdString() + "]");
    else
      items.push_back(action->text().toStdString());
  }
  return items;
}

TEST_F(WindowTest, TitleReadsTheProgramNameUntilADatabaseIsOpened) {
  EXPECT_EQ(ShownTitle(*frame), "kelvane Channel Editor ");
  const std::string path = OpenDemo();
  EXPECT_EQ(ShownTitle(*frame), "Channel Editor v1.6 " + path);
}

// A "*" follows the title exactly while the document holds unsaved changes.
TEST_F(WindowTest, TitleShowsAStarWhileThereAreUnsavedChanges) {
  // Qt reads "[*]" in a window title as the place for the modified mark. A path that holds these
  // characters has to be escaped, or they would vanish or turn into a star.
  const std::string path = CopyDemo("list [*] one.sdx");
  ASSERT_TRUE(frame->OpenFile(QString::fromStdString(path)));
  const std::string opened = "Channel Editor v1.6 " + path;
  EXPECT_EQ(ShownTitle(*frame), opened);  // a "[*]" in the file name is shown as it is

  // Apply records the change as a step that can be undone, and ChangedIf(true) reports that the
  // database really changed. That is what turns the star on here.
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 99;
    return veltrin::ChangedIf(true);
  });
  EXPECT_EQ(ShownTitle(*frame), opened + "*");
  // Undo returns to the opened state, so the star goes, and Redo leaves it again. Saving then
  // makes the redone state the unmodified one, although a step still stands in the history.
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(ShownTitle(*frame), opened);
  frame->Action(MainAction::Redo)->trigger();
  EXPECT_EQ(ShownTitle(*frame), opened + "*");
  frame->Action(MainAction::Save)->trigger();
  EXPECT_EQ(ShownTitle(*frame), opened);

  const std::string other = dir.filePath(QStringLiteral("other.sdx")).toStdString();
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 98;
    return veltrin::ChangedIf(true);
  });
  // The answer has to be queued before the command runs, because the fake hands it out in place of
  // a file dialog.
  fake.pathAnswers = {other};
  frame->Action(MainAction::SaveAs)->trigger();
  EXPECT_EQ(ShownTitle(*frame), "VQ Channel Editor --- " + other);

  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 97;
    return veltrin::ChangedIf(true);
  });
  EXPECT_EQ(ShownTitle(*frame), "VQ Channel Editor --- " + other + "*");
  // No to the save question lets Close go on and drop the last change, so the title loses both the
  // path and the star.
  fake.yesNoAnswers = {false};
  frame->Action(MainAction::Close)->trigger();
  EXPECT_EQ(ShownTitle(*frame), "VQ Channel Editor  ");
}

TEST_F(WindowTest, MenusHoldEveryItemInOrder) {
  QList<QMenu*> menus;
  for (QAction* top : frame->menuBar()->actions()) menus << top->menu();
  // An assertion that stops the test, because the four entries are indexed below.
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[0]->title(), "&File");
  // No file has been opened in this test, so the recent part of the menu is the single "Recent
  // File" entry. The text after a tab is only what the menu displays; the real key sequences are
  // checked separately below.
  EXPECT_EQ(MenuItems(menus[0]),
            (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "-", "&Save\tCtrl+S",
                                      "Save &As...", "&Export...", "-", "&Print...	Ctrl+P", "Print Pre&view", "P&rint Setup...",
                                      "-", "Recent File", "-", "Receive from Receiver...", "Send to Receiver...",
                                      "Restore Backup...", "Compare With...", "-", "E&xit"}));
  EXPECT_EQ(MenuItems(menus[1]),
            (std::vector<std::string>{"&Undo", "&Redo", "-", "Add Channel", "Edit Channel", "Delete Channel",
                                      "Swap Channel", "Move Channel",
                                      "-", "[Sort Channel]", "-", "Show Channel info...", "Order Like Another List...", "-",
                                      "&Find Channel\tCtrl+F", "Find Duplicates..."}));
  // The submenu is looked up by object name, since the list above shows only its bracketed title
  // and not what it holds.
  QMenu* sort = menus[1]->findChild<QMenu*>("sortMenu");
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(MenuItems(sort), (std::vector<std::string>{"A--->Z", "Z--->A", "-", "Transponder", "Satellite"}));
  EXPECT_EQ(MenuItems(menus[2]), (std::vector<std::string>{"&TV Channel", "&Radio Channel", "-",
                                                           "[Character set of names]", "[&Language]"}));
  EXPECT_EQ(MenuItems(menus[3]), (std::vector<std::string>{"&About Chanvel..."}));

  EXPECT_EQ(frame->Action(MainAction::New)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(frame->Action(MainAction::Open)->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(frame->Action(MainAction::Save)->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(frame->Action(MainAction::Print)->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(frame->Action(MainAction::DeleteChannel)->statusTip(), "Detelte a channel");
  EXPECT_EQ(frame->Action(MainAction::SortZA)->statusTip(), "Sort Channels from Z to AZ");
  EXPECT_EQ(frame->Action(MainAction::SortTransponder)->toolTip(), "Transponder Sort");
}

TEST_F(WindowTest, ToolbarHasTwelveCaptionedButtonsInOrder) {
  QToolBar* bar = frame->ToolBar();
  std::vector<std::string> items;
  // iconText is the caption under the picture and may differ from the menu text of the same
  // action, as "Add CH" does from "Add Channel".
  for (QAction* action : bar->actions()) items.push_back(action->isSeparator() ? "-" : action->iconText().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"New", "Open", "Save", "-", "Add CH", "-", "Edit CH", "-", "Move", "-",
                                             "Del CH", "-", "About", "-", "AZ", "ZA", "-", "TV", "Radio"}));
  EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_EQ(bar->iconSize(), QSize(16, 15));
  EXPECT_TRUE(bar->isMovable());
  EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
  // -1 means that no button has been measured yet. The first button sets the width that the others
  // must match, whatever the font makes it.
  int width = -1;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) continue;
    // The bar makes a tool button for each action, and only that widget knows the laid-out width.
    // Separators have no such button and are skipped before this.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    if (width < 0) width = button->width();
    EXPECT_EQ(button->width(), width) << action->iconText().toStdString();
  }
}

TEST_F(WindowTest, StatusBarShowsReadyAndTheLockIndicators) {
  EXPECT_EQ(frame->statusBar()->currentMessage(), "Ready");
  EXPECT_EQ(Child<QLabel>(frame.get(), "capIndicator")->text(), "CAP");
  EXPECT_EQ(Child<QLabel>(frame.get(), "numIndicator")->text(), "NUM");
  EXPECT_EQ(Child<QLabel>(frame.get(), "scrlIndicator")->text(), "SCRL");
  // A command's prompt shows while it is highlighted, then "Ready" again.
  frame->Action(MainAction::AddChannel)->setEnabled(true);
  // This sends the frame the same status tip event as moving over the menu item does.
  frame->Action(MainAction::AddChannel)->showStatusText(frame.get());
  EXPECT_EQ(frame->statusBar()->currentMessage(), "Add a new Channel");
  frame->statusBar()->clearMessage();
  // A plain QStatusBar reports an empty message once it is cleared, so the frame has to put
  // "Ready" back itself.
  EXPECT_EQ(frame->statusBar()->currentMessage(), "Ready");
}

TEST_F(WindowTest, TreeOnTheLeftAtItsWidthListOnTheRight) {
  QSplitter* splitter = frame->Splitter();
  ASSERT_EQ(splitter->count(), 2);
  EXPECT_EQ(splitter->widget(0), frame->LeftView());
  // The right pane: the find box above the channel list.
  EXPECT_TRUE(splitter->widget(1)->isAncestorOf(frame->ListView()));
  // isAncestorOf also accepts nested widgets, so the right pane may hold further containers
  // between itself and the two views.
  EXPECT_TRUE(splitter->widget(1)->isAncestorOf(frame->FindBox()));
  EXPECT_EQ(splitter->sizes().at(0), veltrin::kTreePaneWidth);
  // The six root nodes exist without an open database, as nothing has been opened here.
  EXPECT_EQ(Tree().model()->rowCount(), 6);
  EXPECT_EQ(Tree().model()->index(2, 0).data().toString(), "Channel List");
}

TEST_F(WindowTest, ChannelCommandsAreGreyedUntilTheListIsActive) {
  OpenDemo();
  // Opening a database leaves the list inactive, so this is the greyed state, reached without any
  // click.
  EXPECT_FALSE(frame->ListIsActive());
  for (MainAction id : kListCommands) EXPECT_FALSE(frame->Action(id)->isEnabled()) << veltrin::ActionName(id);
  // The File commands of the document follow the document, from either pane.
  EXPECT_TRUE(frame->Action(MainAction::Save)->isEnabled());
  // Open is off while a database is open, in contrast to Save, which needs one. Tv and About are
  // on even though the list is not active.
  EXPECT_FALSE(frame->Action(MainAction::Open)->isEnabled());
  EXPECT_TRUE(frame->Action(MainAction::Tv)->isEnabled());
  EXPECT_TRUE(frame->Action(MainAction::About)->isEnabled());

  // The click makes the list the active pane, and that alone has to enable the whole table of
  // commands.
  ClickIntoList();
  EXPECT_TRUE(frame->ListIsActive());
  for (MainAction id : kListCommands) EXPECT_TRUE(frame->Action(id)->isEnabled()) << veltrin::ActionName(id);

  // F6 and Shift+F6 move between the panes.
  QTest::keyClick(frame.get(), Qt::Key_F6);
  EXPECT_FALSE(frame->ListIsActive());
  EXPECT_FALSE(frame->Action(MainAction::SortAZ)->isEnabled());
  // With two panes both directions lead to the other one, so Shift+F6 gets back to the list that
  // F6 has just left.
  QTest::keyClick(frame.get(), Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_TRUE(frame->ListIsActive());
}

TEST_F(WindowTest, GreyedChannelCommandsDoNothingFromTheTree) {
  OpenDemo();
  ShowAllChannels();
  const std::string first = NameAt(chdb::ServiceKind::Tv, 0);
  // A disabled QAction ignores trigger(), so without this line the test would pass on the greying
  // alone. Enabling it by force shows that the command checks the active pane itself.
  frame->Action(MainAction::SortZA)->setEnabled(true);  // even when reached another way
  frame->Action(MainAction::SortZA)->trigger();
  EXPECT_EQ(NameAt(chdb::ServiceKind::Tv, 0), first);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(WindowTest, RadioMarkMovesWithNoDatabaseOpen) {
  EXPECT_TRUE(frame->Action(MainAction::Tv)->isChecked());
  // The two actions behave as an exclusive pair: checking one must clear the other. The list
  // changes its kind too, even though it has no rows to show.
  frame->Action(MainAction::Radio)->trigger();
  EXPECT_TRUE(frame->Action(MainAction::Radio)->isChecked());
  EXPECT_FALSE(frame->Action(MainAction::Tv)->isChecked());
  EXPECT_EQ(List().Kind(), chdb::ServiceKind::Radio);
  EXPECT_EQ(List().model()->rowCount(), 0);
  frame->Action(MainAction::Tv)->trigger();
  EXPECT_TRUE(frame->Action(MainAction::Tv)->isChecked());
  EXPECT_EQ(List().Kind(), chdb::ServiceKind::Tv);
}

TEST_F(WindowTest, TvAndRadioSwitchTheListedTable) {
  OpenDemo();
  ShowAllChannels();
  // ShowAllChannels comes first so that the rows are the whole table and can be compared with its
  // count. The switch to radio below must keep showing the whole table.
  EXPECT_EQ(List().model()->rowCount(), Db().tvCount);
  frame->Action(MainAction::Radio)->trigger();
  EXPECT_EQ(List().model()->rowCount(), Db().radioCount);
  // Column 1 holds the name, so this shows that the rows come from the radio table and do not
  // merely match its count.
  EXPECT_EQ(Cell(0, 1).toStdString(), NameAt(chdb::ServiceKind::Radio, 0));
}

TEST_F(WindowTest, AboutBoxShowsNameVersionAndDate) {
  // This dialog is built directly and never run, so its labels can be read at leisure. The command
  // below opens a second one of its own.
  veltrin::AboutDialog about(frame.get());
  EXPECT_EQ(about.windowTitle(), "About");
  EXPECT_EQ(Child<QLabel>(&about, "versionLabel")->text(), "VQ Channel Editor v1.2");
  EXPECT_EQ(Child<QLabel>(&about, "dateLabel")->text(), "Data: 14/06/2006");
  EXPECT_FALSE(Child<QLabel>(&about, "iconLabel")->pixmap().isNull());
  // The handler must be set before the trigger, which does not return until the dialog is closed.
  // Without the click on OK the test would wait there.
  WhenModal<veltrin::AboutDialog>([](veltrin::AboutDialog* box) { QTest::mouseClick(Child<QPushButton>(box, "okButton"), Qt::LeftButton); });
  frame->Action(MainAction::About)->trigger();
  // The box is a dialog of its own and does not pass through the prompts, so the fake has recorded
  // nothing.
  EXPECT_TRUE(fake.seen.empty());
}

TEST_F(WindowTest, PrintSetupOpensThePrinterDialogOnTheWindowsPrinter) {
  // Stays false if the handler never runs or meets another kind of dialog, so both cases fail the
  // test.
  bool printerDialog = false;
  WhenModal<QDialog>([&](QDialog* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    // The addresses are compared, not the settings: the dialog must work on the window's own
    // printer, so that what is chosen there counts for later prints. A failed cast gives null, and
    // the && stops before using it.
    printerDialog = print && print->printer() == &frame->Printer();
    dialog->reject();
  });
  frame->Action(MainAction::PrintSetup)->trigger();
  EXPECT_TRUE(printerDialog);
}

TEST_F(WindowTest, RecentFileListIsGreyedWhileEmptyAndKeepsOpenedFiles) {
  // The entry that stands in the menu while the list is empty. It gives way to the numbered
  // entries once a file has been opened.
  QAction* anchor = frame->findChild<QAction*>("recentFile");
  ASSERT_NE(anchor, nullptr);
  EXPECT_TRUE(anchor->isVisible());
  EXPECT_FALSE(anchor->isEnabled());

  const std::string path = OpenDemo();
  EXPECT_FALSE(anchor->isVisible());
  QAction* first = frame->findChild<QAction*>("recentFile1");
  ASSERT_NE(first, nullptr);
  // Only the end of the text is compared, which leaves open what stands in front of the path.
  EXPECT_TRUE(first->text().endsWith(QString::fromStdString(path)));
  EXPECT_EQ(QSettings().value("Recent File List/File1").toString().toStdString(), path);

  // Choosing the entry closes the open database and opens the file again.
  doc->SetModified(false);
  first = frame->findChild<QAction*>("recentFile1");
  // With the modified flag cleared, closing the open database asks nothing. That is why no prompt
  // may be on record afterwards.
  first->trigger();
  EXPECT_TRUE(Db().databaseOpen);
  EXPECT_EQ(Db().path, path);
  EXPECT_TRUE(fake.seen.empty());
}

TEST_F(WindowTest, NamedFileGoesThroughTheDocumentsOpenChecks) {
  const QString bad = dir.filePath("bad.sdx");
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a database");
  // Closing flushes the bytes to disk, so that OpenFile reads the full text and not an empty file.
  file.close();
  // A refused file gives false, one message through the prompts and no open database. The title
  // has to stay at its starting text as well.
  EXPECT_FALSE(frame->OpenFile(bad));
  EXPECT_EQ(fake.messages(), std::vector<std::string>{"This file is not a correct file,please select another!"});
  EXPECT_FALSE(Db().databaseOpen);
  EXPECT_EQ(ShownTitle(*frame), "kelvane Channel Editor ");

  EXPECT_FALSE(frame->OpenFile(dir.filePath("missing.sdx")));
  // The fake keeps the earlier message too, so only the last one belongs to the missing file.
  EXPECT_EQ(fake.messages().back(), "Can't not open the file!");
}

TEST_F(WindowTest, ClosingWithoutChangesAsksNothing) {
  EXPECT_TRUE(frame->close());  // no database
  // An accepted close hides the window but does not destroy it, as the test still owns it. It is
  // shown again so that the second close starts from a visible window.
  frame->show();
  OpenDemo();
  EXPECT_TRUE(frame->close());  // unchanged database
  EXPECT_TRUE(fake.seen.empty());
}

TEST_F(WindowTest, ClosingWithChangesAndNoEndsWithoutWriting) {
  const std::string path = OpenDemo();
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // This raises the modified flag without changing any data, which is enough to bring up the
  // question.
  doc->SetModified();
  fake.yesNoAnswers.push_back(false);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(fake.seen.at(0), (RecordedPrompt{"yesno", "Do you want to save changed data ?", "", PromptIcon::Question}));
  // No drops the changes, so the flag must be clear and a further close would have nothing to ask.
  EXPECT_FALSE(doc->IsModified());
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  // A new file renamed over the old one would give the path another inode, so this also catches a
  // save that does not write in place.
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(WindowTest, ClosingWithChangesAndYesWritesTheDatabase) {
  const std::string path = OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  // The sort runs only with the list active, hence the click before it. It changes the order, and
  // the name now in first place is the one expected in the file.
  frame->Action(MainAction::SortAZ)->trigger();
  const std::string first = NameAt(chdb::ServiceKind::Tv, 0);
  fake.yesNoAnswers.push_back(true);
  EXPECT_TRUE(frame->close());

  auto readBackHeld = std::make_unique<chdb::ChannelDatabase>();  // too large for the stack
  chdb::ChannelDatabase& readBack = *readBackHeld;
  // The file is read into a separate database, so the comparison sees what reached the disk and
  // not what the document holds in memory.
  ASSERT_TRUE(chdb::ReadSdxFile(path, readBack));
  EXPECT_EQ(chdb::FieldText(readBack.tvChannels[0].name, sizeof readBack.tvChannels[0].name), first);
}

TEST_F(WindowTest, FailedWriteOnClosingKeepsTheWindowAndTheChanges) {
  OpenDemo();
  doc->SetModified();
  // The folder does not exist, so the write must fail. The path is changed after opening because
  // only the save should go wrong.
  Db().path = dir.filePath("no-such-folder/demo.sdx").toStdString();
  fake.yesNoAnswers.push_back(true);
  // close() returns false when the window refuses the close event. After a failed save it must
  // refuse, or the changes would be lost with the window.
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(fake.messages(), std::vector<std::string>{"Can not save file!"});

  // Exit takes the same way; so does Close, which keeps the database open.
  fake.yesNoAnswers.push_back(true);
  frame->Action(MainAction::Exit)->trigger();
  // Lets any event that Exit has queued be handled before the window is looked at; otherwise a
  // late close could go unseen.
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(doc->IsModified());
  // Each attempt asks again and uses up one answer, so each needs its own.
  fake.yesNoAnswers.push_back(true);
  frame->Action(MainAction::Close)->trigger();
  EXPECT_TRUE(Db().databaseOpen);
  EXPECT_TRUE(doc->IsModified());
  // The record runs through the whole test: the window's close, Exit and Close failed once each,
  // which makes three equal messages.
  EXPECT_EQ(fake.messages(), std::vector<std::string>(3, "Can not save file!"));
  // Every one of these questions is one that Escape cannot answer.
  EXPECT_EQ(fake.yesOrNoOnly, std::vector<std::string>(3, "Do you want to save changed data ?"));
}

// The names' character set is one setting, kept across runs, and every view shows the names
// through it: tree, list, dialogs and messages.
TEST_F(WindowTest, CharacterSetOfNamesIsASettingThatEveryViewFollows) {
  OpenDemo();
  // Byte FC is ü in both character sets, while FE is þ in ISO-8859-1 and ş in ISO-8859-9. The
  // literal is split after FE because a hex escape takes in every hex digit that follows, and the
  // "a" of "at" is one.
  chdb::SetFieldText(Db().satellites[0].name, 16, "T\xFCrk\xFE" "at");
  chdb::SetFieldText(Db().tvChannels[0].name, 28, "TRT T\xFCrk");
  // The names were written straight into the database and not through Apply, so the tree has to be
  // told to read them again.
  Tree().RefreshNameTexts();
  ShowAllChannels();
  // This index is used again after the switch of character set. The switch must therefore renew
  // the texts in place; building new nodes would leave the index stale.
  QModelIndex satellite = Tree().SatelliteIndex(0);
  constexpr int kNameColumn = 1;
  EXPECT_TRUE(frame->Charsets().Entry("ISO-8859-1")->isChecked());
  EXPECT_TRUE(Tree().SatelliteIndex(0).data().toString().startsWith(QStringLiteral("| 1 | Türkþat |")));
  EXPECT_EQ(Cell(0, kNameColumn), QStringLiteral("TRT Türk"));

  frame->Charsets().Entry("ISO-8859-9")->trigger();
  EXPECT_TRUE(satellite.data().toString().startsWith(QStringLiteral("| 1 | Türkşat |")));
  // This name holds only byte FC, which reads the same in both sets, so the cell must not change.
  EXPECT_EQ(Cell(0, kNameColumn), QStringLiteral("TRT Türk"));
  EXPECT_EQ(QSettings().value(QLatin1String(veltrin::kNameCharsetKey)).toString(), QStringLiteral("ISO-8859-9"));

  // The delete question quotes the name as the tree shows it.
  Tree().setCurrentIndex(satellite);
  fake.yesNoAnswers.push_back(false);
  Tree().OnDeleteAntenna();
  EXPECT_EQ(fake.seen.back().text, "Are you sure to delete (Türkşat) satellite?");

  // A new window starts with the stored set.
  frame.reset();
  // The current set belongs to the process and not to the window. Putting it back to the default
  // first means that only the stored setting can bring ISO-8859-9 back.
  chdb::SetNameCharset(chdb::kDefaultNameCharset);
  frame = std::make_unique<CMainFrame>(*doc);
  EXPECT_STREQ(chdb::CurrentNameCharset(), "ISO-8859-9");
  EXPECT_TRUE(frame->Charsets().Entry("ISO-8859-9")->isChecked());
  // The chosen set outlives this window, so the test goes back to the one it started with.
  frame->Charsets().Entry("ISO-8859-1")->trigger();
}

// Undo and Redo from the keyboard and the Edit menu: the tree and the list follow, and the
// modified flag is clear again back at the opened state.
TEST_F(WindowTest, UndoAndRedoRestoreTheDatabaseAndTheViewsFollow) {
  OpenDemo();
  EXPECT_FALSE(frame->Action(MainAction::Undo)->isEnabled());
  // The whole payload is compared as bytes, so a field that Undo failed to restore shows up
  // without being named here.
  const std::vector<uint8_t> opened = chdb::BuildSdxPayload(Db());
  const int satellites = Db().satelliteCount;
  // Undo and Redo make the nodes anew: the root is looked up each time.
  auto satelliteNodes = [this] { return Children(Tree().RootIndex(veltrin::CLeftView::kAntenna)); };

  Tree().setCurrentIndex(Tree().SatelliteIndex(0));
  // The delete command works on the current node and asks first, so both the selection and the Yes
  // must be in place before the call.
  fake.yesNoAnswers.push_back(true);
  Tree().OnDeleteAntenna();
  const std::vector<uint8_t> deleted = chdb::BuildSdxPayload(Db());
  ASSERT_EQ(satelliteNodes(), satellites - 1);
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Delete Antenna");
  EXPECT_TRUE(frame->Action(MainAction::Undo)->isEnabled());

  QTest::keyClick(&Tree(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), opened);
  EXPECT_EQ(satelliteNodes(), satellites);
  // Undo has come back to the opened state, so the flag clears by itself, without a save.
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(frame->Action(MainAction::Redo)->text(), "&Redo Delete Antenna");
  QTest::keyClick(&Tree(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), deleted);
  EXPECT_EQ(satelliteNodes(), satellites - 1);
  EXPECT_TRUE(doc->IsModified());
  QTest::keyClick(&Tree(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second key for Redo: the line above undoes the deletion and this one does it
  // again.
  QTest::keyClick(&Tree(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), deleted);

  // A channel command from the list.
  ShowAllChannels();
  ClickIntoList();
  const int rows = List().model()->rowCount();
  // Two rows are deleted by one command and form one step, so a single Undo must bring back both.
  SelectRows({0, 1});
  fake.yesNoAnswers.push_back(true);
  frame->Action(MainAction::DeleteChannel)->trigger();
  EXPECT_EQ(List().model()->rowCount(), rows - 2);
  EXPECT_EQ(frame->Action(MainAction::Undo)->text(), "&Undo Delete Channels");
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(List().model()->rowCount(), rows);
  // The first Undo takes back only the channel step and leaves the satellite deleted. The second
  // one reaches the opened state.
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), deleted);
  frame->Action(MainAction::Undo)->trigger();
  EXPECT_EQ(chdb::BuildSdxPayload(Db()), opened);
  EXPECT_FALSE(doc->IsModified());

  // Closing forgets the history.
  frame->Action(MainAction::Close)->trigger();
  EXPECT_FALSE(frame->Action(MainAction::Undo)->isEnabled());
  EXPECT_FALSE(frame->Action(MainAction::Redo)->isEnabled());
}

}  // namespace
}  // namespace editortest
