// Texts of the upgrade dialog itself; the texts of the transfers and file checks live in
// upgrade/texts/status_texts.h. The port's name "COM" and the baud rate are shown as they are;
// the file filters' type names are translated by the prompts.
#pragma once

#include "common/ui_text.h"

namespace upgrade::text {

// The caption of boxes without one of their own.
inline constexpr const char* kProgramName = UI_TEXT_NOOP("Texts", "Upgrade");
inline constexpr const char* kDialogCaption = UI_TEXT_NOOP("Texts", "Upgrade DRAV V1.021");
inline constexpr const char* kPortLabel = "COM";
inline constexpr const char* kModeLabel = UI_TEXT_NOOP("Texts", "Upgrade");
inline constexpr const char* kBaudLabel = UI_TEXT_NOOP("Texts", "BoundRate");
inline constexpr const char* kBaudRate = "38400";
inline constexpr const char* kUsbAdapter = UI_TEXT_NOOP("Texts", "USB Adapter");
inline constexpr const char* kLinkStatus = UI_TEXT_NOOP("Texts", "Link Status");
inline constexpr const char* kFileStatus = UI_TEXT_NOOP("Texts", "File Status");
inline constexpr const char* kOpenButton = UI_TEXT_NOOP("Texts", "&Open");
inline constexpr const char* kStartButton = UI_TEXT_NOOP("Texts", "&Start");
inline constexpr const char* kStopButton = UI_TEXT_NOOP("Texts", "Sto&p");
inline constexpr const char* kExitButton = UI_TEXT_NOOP("Texts", "&Exit");

inline constexpr const char* kSelectFileTitle = UI_TEXT_NOOP("Texts", "Select File");
inline constexpr const char* kSoftwareFilter = "Bin Files (*.bin)|*.bin|SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||";
inline constexpr const char* kDatabaseFilter = "SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||";
inline constexpr const char* kPictureFilter =
    "JPG Files (*.jpg,*.bmp,*.GIF,*.PNG)|*.jpg;*.bmp;*.gif;*.PNG| All Files (*.*)|*.*||";

inline constexpr const char* kCheckingFile = UI_TEXT_NOOP("Texts", "Checking file,please waiting...");
inline constexpr const char* kVerifyingPicture = UI_TEXT_NOOP("Texts", "Verifing file,please waiting...");
inline constexpr const char* kPictureNotSupported = UI_TEXT_NOOP("Texts", "Not surpported,please select another!");

inline constexpr const char* kAboutEntry = UI_TEXT_NOOP("Texts", "&About Upgrade...");
inline constexpr const char* kAboutCaption = UI_TEXT_NOOP("Texts", "About Upgrade");
inline constexpr const char* kAboutVersion = UI_TEXT_NOOP("Texts", "Upgrade Version 5.00");

}  // namespace upgrade::text
