/*
 * Runs an upload or a download through a TransferSession with the database held in memory, and
 * compares a file read back with the one sent. Both opening calls go through Open, which drops the
 * previous upload, stops the session and opens it anew; a download hands over its bytes as a
 * MemoryTransferFile, an upload hands over no file. The saveUpload callback puts the received file
 * into uploaded_, and TakeUploaded moves it out. They share mutex_ because the callbacks run on
 * the worker thread.
 */
#include "link/database_exchange.h"

#include <cstring>

#include "database/database_diff.h"

namespace rxlink {

SdxDifference FirstSdxDifference(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& readBack) {
  using Part = SdxDifference::Part;
  const std::size_t h = chdb::kSdxHeaderSize;
  // Without a full header in both files they cannot be split into parts, so they are compared
  // whole.
  if (sent.size() < h || readBack.size() < h) {
    std::string d = chdb::FirstByteDifference(sent, readBack);
    return {d.empty() ? Part::None : Part::File, std::move(d)};
  }
  // The sent file as an upload of it would come back: magic and checksum rewritten.
  chdb::SdxHeader header {};
  // Copied rather than cast, since the bytes need not be aligned for the struct.
  std::memcpy(&header, sent.data(), h);
  const std::vector<uint8_t> expected = UploadedFileBytes(header, sent.data() + h, sent.size() - h);
  const std::vector<uint8_t> sentBlock(expected.begin() + h, expected.end());
  const std::vector<uint8_t> backBlock(readBack.begin() + h, readBack.end());
  // When both parts differ, only the data block is reported.
  if (std::string d = chdb::FirstByteDifference(sentBlock, backBlock); !d.empty()) return {Part::DataBlock, d};
  const std::vector<uint8_t> sentHeader(expected.begin(), expected.begin() + h);
  const std::vector<uint8_t> backHeader(readBack.begin(), readBack.begin() + h);
  if (std::string d = chdb::FirstByteDifference(sentHeader, backHeader); !d.empty()) return {Part::Header, d};
  return {};
}

// The callbacks use events_, mutex_ and uploaded_. session_ is declared after them, so it is
// destroyed first, while they still exist.
DatabaseExchange::DatabaseExchange(Events events)
    : events_(std::move(events)),
      session_(SessionCallbacks{
          .status = [this](TransferStatus status) {
            if (events_.status) events_.status(status);
          },
          .progress = [this](ProgressOp op) {
            if (events_.progress) events_.progress(op);
          },
          .saveUpload = [this](const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) {
            std::lock_guard lock(mutex_);
            uploaded_ = UploadedFileBytes(header, data, count);
            // Nothing goes to disk here: written tells the session that the upload is kept, with
            // no path or backup to name.
            return UploadSaveResult{.written = true, .path = {}, .backupPath = {},
                                    .problem = UploadSaveResult::Problem::None, .signature = {}};
          },
          .uploadSaved = {},
          .ended = [this](TransferEnd end) {
            if (events_.ended) events_.ended(end);
          },
      }) {}

LinkOpening DatabaseExchange::Open(const ExchangeConfig& config, UpgradeMode mode,
                                   std::unique_ptr<TransferFile> file) {
  {
    // The inner block releases the lock before Stop, so a saveUpload still running can take it and
    // finish.
    std::lock_guard lock(mutex_);
    uploaded_.clear();
  }
  SessionConfig session;
  session.portPath = config.portPath;
  session.mode = mode;
  session.usbAdapter = config.usbAdapter;
  session.stallTimeoutMs = config.stallTimeoutMs;
  session_.Stop();  // winds up a transfer that ended by itself
  return session_.Open(session, std::move(file));
}

LinkOpening DatabaseExchange::OpenUpload(const ExchangeConfig& config) {
  return Open(config, UpgradeMode::UploadData, nullptr);
}

LinkOpening DatabaseExchange::OpenDownload(const ExchangeConfig& config, std::vector<uint8_t> sdxFile) {
  return Open(config, UpgradeMode::DownloadData, std::make_unique<MemoryTransferFile>(std::move(sdxFile)));
}

std::vector<uint8_t> DatabaseExchange::TakeUploaded() {
  std::lock_guard lock(mutex_);
  // The move leaves uploaded_ empty, so each upload can be taken once.
  return std::move(uploaded_);
}

}  // namespace rxlink
