#include "upgrade/serial/database_exchange.h"

#include <cstring>

#include "database/database_diff.h"

namespace upgrade {

std::string FirstSdxDifference(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& readBack) {
  const std::size_t h = chdb::kSdxHeaderSize;
  if (sent.size() < h || readBack.size() < h) return chdb::FirstByteDifference(sent, readBack);
  // The sent file as an upload of it would come back: magic and checksum rewritten.
  chdb::SdxHeader header {};
  std::memcpy(&header, sent.data(), h);
  const std::vector<uint8_t> expected = UploadedFileBytes(header, sent.data() + h, sent.size() - h);
  const std::vector<uint8_t> sentBlock(expected.begin() + h, expected.end());
  const std::vector<uint8_t> backBlock(readBack.begin() + h, readBack.end());
  if (std::string d = chdb::FirstByteDifference(sentBlock, backBlock); !d.empty()) return "data block " + d;
  const std::vector<uint8_t> sentHeader(expected.begin(), expected.begin() + h);
  const std::vector<uint8_t> backHeader(readBack.begin(), readBack.begin() + h);
  if (std::string d = chdb::FirstByteDifference(sentHeader, backHeader); !d.empty()) return "header " + d;
  return {};
}

DatabaseExchange::DatabaseExchange(Prompts& prompts, Events events)
    : events_(std::move(events)),
      session_(prompts, SessionCallbacks{
                            .status = [this](const std::string& text) {
                              if (events_.status) events_.status(text);
                            },
                            .progress = [this](ProgressOp op) {
                              if (events_.progress) events_.progress(op);
                            },
                            .saveUpload = [this](const chdb::SdxHeader& header, const uint8_t* data,
                                                 std::size_t count) {
                              std::lock_guard lock(mutex_);
                              uploaded_ = UploadedFileBytes(header, data, count);
                              return UploadSaveResult{.written = true, .path = {}, .backupPath = {}};
                            },
                            .uploadSaved = {},
                            .ended = [this](TransferEnd end) {
                              if (events_.ended) events_.ended(end);
                            },
                        }) {}

bool DatabaseExchange::Start(const ExchangeConfig& config, UpgradeMode mode, std::unique_ptr<TransferFile> file) {
  {
    std::lock_guard lock(mutex_);
    uploaded_.clear();
  }
  SessionConfig session;
  session.portPath = config.portPath;
  session.mode = mode;
  session.usbAdapter = config.usbAdapter;
  session.stallTimeoutMs = config.stallTimeoutMs;
  session_.Stop(false);  // winds up a transfer that ended by itself
  return session_.Start(session, std::move(file));
}

bool DatabaseExchange::StartUpload(const ExchangeConfig& config) {
  return Start(config, UpgradeMode::UploadData, nullptr);
}

bool DatabaseExchange::StartDownload(const ExchangeConfig& config, std::vector<uint8_t> sdxFile) {
  return Start(config, UpgradeMode::DownloadData, std::make_unique<MemoryTransferFile>(std::move(sdxFile)));
}

std::vector<uint8_t> DatabaseExchange::TakeUploaded() {
  std::lock_guard lock(mutex_);
  return std::move(uploaded_);
}

}  // namespace upgrade
