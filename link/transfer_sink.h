// What a transfer reports while it runs: bytes to send, status steps, progress-bar operations,
// the uploaded database to save, and its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "database/sdx_header.h"

namespace rxlink {

struct ProgressOp {
  enum class Kind { Range32, Range16, Position };
  Kind kind = Kind::Position;
  uint32_t value = 0;  // Range16 values are already reduced to 16 bits

  static ProgressOp Range32(uint32_t maximum) { return {Kind::Range32, maximum}; }
  static ProgressOp Range16(uint32_t maximum) { return {Kind::Range16, maximum & 0xFFFFu}; }
  static ProgressOp Position(uint32_t value) { return {Kind::Position, value}; }
  bool operator==(const ProgressOp&) const = default;
};

// The step a transfer has reached, for the status line; each program words it.
enum class TransferStatus {
  SendingSoftware,   // an image download has begun
  ErasingFlash,      // the last frame was taken; the receiver writes its flash
  UpgradeDone,       // the image is in the flash
  DownloadingData,   // a database download sends its data block
  DownloadEnd,       // the database download is complete
  UploadingHeader,   // the receiver agreed to send its database; its header comes
  UploadingData,     // the upload's data block comes
  UploadingEnd,      // the whole block has arrived
  UploadEnd,         // the uploaded database was handed over
  DeviceLost,        // the serial device has gone away
  Stalled,           // the receiver stopped answering
  UploadTooLarge,    // the receiver announced a database larger than 1 MiB
};

// How a transfer ended.
enum class TransferEnd {
  Completed,   // the last step was acknowledged (or the upload was handled)
  Refused,     // the receiver announced something this tool cannot take
  DeviceLost,  // the serial device went away
  Stalled,     // the receiver fell silent longer than the optional stall limit
  Stopped,     // the user stopped it
};

class TransferSink {
 public:
  virtual ~TransferSink() = default;
  virtual void Send(const uint8_t* data, std::size_t count) = 0;
  virtual void Status(TransferStatus status) = 0;
  virtual void Progress(ProgressOp op) = 0;
  // The upload's last step: the received header and data block are to be written.
  virtual void SaveUpload(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) = 0;
  // The transfer ended by itself; nothing more is sent after this.
  virtual void Finish(TransferEnd end) = 0;
};

}  // namespace rxlink
