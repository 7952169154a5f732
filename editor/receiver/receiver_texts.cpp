/*
 * Maps the link layer's status and error values to the wording the user sees. The status line is a
 * plain lookup that returns a marked text, while the port messages go straight to Prompts. Nothing
 * is stored here; the functions work only from their arguments.
 */
#include "editor/receiver/receiver_texts.h"

#include "common/link_reasons.h"
#include "common/ui_text.h"
#include "link/port_problem.h"

namespace veltrin {

const char* TransferStatusText(rxlink::TransferStatus status) {
  using rxlink::TransferStatus;
  // There is no default case, so a compiler that checks enum switches can point out a status added
  // without a text. A value outside the cases ends at the empty text below.
  switch (status) {
    case TransferStatus::SendingSoftware: return UI_TEXT_NOOP("Texts", "Sending main software ...");
    case TransferStatus::ErasingFlash: return UI_TEXT_NOOP("Texts", "Erasing flash and writing data,please wait ...");
    case TransferStatus::UpgradeDone: return UI_TEXT_NOOP("Texts", "Upgrade successfully!");
    case TransferStatus::DownloadingData: return UI_TEXT_NOOP("Texts", "Downloading the Data ...");
    case TransferStatus::DownloadEnd: return UI_TEXT_NOOP("Texts", "End !!!");
    case TransferStatus::UploadingHeader: return UI_TEXT_NOOP("Texts", "Uploading the database header ...");
    case TransferStatus::UploadingData: return UI_TEXT_NOOP("Texts", "Uploading Data ... ");
    case TransferStatus::UploadingEnd: return UI_TEXT_NOOP("Texts", "Uploading End ... ");
    // Differs from the DownloadEnd text only by the trailing space, so an exact-match lookup sees
    // two separate texts.
    case TransferStatus::UploadEnd: return UI_TEXT_NOOP("Texts", "End !!! ");
    case TransferStatus::DeviceLost: return UI_TEXT_NOOP("Texts", "The serial device has gone away, transfer ended!");
    case TransferStatus::Stalled: return UI_TEXT_NOOP("Texts", "The receiver stopped answering, transfer ended!");
    case TransferStatus::UploadTooLarge:
      return UI_TEXT_NOOP("Texts", "The receiver's database is larger than 1 MiB, transfer ended!");
  }
  return "";
}

void TellLinkOpening(Prompts& prompts, const rxlink::LinkOpening& opening) {
  using Kind = rxlink::PortOpenProblem::Kind;
  // No return here: unreadable settings do not rule out a further problem, so one opening can
  // produce two messages.
  if (opening.readSettingsFailed) prompts.message(receiver_text::kGetCommStateError, "", PromptIcon::Stop);
  if (!opening.problem) return;
  // Occupied and SetupFailed add the reason from PortFailureReason as detail; NoWakeEvent has its
  // fixed text alone.
  switch (opening.problem->kind) {
    case Kind::Occupied:
      prompts.messageWithDetail(receiver_text::kPortOccupied, common::PortFailureReason(*opening.problem), "",
                                PromptIcon::Stop);
      break;
    case Kind::SetupFailed:
      prompts.messageWithDetail(receiver_text::kSetCommStateError, common::PortFailureReason(*opening.problem), "",
                                PromptIcon::None);
      break;
    case Kind::NoWakeEvent: prompts.message(receiver_text::kThreadEventFailed, "", PromptIcon::Stop); break;
  }
}

bool AskToStopTransfer(Prompts& prompts) { return prompts.askYesNo(receiver_text::kReallyStop, "", PromptIcon::Stop); }

}  // namespace veltrin
