/*
 * Observes the document and turns its changes into timed recovery copies. Each change restarts a
 * single-shot timer whose timeout runs WriteNow, which hands a description and a snapshot to the
 * writer; when the document becomes unmodified or closes, the copy is removed. The member
 * writtenId_ tells which copy that is, and untitledId_ stands in for the path of a database that
 * has none. OfferCopies takes over the id of the copy it opens, so later writes and removals act
 * on that same copy.
 */
#include "editor/shell/recovery_keeper.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

#include "common/ui_text.h"
#include "database/sdx_file.h"

namespace veltrin {

// Works on the text of the path, so the file need not exist and symbolic links are not resolved:
// from /home/a, ../b/./x.sdx becomes /home/b/x.sdx. An empty path stays empty, which marks an
// untitled document; one that cannot be made absolute is returned as given.
std::string NormalPath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string RecoveredQuestion(const RecoveryCopy& copy) {
  return uitext::Args(uitext::Tr("Texts", "Unsaved changes to %1 from %2 were recovered. Open them?"),
                      {copy.name, RecoveryTimeText(copy.writtenAt)});
}

std::string KeepRecoveredQuestion(const RecoveryCopy& copy) {
  return uitext::Arg(uitext::Tr("Texts", "Keep the recovered changes to %1 for later?\nNo deletes them."), copy.name);
}

std::string UnreadableRecoveryMessage(const std::string& name, const std::string& reason, const std::string& folder) {
  return uitext::Args(uitext::Tr("Texts",
                                 "The recovered changes to %1 cannot be read (%2).\nThe copy is kept in %3; "
                                 "remove it there when it is no longer needed."),
                      {name, reason, folder});
}

// The document is held by reference and must outlive the keeper, whose destructor still detaches
// from it.
RecoveryKeeper::RecoveryKeeper(CChanvelDoc& doc, std::string folder, QObject* parent)
    : QObject(parent), doc_(doc), writer_(RecoveryStore(std::move(folder))) {
  quiet_.setSingleShot(true);
  connect(&quiet_, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
  doc_.Attach(this);
}

RecoveryKeeper::~RecoveryKeeper() { doc_.Detach(this); }

std::string RecoveryKeeper::CurrentId() const {
  const std::string& path = doc_.db().path;
  return path.empty() ? untitledId_ : RecoveryIdForFile(NormalPath(path));
}

RecoveryCopy RecoveryKeeper::Describe() const {
  const chdb::ChannelDatabase& db = doc_.db();
  RecoveryCopy copy;
  copy.id = CurrentId();
  copy.original = NormalPath(db.path);
  copy.name = db.path.empty() ? doc_.DisplayName() : copy.original;
  if (copy.name.empty()) copy.name = "untitled";
  copy.writtenAt = static_cast<int64_t>(std::time(nullptr));
  copy.satellites = db.satelliteCount;
  copy.transponders = db.transponderCount;
  copy.channels = db.tvCount + db.radioCount;
  copy.originalStamp = doc_.DiskStamp();
  copy.pid = static_cast<long>(QCoreApplication::applicationPid());
  return copy;
}

void RecoveryKeeper::WriteNow() {
  // A direct call takes the place of the waiting write, so the timer does not fire again for the
  // same state.
  quiet_.stop();
  if (!doc_.db().databaseOpen || !doc_.IsModified()) return;
  RecoveryCopy copy = Describe();
  // When the document's path has changed since the last write, so has the id. The copy under the
  // old id is removed, or both would be offered at the next start.
  if (!writtenId_.empty() && writtenId_ != copy.id) writer_.Remove(writtenId_);
  writtenId_ = copy.id;
  // A snapshot (a plain copy, well under a millisecond) is all the GUI thread makes; the
  // writer packs and writes it on its own thread.
  writer_.Write(std::move(copy), std::make_unique<chdb::ChannelDatabase>(doc_.db()));
}

void RecoveryKeeper::ChangeMade() {
  if (!doc_.db().databaseOpen || !doc_.IsModified()) return;
  // An idle timer means no change is waiting, so this one starts the clock for the longest wait.
  if (!quiet_.isActive()) firstUnwritten_.start();
  const qint64 left = kRecoveryLongestWaitMs - firstUnwritten_.elapsed();
  // With 3000 ms gone, 7000 are left and the full 2000 ms quiet time applies. With 9500 gone only
  // 500 are left, so steady editing cannot put the write off for ever; past 10000 the clamp gives
  // 0.
  quiet_.start(static_cast<int>(std::clamp<qint64>(left, 0, kRecoveryQuietMs)));
}

void RecoveryKeeper::RemoveCopy() {
  quiet_.stop();
  if (writtenId_.empty()) return;
  writer_.Remove(writtenId_);
  writtenId_.clear();
}

void RecoveryKeeper::DatabaseOpened() {
  // An untitled database keeps an id already set, because OfferCopies sets it before opening a
  // recovered copy. DatabaseClosed clears it, so the next untitled database gets a new one.
  if (untitledId_.empty() || !doc_.db().path.empty()) untitledId_ = RecoveryIdForUntitled();
  ChangeMade();  // a database opened with changes not in a file (received, recovered)
}

void RecoveryKeeper::DatabaseClosed() {
  RemoveCopy();
  untitledId_.clear();
}

void RecoveryKeeper::HistoryChanged() { ChangeMade(); }

void RecoveryKeeper::ModifiedChanged(bool modified) {
  if (modified)
    ChangeMade();
  else
    RemoveCopy();
}

bool RecoveryKeeper::OfferCopies(const std::string& preferredFile) {
  std::vector<RecoveryCopy> copies = writer_.Store().List();
  const std::string preferred = NormalPath(preferredFile);
  // Moves the matching copies to the front and leaves the others in their order. An empty
  // preferred path must match nothing, since untitled copies have an empty original too.
  std::stable_partition(copies.begin(), copies.end(), [&preferred](const RecoveryCopy& copy) {
    return !preferred.empty() && copy.original == preferred;
  });
  Prompts& prompts = doc_.prompts();
  const std::string& folder = writer_.Store().Folder();
  for (const RecoveryCopy& copy : copies) {
    if (doc_.db().databaseOpen) break;
    if (!copy.described) {
      prompts.message(UnreadableRecoveryMessage(copy.name, uitext::Tr("Texts", "its description is damaged"), folder),
                      "", PromptIcon::Exclamation);
      continue;
    }
    const files::InputFile image = writer_.Store().ReadImage(copy);
    auto check = std::make_unique<chdb::ChannelDatabase>();
    // The image is parsed into a scratch database before the question, so the user is not offered
    // a copy that cannot be read.
    if (!image || !chdb::ReadSdxBytes(image.bytes.data(), image.bytes.size(), *check)) {
      const std::string reason = image ? uitext::Tr("Texts", "it is not a correct SDX file") : image.Reason();
      prompts.message(UnreadableRecoveryMessage(copy.name, reason, folder), "", PromptIcon::Exclamation);
      continue;
    }
    if (prompts.askYesNo(RecoveredQuestion(copy), "", PromptIcon::Question)) {
      if (copy.original.empty()) untitledId_ = copy.id;
      if (!doc_.OpenRecovered(image.bytes, copy)) continue;
      // The copy stays until the document is saved or closed, and is replaced by the next one.
      writtenId_ = copy.id;
      return true;
    }
    if (!prompts.askYesNo(KeepRecoveredQuestion(copy), "", PromptIcon::Question)) writer_.Remove(copy.id);
  }
  writer_.Flush();
  return false;
}

}  // namespace veltrin
