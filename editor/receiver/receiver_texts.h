// The editor's words for what the receiver link reports while its receiver commands run: the
// status line of the transfer window, the stop question, and the messages about a port that
// cannot be used. Boxes carry the editor's own caption (an empty caption: the program's name).
#pragma once

#include "common/prompts.h"
#include "common/ui_text.h"
#include "link/transfer_session.h"
#include "link/transfer_sink.h"

namespace veltrin {

namespace receiver_text {

inline constexpr const char* kReallyStop = UI_TEXT_NOOP("Texts", "Do you really want to stop?");
inline constexpr const char* kPortOccupied =
    UI_TEXT_NOOP("Texts", "The COM is occupied by other application or other reasons");
inline constexpr const char* kGetCommStateError = UI_TEXT_NOOP("Texts", "GetCommState Error!");
inline constexpr const char* kSetCommStateError = UI_TEXT_NOOP("Texts", "SetCommState Error!");
inline constexpr const char* kThreadEventFailed = UI_TEXT_NOOP("Texts", "Failed to create event for thread!");

}  // namespace receiver_text

// The transfer window's status line for a transfer step.
const char* TransferStatusText(rxlink::TransferStatus status);

// Tells the user what went wrong while the link was opened, in the order it happened: the
// settings that could not be read, then why the port cannot be used. Nothing when it opened.
void TellLinkOpening(Prompts& prompts, const rxlink::LinkOpening& opening);

// "Do you really want to stop?"; true for Yes.
bool AskToStopTransfer(Prompts& prompts);

}  // namespace veltrin
