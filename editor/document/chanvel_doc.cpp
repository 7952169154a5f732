/*
 * Manages one channel database from opening to closing: creates, reads and writes its file,
 * applies edits as undoable steps and informs the attached views. The databaseOpen flag guards the
 * commands, so another database can be opened only after the current one is closed. Opening fills
 * the database first, then resets the history, and only then notifies the views and sets the
 * title. Saving compares the file with the stamp taken at the last open or save before overwriting
 * it. Notifications walk a copy of the observer list, so a view may detach during a callback.
 */
#include "editor/document/chanvel_doc.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/ui_text.h"
#include "database/default_database.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "editor/document/recovery_store.h"
#include "editor/document/sdx_refusal.h"
#include "files/atomic_file.h"

namespace veltrin {

namespace {

constexpr const char* kNewTitlePrefix = "VQ Channel Editor --- ";
constexpr const char* kOpenTitlePrefix = "Channel Editor v1.6 ";
constexpr const char* kClosedTitle = "VQ Channel Editor  ";

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string ReplaceFileQuestion(const std::string& path) {
  return uitext::Arg(uitext::Tr("Texts", "%1 already exists.\nDo you want to replace it?"), path);
}

std::string ChangedElsewhereQuestion(const std::string& path) {
  return uitext::Arg(
      uitext::Tr("Texts", "%1 was changed by another program since it was opened.\nReplace it with this list?"), path);
}

// Only the end of the name counts: "list.sdx.bak" becomes "list.sdx.bak.sdx", and "list.bin"
// becomes "list.bin.sdx".
std::string NewDatabaseFileName(const std::string& chosen) {
  if (EndsWith(chosen, ".sdx") || EndsWith(chosen, ".SDX")) return chosen;
  return chosen + ".sdx";
}

// Looser than the rule for New: "list.sdx.bak" already contains ".sdx" and is kept as it is, while
// "list" becomes "list.sdx".
std::string SaveAsFileName(const std::string& chosen) {
  if (chosen.find(".sdx") != std::string::npos || chosen.find(".SDX") != std::string::npos) return chosen;
  return chosen + ".sdx";
}

CChanvelDoc::CChanvelDoc(Prompts& prompts)
    : prompts_(prompts), db_(std::make_unique<chdb::ChannelDatabase>()) {}

CChanvelDoc::~CChanvelDoc() = default;

void CChanvelDoc::Attach(DocumentObserver* view) {
  // Null and already attached views are ignored, so a view attached twice is still notified once
  // and needs a single Detach.
  if (view && std::find(observers_.begin(), observers_.end(), view) == observers_.end())
    observers_.push_back(view);
}

void CChanvelDoc::Detach(DocumentObserver* view) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), view), observers_.end());
}

bool CChanvelDoc::IsCommandEnabled(DocCommand command) const {
  switch (command) {
    case DocCommand::New:
    case DocCommand::Open:
      return !db_->databaseOpen;
    case DocCommand::Save:
    case DocCommand::SaveAs:
    case DocCommand::Close:
      return db_->databaseOpen;
  }
  return false;
}

bool CChanvelDoc::OnNewDatabase() {
  if (db_->databaseOpen) return false;
  auto path =
      AskTargetPath(/*saveStyle=*/false, UI_TEXT_NOOP("Texts", "New File"), kNewFileFilter, NewDatabaseFileName);
  if (!path) return false;

  // The file starts empty; its content is written by the first Save.
  if (!files::WriteFileAtomically(*path, {})) {
    prompts_.message(UI_TEXT_NOOP("Texts", "Can not save file!"), "", PromptIcon::Stop);
    return false;
  }

  // Reached only after the empty file was written, so a cancelled dialog or a failed write leaves
  // the document as it was.
  chdb::ResetToNewDatabase(*db_);
  db_->selectedSatellite = -1;
  db_->selectedTransponderId = -1;
  db_->databaseOpen = true;
  db_->path = *path;
  // Stamps the file just created; otherwise the first Save would compare it with the stamp of an
  // earlier document.
  diskStamp_ = StampOfFile(*path);
  ResetHistory();
  // Sent once path, stamp and history are all set, so a view can read the complete state from its
  // callback.
  NotifyOpened();
  SetTitle(kNewTitlePrefix + *path);
  return true;
}

bool CChanvelDoc::OnOpenDatabase() {
  if (db_->databaseOpen) return false;
  auto chosen = prompts_.askOpenPath(UI_TEXT_NOOP("Texts", "Select File"), kSdxOpenFilter);
  if (!chosen) return false;
  return OpenPath(*chosen);
}

bool CChanvelDoc::OpenPath(const std::string& path) {
  if (db_->databaseOpen) return false;
  // Only a regular file within the size of an SDX file is read; a FIFO or a device never stalls.
  const files::InputFile input = chdb::ReadSdxInput(path);
  if (!input) {
    TellSdxRefusal(prompts_, path, input);
    return false;
  }
  // Opened for reading and writing so that a file that could not be saved back is refused now.
  std::FILE* writable = std::fopen(path.c_str(), "r+b");
  if (!writable) {
    prompts_.message(kCannotOpenSdxText, "", PromptIcon::Exclamation);
    return false;
  }
  std::fclose(writable);
  if (!chdb::ReadSdxBytes(input.bytes.data(), input.bytes.size(), *db_)) {
    // A refused read leaves the document closed: with the flag false and the path empty, New and
    // Open remain available.
    db_->databaseOpen = false;
    db_->path.clear();
    prompts_.message(UI_TEXT_NOOP("Texts", "This file is not a correct file,please select another!"), "",
                     PromptIcon::Stop);
    return false;
  }

  // Needs the channels already read, since it rebuilds the favourite groups from them.
  StartReadDatabase(path);
  diskStamp_ = StampOfFile(path);
  modified_ = false;
  ResetHistory();
  NotifyOpened();
  SetTitle(OpenedFileTitle(db_->path));
  return true;
}

bool CChanvelDoc::OpenUntitled(const std::vector<uint8_t>& sdxFile, const std::string& origin) {
  if (db_->databaseOpen) return false;
  if (!chdb::ReadSdxBytes(sdxFile.data(), sdxFile.size(), *db_)) {
    db_->path.clear();
    prompts_.message(UI_TEXT_NOOP("Texts", "This file is not a correct file,please select another!"), "",
                     PromptIcon::Stop);
    return false;
  }
  // The empty path marks the document as untitled: SaveToPath then goes through Save As, and
  // DisplayName falls back to untitledName_.
  StartReadDatabase({});
  ResetHistory();
  // Must follow ResetHistory, which makes the present state the unmodified one. Without it,
  // undoing every later edit would show the document as unmodified although no file holds it.
  history_.ForgetClean();
  SetModified(true);  // no file holds it yet
  untitledName_ = origin;
  NotifyOpened();
  SetTitle(kNewTitlePrefix + origin);
  return true;
}

bool CChanvelDoc::OpenRecovered(const std::vector<uint8_t>& sdxFile, const RecoveryCopy& copy) {
  // A copy with no original path came from a document without a file, so it opens as untitled
  // under its recorded name.
  if (copy.original.empty()) return OpenUntitled(sdxFile, copy.name);
  if (db_->databaseOpen) return false;
  if (!chdb::ReadSdxBytes(sdxFile.data(), sdxFile.size(), *db_)) {
    db_->path.clear();
    prompts_.message(UI_TEXT_NOOP("Texts", "This file is not a correct file,please select another!"), "",
                     PromptIcon::Stop);
    return false;
  }
  StartReadDatabase(copy.original);
  // Uses the stamp stored with the copy, not a fresh one, so a change made to the file since then
  // still brings up the question in SaveToPath.
  diskStamp_ = copy.originalStamp;
  ResetHistory();
  history_.ForgetClean();
  SetModified(true);  // the file does not hold these changes
  NotifyOpened();
  SetTitle(OpenedFileTitle(copy.original));
  return true;
}

bool CChanvelDoc::FileChangedOnDisk() const {
  if (!db_->databaseOpen || db_->path.empty()) return false;
  const FileStamp now = StampOfFile(db_->path);
  return now.exists && ContentChanged(diskStamp_, now);
}

bool CChanvelDoc::OnSaveDatabase() {
  // An unmodified document is not written again, and the false result then means there was nothing
  // to do.
  if (!db_->databaseOpen || !modified_) return false;
  if (!SaveToPath()) return false;
  // The history was already marked clean by the write itself; only the flag is left to clear.
  // After a detour through Save As this call changes nothing.
  SetModified(false);
  return true;
}

bool CChanvelDoc::OnSaveDatabaseAs() {
  if (!db_->databaseOpen) return false;
  auto chosen = AskTargetPath(/*saveStyle=*/true, UI_TEXT_NOOP("Texts", "Select File"), kSdxOpenFilter, SaveAsFileName);
  if (!chosen) return false;
  const std::string& target = *chosen;

  // Writes before touching any member, so on failure the document keeps its old path, stamp and
  // title and stays modified.
  switch (chdb::WriteSdxFile(target, *db_)) {
    case chdb::WriteOutcome::Written:
      break;
    case chdb::WriteOutcome::CannotOpen:
    case chdb::WriteOutcome::PayloadTooLarge:
      prompts_.message(UI_TEXT_NOOP("Texts", "Can't not save the file\n"), "", PromptIcon::Exclamation);
      return false;
    case chdb::WriteOutcome::CompressionRefused:
      return false;
  }
  db_->path = target;
  diskStamp_ = StampOfFile(target);
  SetTitle(kNewTitlePrefix + target);
  SetModified(false);
  // From here on, undoing or redoing back to this state makes the document unmodified.
  history_.MarkClean();
  return true;
}

bool CChanvelDoc::OnCloseDatabase() {
  if (!db_->databaseOpen) return false;
  // Answering No goes on to close and drops the changes. Answering Yes closes only if SaveToPath
  // succeeds, which also covers a cancelled Save As.
  if (modified_ && prompts_.askYesOrNoOnly(kSaveChangesQuestion, "", PromptIcon::Question)) {
    if (!SaveToPath()) return false;  // keep the unsaved changes open
  }
  CloseWithoutSaving();
  return true;
}

// The order matters to views: by the time DatabaseClosed arrives the database already counts as
// closed, but its path and untitled name are still set, so DisplayName can still tell which one it
// was. They are cleared afterwards.
void CChanvelDoc::CloseWithoutSaving() {
  if (!db_->databaseOpen) return;
  SetModified(false);
  db_->databaseOpen = false;
  ResetHistory();
  NotifyClosed();
  db_->path.clear();
  diskStamp_ = {};
  untitledName_.clear();
  SetTitle(kClosedTitle);
}

std::string CChanvelDoc::DisplayName() const { return db_->path.empty() ? untitledName_ : db_->path; }

std::optional<std::string> CChanvelDoc::AskTargetPath(bool saveStyle, const char* title, const char* filter,
                                                      std::string (*finalName)(const std::string&)) {
  // The name the file gets is only known once ".sdx" has been added, so the question about
  // replacing a file is asked here, about that name, and the file dialog asks none itself.
  for (;;) {
    auto chosen = saveStyle ? prompts_.askSavePath(title, filter) : prompts_.askOpenPath(title, filter);
    if (!chosen) return std::nullopt;
    std::string path = finalName(*chosen);
    // With an error code, exists does not throw; a path that cannot be examined counts as not
    // existing and is returned without a question.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return path;
    // On No the loop shows the file dialog again: choosing "list" while "list.sdx" exists asks
    // about "list.sdx", and refusing leads back to choosing a name.
    if (prompts_.askYesNo(ReplaceFileQuestion(path), title, PromptIcon::Exclamation)) return path;
  }
}

bool CChanvelDoc::SaveToPath() {
  if (db_->path.empty()) return OnSaveDatabaseAs();
  if (FileChangedOnDisk()) {
    switch (prompts_.askYesNoOther(ChangedElsewhereQuestion(db_->path), kSaveAsButton, "", PromptIcon::Exclamation)) {
      case PromptAnswer::Yes:
        break;
      // Counts as not saved, so a Close that started this save leaves the database open.
      case PromptAnswer::No:
        return false;
      case PromptAnswer::Other:
        return OnSaveDatabaseAs();
    }
  }
  return WriteToPath();
}

// Updates the stamp and the history's clean mark but not the modified flag, which the callers
// clear through SetModified or by closing.
bool CChanvelDoc::WriteToPath() {
  switch (chdb::WriteSdxFile(db_->path, *db_)) {
    case chdb::WriteOutcome::Written:
      // Without a new stamp, the next Save would take this write for a change by another program.
      diskStamp_ = StampOfFile(db_->path);
      history_.MarkClean();
      return true;
    case chdb::WriteOutcome::CannotOpen:
    case chdb::WriteOutcome::PayloadTooLarge:
      prompts_.message(UI_TEXT_NOOP("Texts", "Can not save file!"), "", PromptIcon::Stop);
      return false;
    case chdb::WriteOutcome::CompressionRefused:
      return false;
  }
  return false;
}

bool CChanvelDoc::Apply(const std::string& name, const DatabaseEdit& edit) {
  if (!db_->databaseOpen) return false;
  // Must run before the edit, which changes the database in place: the history needs the earlier
  // state to have something to return to.
  history_.KeepBase(*db_);
  std::optional<StepFocus> focus = edit(*db_);
  // No focus means nothing changed, so neither the modified flag nor the views are touched.
  if (!focus) return false;
  // Modified even when the database came out as it was (a dialog confirmed unchanged), as
  // the command said it changed something; only the step is left out then.
  SetModified(true);
  const bool recorded = history_.Record(*db_, name, *focus);
  auto views = observers_;
  for (DocumentObserver* view : views) view->DatabaseEdited(*focus);
  // Skipped when the edit left the database identical, although the views still received
  // DatabaseEdited.
  if (recorded) NotifyHistory();
  return true;
}

bool CChanvelDoc::Undo() {
  if (!db_->databaseOpen || !history_.CanUndo()) return false;
  return Restored(history_.Undo(*db_), kCannotUndoText);
}

bool CChanvelDoc::Redo() {
  if (!db_->databaseOpen || !history_.CanRedo()) return false;
  return Restored(history_.Redo(*db_), kCannotRedoText);
}

// Shared end of Undo and Redo. A failed step only shows its message; flag and views are left
// alone.
bool CChanvelDoc::Restored(bool restored, const char* failure) {
  if (!restored) {
    prompts_.message(failure, "", PromptIcon::Stop);
    return false;
  }
  // Undo can set the flag as well as clear it: edit then Undo gives unmodified, but edit, Save,
  // then Undo gives modified, since the file now holds the later state.
  SetModified(!history_.AtClean());
  NotifyRestored();
  NotifyHistory();
  return true;
}

void CChanvelDoc::ResetHistory() {
  history_.Clear();
  NotifyHistory();
}

void CChanvelDoc::NotifyRestored() {
  auto views = observers_;
  for (DocumentObserver* view : views) view->DatabaseRestored();
}

void CChanvelDoc::NotifyHistory() {
  auto views = observers_;
  for (DocumentObserver* view : views) view->HistoryChanged();
}

void CChanvelDoc::RebuildFavGroups() { chdb::RebuildFavGroups(*db_); }

void CChanvelDoc::StartReadDatabase(const std::string& path) {
  db_->selectedSatellite = -1;
  db_->selectedTransponderId = -1;
  db_->databaseOpen = true;
  db_->path = path;
  RebuildFavGroups();
}

// Views hear only real transitions, so setting the same value twice is harmless and sends nothing.
void CChanvelDoc::SetModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  auto views = observers_;
  for (DocumentObserver* view : views) view->ModifiedChanged(modified_);
}

void CChanvelDoc::SetTitle(std::string title) {
  title_ = std::move(title);
  auto views = observers_;  // a view may detach itself while notified
  for (DocumentObserver* view : views) view->TitleChanged(title_);
}

void CChanvelDoc::NotifyOpened() {
  auto views = observers_;
  for (DocumentObserver* view : views) view->DatabaseOpened();
}

void CChanvelDoc::NotifyClosed() {
  auto views = observers_;
  for (DocumentObserver* view : views) view->DatabaseClosed();
}

std::string OpenedFileTitle(const std::string& path) { return kOpenTitlePrefix + path; }

}  // namespace veltrin
