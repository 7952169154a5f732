// Keeps a recovery copy of the document while it has unsaved changes, and offers the copies
// a crash or power cut left behind at start-up. The copy is written a short quiet time after
// the last change (and no later than a while after the first change not yet in a copy): a
// snapshot of the database is taken here, on the GUI thread, and the writer packs it and puts
// it on the disk on its own thread. Saving, closing the database and leaving the program remove the copy; a crash
// leaves it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

#include "editor/document/chanvel_doc.h"
#include "editor/document/recovery_writer.h"

namespace veltrin {

// The quiet time after the last change, and the longest wait after the first unsaved change.
inline constexpr int kRecoveryQuietMs = 2000;
inline constexpr int kRecoveryLongestWaitMs = 10000;

std::string RecoveredQuestion(const RecoveryCopy& copy);
std::string KeepRecoveredQuestion(const RecoveryCopy& copy);
std::string UnreadableRecoveryMessage(const std::string& name, const std::string& reason, const std::string& folder);

class RecoveryKeeper : public QObject, public DocumentObserver {
  Q_OBJECT
 public:
  RecoveryKeeper(CChanvelDoc& doc, std::string folder, QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  // Offers each copy found, one after another; those for preferredFile (a file named on the
  // command line) first. Yes opens the copy as the modified document and ends the offers (a
  // window holds one database: the other copies wait for the next start); No asks whether to
  // keep the copy for later. A copy that cannot be read is reported and kept. True when a copy
  // was opened.
  bool OfferCopies(const std::string& preferredFile = {});

  // Hands a snapshot of the database to the writer now, when there are unsaved changes.
  void WriteNow();
  // Waits until the copies asked for are on the disk (or removed).
  void Flush() { writer_.Flush(); }
  bool WritePending() const { return quiet_.isActive(); }
  const RecoveryStore& Store() const { return writer_.Store(); }
  // The copy's id of the open document, and its description as the next write would give it.
  std::string CurrentId() const;

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void HistoryChanged() override;
  void ModifiedChanged(bool modified) override;

 private:
  void ChangeMade();
  void RemoveCopy();
  RecoveryCopy Describe() const;

  CChanvelDoc& doc_;
  RecoveryWriter writer_;
  QTimer quiet_;
  QElapsedTimer firstUnwritten_;
  std::string untitledId_;
  std::string writtenId_;  // the copy on the disk (or on its way), empty when none
};

// The form of a path that copies are matched by: absolute, without "." and "..".
std::string NormalPath(const std::string& path);

}  // namespace veltrin
