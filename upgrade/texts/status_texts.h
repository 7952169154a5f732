// Texts the upgrade tool shows: status lines and message boxes (its words for the receiver
// link's outcomes are put together in upgrade/texts/link_texts.h).
#pragma once

namespace upgrade::text {

// Status line.
inline constexpr const char* kUnconnect = "Unconnect!";
inline constexpr const char* kCorrectFile = "You have opened a correct file!";
inline constexpr const char* kWrongFile = "Wrong file!";
inline constexpr const char* kSendingSoftware = "Sending main software ...";
inline constexpr const char* kErasingFlash = "Erasing flash and writing data,please wait ...";
inline constexpr const char* kUpgradeDone = "Upgrade successfully!";
inline constexpr const char* kDownloadingData = "Downloading the Data ...";
inline constexpr const char* kDownloadEnd = "End !!!";
inline constexpr const char* kUploadingHeader = "Uploading the database header ...";
inline constexpr const char* kUploadingData = "Uploading Data ... ";
inline constexpr const char* kUploadingEnd = "Uploading End ... ";
inline constexpr const char* kUploadEnd = "End !!! ";
// Our own status texts for ends the receiver protocol never had.
inline constexpr const char* kDeviceLost = "The serial device has gone away, transfer ended!";
inline constexpr const char* kStalled = "The receiver stopped answering, transfer ended!";
inline constexpr const char* kUploadTooLarge = "The receiver's database is larger than 1 MiB, transfer ended!";

// Message boxes.
inline constexpr const char* kCaptionUpgrade = "Upgrade";
inline constexpr const char* kCaptionFirmware = "Firmware...";
inline constexpr const char* kNoPorts = "cannot find comm in HKEY_LOCAL_MACHINE:Hardware\\DeviceMap\\SerialComm!";
inline constexpr const char* kPortOccupied = "The COM is occupied by other application or other reasons";
inline constexpr const char* kGetCommStateError = "GetCommState Error!";
inline constexpr const char* kSetCommStateError = "SetCommState Error!";
inline constexpr const char* kThreadEventFailed = "Failed to create event for thread!";
inline constexpr const char* kReallyStop = "Do you really want to stop?";
inline constexpr const char* kOpenFailed = "Open the file failed!";
inline constexpr const char* kCantWrite = "Can't write the file!";
inline constexpr const char* kAbort = "abort!";
inline constexpr const char* kNotSoftwareFile = "This file is not a software file,please select another!";
inline constexpr const char* kWrongDatabaseFile = "This is wrong file,please select another!";
inline constexpr const char* kSelectFileFirst = "Please Select a file first!";

}  // namespace upgrade::text
