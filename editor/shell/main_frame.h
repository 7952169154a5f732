// CMainFrame: the editor's main window. Menus, toolbar and status bar; the tree on the left
// and the channel list on the right; routes each command to the active pane, the document
// or itself; switches the list between TV and radio; asks about unsaved changes on closing.
#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <array>
#include <memory>
#include <string>

#include "editor/document/chanvel_doc.h"
#include "editor/shell/charset_menu.h"
#include "editor/shell/main_actions.h"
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
class LockIndicators;
class ReceiverCommands;
class LanguageMenu;
class RecentFileMenu;
class RecoveryKeeper;

inline constexpr const char* kInitialTitle = "kelvane Channel Editor ";
inline constexpr int kTreePaneWidth = 180;
// The window's size at first, unless the screen is smaller.
inline constexpr QSize kFirstWindowSize{900, 600};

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
  // The window's commands; each action's objectName is ActionName(action).
  QAction* Action(MainAction action) const { return actions_[static_cast<std::size_t>(action)]; }
  // The View menu's "Character set of names" entries.
  const CharsetMenu& Charsets() const { return *charsetMenu_; }
  // The View menu's "Language" entries.
  LanguageMenu& Languages() { return *languageMenu_; }
  // The printer that Print, Print Preview and Print Setup share, at the print resolution.
  // Made on first use: a printer loads the print system, which the window needs only to print.
  QPrinter& Printer();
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

 private:
  // text and prompt are the English texts, marked for translation where they are written.
  QAction* MakeAction(MainAction id, const char* text, const char* prompt, const QKeySequence& shortcut = {});
  // Shows an action's text, status tip and toolbar caption in the windows' language.
  void ShowActionTexts(MainAction id);
  // Every text of the window in the language now chosen: menus, actions, toolbar, status bar.
  void RetranslateUi();
  // All toolbar buttons take one size, wide enough for every caption.
  void FitToolBarButtons();
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void RetranslateMenus();
  void RetranslateStatusBar();
  void FillRecentFileMenu();
  void RunDocumentCommand(bool (CChanvelDoc::*command)());
  void ShowServiceKind(bool radio);
  // "12 of 245 TV channels": the rows the list shows and the channels its table holds.
  void UpdateChannelCount();
  // The size, position, splitter and column widths left by the last run, fitted to the screen.
  void RestoreLayout();
  void StoreLayout() const;
  void ShowAbout();

  CChanvelDoc& doc_;
  std::unique_ptr<QPrinter> printer_;
  RecentFiles recent_;
  std::array<QAction*, kMainActionCount> actions_{};
  struct ActionTexts {
    const char* text = nullptr;
    const char* prompt = nullptr;  // "status tip\ntoolbar caption", or nullptr
  };
  std::array<ActionTexts, kMainActionCount> actionTexts_{};
  QActionGroup* kindGroup_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* sortMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  RecentFileMenu* recentMenu_ = nullptr;
  CharsetMenu* charsetMenu_ = nullptr;
  LanguageMenu* languageMenu_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QSplitter* splitter_ = nullptr;
  CLeftView* leftView_ = nullptr;
  QWidget* listPane_ = nullptr;  // the find box above the channel list
  CChanvelView* listView_ = nullptr;
  ChannelFindBox* findBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  LockIndicators* lockIndicators_ = nullptr;
  bool listActive_ = false;
  std::unique_ptr<ReceiverCommands> receiver_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  FileStamp noticedStamp_;  // the change on disk last offered or reported
  bool checkingDisk_ = false;
};

}  // namespace veltrin
