// One database transfer whose database stays in memory: an upload that keeps what the receiver
// sent, or a download of SDX file bytes held by the caller. A thin use of TransferSession for
// the editor and for ostrak-cli's read-back and backup, so that both programs speak the same
// protocol over the same link.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "database/sdx_header.h"
#include "link/transfer_session.h"

namespace rxlink {

// Where the SDX file read back first differs from the one that was sent. The header is compared
// as an upload returns it (magic and checksum rewritten), after the data block.
struct SdxDifference {
  enum class Part {
    None,       // the receiver holds exactly what was sent
    File,       // one of the files is too short for a header: the whole files differ
    DataBlock,  // the data block differs
    Header,     // the header differs
  };
  Part part = Part::None;
  std::string bytes;  // the database's words for the first differing byte of that part
};
SdxDifference FirstSdxDifference(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& readBack);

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
    std::function<void(TransferStatus)> status;
    std::function<void(ProgressOp)> progress;
    std::function<void(TransferEnd)> ended;
  };

  explicit DatabaseExchange(Events events);

  // Open the link for the upload or the download (see TransferSession::Open), then Run it. The
  // SDX bytes must have passed the database file check.
  LinkOpening OpenUpload(const ExchangeConfig& config);
  LinkOpening OpenDownload(const ExchangeConfig& config, std::vector<uint8_t> sdxFile);
  bool Run() { return session_.Run(); }
  // The stop sequence, without any question. Also the owner's last step after ended.
  void Stop() { session_.Stop(); }
  bool running() const { return session_.running(); }

  // The file an upload delivered; empty before its end.
  std::vector<uint8_t> TakeUploaded();

 private:
  LinkOpening Open(const ExchangeConfig& config, UpgradeMode mode, std::unique_ptr<TransferFile> file);

  Events events_;
  std::mutex mutex_;
  std::vector<uint8_t> uploaded_;
  TransferSession session_;
};

}  // namespace rxlink
