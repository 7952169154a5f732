// The three transfers as pure state machines: FirstStep once, then Receive for every chunk of
// bytes from the receiver. Everything they do goes out through the TransferSink, so they run
// the same against a serial port, a test recorder or a fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/sdx_header.h"
#include "link/protocol_bytes.h"
#include "link/receive_ring.h"
#include "link/transfer_file.h"
#include "link/transfer_sink.h"
#include "link/upgrade_mode.h"

namespace rxlink {

class TransferJob {
 public:
  explicit TransferJob(TransferSink& sink, int initialState) : sink_(sink), state_(initialState) {}
  virtual ~TransferJob() = default;
  TransferJob(const TransferJob&) = delete;
  TransferJob& operator=(const TransferJob&) = delete;

  // Sends the mode's start bytes.
  virtual void FirstStep() = 0;
  // Handles one chunk of received bytes, in arrival order. Ignored once the job has finished.
  void Receive(const uint8_t* chunk, std::size_t count);

  int state() const { return state_; }
  bool finished() const { return finished_; }

 protected:
  virtual void Dispatch(const uint8_t* chunk, std::size_t count) = 0;
  void Send(const uint8_t* data, std::size_t count) { sink_.Send(data, count); }
  void SendByte(uint8_t byte) { sink_.Send(&byte, 1); }
  void Finish(TransferEnd end) {
    finished_ = true;
    sink_.Finish(end);
  }

  TransferSink& sink_;
  int state_;

 private:
  bool finished_ = false;
};

// Firmware and logo download: the whole file in 257-byte frames.
class ImageDownloadJob : public TransferJob {
 public:
  ImageDownloadJob(TransferSink& sink, TransferFile& file, uint8_t commandByte);
  void FirstStep() override;

 protected:
  void Dispatch(const uint8_t* chunk, std::size_t count) override;

 private:
  void SendNextBlock();
  uint32_t FileLength32() { return static_cast<uint32_t>(file_.Length()); }

  TransferFile& file_;
  uint8_t commandByte_;
  uint8_t frame_[kImageFrameSize] = {};
};

// SDX download: start bytes, the header frame, then the data block in frames of up to 257 bytes.
class DatabaseDownloadJob : public TransferJob {
 public:
  DatabaseDownloadJob(TransferSink& sink, TransferFile& file, bool usbAdapter);
  void FirstStep() override;

  uint32_t sentCount() const { return sentCount_; }
  uint32_t blockCounter() const { return blockCounter_; }

 protected:
  void Dispatch(const uint8_t* chunk, std::size_t count) override;

 private:
  void SendStartBytes();
  void SendFrame(std::size_t payload);  // frame_ holds the payload; appends the sum and sends
  void ResendLast();

  TransferFile& file_;
  bool usbAdapter_;
  uint32_t compressedLength_ = 0;
  uint32_t sentCount_ = 0;
  uint32_t blockCounter_ = 0;
  uint8_t frame_[kImageFrameSize] = {};
  std::size_t lastFrameSize_ = 0;  // 0 while the start bytes are the last transmission
};

// SDX upload: the receiver's header frame and data block are collected in the ring,
// checked, acknowledged and finally handed to SaveUpload.
class DatabaseUploadJob : public TransferJob {
 public:
  DatabaseUploadJob(TransferSink& sink, bool usbAdapter);
  void FirstStep() override;

  uint32_t receivedCount() const { return receivedCount_; }
  const ReceiveRing& ring() const { return ring_; }
  const chdb::SdxHeader& header() const { return header_; }

 protected:
  void Dispatch(const uint8_t* chunk, std::size_t count) override;

 private:
  void TakeHeaderFrame();
  void TakeBlockFrame();

  bool usbAdapter_;
  ReceiveRing ring_;
  chdb::SdxHeader header_{};
  uint32_t compressedLength_ = 0;
  uint32_t receivedCount_ = 0;
  std::vector<uint8_t> dataBuffer_;  // the announced block, at most chdb::kPayloadCapacity bytes
};

// The state a mode starts in (and returns to at every stop).
int InitialTransferState(UpgradeMode mode);

// The job for a mode. The image and database downloads read file, which must outlive the job;
// the upload takes no file.
std::unique_ptr<TransferJob> MakeTransferJob(UpgradeMode mode, bool usbAdapter, TransferFile* file,
                                             TransferSink& sink);

}  // namespace rxlink
