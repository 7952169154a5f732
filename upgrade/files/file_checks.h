// The upgrade tool's file checks, upgrade/files/: whether a chosen file may be sent in a mode.
// Qt-free; uses link/ (the transfer file and the modes), database/ and the prompts interface.
//
// The checks a firmware image or an SDX file passes before it may be sent, and the opening
// of the transfer file when a transfer starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "link/transfer_file.h"
#include "link/transfer_sink.h"
#include "link/upgrade_mode.h"

namespace upgrade {

// The largest firmware image a receiver of this kind holds: its flash. Larger files are refused
// when they are opened, before anything is read.
inline constexpr std::size_t kFlashBytes = std::size_t{8} << 20;

// The most a mode's transfer file may hold: the flash for firmware and logos, the 64-byte
// header and the 1 MiB data buffer for an SDX file.
std::size_t TransferFileLimit(rxlink::UpgradeMode mode);

// Why the file at path was refused when opened (refusal from OpenTransferFile), in a sentence
// for the line under "abort!".
std::string FileRefusalText(const std::string& path, const files::InputFile& refusal, rxlink::UpgradeMode mode);

// Passes when the file is exactly imageLength + 28 bytes and its payload sums to the
// inverted sum in the header.
bool CheckImageFile(rxlink::TransferFile& file);

// Passes when the signature contains "SDX", the file is exactly compressedLength + 64 bytes
// and the data block fits the 1 MiB data buffer; the block is then read into dataBuffer.
bool CheckDatabaseFile(rxlink::TransferFile& file, std::vector<uint8_t>& dataBuffer);

// Opening and checking the file the user chose for DownloadSoftware or DownloadData, with
// the messages the user sees. statusText is set when a check ran ("You have opened a correct
// file!" or "Wrong file!").
struct FileCheckOutcome {
  bool passed = false;
  std::optional<std::string> statusText;
};
FileCheckOutcome CheckChosenFile(rxlink::UpgradeMode mode, const std::string& path, Prompts& prompts);

// The transfer file of a starting transfer and the progress range that goes with it.
struct OpenedTransfer {
  std::unique_ptr<rxlink::TransferFile> file;  // null for UploadData
  std::string path;                    // the file opened (logo modes: "<dir>/logo.bin")
  rxlink::ProgressOp range;
};

// Opens the transfer file for mode: the checked file, or "logo.bin" in currentDirectory for
// the logo modes. Tells the user "Open the file failed!" and returns nullopt when it cannot.
std::optional<OpenedTransfer> OpenForTransfer(rxlink::UpgradeMode mode, const std::string& checkedPath,
                                              const std::string& currentDirectory, Prompts& prompts);

// The progress range for a transfer file of fileLength bytes (32-bit arithmetic, truncated).
rxlink::ProgressOp TransferProgressRange(rxlink::UpgradeMode mode, uint64_t fileLength);

}  // namespace upgrade
