/*
 * Turns what the receiver link reports into words for the user. Mode and status values go through
 * switches that return fixed texts, while failures become message boxes sent through the caller's
 * Prompts, so nothing here keeps state between calls. A failed upload save with an unusable name
 * takes one more step: the receiver's raw bytes are made printable and quoted as the box's detail.
 * A successful save gives one line naming the file and any backup.
 */
#include "upgrade/texts/link_texts.h"

#include "common/link_reasons.h"
#include "common/ui_text.h"
#include "link/path_names.h"
#include "link/port_problem.h"
#include "upgrade/texts/status_texts.h"

namespace upgrade {

using rxlink::TransferStatus;
using rxlink::UpgradeMode;

// A value outside the five listed modes falls past the switch and gives an empty view. With no
// default label, a compiler that warns about unhandled enumerators can point out a newly added
// mode.
std::string_view ModeListText(UpgradeMode mode) {
  switch (mode) {
    case UpgradeMode::DownloadSoftware: return UI_TEXT_NOOP("Texts", "Download Software");
    case UpgradeMode::DownloadData: return UI_TEXT_NOOP("Texts", "Download Data");
    case UpgradeMode::UploadData: return UI_TEXT_NOOP("Texts", "Upload Data");
    case UpgradeMode::DownloadStartLogo: return UI_TEXT_NOOP("Texts", "Download Start Logo");
    case UpgradeMode::DownloadRadioLogo: return UI_TEXT_NOOP("Texts", "Download Radio Logo");
  }
  return {};
}

const char* StatusText(TransferStatus status) {
  switch (status) {
    case TransferStatus::SendingSoftware: return text::kSendingSoftware;
    case TransferStatus::ErasingFlash: return text::kErasingFlash;
    case TransferStatus::UpgradeDone: return text::kUpgradeDone;
    case TransferStatus::DownloadingData: return text::kDownloadingData;
    case TransferStatus::DownloadEnd: return text::kDownloadEnd;
    case TransferStatus::UploadingHeader: return text::kUploadingHeader;
    case TransferStatus::UploadingData: return text::kUploadingData;
    case TransferStatus::UploadingEnd: return text::kUploadingEnd;
    case TransferStatus::UploadEnd: return text::kUploadEnd;
    case TransferStatus::DeviceLost: return text::kDeviceLost;
    case TransferStatus::Stalled: return text::kStalled;
    case TransferStatus::UploadTooLarge: return text::kUploadTooLarge;
  }
  return "";
}

void TellLinkOpening(Prompts& prompts, const rxlink::LinkOpening& opening) {
  using Kind = rxlink::PortOpenProblem::Kind;
  // No return follows this box: failing to read the settings and failing to use the port are
  // independent reports, so one opening can show two boxes, this one first.
  if (opening.readSettingsFailed) prompts.message(text::kGetCommStateError, text::kCaptionUpgrade, PromptIcon::Stop);
  if (!opening.problem) return;
  switch (opening.problem->kind) {
    case Kind::Occupied:
      prompts.messageWithDetail(text::kPortOccupied, common::PortFailureReason(*opening.problem), "",
                                PromptIcon::Stop);
      break;
    case Kind::SetupFailed:
      // Unlike the other port failures, this box carries no stop icon.
      prompts.messageWithDetail(text::kSetCommStateError, common::PortFailureReason(*opening.problem), "",
                                PromptIcon::None);
      break;
    case Kind::NoWakeEvent:
      prompts.message(text::kThreadEventFailed, text::kCaptionUpgrade, PromptIcon::Stop);
      break;
  }
}

std::string UnusableSignatureReason(const std::string& signature) {
  std::string shown;
  for (const char byte : signature) {
    // Where char is signed, a byte such as 0xE9 is negative, and shifting it would index kHex
    // below its start. As unsigned it gives kHex[14] and kHex[9], shown as \xE9.
    const unsigned char c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      // The std::string on the left makes each + append a character; on a bare literal, + would
      // move the pointer instead.
      shown += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  // Each byte adds at least one character to shown, so it is empty exactly when the signature is.
  if (shown.empty())
    return uitext::Tr("Texts",
                      "The receiver sent its database without a name, so there is no file name to save it under.");
  return uitext::Arg(uitext::Tr("Texts", "The receiver names its database \"%1\", which leaves no file name to save it "
                                         "under (only folders, dots or slashes)."),
                     shown);
}

void TellUploadSaveProblem(Prompts& prompts, const rxlink::UploadSaveResult& result) {
  using Problem = rxlink::UploadSaveResult::Problem;
  switch (result.problem) {
    case Problem::None: return;
    case Problem::UnusableName:
      prompts.messageWithDetail(text::kCantWrite, UnusableSignatureReason(result.signature), text::kCaptionUpgrade,
                                PromptIcon::Stop);
      return;
    // Both failures share one box, with no detail telling them apart.
    case Problem::BackupFailed:
    case Problem::WriteFailed: prompts.message(text::kCantWrite, text::kCaptionUpgrade, PromptIcon::Stop); return;
  }
}

std::string UploadSavedText(const rxlink::UploadSaveResult& result) {
  // An empty backupPath means there is no earlier file to mention, so the line is the path alone.
  if (result.backupPath.empty()) return result.path;
  return uitext::Args(uitext::Tr("Texts", "%1 (the earlier %2 is kept as %3)"),
                      {result.path, rxlink::FileNameOf(result.path), rxlink::FileNameOf(result.backupPath)});
}

}  // namespace upgrade
