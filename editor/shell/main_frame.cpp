#include "editor/shell/main_frame.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/name_charset.h"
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
#include "editor/shell/recovery_keeper.h"
#include "editor/shell/toolbar_icons.h"
#include "editor/shell/window_layout.h"

namespace veltrin {

namespace {

const QString kReady = QStringLiteral("Ready");

// Whether a keyboard LED is lit, from the kernel's LED class; false when none is found.
bool LedLit(const char* suffix) {
  const QDir leds(QStringLiteral("/sys/class/leds"));
  for (const QString& name : leds.entryList({QStringLiteral("*::") + QLatin1String(suffix)}, QDir::Dirs | QDir::System)) {
    QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
    if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed().toInt() > 0) return true;
  }
  return false;
}

QLabel* Indicator(const char* text, const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
  return label;
}

}  // namespace

CMainFrame::CMainFrame(CChanvelDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(QString::fromLatin1(kInitialTitle) + QLatin1String("[*]"));
  setWindowIcon(ProgramIcon());
  recent_.Load();
  receiver_ = std::make_unique<ReceiverCommands>(doc_, this);
  // The names' character set chosen last time; the default set when none was chosen or the
  // stored one is not offered.
  if (!chdb::SetNameCharset(QSettings().value(QLatin1String(kNameCharsetKey)).toString().toStdString()))
    chdb::SetNameCharset(chdb::kDefaultNameCharset);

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
  leftView_ = new CLeftView(doc_, *listView_, splitter_);
  connect(leftView_, &CLeftView::NodeSelected, listView_,
          [this](const CLeftView::Node& node) { ListChannelsOfNode(doc_.db(), *listView_, node); });
  splitter_->insertWidget(0, leftView_);
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setCollapsible(0, false);
  splitter_->setCollapsible(1, false);
  splitter_->setSizes({kTreePaneWidth, 100});
  setCentralWidget(splitter_);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  listView_->SetPopupMenu(editMenu_);
  UsePrintResolution(printer_);
  listView_->SetPrinter(&printer_);
  leftView_->SetPrinter(&printer_);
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
  qApp->installEventFilter(this);
  leftView_->setFocus();
  ActivatePane(false);
}

CMainFrame::~CMainFrame() {
  recovery_.reset();
  qApp->removeEventFilter(this);
  doc_.Detach(this);
  doc_.Detach(listView_);
  doc_.Detach(leftView_);
}

QAction* CMainFrame::Action(const std::string& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* CMainFrame::MakeAction(const std::string& name, const char* text, const char* prompt,
                                const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(text), this);
  action->setObjectName(QString::fromStdString(name));
  if (prompt) {
    // The prompt's first line shows in the status bar; the part after the line break is the
    // tooltip and the toolbar caption.
    const QString full = QString::fromLatin1(prompt);
    const qsizetype cut = full.indexOf(QLatin1Char('\n'));
    action->setStatusTip(cut < 0 ? full : full.left(cut));
    action->setToolTip(cut < 0 ? QString() : full.mid(cut + 1));
    action->setIconText(cut < 0 ? QString() : full.mid(cut + 1));
  }
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  actions_[name] = action;
  return action;
}

void CMainFrame::CreateActions() {
  connect(MakeAction("new", "&New\tCtrl+N", "Create a new document\nNew", QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnNewDatabase); });
  connect(MakeAction("open", "&Open...\tCtrl+O", "Open an existing document\nOpen",
                     QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnOpenDatabase); });
  connect(MakeAction("close", "&Close", nullptr), &QAction::triggered, this,
          [this] { RunDocumentCommand(&CChanvelDoc::OnCloseDatabase); });
  connect(MakeAction("save", "&Save\tCtrl+S", "Save the active document\nSave", QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnSaveDatabase); });
  connect(MakeAction("saveAs", "Save &As...", "Save the active document with a new name\nSave As"),
          &QAction::triggered, this, [this] { RunDocumentCommand(&CChanvelDoc::OnSaveDatabaseAs); });
  connect(MakeAction("export", "&Export...", "Write the TV or radio channels as a CSV table or a VDR channels.conf\nExport"),
          &QAction::triggered, this, [this] {
            ExportChannelsCommand(doc_.db(), doc_.prompts(),
                                  [this](const ExportChoice& opened) { return RunExportDialog(opened, this); });
          });
  connect(MakeAction("print", "&Print...\tCtrl+P", "Print the active document\nPrint",
                     QKeySequence(Qt::CTRL | Qt::Key_P)),
          &QAction::triggered, this, [this] {
            if (listActive_)
              listView_->OnPrint(true);
            else
              leftView_->OnPrint(true);
          });
  connect(MakeAction("printPreview", "Print Pre&view", "Display full pages\nPrint Preview"), &QAction::triggered,
          this, [this] {
            if (listActive_)
              listView_->OnPrintPreview();
            else
              leftView_->OnPrintPreview();
          });
  connect(MakeAction("printSetup", "P&rint Setup...", "Change the printer and printing options\nPrint Setup"),
          &QAction::triggered, this, [this] {
            // The printer dialog without printing: the printer and options chosen are kept in
            // printer_ for the next Print, Print Preview or Print without the dialog.
            QPrintDialog setup(&printer_, this);
            setup.setWindowTitle(QStringLiteral("Print Setup"));
            if (auto* buttons = setup.findChild<QDialogButtonBox*>())
              if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
            setup.exec();
          });
  connect(MakeAction("exit", "E&xit", "Quit the application; prompts to save documents\nExit"), &QAction::triggered,
          this, &QWidget::close);

  // The receiver at the other end of the serial cable, and the comparison of two lists.
  struct ReceiverCommand {
    const char* name;
    const char* text;
    const char* prompt;
    bool (ReceiverCommands::*run)();
  };
  const ReceiverCommand receiverCommands[] = {
      {"receive", "Receive from Receiver...", "Read the receiver's channel list over the serial cable\nReceive",
       &ReceiverCommands::Receive},
      {"send", "Send to Receiver...", "Send this channel list to the receiver over the serial cable\nSend",
       &ReceiverCommands::Send},
      {"restoreBackup", "Restore Backup...", "Open a list the receiver held before it was replaced\nRestore",
       &ReceiverCommands::RestoreBackup},
      {"compareWith", "Compare With...", "Show what differs between an SDX file and this list\nCompare",
       &ReceiverCommands::CompareWith},
  };
  for (const ReceiverCommand& command : receiverCommands) {
    auto run = command.run;
    connect(MakeAction(command.name, command.text, command.prompt), &QAction::triggered, this, [this, run] {
      ((*receiver_).*run)();
      FillRecentFileMenu();
      UpdateCommandStates();
    });
  }

  struct ListCommand {
    const char* name;
    const char* text;
    const char* prompt;
    void (*run)(CChanvelView& list);
  };
  const ListCommand listCommands[] = {
      {"addChannel", "Add Channel", "Add a new Channel\nAdd CH", [](CChanvelView& list) { list.OnAddChannel(); }},
      {"editChannel", "Edit Channel", "Edit a channel\nEdit CH", [](CChanvelView& list) { list.OnEditChannel(); }},
      {"deleteChannel", "Delete Channel", "Detelte a channel\nDel CH", [](CChanvelView& list) { list.OnDeleteChannel(); }},
      {"swapChannel", "Swap Channel", "Swap channel\nSwap", [](CChanvelView& list) { list.OnSwapChannel(); }},
      {"moveChannel", "Move Channel", "Move channel\nMove", [](CChanvelView& list) { list.OnMoveChannel(); }},
      {"sortAZ", "A--->Z", "Sort Channels from A to Z\nAZ", [](CChanvelView& list) { list.OnSortAscending(); }},
      {"sortZA", "Z--->A", "Sort Channels from Z to AZ\nZA", [](CChanvelView& list) { list.OnSortDescending(); }},
      {"sortTransponder", "Transponder", "Sort Channels by Transponer\nTransponder Sort",
       [](CChanvelView& list) { list.OnSortTransponder(); }},
      {"sortSatellite", "Satellite", "Sort Channels by Satellite\nSatellite Sort", [](CChanvelView& list) { list.OnSortSatellite(); }},
      {"showInfo", "Show Channel info...", "Select the information of channel to show", [](CChanvelView& list) { list.OnShowChannelInfo(); }},
      {"findDuplicates", "Find Duplicates...",
       "Find channels that are the same service or share a name, and delete the copies\nDuplicates",
       [](CChanvelView& list) { list.OnFindDuplicates(); }},
  };
  for (const ListCommand& command : listCommands) {
    auto run = command.run;
    connect(MakeAction(command.name, command.text, command.prompt), &QAction::triggered, this, [this, run] {
      if (!listActive_) return;  // the channel commands belong to the list pane
      run(*listView_);
      UpdateCommandStates();
    });
  }

  kindGroup_ = new QActionGroup(this);
  kindGroup_->setExclusive(true);
  QAction* tv = MakeAction("tv", "&TV Channel", "Show the TV channels\nTV");
  QAction* radio = MakeAction("radio", "&Radio Channel", "Show the Radio channels\nRadio");
  for (QAction* kind : {tv, radio}) {
    kind->setCheckable(true);
    kindGroup_->addAction(kind);
  }
  tv->setChecked(true);
  connect(tv, &QAction::triggered, this, [this] { ShowServiceKind(false); });
  connect(radio, &QAction::triggered, this, [this] { ShowServiceKind(true); });

  connect(MakeAction("about", "&About Chanvel...",
                     "Display program information, version number and copyright\nAbout"),
          &QAction::triggered, this, &CMainFrame::ShowAbout);

  // Undo and Redo of every change to the database, named after the step they take back.
  QAction* undo = MakeAction("undo", "&Undo", "Undo the last change\nUndo");
  undo->setShortcuts(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { doc_.Undo(); });
  QAction* redo = MakeAction("redo", "&Redo", "Redo the change undone last\nRedo");
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(redo, &QAction::triggered, this, [this] { doc_.Redo(); });
  for (QAction* step : {undo, redo}) step->setShortcutContext(Qt::WindowShortcut);
  HistoryChanged();

  connect(MakeAction("orderLikeList", kOrderLikeListText,
                     "Put the channels in the order of another list, with its favourite groups and locks\nOrder"),
          &QAction::triggered, this, [this] {
            RunOrderLikeAnotherList(doc_, *listView_, this);
            UpdateCommandStates();
          });

  // Ctrl+F: the find box above the list, its text selected for a new search.
  connect(MakeAction("find", "&Find Channel\tCtrl+F", "Find channels by name, service number or PID\nFind",
                     QKeySequence(Qt::CTRL | Qt::Key_F)),
          &QAction::triggered, this, [this] {
            findBox_->setFocus(Qt::ShortcutFocusReason);
            findBox_->selectAll();
          });

  // F6 and Shift+F6 move between the two panes.
  QAction* next = MakeAction("nextPane", "Next Pane", nullptr, QKeySequence(Qt::Key_F6));
  QAction* previous = MakeAction("previousPane", "Previous Pane", nullptr, QKeySequence(Qt::SHIFT | Qt::Key_F6));
  for (QAction* pane : {next, previous}) {
    pane->setShortcutContext(Qt::WindowShortcut);
    addAction(pane);
    connect(pane, &QAction::triggered, this, [this] {
      const bool toList = !listActive_;
      if (toList)
        listView_->setFocus(Qt::ShortcutFocusReason);
      else
        leftView_->setFocus(Qt::ShortcutFocusReason);
      ActivatePane(toList);
    });
  }
}

void CMainFrame::CreateMenus() {
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("fileMenu"));
  fileMenu_->addAction(Action("new"));
  fileMenu_->addAction(Action("open"));
  fileMenu_->addAction(Action("close"));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action("save"));
  fileMenu_->addAction(Action("saveAs"));
  fileMenu_->addAction(Action("export"));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action("print"));
  fileMenu_->addAction(Action("printPreview"));
  fileMenu_->addAction(Action("printSetup"));
  fileMenu_->addSeparator();
  recentAnchor_ = fileMenu_->addAction(QStringLiteral("Recent File"));
  recentAnchor_->setObjectName(QStringLiteral("recentFile"));
  fileMenu_->addSeparator();
  for (const char* name : {"receive", "send", "restoreBackup", "compareWith"}) fileMenu_->addAction(Action(name));
  fileMenu_->addSeparator();
  fileMenu_->addAction(Action("exit"));
  connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
  FillRecentFileMenu();

  editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("editMenu"));
  editMenu_->addAction(Action("undo"));
  editMenu_->addAction(Action("redo"));
  editMenu_->addSeparator();
  for (const char* name : {"addChannel", "editChannel", "deleteChannel", "swapChannel", "moveChannel"})
    editMenu_->addAction(Action(name));
  editMenu_->addSeparator();
  QMenu* sort = editMenu_->addMenu(QStringLiteral("Sort Channel"));
  sort->setObjectName(QStringLiteral("sortMenu"));
  sort->addAction(Action("sortAZ"));
  sort->addAction(Action("sortZA"));
  sort->addSeparator();
  sort->addAction(Action("sortTransponder"));
  sort->addAction(Action("sortSatellite"));
  editMenu_->addSeparator();
  editMenu_->addAction(Action("showInfo"));
  editMenu_->addAction(Action("orderLikeList"));
  editMenu_->addSeparator();
  editMenu_->addAction(Action("find"));
  editMenu_->addAction(Action("findDuplicates"));
  connect(editMenu_, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("viewMenu"));
  view->addAction(Action("tv"));
  view->addAction(Action("radio"));
  view->addSeparator();
  CreateCharsetMenu(view);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  help->addAction(Action("about"));
}

void CMainFrame::CreateCharsetMenu(QMenu* parent) {
  QMenu* menu = parent->addMenu(QStringLiteral("Character set of names"));
  menu->setObjectName(QStringLiteral("charsetMenu"));
  auto* group = new QActionGroup(this);
  const QString current = QString::fromLatin1(chdb::CurrentNameCharset());
  for (const chdb::NameCharset& set : chdb::NameCharsets()) {
    const QString id = QString::fromLatin1(set.id);
    QAction* action = menu->addAction(QString::fromLatin1(set.label));
    action->setObjectName(QStringLiteral("charset:") + id);
    action->setCheckable(true);
    action->setChecked(id == current);
    action->setStatusTip(QStringLiteral("Read and write the names of satellites, channels and groups in ") + id);
    group->addAction(action);
    actions_["charset:" + std::string(set.id)] = action;
    connect(action, &QAction::triggered, this, [this, id] { SetNameCharset(id); });
  }
}

void CMainFrame::SetNameCharset(const QString& id) {
  if (!chdb::SetNameCharset(id.toStdString())) return;
  QSettings().setValue(QLatin1String(kNameCharsetKey), id);
  if (QAction* action = Action("charset:" + id.toStdString())) action->setChecked(true);
  leftView_->RefreshNameTexts();
  listView_->RefreshNameTexts();
}

void CMainFrame::CreateToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolBar_->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, toolBar_);

  struct Button {
    const char* action;
    ToolbarImage image;
    bool separatorBefore;
  };
  const Button buttons[] = {
      {"new", ToolbarImage::New, false},          {"open", ToolbarImage::Open, false},
      {"save", ToolbarImage::Save, false},        {"addChannel", ToolbarImage::Add, true},
      {"editChannel", ToolbarImage::Edit, true},  {"moveChannel", ToolbarImage::Move, true},
      {"deleteChannel", ToolbarImage::Delete, true}, {"about", ToolbarImage::About, true},
      {"sortAZ", ToolbarImage::SortAZ, true},     {"sortZA", ToolbarImage::SortZA, false},
      {"tv", ToolbarImage::Tv, true},             {"radio", ToolbarImage::Radio, false},
  };
  for (const Button& button : buttons) {
    if (button.separatorBefore) toolBar_->addSeparator();
    QAction* action = Action(button.action);
    action->setIcon(ToolbarIcon(button.image));
    toolBar_->addAction(action);
  }

  // All buttons take one size, wide enough for every caption.
  int width = 0;
  for (QAction* action : toolBar_->actions())
    if (QWidget* widget = toolBar_->widgetForAction(action); widget && !action->isSeparator())
      width = std::max(width, widget->sizeHint().width());
  for (QAction* action : toolBar_->actions())
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) button->setFixedWidth(width);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  capLabel_ = Indicator("CAP", "capIndicator", bar);
  numLabel_ = Indicator("NUM", "numIndicator", bar);
  scrlLabel_ = Indicator("SCRL", "scrlIndicator", bar);
  countLabel_ = new QLabel(bar);
  countLabel_->setObjectName(QStringLiteral("channelCount"));
  countLabel_->setAlignment(Qt::AlignCenter);
  countLabel_->setMinimumWidth(countLabel_->fontMetrics().horizontalAdvance(QStringLiteral("6100 of 6100 radio channels")) + 8);
  countLabel_->setToolTip(QStringLiteral("Channels the list shows, of all channels in the table"));
  bar->addPermanentWidget(countLabel_);
  bar->addPermanentWidget(capLabel_);
  bar->addPermanentWidget(numLabel_);
  bar->addPermanentWidget(scrlLabel_);
  // The message pane reads "Ready" whenever no command prompt is shown.
  connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
    if (text.isEmpty()) bar->showMessage(kReady);
  });
  bar->showMessage(kReady);
  UpdateLockIndicators();
}

void CMainFrame::UpdateLockIndicators() {
  capLabel_->setEnabled(LedLit("capslock"));
  numLabel_->setEnabled(LedLit("numlock"));
  scrlLabel_->setEnabled(LedLit("scrolllock"));
}

void CMainFrame::UpdateChannelCount() {
  if (!countLabel_) return;
  const ChannelListing& listing = listView_->Listing();
  const int total = doc_.db().databaseOpen ? doc_.db().Count(listing.kind) : 0;
  const QString kind = listing.kind == chdb::ServiceKind::Radio ? QStringLiteral("radio") : QStringLiteral("TV");
  countLabel_->setText(QStringLiteral("%1 of %2 %3 channels").arg(listing.RowCount()).arg(total).arg(kind));
}

void CMainFrame::RestoreLayout() {
  const WindowLayout layout = LoadWindowLayout();
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  if (layout.geometry.isEmpty() || !restoreGeometry(layout.geometry)) {
    // Room is left for the window's frame on a small screen (or a large scale factor).
    const QSize room = available.isValid() ? available.size() * 9 / 10 : kFirstWindowSize;
    resize(kFirstWindowSize.boundedTo(room));
  } else if (!isMaximized() && !isFullScreen()) {
    setGeometry(FitInside(geometry(), available));
  }
  if (!layout.splitter.isEmpty()) splitter_->restoreState(layout.splitter);
  if (layout.columnWidths) listView_->SetWidths(*layout.columnWidths);
}

void CMainFrame::StoreLayout() const {
  StoreWindowLayout({saveGeometry(), splitter_->saveState(), listView_->Widths()});
}

void CMainFrame::FillRecentFileMenu() {
  for (QAction* entry : recentEntries_) {
    fileMenu_->removeAction(entry);
    entry->deleteLater();
  }
  recentEntries_.clear();
  const QStringList& paths = recent_.Paths();
  recentAnchor_->setVisible(paths.isEmpty());
  recentAnchor_->setEnabled(false);
  for (int n = 0; n < paths.size(); ++n) {
    auto* entry = new QAction(QStringLiteral("&%1 %2").arg(n + 1).arg(QDir::toNativeSeparators(paths[n])), this);
    entry->setObjectName(QStringLiteral("recentFile%1").arg(n + 1));
    entry->setStatusTip(QStringLiteral("Open this document"));
    const QString path = paths[n];
    connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
    fileMenu_->insertAction(recentAnchor_, entry);
    recentEntries_ << entry;
  }
}

void CMainFrame::ActivatePane(bool list) {
  listActive_ = list;
  UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates() {
  Action("new")->setEnabled(doc_.IsCommandEnabled(DocCommand::New));
  Action("open")->setEnabled(doc_.IsCommandEnabled(DocCommand::Open));
  Action("save")->setEnabled(doc_.IsCommandEnabled(DocCommand::Save));
  Action("saveAs")->setEnabled(doc_.IsCommandEnabled(DocCommand::SaveAs));
  Action("close")->setEnabled(doc_.IsCommandEnabled(DocCommand::Close));
  Action("export")->setEnabled(doc_.db().databaseOpen);
  Action("send")->setEnabled(doc_.db().databaseOpen);
  Action("compareWith")->setEnabled(doc_.db().databaseOpen);
  Action("orderLikeList")->setEnabled(doc_.db().databaseOpen);
  // Print and Print Preview go to the active pane: the list or the tree.
  Action("print")->setEnabled(true);
  Action("printPreview")->setEnabled(true);
  for (const char* name : {"addChannel", "editChannel", "deleteChannel", "swapChannel", "moveChannel", "sortAZ",
                           "sortZA", "sortTransponder", "sortSatellite", "showInfo", "findDuplicates"})
    Action(name)->setEnabled(listActive_);
}

void CMainFrame::RunDocumentCommand(bool (CChanvelDoc::*command)()) {
  const bool done = (doc_.*command)();
  if (done && doc_.db().databaseOpen) recent_.Add(QString::fromStdString(doc_.db().path));
  FillRecentFileMenu();
  UpdateCommandStates();
}

bool CMainFrame::OpenFile(const QString& path) {
  if (doc_.db().databaseOpen && !doc_.OnCloseDatabase()) {
    UpdateCommandStates();
    return false;
  }
  // The document's prompts answer its file question with this path (see PresetOpenPrompts).
  auto* presets = dynamic_cast<PresetOpenPrompts*>(&doc_.prompts());
  if (!presets) return false;
  presets->PresetOpenPath(path.toStdString());
  const bool opened = doc_.OnOpenDatabase();
  presets->ClearPreset();
  if (opened)
    recent_.Add(path);
  else if (recent_.Paths().contains(path))
    recent_.Remove(path);
  FillRecentFileMenu();
  UpdateCommandStates();
  return opened;
}

void CMainFrame::ShowServiceKind(bool radio) {
  Action(radio ? "radio" : "tv")->setChecked(true);
  listView_->RefreshListing(radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv);
}

void CMainFrame::ShowAbout() {
  AboutDialog about(this);
  about.exec();
}

void CMainFrame::DatabaseOpened() {
  UpdateCommandStates();
  UpdateChannelCount();
}

void CMainFrame::DatabaseClosed() {
  UpdateCommandStates();
  UpdateChannelCount();
}

void CMainFrame::HistoryChanged() {
  QAction* undo = Action("undo");
  QAction* redo = Action("redo");
  if (!undo || !redo) return;
  const History& history = doc_.UndoHistory();
  const bool open = doc_.db().databaseOpen;
  undo->setEnabled(open && history.CanUndo());
  redo->setEnabled(open && history.CanRedo());
  undo->setText(history.CanUndo() ? QStringLiteral("&Undo ") + QString::fromStdString(history.UndoName())
                                  : QStringLiteral("&Undo"));
  redo->setText(history.CanRedo() ? QStringLiteral("&Redo ") + QString::fromStdString(history.RedoName())
                                  : QStringLiteral("&Redo"));
}

void CMainFrame::TitleChanged(const std::string& title) {
  // Qt shows "[*]" as "*" while the window is modified and drops it otherwise; a "[*]" that is
  // part of the title itself (a file name) is written twice to be shown as it is.
  QString text = QString::fromStdString(title);
  text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  setWindowTitle(text + QLatin1String("[*]"));
  setWindowModified(doc_.IsModified());
}

void CMainFrame::ModifiedChanged(bool modified) { setWindowModified(modified); }

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (doc_.IsModified() && doc_.db().databaseOpen &&
      doc_.prompts().askYesOrNoOnly(kSaveChangesQuestion, "", PromptIcon::Question)) {
    if (!doc_.SaveToPath()) {
      // The write failed and was reported: stay open with the changes rather than lose them.
      event->ignore();
      return;
    }
  }
  doc_.SetModified(false);
  StoreLayout();
  event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Checked once the activation is over, so that a question asked has a window to sit on.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, &CMainFrame::CheckFileOnDisk);
}

std::string ChangedOnDiskReloadQuestion(const std::string& path) {
  return path + " was changed by another program.\nReload it?";
}

std::string ChangedOnDiskNotice(const std::string& path) {
  return path + " was changed by another program. Save will ask before replacing it.";
}

void CMainFrame::CheckFileOnDisk() {
  if (checkingDisk_ || !doc_.db().databaseOpen || doc_.db().path.empty()) return;
  const std::string path = doc_.db().path;
  const FileStamp now = StampOfFile(path);
  if (!now.exists || !ContentChanged(doc_.DiskStamp(), now) || now == noticedStamp_) return;
  noticedStamp_ = now;
  if (doc_.IsModified()) {
    statusBar()->showMessage(QString::fromStdString(ChangedOnDiskNotice(path)));
    return;
  }
  checkingDisk_ = true;  // the question takes the focus and gives it back
  if (doc_.prompts().askYesNo(ChangedOnDiskReloadQuestion(path), "", PromptIcon::Question))
    OpenFile(QString::fromStdString(path));
  checkingDisk_ = false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) UpdateLockIndicators();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace veltrin
