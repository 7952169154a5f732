/*
 * Drives the three dialogues with the receiver as state machines. MakeTransferJob picks the job,
 * FirstStep sends its start bytes, and from then on each chunk goes through Receive to Dispatch,
 * which acts on the current state. The downloads look only at a chunk's first byte: an ACK brings
 * the next frame or step, a NAK repeats what was sent last. The upload collects chunks in its ring
 * until a whole frame is there, then answers ACK or NAK itself. Finish closes the job, and later
 * chunks are ignored.
 */
#include "link/transfer_job.h"

#include <algorithm>
#include <cstring>

namespace rxlink {

void TransferJob::Receive(const uint8_t* chunk, std::size_t count) {
  // Dispatch reads chunk[0] without a check of its own, so an empty chunk must stop here.
  if (finished_ || count == 0) return;
  Dispatch(chunk, count);
}

int InitialTransferState(UpgradeMode mode) {
  switch (mode) {
    case UpgradeMode::DownloadData: return kDownloadInitial;
    case UpgradeMode::UploadData: return kUploadInitial;
    // Software and both logo modes run the same image job, so they share its first state.
    default: return kImageInitial;
  }
}

// A download without a file gives nullptr; the upload ignores the file argument.
std::unique_ptr<TransferJob> MakeTransferJob(UpgradeMode mode, bool usbAdapter, TransferFile* file,
                                             TransferSink& sink) {
  switch (mode) {
    case UpgradeMode::DownloadSoftware:
      if (!file) return nullptr;
      return std::make_unique<ImageDownloadJob>(sink, *file, usbAdapter ? kCmdSoftwareUsb : kCmdSoftware);
    case UpgradeMode::DownloadStartLogo:
    case UpgradeMode::DownloadRadioLogo:
      if (!file) return nullptr;
      return std::make_unique<ImageDownloadJob>(sink, *file, usbAdapter ? kCmdLogoUsb : kCmdLogo);
    case UpgradeMode::DownloadData:
      if (!file) return nullptr;
      return std::make_unique<DatabaseDownloadJob>(sink, *file, usbAdapter);
    case UpgradeMode::UploadData:
      return std::make_unique<DatabaseUploadJob>(sink, usbAdapter);
  }
  return nullptr;
}

// ---- image download ----

ImageDownloadJob::ImageDownloadJob(TransferSink& sink, TransferFile& file, uint8_t commandByte)
    : TransferJob(sink, kImageInitial), file_(file), commandByte_(commandByte) {}

void ImageDownloadJob::FirstStep() {
  SendByte(commandByte_);
  state_ = kImageWaitAck;
  sink_.Status(TransferStatus::SendingSoftware);
}

void ImageDownloadJob::Dispatch(const uint8_t* chunk, std::size_t) {
  if (chunk[0] == kNak) {
    // Resend the frame buffer unchanged. After the final block the transfer stays in the
    // final-block state, so the next ACK leads to the erase wait rather than to an extra
    // frame of zeros read past the end of the file.
    const int resume = (state_ == kImageFinalSent || state_ == kImageErasing) ? kImageFinalSent : kImageWaitAck;
    // This state lasts only while the sink's Send runs; the one chosen above follows at once.
    state_ = kImageResend;
    Send(frame_, sizeof frame_);
    state_ = resume;
    return;
  }
  if (chunk[0] != kAck) return;
  const uint32_t length = FileLength32();
  switch (state_) {
    case kImageWaitAck:
      SendNextBlock();
      break;
    case kImageFinalSent:
      state_ = kImageErasing;
      // Progress runs on past the file's length: for 100000 bytes it shows 120000 while the flash
      // is erased and 133333 when done.
      sink_.Progress(ProgressOp::Position(length * 6u / 5u));
      sink_.Status(TransferStatus::ErasingFlash);
      break;
    case kImageErasing:
      sink_.Status(TransferStatus::UpgradeDone);
      sink_.Progress(ProgressOp::Position(length * 4u / 3u));
      Finish(TransferEnd::Completed);
      break;
    default:
      break;
  }
}

// Clearing the frame first pads a short last block with zeros: a 300-byte file goes out as 256
// bytes, then 44 bytes and 212 zeros, each block followed by its sum.
void ImageDownloadJob::SendNextBlock() {
  std::memset(frame_, 0, sizeof frame_);
  // Taken before the read, so it counts only the bytes of earlier blocks.
  sink_.Progress(ProgressOp::Position(static_cast<uint32_t>(file_.Position())));
  file_.Read(frame_, kBlockSize);
  frame_[kBlockSize] = FrameSum(frame_, kBlockSize);
  Send(frame_, sizeof frame_);
  // Tested right after the read, so a file of exactly 256 bytes needs one frame and no empty one
  // follows. An empty file still sends one frame of zeros.
  if (file_.Position() >= file_.Length()) state_ = kImageFinalSent;
}

// ---- database download ----

DatabaseDownloadJob::DatabaseDownloadJob(TransferSink& sink, TransferFile& file, bool usbAdapter)
    : TransferJob(sink, kDownloadInitial), file_(file), usbAdapter_(usbAdapter) {}

void DatabaseDownloadJob::FirstStep() {
  SendStartBytes();
  sentCount_ = 0;
  state_ = kDownloadHeader;
}

void DatabaseDownloadJob::SendStartBytes() {
  if (usbAdapter_) {
    SendByte(kCmdDatabaseUsb);
  } else {
    for (int i = 0; i < 3; ++i) SendByte(kCmdDatabase);  // three separate writes
  }
}

// The payload may be at most 256 bytes, as the sum takes the byte after it in frame_. The size is
// kept for ResendLast.
void DatabaseDownloadJob::SendFrame(std::size_t payload) {
  frame_[payload] = FrameSum(frame_, payload);
  lastFrameSize_ = payload + 1;
  Send(frame_, lastFrameSize_);
}

void DatabaseDownloadJob::ResendLast() {
  // No frame has been built yet, so the NAK concerns the start bytes.
  if (lastFrameSize_ == 0)
    SendStartBytes();
  else
    Send(frame_, lastFrameSize_);
}

void DatabaseDownloadJob::Dispatch(const uint8_t* chunk, std::size_t) {
  if (chunk[0] == kNak) {
    // A repeat leaves the state, sentCount_ and blockCounter_ alone, so the next ACK continues as
    // if the frame had gone out once.
    if (state_ == kDownloadHeader || state_ == kDownloadBlocks || state_ == kDownloadFinalSent) ResendLast();
    return;
  }
  if (chunk[0] != kAck) return;
  switch (state_) {
    case kDownloadHeader: {
      std::memset(frame_, 0, sizeof frame_);
      file_.Seek(0);
      file_.Read(frame_, chdb::kSdxHeaderSize);
      // The header's length field, not the file's size, decides how many data bytes follow.
      compressedLength_ = ReadLe32(frame_ + offsetof(chdb::SdxHeader, compressedLength));
      SendFrame(chdb::kSdxHeaderSize);
      // For 1000 bytes the range is 1000 / 256 + 2 = 5, which the counter reaches with one header
      // frame and four data frames.
      sink_.Progress(ProgressOp::Range16(compressedLength_ / 256u + 2u));
      state_ = kDownloadBlocks;
      sink_.Status(TransferStatus::DownloadingData);
      sink_.Progress(ProgressOp::Position(++blockCounter_));
      break;
    }
    case kDownloadBlocks: {
      sink_.Progress(ProgressOp::Position(++blockCounter_));
      std::memset(frame_, 0, sizeof frame_);
      // Strictly less, so a full last block still counts as the final one: 512 bytes go out as 256
      // here and 256 below. The 64-bit sum cannot wrap.
      if (static_cast<uint64_t>(sentCount_) + kBlockSize < compressedLength_) {
        file_.Read(frame_, kBlockSize);
        SendFrame(kBlockSize);
        sentCount_ += kBlockSize;
      } else {
        const uint32_t n = compressedLength_ - sentCount_;  // 0..256
        file_.Read(frame_, n);
        // With a length of 0 this frame is just the sum byte, 0.
        SendFrame(n);
        sentCount_ += n;
        state_ = kDownloadFinalSent;
      }
      break;
    }
    case kDownloadFinalSent:
      sink_.Status(TransferStatus::DownloadEnd);
      Finish(TransferEnd::Completed);
      break;
    default:
      break;
  }
}

// ---- database upload ----

DatabaseUploadJob::DatabaseUploadJob(TransferSink& sink, bool usbAdapter)
    : TransferJob(sink, kUploadInitial), usbAdapter_(usbAdapter) {}

void DatabaseUploadJob::FirstStep() {
  SendByte(usbAdapter_ ? kCmdUploadRequestUsb : kCmdUploadRequest);
}

void DatabaseUploadJob::Dispatch(const uint8_t* chunk, std::size_t count) {
  // Stored before the state is looked at, because a frame may arrive spread over several chunks.
  ring_.Push(chunk, count);
  switch (state_) {
    case kUploadInitial:
      if (chunk[0] != kUploadReady) return;
      state_ = kUploadSendQ;
      SendByte(kUploadSendHeader);
      state_ = kUploadHeader;
      sink_.Status(TransferStatus::UploadingHeader);
      ring_.Reset();  // the "Q" and anything that came with it
      break;
    case kUploadHeader:
      TakeHeaderFrame();
      break;
    case kUploadBlocks:
      TakeBlockFrame();
      break;
    case kUploadDone:
      // Saving waits for one more chunk after the last block; its content is not looked at.
      sink_.SaveUpload(header_, dataBuffer_.data(), receivedCount_);
      sink_.Status(TransferStatus::UploadEnd);
      Finish(TransferEnd::Completed);
      break;
    default:
      break;
  }
}

void DatabaseUploadJob::TakeHeaderFrame() {
  uint8_t frame[kHeaderFrameSize];
  // Pop takes nothing until all 65 bytes are there, so an incomplete header simply waits for the
  // next chunk.
  if (ring_.Pop(frame, sizeof frame) == 0) return;
  if (FrameSum(frame, chdb::kSdxHeaderSize) != frame[chdb::kSdxHeaderSize]) {
    // Emptying the ring lets the repeated frame start cleanly, without leftovers of the bad one.
    ring_.Reset();
    SendByte(kNak);
    return;
  }
  const uint32_t length = ReadLe32(frame + offsetof(chdb::SdxHeader, compressedLength));
  if (length > chdb::kPayloadCapacity) {
    // The block would not fit the data buffer: refuse the whole upload, write nothing.
    sink_.Status(TransferStatus::UploadTooLarge);
    Finish(TransferEnd::Refused);
    return;
  }
  receivedCount_ = 0;
  // Sized to the announced length, which bounds the copies in TakeBlockFrame.
  dataBuffer_.assign(length, 0);
  SendByte(kAck);
  std::memcpy(&header_, frame, sizeof header_);
  compressedLength_ = length;
  sink_.Progress(ProgressOp::Range32(compressedLength_ + 2u));
  state_ = kUploadBlocks;
  sink_.Status(TransferStatus::UploadingData);
}

void DatabaseUploadJob::TakeBlockFrame() {
  // The same split as in the download: 1000 bytes arrive as three blocks of 256 and one of 232.
  // For a length of 0, only a sum byte is expected.
  const uint32_t n = (static_cast<uint64_t>(receivedCount_) + kBlockSize < compressedLength_)
                         ? static_cast<uint32_t>(kBlockSize)
                         : compressedLength_ - receivedCount_;
  uint8_t frame[kImageFrameSize];
  if (ring_.Pop(frame, n + 1) == 0) return;
  if (FrameSum(frame, n) != frame[n]) {
    ring_.Reset();
    SendByte(kNak);
    return;
  }
  if (n > 0) std::memcpy(dataBuffer_.data() + receivedCount_, frame, n);
  // Advanced only after the sum matched, so a block repeated after a NAK lands in the same place.
  receivedCount_ += n;
  SendByte(kAck);
  sink_.Progress(ProgressOp::Position(receivedCount_));
  if (receivedCount_ >= compressedLength_) {
    state_ = kUploadDone;
    sink_.Status(TransferStatus::UploadingEnd);
  }
}

}  // namespace rxlink
