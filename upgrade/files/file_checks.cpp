/*
 * Decides whether a file chosen for a transfer fits the upgrade mode, and later opens the file
 * that is actually sent. CheckChosenFile opens the path under the mode's size limit, runs the
 * image or the database check and returns the result with a status text. OpenForTransfer comes
 * afterwards and opens the file anew, pairing it with a progress range. Problems are shown through
 * the Prompts object passed in.
 */
#include "upgrade/files/file_checks.h"

#include <cstring>

#include "common/file_refusals.h"
#include "common/ui_text.h"
#include "database/sdx_header.h"
#include "link/protocol_bytes.h"
#include "upgrade/common/image_header.h"
#include "upgrade/texts/status_texts.h"

namespace upgrade {

// For database files this is 64 + 1048576 = 1048640 bytes; every other mode is bounded by the
// flash size.
std::size_t TransferFileLimit(rxlink::UpgradeMode mode) {
  return mode == rxlink::UpgradeMode::DownloadData ? chdb::kSdxHeaderSize + chdb::kPayloadCapacity : kFlashBytes;
}

std::string FileRefusalText(const std::string& path, const files::InputFile& refusal, rxlink::UpgradeMode mode) {
  switch (refusal.refusal) {
    case files::InputRefusal::None: return {};
    case files::InputRefusal::CannotOpen:
    case files::InputRefusal::ReadFailed:
      return uitext::Args(uitext::Tr("Texts", "Cannot read %1: %2."), {path, common::InputRefusalText(refusal)});
    case files::InputRefusal::Folder: return uitext::Arg(uitext::Tr("Texts", "%1 is a folder, not a file."), path);
    case files::InputRefusal::NotRegularFile:
      return uitext::Arg(uitext::Tr("Texts", "%1 is not a regular file (a device or a pipe, for example)."), path);
    case files::InputRefusal::TooLarge:
      // The flash wording is used only if the limit that was exceeded is the flash size; otherwise
      // an image mode falls through to the general sentence at the end.
      if (rxlink::IsImageMode(mode) && refusal.limit == kFlashBytes)
        return uitext::Args(uitext::Tr("Texts", "%1 %2, the size of the receiver's flash."),
                            {path, common::InputRefusalText(refusal)});
      if (mode == rxlink::UpgradeMode::DownloadData)
        return uitext::Arg(
            uitext::Tr("Texts", "%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data)."), path);
      return path + " " + common::InputRefusalText(refusal) + ".";
  }
  return {};
}

// Accepts an image only if its length matches the header exactly and its byte sum matches the
// stored one. The payload is read to its end, so the file position is not at the start afterwards.
bool CheckImageFile(rxlink::TransferFile& file) {
  const uint64_t fileLength = file.Length();
  if (fileLength < kImageHeaderSize) return false;
  uint8_t raw[kImageHeaderSize];
  if (!file.Seek(0) || file.Read(raw, sizeof raw) != sizeof raw) return false;
  // Decoded byte by byte as little-endian from the raw header, so the host's byte order does not
  // matter.
  const uint32_t imageLength = rxlink::ReadLe32(raw + offsetof(ImageHeader, imageLength));
  const uint32_t sumInverted = rxlink::ReadLe32(raw + offsetof(ImageHeader, imageSumInverted));
  // Added in 64 bits: a length of 0xFFFFFFFF plus 28 would wrap to 27 in 32 bits. A header that
  // says 1000 needs a file of exactly 1028 bytes.
  if (fileLength != static_cast<uint64_t>(imageLength) + kImageHeaderSize) return false;
  uint32_t sum = 0;
  uint8_t buffer[65536];
  uint64_t remaining = imageLength;
  while (remaining > 0) {
    const std::size_t want = remaining < sizeof buffer ? static_cast<std::size_t>(remaining) : sizeof buffer;
    const std::size_t got = file.Read(buffer, want);
    if (got != want) return false;
    // The running sum is passed back in, so the 64 KiB blocks add up as if the payload were read
    // at once.
    sum = ImageByteSum(buffer, got, sum);
    remaining -= got;
  }
  // The header holds the inverted sum: payload bytes 1, 2 and 3 add up to 6, so 0xFFFFFFF9 must be
  // stored. An empty payload needs 0xFFFFFFFF.
  return sumInverted == ~sum;
}

// On success dataBuffer holds the compressed payload without the header, still packed.
bool CheckDatabaseFile(rxlink::TransferFile& file, std::vector<uint8_t>& dataBuffer) {
  const uint64_t fileLength = file.Length();
  if (fileLength < chdb::kSdxHeaderSize) return false;
  chdb::SdxHeader header{};
  if (!file.Seek(0) ||
      file.Read(reinterpret_cast<uint8_t*>(&header), sizeof header) != sizeof header)
    return false;
  if (!chdb::SignatureHasSdx(header.signature)) return false;
  if (fileLength != static_cast<uint64_t>(header.compressedLength) + chdb::kSdxHeaderSize) return false;
  if (header.compressedLength > chdb::kPayloadCapacity) return false;  // would not fit the data buffer
  dataBuffer.resize(header.compressedLength);
  return file.Read(dataBuffer.data(), dataBuffer.size()) == dataBuffer.size();
}

FileCheckOutcome CheckChosenFile(rxlink::UpgradeMode mode, const std::string& path, Prompts& prompts) {
  FileCheckOutcome outcome;
  files::InputFile refusal;
  auto file = rxlink::OpenTransferFile(path, TransferFileLimit(mode), &refusal);
  if (!file) {
    prompts.messageWithDetail(text::kAbort, FileRefusalText(path, refusal, mode), text::kCaptionUpgrade,
                              PromptIcon::Stop);
    // Returned with its initial values, as no check has run.
    return outcome;
  }
  std::vector<uint8_t> dataBuffer;
  if (mode == rxlink::UpgradeMode::DownloadData)
    outcome.passed = CheckDatabaseFile(*file, dataBuffer);
  else
    outcome.passed = CheckImageFile(*file);
  if (!outcome.passed) {
    prompts.message(mode == rxlink::UpgradeMode::DownloadData ? text::kWrongDatabaseFile : text::kNotSoftwareFile,
                    text::kCaptionUpgrade, PromptIcon::Stop);
    outcome.statusText = text::kWrongFile;
  } else {
    outcome.statusText = text::kCorrectFile;
  }
  return outcome;
}

rxlink::ProgressOp TransferProgressRange(rxlink::UpgradeMode mode, uint64_t fileLength) {
  const uint32_t length = static_cast<uint32_t>(fileLength);
  switch (mode) {
    // The range is a third larger than the file, multiplied before dividing to keep precision:
    // 3000 bytes give 4000.
    case rxlink::UpgradeMode::DownloadSoftware: return rxlink::ProgressOp::Range32(length * 4u / 3u);
    case rxlink::UpgradeMode::DownloadData: return rxlink::ProgressOp::Range32(length);
    // A fixed range; the length argument plays no part when data is uploaded.
    case rxlink::UpgradeMode::UploadData: return rxlink::ProgressOp::Range32(500);
    case rxlink::UpgradeMode::DownloadStartLogo:
    case rxlink::UpgradeMode::DownloadRadioLogo: return rxlink::ProgressOp::Range16(length * 4u / 3u);
  }
  return rxlink::ProgressOp::Range32(0);
}

// An empty optional means the open failed and the user has been told. An upload succeeds with no
// file set, so callers must not take a null file for a failure.
std::optional<OpenedTransfer> OpenForTransfer(rxlink::UpgradeMode mode, const std::string& checkedPath,
                                              const std::string& currentDirectory, Prompts& prompts) {
  OpenedTransfer opened;
  if (mode == rxlink::UpgradeMode::UploadData) {
    opened.range = TransferProgressRange(mode, 0);
    return opened;
  }
  // Logo modes ignore checkedPath and take logo.bin from the current directory: "/tmp" gives
  // "/tmp/logo.bin", and an empty directory gives the relative name.
  if (rxlink::IsLogoMode(mode)) {
    opened.path = currentDirectory.empty() ? std::string("logo.bin") : currentDirectory + "/logo.bin";
  } else {
    opened.path = checkedPath;
  }
  opened.file = rxlink::OpenTransferFile(opened.path, TransferFileLimit(mode));
  if (!opened.file) {
    prompts.message(text::kOpenFailed, rxlink::IsLogoMode(mode) ? text::kCaptionFirmware : text::kCaptionUpgrade,
                    PromptIcon::Stop);
    return std::nullopt;
  }
  // Uses the length of the file as opened now, not the one seen during the check.
  opened.range = TransferProgressRange(mode, opened.file->Length());
  return opened;
}

}  // namespace upgrade
