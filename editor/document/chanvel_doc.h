// The editor's document: owns the one channel database and the file it belongs to, handles
// the File commands New, Open, Save, Save As and Close, keeps the modified flag and the
// window title, and tells attached views when a database was opened or closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"
#include "editor/document/file_stamp.h"
#include "editor/document/history.h"

namespace veltrin {

// A view that follows the document. All notifications default to doing nothing.
class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void DatabaseOpened() {}
  virtual void DatabaseClosed() {}
  virtual void TitleChanged(const std::string& /*title*/) {}
  // Undo or Redo replaced the database's content: everything shown is rebuilt from it.
  virtual void DatabaseRestored() {}
  // The undo history changed (a step recorded, undone, redone or forgotten).
  virtual void HistoryChanged() {}
  // The document became modified, or unmodified again (saved, closed, undone to the saved state).
  virtual void ModifiedChanged(bool /*modified*/) {}
  // A command changed the database through Apply; focus names the channels it touched.
  virtual void DatabaseEdited(const StepFocus& /*focus*/) {}
};

// A command's change of the database: changes it and names what it touched, or changes
// nothing and returns no focus (cancelled, refused, nothing to do).
using DatabaseEdit = std::function<std::optional<StepFocus>(chdb::ChannelDatabase&)>;
// The focus of an edit that touched no channel in particular, when changed.
inline std::optional<StepFocus> ChangedIf(bool changed) {
  return changed ? std::optional<StepFocus>(StepFocus{}) : std::nullopt;
}

inline constexpr const char* kCannotUndoText =
    UI_TEXT_NOOP("Texts", "The change cannot be undone: its saved state is damaged.");
inline constexpr const char* kCannotRedoText =
    UI_TEXT_NOOP("Texts", "The change cannot be done again: its saved state is damaged.");

enum class DocCommand { New, Open, Save, SaveAs, Close };

inline constexpr const char* kSaveChangesQuestion = UI_TEXT_NOOP("Texts", "Do you want to save changed data ?");
inline constexpr const char* kSdxOpenFilter = UI_TEXT_NOOP("Texts", "SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||");
inline constexpr const char* kNewFileFilter =
    UI_TEXT_NOOP("Texts", "SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||");

struct RecoveryCopy;

class CChanvelDoc {
 public:
  explicit CChanvelDoc(Prompts& prompts);
  ~CChanvelDoc();
  CChanvelDoc(const CChanvelDoc&) = delete;
  CChanvelDoc& operator=(const CChanvelDoc&) = delete;

  chdb::ChannelDatabase& db() { return *db_; }
  const chdb::ChannelDatabase& db() const { return *db_; }
  Prompts& prompts() { return prompts_; }

  // Observers are not owned; detach before destroying one.
  void Attach(DocumentObserver* view);
  void Detach(DocumentObserver* view);

  bool IsCommandEnabled(DocCommand command) const;

  // The File commands. Each returns true when it went through (a database was created,
  // opened, written or closed) and false on Cancel, a refusal or a failure.
  bool OnNewDatabase();
  bool OnOpenDatabase();
  // Opens the SDX file at path as Open does once the user chose it, with the same checks and
  // messages: how a file named on the command line or picked from the recent files is opened.
  bool OpenPath(const std::string& path);
  bool OnSaveDatabase();
  bool OnSaveDatabaseAs();
  // Asks to save unsaved changes first. When the user wants them saved and the write
  // fails, the database stays open and modified so that nothing is lost.
  bool OnCloseDatabase();
  // Closes the open database without asking: changes not saved are dropped.
  void CloseWithoutSaving();

  // Opens the bytes of an SDX file that has no file of its own here (a database received from
  // the receiver, a backup) as an untitled, modified document; origin names it in the title.
  // Save then asks for a file name, as Save As does. Only while no database is open; false,
  // after the message Open shows for a file that is not correct, when the bytes are refused.
  bool OpenUntitled(const std::vector<uint8_t>& sdxFile, const std::string& origin);

  // Opens a recovery copy's database (the bytes of an SDX file) as a modified document under
  // the name of the document it was made from; Save then writes to that file, asking first
  // when the file changed since that document opened it. Only while no database is open.
  bool OpenRecovered(const std::vector<uint8_t>& sdxFile, const RecoveryCopy& copy);

  // Writes the database to its path (an untitled one through Save As); tells the user when the
  // file cannot be written. When the file was changed by another program since it was opened
  // or saved, asks first whether to replace it (or save as another file).
  bool SaveToPath();
  // The file as this document last opened or saved it.
  const FileStamp& DiskStamp() const { return diskStamp_; }
  // Whether the open database's file now holds something else than what was opened or saved
  // (a file deleted since does not count: Save simply writes it again).
  bool FileChangedOnDisk() const;
  // Refills the favourite groups from the channels' favBits (the step after a read).
  void RebuildFavGroups();

  // How every command changes the database: runs edit on the open database; when it reports a
  // change, records it as one undoable step named name (a database left as it was records
  // none), marks the document modified and tells the views. The focus the edit returns names
  // the channels it touched, so that Undo and Redo can select them. Returns whether the edit
  // reported a change; nothing happens while no database is open.
  bool Apply(const std::string& name, const DatabaseEdit& edit);
  const History& UndoHistory() const { return history_; }
  // Takes back or does again the last step; the views rebuild and the modified flag follows
  // the history (back at the state last opened or saved, the document is unmodified). A step
  // whose saved state cannot be restored is reported to the user and leaves everything as it was.
  bool Undo();
  bool Redo();
  // Forgets every step: the database as it is now becomes the state that is not modified.
  // New, Open and Close do this themselves.
  void ResetHistory();
  // A database just read (from a file, or untitled when path is empty): nothing selected,
  // favourite groups rebuilt from the channels' bits.
  void StartReadDatabase(const std::string& path);

  bool IsModified() const { return modified_; }
  // Marks the document modified or not, without a step: for state that no step holds.
  void SetModified(bool modified = true);
  const std::string& Title() const { return title_; }
  // What the open database is called: its file's path, or for an untitled one what its title
  // names it ("Untitled (received from the receiver)").
  std::string DisplayName() const;

 private:
  // Asks for a file name until the user cancels, picks a file that does not exist yet, or
  // agrees to replace the one that the final name (after finalName) points at.
  std::optional<std::string> AskTargetPath(bool saveStyle, const char* title, const char* filter,
                                           std::string (*finalName)(const std::string&));
  void SetTitle(std::string title);
  void NotifyOpened();
  void NotifyClosed();
  void NotifyRestored();
  void NotifyHistory();
  bool WriteToPath();
  // After Undo or Redo moved through the history (or failed to: then the user is told).
  bool Restored(bool restored, const char* failure);

  Prompts& prompts_;
  FileStamp diskStamp_;
  std::unique_ptr<chdb::ChannelDatabase> db_;
  bool modified_ = false;
  History history_;
  std::string title_;
  std::string untitledName_;  // the origin of an untitled database
  std::vector<DocumentObserver*> observers_;
};

// The name that New creates: ".sdx" is appended unless the name ends in ".sdx" or ".SDX".
std::string NewDatabaseFileName(const std::string& chosen);
// The name that Save As writes: ".sdx" is appended unless ".sdx" or ".SDX" occurs anywhere.
std::string SaveAsFileName(const std::string& chosen);
// The question asked before New or Save As replaces an existing file.
std::string ReplaceFileQuestion(const std::string& path);
// The question asked before Save replaces a file another program changed since it was opened.
std::string ChangedElsewhereQuestion(const std::string& path);
inline constexpr const char* kSaveAsButton = UI_TEXT_NOOP("Texts", "Save As...");

// The title the window shows for a database opened from path (also the title of its printouts).
std::string OpenedFileTitle(const std::string& path);

}  // namespace veltrin
