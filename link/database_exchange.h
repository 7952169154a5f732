// One database transfer whose database stays in memory: an upload that keeps what the receiver
// sent, or a download of SDX file bytes held by the caller. A thin use of TransferSession for
// the editor and for ostrak-cli's read-back and backup, so the link and the protocol are the
// upgrade tool's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "database/sdx_header.h"
#include "upgrade/serial/transfer_session.h"

namespace upgrade {

// The first difference between the SDX file that was sent and the one read back, in words
// ("data block byte 17 is 0x12 where 0x13 was sent"); empty when the receiver holds exactly what
// was sent. The header is compared as an upload returns it (magic and checksum rewritten).
std::string FirstSdxDifference(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& readBack);

struct ExchangeConfig {
  std::string portPath;
  bool usbAdapter = false;
  int stallTimeoutMs = 0;  // 0: wait as long as it takes
};

class DatabaseExchange {
 public:
  // Called on the worker thread, as for a TransferSession; ended once per transfer that ends by
  // itself (completed, device lost, receiver silent, refused), after the port was closed.
  struct Events {
    std::function<void(const std::string&)> status;
    std::function<void(ProgressOp)> progress;
    std::function<void(TransferEnd)> ended;
  };

  DatabaseExchange(Prompts& prompts, Events events);

  // Start the upload or the download; false, after telling the user, when the port cannot be
  // used. The SDX bytes must have passed the database file check.
  bool StartUpload(const ExchangeConfig& config);
  bool StartDownload(const ExchangeConfig& config, std::vector<uint8_t> sdxFile);
  // The stop sequence; with askUser and a transfer running, "Do you really want to stop?" first
  // (false on No). Also the owner's last step after ended.
  bool Stop(bool askUser) { return session_.Stop(askUser); }
  bool running() const { return session_.running(); }

  // The file an upload delivered; empty before its end.
  std::vector<uint8_t> TakeUploaded();

 private:
  bool Start(const ExchangeConfig& config, UpgradeMode mode, std::unique_ptr<TransferFile> file);

  Events events_;
  std::mutex mutex_;
  std::vector<uint8_t> uploaded_;
  TransferSession session_;
};

}  // namespace upgrade
