/*
 * Builds the main window around one CChanvelDoc: a tree beside the channel list with its find box,
 * plus menus, toolbar and status bar. Each MainAction gets one QAction, created first and then
 * shared by menus and toolbar, so a change of text or state shows in both. Commands run on the
 * document or on the pane that listActive_ names, and the document reports back through calls such
 * as DatabaseOpened, HistoryChanged and TitleChanged. A language switch arrives as an event and
 * renews the texts in place. Closing the window offers to save, and returning to it checks the
 * file on disk.
 */
#include "editor/shell/main_frame.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/qt/left_to_right_texts.h"
#include "common/qt/ui_language.h"
#include "common/ui_text.h"
#include "editor/channels/bulk_edits.h"
#include "editor/channels/widgets/channel_find_box.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/order_like_list.h"
#include "editor/document/recovery_store.h"
#include "editor/document/widgets/print_resolution.h"
#include "editor/document/widgets/qt_prompts.h"
#include "editor/exchange/widgets/exchange_dialogs.h"
#include "editor/receiver/widgets/receiver_commands.h"
#include "editor/satellites/widgets/left_view.h"
#include "editor/shell/about_dialog.h"
#include "editor/shell/language_menu.h"
#include "editor/shell/lock_indicators.h"
#include "editor/shell/recent_file_menu.h"
#include "editor/shell/recovery_keeper.h"
#include "editor/shell/toolbar_icons.h"
#include "editor/shell/window_layout.h"

namespace veltrin {

// The order of the steps matters: menus and toolbar take their actions from CreateActions,
// SetPopupMenu needs the Edit menu, and the document is attached after all of them because its
// calls use the actions and the count label. The document is held by reference, so it must outlive
// the frame.
CMainFrame::CMainFrame(CChanvelDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(QString::fromLatin1(kInitialTitle) + QLatin1String("[*]"));
  setWindowIcon(ProgramIcon());
  // Loaded before CreateMenus, which hands recent_ to the recent file menu.
  recent_.Load();
  receiver_ = std::make_unique<ReceiverCommands>(doc_, this);
  CharsetMenu::UseStoredCharset();

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  listPane_ = new QWidget(splitter_);
  listPane_->setObjectName(QStringLiteral("listPane"));
  listView_ = new CChanvelView(doc_, listPane_);
  findBox_ = new ChannelFindBox(*listView_, listPane_);
  auto* paneLayout = new QVBoxLayout(listPane_);
  paneLayout->setContentsMargins(0, 0, 0, 0);
  paneLayout->setSpacing(2);
  paneLayout->addWidget(findBox_);
  paneLayout->addWidget(listView_);
  setTabOrder(findBox_, listView_);
  // The tree takes a reference to the list, so it is made second, although it comes first in the
  // splitter; insertWidget(0, ...) below puts it there.
  leftView_ = new CLeftView(doc_, *listView_, splitter_);
  // Numbers and Latin names keep their order when the windows are mirrored (Arabic, Farsi).
  listView_->setItemDelegate(new common::LeftToRightTextsDelegate(listView_));
  leftView_->setItemDelegate(new common::LeftToRightTextsDelegate(leftView_));
  connect(leftView_, &CLeftView::NodeSelected, listView_,
          [this](const CLeftView::Node& node) { ListChannelsOfNode(doc_.db(), *listView_, node); });
  splitter_->insertWidget(0, leftView_);
  // With stretch factors 0 and 1 the list takes the extra room when the window grows, and the tree
  // keeps its width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setCollapsible(0, false);
  splitter_->setCollapsible(1, false);
  // Starting widths only; RestoreLayout replaces them when a splitter state was stored.
  splitter_->setSizes({kTreePaneWidth, 100});
  setCentralWidget(splitter_);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  // The list's context menu is the Edit menu itself, so both offer the same actions in the same
  // state.
  listView_->SetPopupMenu(editMenu_);
  // Both panes get a function instead of a printer, so that none is created until something asks
  // for it, and both then share the one that Print Setup changes.
  listView_->SetPrinter([this]() -> QPrinter& { return Printer(); });
  leftView_->SetPrinter([this]() -> QPrinter& { return Printer(); });
  // A model reset covers a new listing of any origin: another node, another service kind or a
  // search. The count therefore needs no call from those places.
  connect(listView_->model(), &QAbstractItemModel::modelReset, this, &CMainFrame::UpdateChannelCount);
  UpdateChannelCount();
  RestoreLayout();

  doc_.Attach(leftView_);
  doc_.Attach(listView_);
  doc_.Attach(this);
  recovery_ = std::make_unique<RecoveryKeeper>(doc_, RecoveryFolder());

  // The pane that takes the keyboard focus becomes the active pane; dialogs and menus taking
  // the focus for a while change nothing.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now) return;
    if (listPane_->isAncestorOf(now))
      ActivatePane(true);
    else if (now == leftView_ || leftView_->isAncestorOf(now))
      ActivatePane(false);
  });
  // The window is not shown yet, so setFocus gives no focusChanged signal; the active pane is set
  // by hand to agree with it.
  leftView_->setFocus();
  ActivatePane(false);
}

// The recovery keeper goes first, while the document and views it was set up with are still whole.
// The views are child widgets that Qt deletes only after this body, so they are detached here, or
// the document would keep pointers to deleted objects.
CMainFrame::~CMainFrame() {
  recovery_.reset();
  doc_.Detach(this);
  doc_.Detach(listView_);
  doc_.Detach(leftView_);
}

// Creates the printer on the first call and returns the same one afterwards, so the settings
// chosen in a dialog last as long as the window. The frame owns it; callers must not keep the
// reference beyond the frame's life.
QPrinter& CMainFrame::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>();
    UsePrintResolution(*printer_);
  }
  return *printer_;
}

// Creates the action, files it under its enum value and shows its texts. The untranslated texts
// are kept in actionTexts_ so that RetranslateUi can translate them again later; they must
// therefore be string literals or live as long. A null prompt leaves the status tip and tooltip
// unset.
QAction* CMainFrame::MakeAction(MainAction id, const char* text, const char* prompt, const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(ActionName(id)));
  actions_[static_cast<std::size_t>(id)] = action;
  actionTexts_[static_cast<std::size_t>(id)] = {text, prompt};
  ShowActionTexts(id);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// Translates the stored source texts into the language now in use. It can be called again at any
// time, and an id without an action or text is skipped.
void CMainFrame::ShowActionTexts(MainAction id) {
  QAction* action = Action(id);
  const ActionTexts& texts = actionTexts_[static_cast<std::size_t>(id)];
  if (!action || !texts.text) return;
  // Texts of the model's commands are translated with the model's texts.
  const QString text = tr(texts.text);
  // tr returns its source text when it finds no translation, so an unchanged text is the sign to
  // ask common::UiText instead.
  action->setText(text == QString::fromUtf8(texts.text) ? common::UiText(texts.text) : text);
  if (texts.prompt) {
    // The prompt's first line shows in the status bar; the part after the line break is the
    // tooltip and the toolbar caption.
    const QString full = tr(texts.prompt);
    // "Create a new document\nNew" is cut at 21: the status tip becomes "Create a new document",
    // tooltip and caption become "New". Without a line break the whole prompt is the status tip,
    // and Qt derives tooltip and caption from the action's text. The cut is made after
    // translating, so a translation has to keep the line break.
    const qsizetype cut = full.indexOf(QLatin1Char('\n'));
    action->setStatusTip(cut < 0 ? full : full.left(cut));
    action->setToolTip(cut < 0 ? QString() : full.mid(cut + 1));
    action->setIconText(cut < 0 ? QString() : full.mid(cut + 1));
  }
}

// Creates every action and connects it to its command; it must run once, before the menus and
// toolbar are built. QT_TR_NOOP only marks a text for the translators, and ShowActionTexts does
// the translating. The key after a tab in a text is for display, while the QKeySequence is what
// makes it work, so the two have to be changed together.
void CMainFrame::CreateActions() {
  connect(MakeAction(MainAction::New, QT_TR_NOOP("&New\tCtrl+N"), QT_TR_NOOP("Create a new document\nNew"),
                     QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnNewDatabase); });
  connect(MakeAction(MainAction::Open, QT_TR_NOOP("&Open...\tCtrl+O"), QT_TR_NOOP("Open an existing document\nOpen"),
                     QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnOpenDatabase); });
  connect(MakeAction(MainAction::Close, QT_TR_NOOP("&Close"), nullptr), &QAction::triggered, this,
          [this] { RunDocumentCommand(&CChanvelDoc::OnCloseDatabase); });
  connect(MakeAction(MainAction::Save, QT_TR_NOOP("&Save\tCtrl+S"), QT_TR_NOOP("Save the active document\nSave"),
                     QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnSaveDatabase); });
  connect(MakeAction(MainAction::SaveAs, QT_TR_NOOP("Save &As..."),
                     QT_TR_NOOP("Save the active document with a new name\nSave As")),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnSaveDatabaseAs); });
  connect(MakeAction(MainAction::Export, QT_TR_NOOP("&Export..."),
                     QT_TR_NOOP("Write the TV or radio channels as a CSV table or a VDR channels.conf\nExport")),
          &QAction::triggered, this, [this] {
            // The command receives the dialog as a function, which lets it decide when to show the
            // dialog and with which choice preselected.
            ExportChannelsCommand(doc_.db(), doc_.prompts(),
                                  [this](const ExportChoice& opened) { return RunExportDialog(opened, this); });
          });
  connect(MakeAction(MainAction::Print, QT_TR_NOOP("&Print...\tCtrl+P"), QT_TR_NOOP("Print the active document\nPrint"),
                     QKeySequence(Qt::CTRL | Qt::Key_P)),
          &QAction::triggered, this, [this] {
            // The pane is looked up when the command runs, not when it is connected, so the
            // printout follows the pane that is active at that moment.
            if (listActive_)
              listView_->OnPrint(true);
            else
              leftView_->OnPrint(true);
          });
  connect(MakeAction(MainAction::PrintPreview, QT_TR_NOOP("Print Pre&view"),
                     QT_TR_NOOP("Display full pages\nPrint Preview")),
          &QAction::triggered, this, [this] {
            if (listActive_)
              listView_->OnPrintPreview();
            else
              leftView_->OnPrintPreview();
          });
  connect(MakeAction(MainAction::PrintSetup, QT_TR_NOOP("P&rint Setup..."),
                     QT_TR_NOOP("Change the printer and printing options\nPrint Setup")),
          &QAction::triggered, this, [this] {
            // The printer dialog without printing: the printer and options chosen are kept in
            // printer_ for the next Print, Print Preview or Print without the dialog.
            QPrintDialog setup(&Printer(), this);
            setup.setWindowTitle(tr("Print Setup"));
            // The button is looked for because QPrintDialog offers no access to it; where the
            // dialog has no such button box, its own text stays.
            if (auto* buttons = setup.findChild<QDialogButtonBox*>())
              if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
            setup.exec();
          });
  connect(MakeAction(MainAction::Exit, QT_TR_NOOP("E&xit"),
                     QT_TR_NOOP("Quit the application; prompts to save documents\nExit")),
          &QAction::triggered, this, &QWidget::close);

  // The receiver at the other end of the serial cable, and the comparison of two lists.
  struct ReceiverCommand {
    MainAction id;
    const char* text;
    const char* prompt;
    bool (ReceiverCommands::*run)();
  };
  const ReceiverCommand receiverCommands[] = {
      {MainAction::Receive, QT_TR_NOOP("Receive from Receiver..."),
       QT_TR_NOOP("Read the receiver's channel list over the serial cable\nReceive"), &ReceiverCommands::Receive},
      {MainAction::Send, QT_TR_NOOP("Send to Receiver..."),
       QT_TR_NOOP("Send this channel list to the receiver over the serial cable\nSend"), &ReceiverCommands::Send},
      {MainAction::RestoreBackup, QT_TR_NOOP("Restore Backup..."),
       QT_TR_NOOP("Open a list the receiver held before it was replaced\nRestore"), &ReceiverCommands::RestoreBackup},
      {MainAction::CompareWith, QT_TR_NOOP("Compare With..."),
       QT_TR_NOOP("Show what differs between an SDX file and this list\nCompare"), &ReceiverCommands::CompareWith},
  };
  for (const ReceiverCommand& command : receiverCommands) {
    // Copied out of the table because the lambda outlives it: the table is a local variable, gone
    // when CreateActions returns.
    auto run = command.run;
    connect(MakeAction(command.id, command.text, command.prompt), &QAction::triggered, this, [this, run] {
      ((*receiver_).*run)();
      // Runs whatever the command returned, since the list of recent files and the open database
      // may have changed along the way.
      FillRecentFileMenu();
      UpdateCommandStates();
    });
  }

  // The lambdas in this table capture nothing, so they convert to plain function pointers; the
  // list is passed in when the command runs.
  struct ListCommand {
    MainAction id;
    const char* text;
    const char* prompt;
    void (*run)(CChanvelView& list);
  };
  const ListCommand listCommands[] = {
      {MainAction::AddChannel, QT_TR_NOOP("Add Channel"), QT_TR_NOOP("Add a new Channel\nAdd CH"),
       [](CChanvelView& list) { list.OnAddChannel(); }},
      {MainAction::EditChannel, QT_TR_NOOP("Edit Channel"), QT_TR_NOOP("Edit a channel\nEdit CH"),
       [](CChanvelView& list) { list.OnEditChannel(); }},
      {MainAction::DeleteChannel, QT_TR_NOOP("Delete Channel"), QT_TR_NOOP("Detelte a channel\nDel CH"),
       [](CChanvelView& list) { list.OnDeleteChannel(); }},
      {MainAction::SwapChannel, QT_TR_NOOP("Swap Channel"), QT_TR_NOOP("Swap channel\nSwap"),
       [](CChanvelView& list) { list.OnSwapChannel(); }},
      {MainAction::MoveChannel, QT_TR_NOOP("Move Channel"), QT_TR_NOOP("Move channel\nMove"),
       [](CChanvelView& list) { list.OnMoveChannel(); }},
      {MainAction::SortAZ, QT_TR_NOOP("A--->Z"), QT_TR_NOOP("Sort Channels from A to Z\nAZ"),
       [](CChanvelView& list) { list.OnSortAscending(); }},
      {MainAction::SortZA, QT_TR_NOOP("Z--->A"), QT_TR_NOOP("Sort Channels from Z to AZ\nZA"),
       [](CChanvelView& list) { list.OnSortDescending(); }},
      {MainAction::SortTransponder, QT_TR_NOOP("Transponder"),
       QT_TR_NOOP("Sort Channels by Transponer\nTransponder Sort"),
       [](CChanvelView& list) { list.OnSortTransponder(); }},
      {MainAction::SortSatellite, QT_TR_NOOP("Satellite"), QT_TR_NOOP("Sort Channels by Satellite\nSatellite Sort"),
       [](CChanvelView& list) { list.OnSortSatellite(); }},
      {MainAction::ShowInfo, QT_TR_NOOP("Show Channel info..."),
       QT_TR_NOOP("Select the information of channel to show"), [](CChanvelView& list) { list.OnShowChannelInfo(); }},
      {MainAction::FindDuplicates, QT_TR_NOOP("Find Duplicates..."),
       QT_TR_NOOP("Find channels that are the same service or share a name, and delete the copies\nDuplicates"),
       [](CChanvelView& list) { list.OnFindDuplicates(); }},
  };
  for (const ListCommand& command : listCommands) {
    auto run = command.run;
    connect(MakeAction(command.id, command.text, command.prompt), &QAction::triggered, this, [this, run] {
      // UpdateCommandStates disables these actions as well while the tree is active; this check
      // also holds for a trigger that comes before the states are renewed.
      if (!listActive_) return;  // the channel commands belong to the list pane
      run(*listView_);
      UpdateCommandStates();
    });
  }

  // An exclusive group unchecks one kind when the other is checked, so the menu and toolbar show
  // one of them at a time.
  kindGroup_ = new QActionGroup(this);
  kindGroup_->setExclusive(true);
  QAction* tv = MakeAction(MainAction::Tv, QT_TR_NOOP("&TV Channel"), QT_TR_NOOP("Show the TV channels\nTV"));
  QAction* radio =
      MakeAction(MainAction::Radio, QT_TR_NOOP("&Radio Channel"), QT_TR_NOOP("Show the Radio channels\nRadio"));
  for (QAction* kind : {tv, radio}) {
    kind->setCheckable(true);
    kindGroup_->addAction(kind);
  }
  tv->setChecked(true);
  // The triggered signal comes from the user's choice and not from setChecked, so ShowServiceKind
  // can check the action without starting itself again.
  connect(tv, &QAction::triggered, this, [this] { ShowServiceKind(false); });
  connect(radio, &QAction::triggered, this, [this] { ShowServiceKind(true); });

  connect(MakeAction(MainAction::About, QT_TR_NOOP("&About Chanvel..."),
                     QT_TR_NOOP("Display program information, version number and copyright\nAbout")),
          &QAction::triggered, this, &CMainFrame::ShowAbout);

  // Undo and Redo of every change to the database, named after the step they take back.
  QAction* undo = MakeAction(MainAction::Undo, QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last change\nUndo"));
  undo->setShortcuts(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { doc_.Undo(); });
  QAction* redo = MakeAction(MainAction::Redo, QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the change undone last\nRedo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(redo, &QAction::triggered, this, [this] { doc_.Redo(); });
  for (QAction* step : {undo, redo}) step->setShortcutContext(Qt::WindowShortcut);
  // The frame is not attached to the document yet, so the first state of Undo and Redo is set by
  // hand. Both actions must exist by now, or the call returns without doing anything.
  HistoryChanged();

  connect(MakeAction(
              MainAction::OrderLikeList, kOrderLikeListText,
              QT_TR_NOOP("Put the channels in the order of another list, with its favourite groups and locks\nOrder")),
          &QAction::triggered, this, [this] {
            // Not tied to the list pane like the table of list commands above: it stays available
            // from the tree as long as a database is open.
            RunOrderLikeAnotherList(doc_, *listView_, this);
            UpdateCommandStates();
          });

  // Ctrl+F: the find box above the list, its text selected for a new search.
  connect(
      MakeAction(MainAction::Find, QT_TR_NOOP("&Find Channel\tCtrl+F"),
                 QT_TR_NOOP("Find channels by name, service number or PID\nFind"), QKeySequence(Qt::CTRL | Qt::Key_F)),
      &QAction::triggered, this, [this] {
        findBox_->setFocus(Qt::ShortcutFocusReason);
        findBox_->selectAll();
      });

  // F6 and Shift+F6 move between the two panes.
  QAction* next = MakeAction(MainAction::NextPane, QT_TR_NOOP("Next Pane"), nullptr, QKeySequence(Qt::Key_F6));
  QAction* previous =
      MakeAction(MainAction::PreviousPane, QT_TR_NOOP("Previous Pane"), nullptr, QKeySequence(Qt::SHIFT | Qt::Key_F6));
  for (QAction* pane : {next, previous}) {
    pane->setShortcutContext(Qt::WindowShortcut);
    // These two actions are in no menu or toolbar, and a shortcut works only for an action that
    // belongs to a widget, so they are added to the window itself.
    addAction(pane);
    connect(pane, &QAction::triggered, this, [this] {
      // With two panes, next and previous both mean the other one, so a single handler serves both
      // keys.
      const bool toList = !listActive_;
      if (toList)
        listView_->setFocus(Qt::ShortcutFocusReason);
      else
        leftView_->setFocus(Qt::ShortcutFocusReason);
      // Normally focusChanged has done this already; the direct call keeps listActive_ right when
      // setFocus gives no signal, as in a window that is not active.
      ActivatePane(toList);
    });
  }
}

// Builds the menus with empty titles, which RetranslateMenus fills in at the end and again after
// each language switch. The File and Edit menus renew the command states just before they open, so
// they do not depend on every change having been reported.
void CMainFrame::CreateMenus() {
  fileMenu_ = menuBar()->addMenu(QString());
  fileMenu_->setObjectName(QStringLiteral("fileMenu"));
  fileMenu_->addAction(Action(MainAction::New));
  fileMenu_->addAction(Action(MainAction::Open));
  fileMenu_->addAction(Action(MainAction::Close));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action(MainAction::Save));
  fileMenu_->addAction(Action(MainAction::SaveAs));
  fileMenu_->addAction(Action(MainAction::Export));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action(MainAction::Print));
  fileMenu_->addAction(Action(MainAction::PrintPreview));
  fileMenu_->addAction(Action(MainAction::PrintSetup));
  fileMenu_->addSeparator();
  // RecentFileMenu adds itself at this point of the File menu, so its place between the two
  // separators depends on the order of these calls.
  recentMenu_ = new RecentFileMenu(fileMenu_, recent_, [this](const QString& path) { OpenFile(path); });
  fileMenu_->addSeparator();
  for (MainAction id : {MainAction::Receive, MainAction::Send, MainAction::RestoreBackup, MainAction::CompareWith})
    fileMenu_->addAction(Action(id));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action(MainAction::Exit));
  connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

  editMenu_ = menuBar()->addMenu(QString());
  editMenu_->setObjectName(QStringLiteral("editMenu"));
  editMenu_->addAction(Action(MainAction::Undo));
  editMenu_->addAction(Action(MainAction::Redo));
  editMenu_->addSeparator();
  for (MainAction id : {MainAction::AddChannel, MainAction::EditChannel, MainAction::DeleteChannel,
                        MainAction::SwapChannel, MainAction::MoveChannel})
    editMenu_->addAction(Action(id));
  editMenu_->addSeparator();
  sortMenu_ = editMenu_->addMenu(QString());
  sortMenu_->setObjectName(QStringLiteral("sortMenu"));
  sortMenu_->addAction(Action(MainAction::SortAZ));
  sortMenu_->addAction(Action(MainAction::SortZA));
  sortMenu_->addSeparator();
  sortMenu_->addAction(Action(MainAction::SortTransponder));
  sortMenu_->addAction(Action(MainAction::SortSatellite));
  editMenu_->addSeparator();
  editMenu_->addAction(Action(MainAction::ShowInfo));
  editMenu_->addAction(Action(MainAction::OrderLikeList));
  editMenu_->addSeparator();
  editMenu_->addAction(Action(MainAction::Find));
  editMenu_->addAction(Action(MainAction::FindDuplicates));
  connect(editMenu_, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

  viewMenu_ = menuBar()->addMenu(QString());
  viewMenu_->setObjectName(QStringLiteral("viewMenu"));
  viewMenu_->addAction(Action(MainAction::Tv));
  viewMenu_->addAction(Action(MainAction::Radio));
  viewMenu_->addSeparator();
  // Another character set changes how stored names are read, not the names themselves, so both
  // panes only renew their texts.
  charsetMenu_ = new CharsetMenu(viewMenu_, [this] {
    leftView_->RefreshNameTexts();
    listView_->RefreshNameTexts();
  });
  // Runs when a chosen translation could not be loaded. %1 becomes the language's code, such as
  // "de", and %2 the folder searched.
  languageMenu_ = new LanguageMenu(viewMenu_, [this](const QString& code) {
    doc_.prompts().message(
        uitext::Args(uitext::Tr("Texts",
                                "The %1 translation is missing from %2, so the windows stay in English. "
                                "Reinstall the program to get it back."),
                     {code.toStdString(), common::TranslationsFolder().toStdString()}),
        "", PromptIcon::Exclamation);
  });

  helpMenu_ = menuBar()->addMenu(QString());
  helpMenu_->setObjectName(QStringLiteral("helpMenu"));
  helpMenu_->addAction(Action(MainAction::About));
  RetranslateMenus();
}

void CMainFrame::RetranslateMenus() {
  fileMenu_->setTitle(tr("&File"));
  editMenu_->setTitle(tr("&Edit"));
  sortMenu_->setTitle(tr("Sort Channel"));
  viewMenu_->setTitle(tr("&View"));
  helpMenu_->setTitle(tr("&Help"));
}

// Builds the bar from a table in display order. The icons are set on the shared actions, and
// FitToolBarButtons comes last because it measures the finished buttons.
void CMainFrame::CreateToolBar() {
  toolBar_ = new QToolBar(tr("Toolbar"), this);
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolBar_->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, toolBar_);

  struct Button {
    MainAction action;
    ToolbarImage image;
    bool separatorBefore;
  };
  const Button buttons[] = {
      {MainAction::New, ToolbarImage::New, false},          {MainAction::Open, ToolbarImage::Open, false},
      {MainAction::Save, ToolbarImage::Save, false},        {MainAction::AddChannel, ToolbarImage::Add, true},
      {MainAction::EditChannel, ToolbarImage::Edit, true},  {MainAction::MoveChannel, ToolbarImage::Move, true},
      {MainAction::DeleteChannel, ToolbarImage::Delete, true}, {MainAction::About, ToolbarImage::About, true},
      {MainAction::SortAZ, ToolbarImage::SortAZ, true},     {MainAction::SortZA, ToolbarImage::SortZA, false},
      {MainAction::Tv, ToolbarImage::Tv, true},             {MainAction::Radio, ToolbarImage::Radio, false},
  };
  for (const Button& button : buttons) {
    if (button.separatorBefore) toolBar_->addSeparator();
    QAction* action = Action(button.action);
    action->setIcon(ToolbarIcon(button.image));
    toolBar_->addAction(action);
  }
  FitToolBarButtons();
}

void CMainFrame::FitToolBarButtons() {
  // In English all buttons take one size, wide enough for every caption. Captions of other
  // languages differ more in length, so there each button takes its own, and the bar still fits
  // the window.
  const bool oneSize = common::CurrentUiLanguage() == QLatin1String("en");
  // First pass: the widest hint of all buttons. Separators have widgets too and are left out. The
  // hint follows from the caption and icon and not from a width fixed earlier, so the method can
  // run again after a language switch.
  int width = 0;
  for (QAction* action : toolBar_->actions())
    if (QWidget* widget = toolBar_->widgetForAction(action); widget && !action->isSeparator())
      width = std::max(width, widget->sizeHint().width());
  for (QAction* action : toolBar_->actions())
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
      button->setFixedWidth(oneSize ? width : button->sizeHint().width());
}

// Adds the channel count before the lock panes, which places them to its right. It needs
// listView_, because RetranslateStatusBar fills in the count.
void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  lockIndicators_ = new LockIndicators(bar);
  countLabel_ = new QLabel(bar);
  countLabel_->setObjectName(QStringLiteral("channelCount"));
  countLabel_->setAlignment(Qt::AlignCenter);
  bar->addPermanentWidget(countLabel_);
  lockIndicators_->AddTo(bar);
  // The message pane reads "Ready" whenever no command prompt is shown.
  connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString& text) {
    // showMessage sends messageChanged again, but with a text that is not empty, so this does not
    // go round in circles.
    if (text.isEmpty()) bar->showMessage(tr("Ready"));
  });
  RetranslateStatusBar();
  lockIndicators_->Update();
}

void CMainFrame::RetranslateStatusBar() {
  // Reserves room for "6100 of 6100 radio channels" plus 8 pixels, so the panes beside the label
  // do not shift as the numbers change. It is measured again per language because the words differ
  // in length.
  countLabel_->setMinimumWidth(
      countLabel_->fontMetrics().horizontalAdvance(tr("%1 of %2 radio channels").arg(6100).arg(6100)) + 8);
  countLabel_->setToolTip(tr("Channels the list shows, of all channels in the table"));
  UpdateChannelCount();
  statusBar()->showMessage(tr("Ready"));
}

// Renews the texts the frame set itself, after a new translation is in place. The toolbar is
// fitted only after the actions have their new captions, since its button widths come from them.
void CMainFrame::RetranslateUi() {
  for (std::size_t i = 0; i < kMainActionCount; ++i) ShowActionTexts(static_cast<MainAction>(i));
  // Must follow the loop, which has just put the plain "Undo" and "Redo" back in place of the
  // texts with step names.
  HistoryChanged();
  RetranslateMenus();
  charsetMenu_->Retranslate();
  languageMenu_->Retranslate();
  FillRecentFileMenu();
  toolBar_->setWindowTitle(tr("Toolbar"));
  FitToolBarButtons();
  RetranslateStatusBar();
}

// Shows the listed rows against all channels of the same kind: with 12 rows listed out of 300 TV
// channels it reads "12 of 300 TV channels". With no database open the total is 0. It does nothing
// while there is no label.
void CMainFrame::UpdateChannelCount() {
  if (!countLabel_) return;
  const ChannelListing& listing = listView_->Listing();
  const int total = doc_.db().databaseOpen ? doc_.db().Count(listing.kind) : 0;
  const QString pattern =
      listing.kind == chdb::ServiceKind::Radio ? tr("%1 of %2 radio channels") : tr("%1 of %2 TV channels");
  countLabel_->setText(pattern.arg(listing.RowCount()).arg(total));
}

// Applies the stored window geometry, splitter position and column widths, each on its own, so one
// that is missing leaves the default for that part only.
void CMainFrame::RestoreLayout() {
  const WindowLayout layout = LoadWindowLayout();
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  // restoreGeometry returns false for data it cannot use, which is then treated like a first
  // start.
  if (layout.geometry.isEmpty() || !restoreGeometry(layout.geometry)) {
    // Room is left for the window's frame on a small screen (or a large scale factor).
    const QSize room = available.isValid() ? available.size() * 9 / 10 : kFirstWindowSize;
    // An available area of 1000 x 700 gives a room of 900 x 630, and the first size is cut to that
    // where it is larger. Without a known screen the room equals the first size and nothing is
    // cut.
    resize(kFirstWindowSize.boundedTo(room));
  } else if (!isMaximized() && !isFullScreen()) {
    // The screen may be smaller than, or placed differently from, the one in use when the layout
    // was stored. A maximized or full-screen window is left alone, as the system sizes it.
    setGeometry(FitInside(geometry(), available));
  }
  if (!layout.splitter.isEmpty()) splitter_->restoreState(layout.splitter);
  if (layout.columnWidths) listView_->SetWidths(*layout.columnWidths);
}

void CMainFrame::StoreLayout() const {
  StoreWindowLayout({saveGeometry(), splitter_->saveState(), listView_->Widths()});
}

void CMainFrame::FillRecentFileMenu() { recentMenu_->Fill(); }

// Records which pane the print and channel commands act on, and renews the states that depend on
// it. It does not move the keyboard focus.
void CMainFrame::ActivatePane(bool list) {
  listActive_ = list;
  UpdateCommandStates();
}

// Sets the enabled state of the commands from the document and the active pane; call it after
// anything that may change either. Undo and Redo are left to HistoryChanged, and actions not named
// here, such as Receive and Restore Backup, stay enabled.
void CMainFrame::UpdateCommandStates() {
  Action(MainAction::New)->setEnabled(doc_.IsCommandEnabled(DocCommand::New));
  Action(MainAction::Open)->setEnabled(doc_.IsCommandEnabled(DocCommand::Open));
  Action(MainAction::Save)->setEnabled(doc_.IsCommandEnabled(DocCommand::Save));
  Action(MainAction::SaveAs)->setEnabled(doc_.IsCommandEnabled(DocCommand::SaveAs));
  Action(MainAction::Close)->setEnabled(doc_.IsCommandEnabled(DocCommand::Close));
  Action(MainAction::Export)->setEnabled(doc_.db().databaseOpen);
  Action(MainAction::Send)->setEnabled(doc_.db().databaseOpen);
  Action(MainAction::CompareWith)->setEnabled(doc_.db().databaseOpen);
  Action(MainAction::OrderLikeList)->setEnabled(doc_.db().databaseOpen);
  // Print and Print Preview go to the active pane: the list or the tree.
  Action(MainAction::Print)->setEnabled(true);
  Action(MainAction::PrintPreview)->setEnabled(true);
  // A disabled action ignores its shortcut and toolbar button too, so none of these can change the
  // list while the tree is active.
  for (MainAction id : {MainAction::AddChannel, MainAction::EditChannel, MainAction::DeleteChannel,
                        MainAction::SwapChannel, MainAction::MoveChannel, MainAction::SortAZ, MainAction::SortZA,
                        MainAction::SortTransponder, MainAction::SortSatellite, MainAction::ShowInfo,
                        MainAction::FindDuplicates})
    Action(id)->setEnabled(listActive_);
}

// Runs one of the document's file commands, given as a member function, and brings the menus up to
// date whether or not it succeeded.
void CMainFrame::RunDocumentCommand(bool (CChanvelDoc::*command)()) {
  const bool done = (doc_.*command)();
  // Needs both conditions: a cancelled or failed command returns false, and a successful Close
  // leaves no database whose path could be added.
  if (done && doc_.db().databaseOpen) recent_.Add(QString::fromStdString(doc_.db().path));
  FillRecentFileMenu();
  UpdateCommandStates();
}

// Opens a file by path for the recent file menu, the command line and the reload after a change on
// disk. Returns whether the file is now open; false also when the current database was not closed.
bool CMainFrame::OpenFile(const QString& path) {
  // The open database has to be closed first. If that does not go through, the new file is not
  // touched and the current one stays.
  if (doc_.db().databaseOpen && !doc_.OnCloseDatabase()) {
    UpdateCommandStates();
    return false;
  }
  // From here on the earlier database is closed, so a failed open leaves the window without one. A
  // path that failed is dropped from the recent files if it was listed there.
  const bool opened = doc_.OpenPath(path.toStdString());
  if (opened)
    recent_.Add(path);
  else if (recent_.Paths().contains(path))
    recent_.Remove(path);
  FillRecentFileMenu();
  UpdateCommandStates();
  return opened;
}

// Checks the action as well, so that menu and toolbar agree with the list when this is called from
// code and not by a click.
void CMainFrame::ShowServiceKind(bool radio) {
  Action(radio ? MainAction::Radio : MainAction::Tv)->setChecked(true);
  listView_->RefreshListing(radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv);
}

void CMainFrame::ShowAbout() {
  AboutDialog about(this);
  about.exec();
}

// The recent files are not handled here; RunDocumentCommand and OpenFile add the path once the
// whole command has succeeded.
void CMainFrame::DatabaseOpened() {
  UpdateCommandStates();
  UpdateChannelCount();
}

void CMainFrame::DatabaseClosed() {
  UpdateCommandStates();
  UpdateChannelCount();
}

// Renews Undo and Redo: enabled only with a database open and a step to take, and named after that
// step. A step shown as "Move Channel" gives "&Undo Move Channel"; with no step the plain word
// remains.
void CMainFrame::HistoryChanged() {
  QAction* undo = Action(MainAction::Undo);
  QAction* redo = Action(MainAction::Redo);
  // Either action may still be missing while CreateActions is running.
  if (!undo || !redo) return;
  const History& history = doc_.UndoHistory();
  const bool open = doc_.db().databaseOpen;
  undo->setEnabled(open && history.CanUndo());
  redo->setEnabled(open && history.CanRedo());
  undo->setText(history.CanUndo() ? tr("&Undo %1").arg(QString::fromStdString(ShownStepName(history.UndoName())))
                                  : tr("&Undo"));
  redo->setText(history.CanRedo() ? tr("&Redo %1").arg(QString::fromStdString(ShownStepName(history.RedoName())))
                                  : tr("&Redo"));
}

// A file named "a[*].sdx" is set as "a[*][*].sdx[*]" and shows as "a[*].sdx", with a star at the
// end once it is modified.
void CMainFrame::TitleChanged(const std::string& title) {
  // Qt shows "[*]" as "*" while the window is modified and drops it otherwise; a "[*]" that is
  // part of the title itself (a file name) is written twice to be shown as it is.
  QString text = QString::fromStdString(title);
  text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  // Set before setWindowModified, which needs the placeholder in the title to have a place for the
  // star.
  setWindowTitle(text + QLatin1String("[*]"));
  setWindowModified(doc_.IsModified());
}

void CMainFrame::ModifiedChanged(bool modified) { setWindowModified(modified); }

// Asks about unsaved changes and then lets the window close. There is no Cancel answer: Yes saves
// and closes, No closes without saving, and only a failed save keeps the window open.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (doc_.IsModified() && doc_.db().databaseOpen &&
      doc_.prompts().askYesOrNoOnly(kSaveChangesQuestion, "", PromptIcon::Question)) {
    if (!doc_.SaveToPath()) {
      // The write failed and was reported: stay open with the changes rather than lose them.
      event->ignore();
      return;
    }
  }
  // After a No the document still counts as modified; clearing the mark settles the matter. The
  // layout is stored only now, when the window is certain to close.
  doc_.SetModified(false);
  StoreLayout();
  event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Checked once the activation is over, so that a question asked has a window to sit on.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, &CMainFrame::CheckFileOnDisk);
  // Both kinds of event can arrive while the window is still being built, so the members are
  // tested before use.
  if (event->type() == QEvent::LanguageChange && languageMenu_) RetranslateUi();
  // The splitter lays its panes out again only when asked: the tree goes to the leading side.
  if (event->type() == QEvent::LayoutDirectionChange && splitter_) splitter_->refresh();
}

// Tr gets the sentence with %1 still in it, so one translation serves every path.
std::string ChangedOnDiskReloadQuestion(const std::string& path) {
  return uitext::Arg(uitext::Tr("Texts", "%1 was changed by another program.\nReload it?"), path);
}

std::string ChangedOnDiskNotice(const std::string& path) {
  return uitext::Arg(uitext::Tr("Texts", "%1 was changed by another program. Save will ask before replacing it."),
                     path);
}

// Runs each time the window becomes active. It compares the file's present stamp with the one the
// document holds and either offers to reload or, with unsaved changes, only shows a notice. It
// does nothing without an open database that has a path, or while its own question is open.
void CMainFrame::CheckFileOnDisk() {
  if (checkingDisk_ || !doc_.db().databaseOpen || doc_.db().path.empty()) return;
  // A copy, because OpenFile closes the database that holds this path before it opens the file
  // again.
  const std::string path = doc_.db().path;
  const FileStamp now = StampOfFile(path);
  // A deleted file is passed over in silence, and so is a change the user has already been told
  // about.
  if (!now.exists || !ContentChanged(doc_.DiskStamp(), now) || now == noticedStamp_) return;
  // Remembered before asking, so a No is not followed by the same question at the next activation;
  // only a further change to the file brings it up again.
  noticedStamp_ = now;
  // Reloading would throw away the unsaved changes, so it is not offered here.
  if (doc_.IsModified()) {
    statusBar()->showMessage(QString::fromStdString(ChangedOnDiskNotice(path)));
    return;
  }
  checkingDisk_ = true;  // the question takes the focus and gives it back
  if (doc_.prompts().askYesNo(ChangedOnDiskReloadQuestion(path), "", PromptIcon::Question))
    OpenFile(QString::fromStdString(path));
  checkingDisk_ = false;
}

}  // namespace veltrin
