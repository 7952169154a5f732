// Texts the upgrade tool shows: status lines and message boxes (its words for the receiver
// link's outcomes are put together in upgrade/texts/link_texts.h).
#pragma once

#include "common/ui_text.h"

namespace upgrade::text {

// Status line.
inline constexpr const char* kUnconnect = UI_TEXT_NOOP("Texts", "Unconnect!");
// Being inline, each constant is one pointer object shared by all sources that include this
// header.
inline constexpr const char* kCorrectFile = UI_TEXT_NOOP("Texts", "You have opened a correct file!");
inline constexpr const char* kWrongFile = UI_TEXT_NOOP("Texts", "Wrong file!");
// StatusText returns this pointer itself, so the text is still untranslated when the caller
// receives it.
inline constexpr const char* kSendingSoftware = UI_TEXT_NOOP("Texts", "Sending main software ...");
inline constexpr const char* kErasingFlash = UI_TEXT_NOOP("Texts", "Erasing flash and writing data,please wait ...");
inline constexpr const char* kUpgradeDone = UI_TEXT_NOOP("Texts", "Upgrade successfully!");
inline constexpr const char* kDownloadingData = UI_TEXT_NOOP("Texts", "Downloading the Data ...");
// Differs from kUploadEnd, which has a trailing space. The two are distinct strings, so a lookup
// or comparison by exact text does not treat them as one.
inline constexpr const char* kDownloadEnd = UI_TEXT_NOOP("Texts", "End !!!");
inline constexpr const char* kUploadingHeader = UI_TEXT_NOOP("Texts", "Uploading the database header ...");
// The trailing space is part of the text; trimming it changes the string that any exact match
// relies on.
inline constexpr const char* kUploadingData = UI_TEXT_NOOP("Texts", "Uploading Data ... ");
inline constexpr const char* kUploadingEnd = UI_TEXT_NOOP("Texts", "Uploading End ... ");
inline constexpr const char* kUploadEnd = UI_TEXT_NOOP("Texts", "End !!! ");
// Our own status texts for ends the receiver protocol never had.
inline constexpr const char* kDeviceLost = UI_TEXT_NOOP("Texts", "The serial device has gone away, transfer ended!");
inline constexpr const char* kStalled = UI_TEXT_NOOP("Texts", "The receiver stopped answering, transfer ended!");
// The limit is written out in words and not computed from a constant, so a change to the size
// limit has to be repeated here.
inline constexpr const char* kUploadTooLarge =
    UI_TEXT_NOOP("Texts", "The receiver's database is larger than 1 MiB, transfer ended!");

// Message boxes.
inline constexpr const char* kCaptionUpgrade = UI_TEXT_NOOP("Texts", "Upgrade");
inline constexpr const char* kCaptionFirmware = UI_TEXT_NOOP("Texts", "Firmware...");
// The doubled backslashes are C++ escapes; the user sees Hardware\DeviceMap\SerialComm, the
// registry key where Windows lists its serial ports.
inline constexpr const char* kNoPorts =
    UI_TEXT_NOOP("Texts", "cannot find comm in HKEY_LOCAL_MACHINE:Hardware\\DeviceMap\\SerialComm!");
// Shown with the text of common::PortFailureReason as detail, which narrows down the "other
// reasons".
inline constexpr const char* kPortOccupied =
    UI_TEXT_NOOP("Texts", "The COM is occupied by other application or other reasons");
// Named after the Win32 call that reads a port's settings. TellLinkOpening shows it for
// readSettingsFailed, whether or not the port then proves usable.
inline constexpr const char* kGetCommStateError = UI_TEXT_NOOP("Texts", "GetCommState Error!");
// The counterpart for applying settings. It is shown for Kind::SetupFailed, with a detail text,
// and so ends the port's opening as a problem.
inline constexpr const char* kSetCommStateError = UI_TEXT_NOOP("Texts", "SetCommState Error!");
inline constexpr const char* kThreadEventFailed = UI_TEXT_NOOP("Texts", "Failed to create event for thread!");
inline constexpr const char* kReallyStop = UI_TEXT_NOOP("Texts", "Do you really want to stop?");
inline constexpr const char* kOpenFailed = UI_TEXT_NOOP("Texts", "Open the file failed!");
// Heads the box for an unusable name, a failed backup and a failed write alike; only the unusable
// name adds a reason below it.
inline constexpr const char* kCantWrite = UI_TEXT_NOOP("Texts", "Can't write the file!");
inline constexpr const char* kAbort = UI_TEXT_NOOP("Texts", "abort!");
inline constexpr const char* kNotSoftwareFile =
    UI_TEXT_NOOP("Texts", "This file is not a software file,please select another!");
inline constexpr const char* kWrongDatabaseFile = UI_TEXT_NOOP("Texts", "This is wrong file,please select another!");
inline constexpr const char* kSelectFileFirst = UI_TEXT_NOOP("Texts", "Please Select a file first!");

}  // namespace upgrade::text
