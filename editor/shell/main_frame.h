// CMainFrame: the editor's main window. Menus, toolbar and status bar; the tree on the left
// and the channel list on the right; routes each command to the active pane, the document
// or itself; switches the list between TV and radio; asks about unsaved changes on closing.
#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <map>
#include <memory>
#include <string>

#include "editor/document/chanvel_doc.h"
#include "editor/shell/recent_files.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

namespace veltrin {

class CChanvelView;
class ChannelFindBox;
class CLeftView;
class ReceiverCommands;
class RecoveryKeeper;

inline constexpr const char* kInitialTitle = "kelvane Channel Editor ";
inline constexpr int kTreePaneWidth = 180;
// The window's size at first, unless the screen is smaller.
inline constexpr QSize kFirstWindowSize{900, 600};
inline constexpr const char* kNameCharsetKey = "Settings/NameCharset";

// What the window says when the open file was changed by another program: the question with
// no unsaved changes, the status bar's notice with some.
std::string ChangedOnDiskReloadQuestion(const std::string& path);
std::string ChangedOnDiskNotice(const std::string& path);

class CMainFrame : public QMainWindow, public DocumentObserver {
  Q_OBJECT
 public:
  explicit CMainFrame(CChanvelDoc& doc, QWidget* parent = nullptr);
  ~CMainFrame() override;

  CLeftView* LeftView() const { return leftView_; }
  CChanvelView* ListView() const { return listView_; }
  ChannelFindBox* FindBox() const { return findBox_; }
  QToolBar* ToolBar() const { return toolBar_; }
  QSplitter* Splitter() const { return splitter_; }
  QMenu* EditMenu() const { return editMenu_; }
  // Actions by name: "new", "open", "close", "save", "saveAs", "print", "printPreview",
  // "printSetup", "exit", "addChannel", "editChannel", "deleteChannel", "swapChannel",
  // "moveChannel", "sortAZ", "sortZA", "sortTransponder", "sortSatellite", "showInfo", "findDuplicates",
  // "undo", "redo", "tv", "radio", "about", "nextPane", "previousPane", "find", "receive", "send",
  // "restoreBackup", "compareWith".
  // Also the View menu's "Character set of names" entries, one checkable action per set, named
  // "charset:" followed by the set's id (e.g. "charset:ISO-8859-9").
  QAction* Action(const std::string& name) const;
  // The printer that Print, Print Preview and Print Setup share, at the print resolution.
  QPrinter& Printer() { return printer_; }
  // Receive from Receiver, Send to Receiver, Restore Backup and Compare With.
  ReceiverCommands& Receiver() { return *receiver_; }

  // The recovery copies of unsaved changes.
  RecoveryKeeper& Recovery() { return *recovery_; }
  // Run when the window gets the focus again: when the open file was changed by another
  // program, offers to reload it (no unsaved changes) or says so once in the status bar.
  void CheckFileOnDisk();

  // True while the channel list is the active pane; the tree is active at start-up.
  bool ListIsActive() const { return listActive_; }
  void ActivatePane(bool list);

  // Opens a file through the document's Open, with all its checks and messages; a database
  // that is open is closed first (with its save question).
  bool OpenFile(const QString& path);
  const RecentFiles& Recent() const { return recent_; }

  // Greys and enables the commands for the active pane and the document's state.
  void UpdateCommandStates();

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void HistoryChanged() override;
  // The document's title, with "*" after it while there are unsaved changes.
  void TitleChanged(const std::string& title) override;
  void ModifiedChanged(bool modified) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(const std::string& name, const char* text, const char* prompt,
                      const QKeySequence& shortcut = {});
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void FillRecentFileMenu();
  void RunDocumentCommand(bool (CChanvelDoc::*command)());
  void ShowServiceKind(bool radio);
  void UpdateLockIndicators();
  // "12 of 245 TV channels": the rows the list shows and the channels its table holds.
  void UpdateChannelCount();
  // The size, position, splitter and column widths left by the last run, fitted to the screen.
  void RestoreLayout();
  void StoreLayout() const;
  void ShowAbout();
  void CreateCharsetMenu(QMenu* parent);
  // Chooses the character set of names, stores it in the settings and shows the names again.
  void SetNameCharset(const QString& id);

  CChanvelDoc& doc_;
  QPrinter printer_;
  RecentFiles recent_;
  std::map<std::string, QAction*> actions_;
  QActionGroup* kindGroup_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* recentAnchor_ = nullptr;  // the "Recent File" item, greyed while the list is empty
  QList<QAction*> recentEntries_;
  QToolBar* toolBar_ = nullptr;
  QSplitter* splitter_ = nullptr;
  CLeftView* leftView_ = nullptr;
  QWidget* listPane_ = nullptr;  // the find box above the channel list
  CChanvelView* listView_ = nullptr;
  ChannelFindBox* findBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QLabel* capLabel_ = nullptr;
  QLabel* numLabel_ = nullptr;
  QLabel* scrlLabel_ = nullptr;
  bool listActive_ = false;
  std::unique_ptr<ReceiverCommands> receiver_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  FileStamp noticedStamp_;  // the change on disk last offered or reported
  bool checkingDisk_ = false;
};

}  // namespace veltrin
