/*
 * Runs the commands that move channel lists between the document, the receiver and the kept
 * backups. Lists travel as SDX bytes: ReadReceiverList fetches them, ReadList checks and parses
 * them, and OpenUntitled or RunDownload takes them onward. Questions and checks come before the
 * step that changes the open document or the receiver. Receive, and Send when the user wants it,
 * write a backup of what the receiver held before they replace anything. A command that does not
 * reach its end returns false.
 */
#include "editor/receiver/widgets/receiver_commands.h"

#include <QString>
#include <cstdio>
#include <ctime>
#include <memory>

#include "common/file_refusals.h"
#include "common/link_reasons.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "database/sdx_input.h"
#include "editor/document/comparison_report.h"
#include "editor/document/sdx_refusal.h"
#include "editor/receiver/widgets/backup_list_dialog.h"
#include "editor/receiver/widgets/comparison_dialog.h"
#include "editor/receiver/widgets/receiver_dialog.h"
#include "editor/receiver/widgets/transfer_progress_dialog.h"
#include "link/port_list.h"
#include "link/receiver_backups.h"

namespace veltrin {
namespace {

// The SDX file bytes as the reader takes them, with the favourite groups rebuilt as after Open.
std::unique_ptr<chdb::ChannelDatabase> ReadList(const std::vector<uint8_t>& file) {
  // The result is null when the reader refuses the bytes, so ReplaceOpenList also uses this as a
  // validity check.
  auto db = std::make_unique<chdb::ChannelDatabase>();
  if (!chdb::ReadSdxBytes(file.data(), file.size(), *db)) return nullptr;
  chdb::RebuildFavGroups(*db);
  return db;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Starts with a line break so that it can be appended to a message, and is empty when no backup
// was made.
QString KeptNote(const std::string& backupPath) {
  return backupPath.empty()
             ? QString()
             : QCoreApplication::translate("ReceiverCommands", "\nWhat the receiver held before is kept in %1.")
                   .arg(Q(backupPath));
}

}  // namespace

// The port list is kept as a function, so that AskLink queries the ports afresh each time it opens
// its dialog.
ReceiverCommands::ReceiverCommands(CChanvelDoc& doc, QWidget* window)
    : doc_(doc), window_(window), listPorts_([] { return rxlink::ListPorts(); }) {}

void ReceiverCommands::Tell(const std::string& text, PromptIcon icon) { doc_.prompts().message(text, "", icon); }

// The two flags are written only when the dialog is accepted, and a null pointer means the caller
// does not want that answer, as in Receive.
std::optional<rxlink::ExchangeConfig> ReceiverCommands::AskLink(bool send, bool* backupAndCompare, bool* verify) {
  ReceiverDialog dialog(send ? ReceiverDialog::Purpose::Send : ReceiverDialog::Purpose::Receive, listPorts_(),
                        window_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const ReceiverChoice choice = dialog.Choice();
  if (backupAndCompare) *backupAndCompare = choice.backupAndCompare;
  if (verify) *verify = choice.verify;
  return rxlink::ExchangeConfig{rxlink::PortDevicePath(choice.port), choice.usbAdapter, stallTimeoutMs_};
}

// file is filled only on success. False covers a failure already told and a stop by the user, so
// callers return without a further message.
bool ReceiverCommands::ReadReceiverList(const rxlink::ExchangeConfig& config, const QString& title,
                                        std::vector<uint8_t>& file) {
  const TransferOutcome read = TransferProgressDialog::RunUpload(window_, doc_.prompts(), config, title);
  if (!read.started || read.end == rxlink::TransferEnd::Stopped) return false;  // told already, or the user's choice
  if (!read.Completed()) {
    Tell(tr("The receiver's list could not be read: %1").arg(Q(read.reason)), PromptIcon::Stop);
    return false;
  }
  file = read.received;
  return true;
}

// The open list is closed through OnCloseDatabase, whose false ends the command before anything
// new is opened.
bool ReceiverCommands::OpenAsNewList(const std::vector<uint8_t>& file, const std::string& origin) {
  if (doc_.db().databaseOpen && !doc_.OnCloseDatabase()) return false;
  return doc_.OpenUntitled(file, origin);
}

// Both %1 marks are filled by the one arg call, which replaces every occurrence of the
// lowest-numbered mark.
std::string ReplaceByReceivedListQuestion(const std::string& name) {
  return QCoreApplication::translate("ReceiverCommands",
                                     "The received list will replace %1. Save your changes to %1 first?")
      .arg(Q(name))
      .toStdString();
}

bool ReceiverCommands::Receive() {
  // Unsaved changes are asked about before anything is read; the answer is acted on only once
  // the list has arrived, so that a failed or stopped transfer leaves the open list as it is.
  bool saveFirst = false;
  if (doc_.db().databaseOpen && doc_.IsModified()) {
    const std::optional<bool> answer = doc_.prompts().askYesNoCancel(
        ReplaceByReceivedListQuestion(doc_.DisplayName()), "", PromptIcon::Question);
    if (!answer) return false;
    saveFirst = *answer;
  }
  const auto config = AskLink(false, nullptr, nullptr);
  if (!config) return false;
  std::vector<uint8_t> file;
  if (!ReadReceiverList(*config, tr("Receive from Receiver"), file)) return false;
  // The raw bytes are kept before they are parsed, so that a list ReadList refuses still exists as
  // a backup. A failed backup is only a warning here, since this command sends no list to the
  // receiver.
  const rxlink::BackupWrite backup =
      rxlink::WriteReceiverBackup(rxlink::ReceiverBackupFolder(), std::time(nullptr), file);
  if (!backup.written)
    Tell(tr("The receiver's list was received, but no backup of it could be kept: %1\nSave the list to keep it.")
             .arg(Q(common::BackupWriteReason(backup))),
         PromptIcon::Exclamation);
  if (ReplaceOpenList(saveFirst, file, tr("Untitled (received from the receiver)").toStdString())) return true;
  if (backup.written)
    Tell(tr("The received list was not opened; it is kept in %1.").arg(Q(backup.path)), PromptIcon::Information);
  return false;
}

bool ReceiverCommands::ReplaceOpenList(bool saveFirst, const std::vector<uint8_t>& file, const std::string& origin) {
  // Parsed only as a check, and before the open list is closed: bad data must not cost the user
  // the open document. OpenUntitled receives the bytes themselves.
  if (!ReadList(file)) {
    Tell(tr("The received list is not a correct SDX database."), PromptIcon::Stop);
    return false;
  }
  if (doc_.db().databaseOpen) {
    if (saveFirst && !doc_.SaveToPath()) return false;  // told why; the changes stay open
    // Reached when the changes were saved, declined or absent, so no second question is asked.
    doc_.CloseWithoutSaving();
  }
  return doc_.OpenUntitled(file, origin);
}

bool ReceiverCommands::Send() {
  if (!doc_.db().databaseOpen) return false;
  // What goes out is the list as it is in memory, packed as Save would write it; the document
  // and its file are left as they are.
  auto sending = std::make_unique<chdb::ChannelDatabase>(doc_.db());
  chdb::WriteOutcome packed = chdb::WriteOutcome::Written;
  const std::vector<uint8_t> image = chdb::BuildSdxImage(*sending, packed);
  // BuildSdxImage reports through packed. Both refusals are handled before AskLink, so no port is
  // chosen for a list that cannot go out.
  if (packed == chdb::WriteOutcome::CompressionRefused) {
    Tell(tr("An empty list cannot be sent to the receiver: add satellites or channels first."),
         PromptIcon::Exclamation);
    return false;
  }
  if (packed != chdb::WriteOutcome::Written) {
    Tell(tr("This list is larger than the receiver's 1 MiB buffer and cannot be sent: delete some channels first."),
         PromptIcon::Exclamation);
    return false;
  }

  bool backupAndCompare = true, verify = true;
  const auto config = AskLink(true, &backupAndCompare, &verify);
  if (!config) return false;

  std::string backupPath;
  // Sending replaces the receiver's list, so its present content is read and saved first. Unlike
  // in Receive, a failed backup stops the command here, while nothing has been sent.
  if (backupAndCompare) {
    std::vector<uint8_t> held;
    if (!ReadReceiverList(*config, tr("Send to Receiver: reading the receiver's list"), held)) return false;
    const rxlink::BackupWrite backup =
        rxlink::WriteReceiverBackup(rxlink::ReceiverBackupFolder(), std::time(nullptr), held);
    if (!backup.written) {
      Tell(tr("Nothing was sent, because the receiver's list could not be kept as a backup: %1")
               .arg(Q(common::BackupWriteReason(backup))),
           PromptIcon::Stop);
      return false;
    }
    backupPath = backup.path;
    const auto receiverList = ReadList(held);
    // An unreadable list cannot be compared, but it has been saved, so the user may still go on.
    if (!receiverList) {
      if (!doc_.prompts().askYesNo(tr("The receiver's list is not a correct SDX database, so it cannot be compared; "
                                      "it is kept in %1.\nSend this list anyway?")
                                       .arg(Q(backupPath))
                                       .toStdString(),
                                   "", PromptIcon::Question))
        return false;
    } else {
      // The receiver's list is the old side and the outgoing copy the new one; swapping them would
      // show additions as removals.
      ComparisonDialog question(MakeComparisonReport(*receiverList, *sending),
                                tr("What will change on the receiver"),
                                ComparisonDialog::Buttons::SendOrCancel, window_);
      if (question.exec() != QDialog::Accepted) return false;
    }
  }

  // Download means towards the receiver and upload means from it. The image packed at the start is
  // sent, the same one the check below compares against.
  const TransferOutcome sent =
      TransferProgressDialog::RunDownload(window_, doc_.prompts(), *config, tr("Send to Receiver"), image);
  if (!sent.started) return false;
  // From here the receiver may have been partly written, so the messages add where the backup is,
  // if one was made.
  if (sent.end == rxlink::TransferEnd::Stopped) {
    Tell(tr("Sending was stopped: the receiver may now hold an incomplete list.") + KeptNote(backupPath),
         PromptIcon::Exclamation);
    return false;
  }
  if (!sent.Completed()) {
    Tell(tr("The list could not be sent to the receiver: %1").arg(Q(sent.reason)) + KeptNote(backupPath),
         PromptIcon::Stop);
    return false;
  }
  if (!verify) {
    Tell(tr("The list was sent to the receiver."), PromptIcon::Information);
    return true;
  }

  // The list has gone out by now: a false from the steps below means it was not confirmed, not
  // that nothing was sent.
  std::vector<uint8_t> readBack;
  const TransferOutcome back = TransferProgressDialog::RunUpload(
      window_, doc_.prompts(), *config, tr("Send to Receiver: reading the list back"));
  if (!back.started || back.end == rxlink::TransferEnd::Stopped) return false;
  if (!back.Completed()) {
    Tell(tr("The list was sent, but it could not be read back to check it: %1").arg(Q(back.reason)),
         PromptIcon::Exclamation);
    return false;
  }
  // An empty difference text means that the list read back agrees with the image sent.
  const std::string difference = common::SdxDifferenceText(rxlink::FirstSdxDifference(image, back.received));
  if (!difference.empty()) {
    Tell(tr("The receiver does not hold the list that was sent: %1. Send it again.").arg(Q(difference)) +
             KeptNote(backupPath),
         PromptIcon::Stop);
    return false;
  }
  Tell(std::string(kReadBackMatches), PromptIcon::Information);
  return true;
}

bool ReceiverCommands::RestoreBackup() {
  const std::string folder = rxlink::ReceiverBackupFolder();
  std::vector<rxlink::ReceiverBackup> backups = rxlink::ListReceiverBackups(folder);
  if (backups.empty()) {
    Tell(tr("No backup of a receiver's list has been kept yet. Receive from Receiver and Send to Receiver keep them "
            "in %1.")
             .arg(Q(folder)),
         PromptIcon::Information);
    return false;
  }
  BackupListDialog dialog(std::move(backups), window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  const auto chosen = dialog.Chosen();
  if (!chosen) return false;
  const files::InputFile backup = chdb::ReadSdxInput(chosen->path);
  if (!backup) {
    // Opening and reading failures give a reason that follows a colon; other refusals give a
    // phrase that continues the sentence after "it".
    const bool failed = backup.refusal == files::InputRefusal::CannotOpen || backup.refusal == files::InputRefusal::ReadFailed;
    const QString pattern =
        failed ? tr("The backup %1 cannot be read: %2.") : tr("The backup %1 cannot be read: it %2.");
    // Both values go into one arg call, so a path that itself contains %2 is not taken for a mark.
    Tell(pattern.arg(Q(chosen->path), Q(common::SdxRefusalText(backup))), PromptIcon::Stop);
    return false;
  }
  return OpenAsNewList(backup.bytes,
                       tr("Untitled (backup of the receiver's list of %1)").arg(Q(chosen->date)).toStdString());
}

// The chosen file is parsed into a separate database and compared with the open list as it is in
// memory, unsaved changes included. True means the report was shown.
bool ReceiverCommands::CompareWith() {
  if (!doc_.db().databaseOpen) return false;
  const auto path = doc_.prompts().askOpenPath(UI_TEXT_NOOP("Texts", "Compare With"), kSdxOpenFilter);
  if (!path) return false;
  const files::InputFile input = chdb::ReadSdxInput(*path);
  if (!input) {
    TellSdxRefusal(doc_.prompts(), *path, input);
    return false;
  }
  auto other = std::make_unique<chdb::ChannelDatabase>();
  if (!chdb::ReadSdxBytes(input.bytes.data(), input.bytes.size(), *other)) {
    doc_.prompts().message(UI_TEXT_NOOP("Texts", "This file is not a correct file,please select another!"), "",
                           PromptIcon::Stop);
    return false;
  }
  chdb::RebuildFavGroups(*other);
  // The file is the old side here, so a channel found only in the open list counts as added.
  ComparisonDialog dialog(MakeComparisonReport(*other, doc_.db()),
                          tr("Changes from %1 to this list").arg(Q(*path)),
                          ComparisonDialog::Buttons::Close, window_);
  dialog.exec();
  return true;
}

}  // namespace veltrin
