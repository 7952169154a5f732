// Texts of the upgrade dialog itself; the texts of the transfers and file checks live in
// upgrade/texts/status_texts.h.
#pragma once

namespace upgrade::text {

inline constexpr const char* kProgramName = "Upgrade";  // caption of boxes without one of their own
inline constexpr const char* kDialogCaption = "Upgrade DRAV V1.021";
inline constexpr const char* kPortLabel = "COM";
inline constexpr const char* kModeLabel = "Upgrade";
inline constexpr const char* kBaudLabel = "BoundRate";
inline constexpr const char* kBaudRate = "38400";
inline constexpr const char* kUsbAdapter = "USB Adapter";
inline constexpr const char* kLinkStatus = "Link Status";
inline constexpr const char* kFileStatus = "File Status";
inline constexpr const char* kOpenButton = "&Open";
inline constexpr const char* kStartButton = "&Start";
inline constexpr const char* kStopButton = "Sto&p";
inline constexpr const char* kExitButton = "&Exit";

inline constexpr const char* kSelectFileTitle = "Select File";
inline constexpr const char* kSoftwareFilter = "Bin Files (*.bin)|*.bin|SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||";
inline constexpr const char* kDatabaseFilter = "SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||";
inline constexpr const char* kPictureFilter =
    "JPG Files (*.jpg,*.bmp,*.GIF,*.PNG)|*.jpg;*.bmp;*.gif;*.PNG| All Files (*.*)|*.*||";

inline constexpr const char* kCheckingFile = "Checking file,please waiting...";
inline constexpr const char* kVerifyingPicture = "Verifing file,please waiting...";
inline constexpr const char* kPictureNotSupported = "Not surpported,please select another!";

inline constexpr const char* kAboutEntry = "&About Upgrade...";
inline constexpr const char* kAboutCaption = "About Upgrade";
inline constexpr const char* kAboutVersion = "Upgrade Version 5.00";

}  // namespace upgrade::text
