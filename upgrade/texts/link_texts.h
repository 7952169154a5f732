// The upgrade tool's texts, upgrade/texts/: its status lines and messages, and the wording of
// what the receiver link reports. Qt-free; uses link/ and common/.
//
// The upgrade tool's words for what the receiver link reports: the status line of each transfer
// step, the mode list, and the messages about a port that cannot be used or an uploaded database
// that cannot be written. The dialog and ostrak-cli share them.
#pragma once

#include <string>
#include <string_view>

#include "common/prompts.h"
#include "link/transfer_session.h"
#include "link/upgrade_mode.h"
#include "link/upload_save.h"

namespace upgrade {

// The text shown for the mode in the mode list.
std::string_view ModeListText(rxlink::UpgradeMode mode);

// The status line for a transfer step.
const char* StatusText(rxlink::TransferStatus status);

// Tells the user what went wrong while the link was opened, in the order it happened: the
// settings that could not be read, then why the port cannot be used. Nothing when it opened.
void TellLinkOpening(Prompts& prompts, const rxlink::LinkOpening& opening);

// Why a signature that names no file gives no file, quoting it (bytes outside printable ASCII
// as \xHH).
std::string UnusableSignatureReason(const std::string& signature);

// "Can't write the file!" for an uploaded database that was not written (with the reason when
// the receiver's name for it gives no file); nothing when it was written.
void TellUploadSaveProblem(Prompts& prompts, const rxlink::UploadSaveResult& result);

// The file line after an upload: the file written, and the backup of an earlier one if kept.
std::string UploadSavedText(const rxlink::UploadSaveResult& result);

}  // namespace upgrade
