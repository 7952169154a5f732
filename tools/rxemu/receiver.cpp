/*
 * Plays the receiver's end of the serial protocol as a state machine fed one byte at a time. A
 * start byte seen while idle opens a transfer; after that, bytes gather in frame_ until a payload
 * and its one-byte checksum are complete, and the phase's handler checks, stores and answers them.
 * Uploads run the other way: each ACK from the PC releases the next frame and a NAK repeats the
 * last. Every complete frame, in or out, goes through CountFrame first, because the injected
 * faults are chosen by its number.
 */
#include "tools/rxemu/receiver.h"


#include "files/atomic_file.h"
#include "files/input_file.h"

namespace rxemu {
namespace {

constexpr uint8_t kAck = 0x80;
constexpr uint8_t kNak = 0xFF;

// Adds modulo 256, so FF 02 gives 01. Frames carry this sum in the byte right after the payload.
uint8_t Sum(const uint8_t* data, std::size_t count) {
  uint8_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + data[i]);
  return sum;
}

uint32_t Le32(const uint8_t* p) {
  // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Payload size of the next database block, as both sides compute it.
std::size_t NextBlock(uint64_t done, uint64_t total) { return done + 256 < total ? 256 : total - done; }

}  // namespace

// Counters, the sets of faults already played and stored_ survive, so a database sent before the
// port closed can still be uploaded afterwards.
void Receiver::Reset() {
  line_.Event("closed");
  phase_ = Phase::Idle;
  frame_.clear();
  bangs_ = 0;
}

void Receiver::Answer(std::vector<uint8_t> bytes) {
  line_.WaitForInput();
  line_.Write(bytes.data(), bytes.size());
}

void Receiver::Ack() {
  std::vector<uint8_t> bytes{kAck};
  static constexpr uint8_t kExtra[] = {0x00, 0x55, 0xAA};
  // Cycles through the three fillers: extraBytes = 4 sends 80 00 55 AA 00. None of them equals
  // kAck or kNak.
  for (int i = 0; i < o_.extraBytes; ++i) bytes.push_back(kExtra[i % 3]);
  Answer(std::move(bytes));
}

void Receiver::Nak() {
  line_.Event("nak " + std::to_string(frames_));
  Answer({kNak});
}

bool Receiver::CountFrame() {
  ++frames_;
  // The count is raised before the test, so hangupAfter = 3 answers frames 1 to 3 and closes the
  // line on the 4th.
  if (transfers_ == o_.faultTransfer && o_.hangupAfter > 0 && frames_ > o_.hangupAfter) {
    line_.Event("hangup");
    line_.HangUp();
    return false;
  }
  if (transfers_ == o_.faultTransfer && o_.stallAfter > 0 && frames_ > o_.stallAfter) {
    line_.Event("stalled");
    // Feed drops all input in this phase, and only Reset leaves it.
    phase_ = Phase::Silent;
    return false;
  }
  return true;
}

bool Receiver::FrameIsBad(std::vector<uint8_t>& frame, std::size_t payload) {
  // Flipping one bit changes the sum, so the check below fails and the PC has to resend.
  // insert().second is true only the first time, so each listed number fires once in the object's
  // life. A resend has a new number anyway: frame 2 comes back as frame 3.
  if (o_.corruptFrames.count(frames_) && corruptsDone_.insert(frames_).second) frame[0] ^= 0x01;
  if (o_.nakFrames.count(frames_) && naksDone_.insert(frames_).second) return true;
  return Sum(frame.data(), payload) != frame[payload];
}

void Receiver::BeginTransfer(Phase phase) {
  ++transfers_;
  frames_ = 0;
  frame_.clear();
  received_.clear();
  expectedLength_ = 0;
  phase_ = phase;
}

void Receiver::Feed(uint8_t byte) {
  switch (phase_) {
    case Phase::Silent:
      return;
    case Phase::Idle:
      if (byte == 0x31 || byte == 0x33 || byte == 0xF2 || byte == 0xF4) {
        BeginTransfer(Phase::ImageFrames);
        line_.Event(byte == 0x31 || byte == 0x33 ? "software" : "logo");
        Ack();
      } else if (byte == 0x21 || byte == 0x23) {
        // The first two 0x21 bytes pass without an answer and the third starts the transfer; 0x23
        // starts it at once.
        if (byte == 0x21 && ++bangs_ < 3) return;
        bangs_ = 0;
        BeginTransfer(Phase::DbHeader);
        line_.Event("data");
        Ack();
      } else if (byte == 0xA1 || byte == 0xA3) {
        StartUpload();
      }
      return;
    case Phase::ImageFrames:
      frame_.push_back(byte);
      if (frame_.size() == 257) OnImageFrame();
      return;
    case Phase::DbHeader:
      frame_.push_back(byte);
      if (frame_.size() == 65) OnDbHeader();
      return;
    case Phase::DbBlocks:
      frame_.push_back(byte);
      // received_ grows only when a block is accepted, so the size stays fixed while a block
      // arrives and a refused block is awaited at the same size. With 600 bytes expected and 512
      // held, the frame is 88 + 1 bytes.
      if (frame_.size() == NextBlock(received_.size(), expectedLength_) + 1) OnDbBlock();
      return;
    case Phase::UploadWaitQ:
      if (byte == 'q') SendUploadFrame(false);
      return;
    case Phase::UploadWaitAck:
      if (byte == kNak) {
        line_.Event("resend " + std::to_string(frames_));
        SendUploadFrame(true);
      } else if (byte == kAck) {
        // The first ACK is for the header, which is not part of the data offset.
        if (!headerAcked_) {
          headerAcked_ = true;
        } else {
          servedOffset_ += currentPayload_;
          if (servedOffset_ >= expectedLength_) {
            Answer({kAck});  // the byte that lets the PC finish
            line_.Event("served " + std::to_string(servedOffset_) + " bytes");
            phase_ = Phase::Idle;
            return;
          }
        }
        SendUploadFrame(false);
      }
      return;
  }
}

void Receiver::OnImageFrame() {
  std::vector<uint8_t> frame;
  // Empties frame_ before any return below, so the next byte starts a new frame.
  frame.swap(frame_);
  if (!CountFrame()) return;
  if (FrameIsBad(frame, 256)) {
    Nak();
    return;
  }
  received_.insert(received_.end(), frame.begin(), frame.begin() + 256);
  // The length comes from the first accepted block. If bytes 4 to 7 hold 1000, the total is 1028:
  // five frames bring 1280 bytes, and the resize below cuts the last one's padding. The 64-bit sum
  // cannot wrap.
  if (received_.size() == 256) expectedLength_ = uint64_t{Le32(frame.data() + 4)} + 28;
  if (received_.size() < expectedLength_) {
    Ack();
    return;
  }
  received_.resize(expectedLength_);
  Store(o_.imageOut, received_);
  line_.Event("image " + std::to_string(received_.size()) + " bytes " + o_.imageOut);
  Ack();
  line_.Sleep(std::chrono::milliseconds(o_.eraseMs));
  Ack();
  phase_ = Phase::Idle;
}

void Receiver::OnDbHeader() {
  std::vector<uint8_t> frame;
  frame.swap(frame_);
  if (!CountFrame()) return;
  if (FrameIsBad(frame, 64)) {
    Nak();
    return;
  }
  header_.assign(frame.begin(), frame.begin() + 64);
  expectedLength_ = Le32(frame.data() + 56);
  received_.clear();
  phase_ = Phase::DbBlocks;
  Ack();
}

void Receiver::OnDbBlock() {
  std::vector<uint8_t> frame;
  frame.swap(frame_);
  if (!CountFrame()) return;
  const std::size_t n = frame.size() - 1;
  if (FrameIsBad(frame, n)) {
    Nak();
    return;
  }
  received_.insert(received_.end(), frame.begin(), frame.begin() + static_cast<long>(n));
  if (received_.size() < expectedLength_) {
    Ack();
    return;
  }
  std::vector<uint8_t> file(header_);
  file.insert(file.end(), received_.begin(), received_.end());
  // A receiver with a bad flash cell: what it keeps differs from what it was sent.
  if (o_.mangleStored >= 0 && static_cast<std::size_t>(o_.mangleStored) < received_.size()) {
    // The offset counts data bytes, so the 64 header bytes are skipped: mangleStored = 10 changes
    // file byte 74.
    file[64 + static_cast<std::size_t>(o_.mangleStored)] ^= 0xFF;
    line_.Event("mangled byte " + std::to_string(o_.mangleStored));
  }
  // Taken after the mangling, so a later upload returns the damaged copy.
  stored_ = file;
  Store(o_.sdxOut, file);
  line_.Event("database " + std::to_string(file.size()) + " bytes " + o_.sdxOut);
  Ack();
  phase_ = Phase::Idle;
}

void Receiver::StartUpload() {
  // Like a receiver, without a file to serve it sends the database it holds: the last one sent to it.
  std::vector<uint8_t> bytes = stored_;
  if (!o_.serveFile.empty()) {
    // Larger than any correct database, so that a receiver that sends too much can be played.
    constexpr std::size_t kServeLimit = std::size_t{64} << 20;
    bytes = files::ReadInputFile(o_.serveFile, kServeLimit).bytes;
  }
  // The length is read from bytes 56 to 59, so a full header is needed. Otherwise no transfer is
  // begun or counted, and the PC gets no answer.
  if (bytes.size() < 64) {
    line_.Event("no database to serve");
    return;
  }
  // Must come before the length is set, since it clears expectedLength_.
  BeginTransfer(Phase::UploadWaitQ);
  served_ = std::move(bytes);
  expectedLength_ = Le32(served_.data() + 56);
  servedOffset_ = 0;
  headerAcked_ = false;
  line_.Event("upload");
  Answer({'Q'});
}

void Receiver::SendUploadFrame(bool resend) {
  if (!resend) {
    std::size_t offset = 0;
    if (!headerAcked_) {
      currentPayload_ = 64;
    } else {
      currentPayload_ = NextBlock(servedOffset_, expectedLength_);
      offset = 64 + servedOffset_;
    }
    lastFrame_.assign(currentPayload_ + 1, 0);
    // Where the file is shorter than its header says, the rest of the block stays zero and the sum
    // covers those zeros.
    for (std::size_t i = 0; i < currentPayload_ && offset + i < served_.size(); ++i) lastFrame_[i] = served_[offset + i];
    lastFrame_[currentPayload_] = Sum(lastFrame_.data(), currentPayload_);
  }
  // Set before CountFrame, which may switch to Silent; the other order would undo the stall.
  phase_ = Phase::UploadWaitAck;
  if (!CountFrame()) return;
  // The fault goes into a copy, after the sum was computed, so the PC sees a mismatch and a resend
  // from lastFrame_ is correct.
  std::vector<uint8_t> frame = lastFrame_;
  if (o_.corruptFrames.count(frames_) && corruptsDone_.insert(frames_).second) frame[0] ^= 0x01;
  Answer(std::move(frame));
}

bool Receiver::Store(const std::string& path, const std::vector<uint8_t>& bytes) {
  bool ok = files::WriteFileAtomically(path, {{bytes.data(), bytes.size()}});
  if (!ok) line_.Event("cannot write " + path);
  return ok;
}

}  // namespace rxemu
