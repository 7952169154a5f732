// The receiver's side of the three transfers, with fault injection. Bytes from the PC go in
// through Feed; answers go out through the Line, which may pace and split them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace rxemu {

struct Options {
  std::string imageOut = "rx-image.bin";
  std::string sdxOut = "rx-database.sdx";
  std::string serveFile;              // SDX file served for uploads; none: the last one received
  long mangleStored = -1;             // flip byte N of every data block stored (-1: never)
  int faultTransfer = 1;              // the transfer (1-based) that stalls or hangs up
  std::set<int> nakFrames;            // answer these frames (1-based, per transfer) with NAK once
  std::set<int> corruptFrames;        // corrupt these frames once (received or sent)
  int extraBytes = 0;                 // bytes appended to every ACK
  int stallAfter = 0;                 // fall silent after this many frames (0: never)
  int hangupAfter = 0;                // close the line after this many frames (0: never)
  int eraseMs = 150;                  // time between the final block's ACK and the flash ACK
};

// Where the receiver's answers go.
class Line {
 public:
  virtual ~Line() = default;
  virtual void Write(const uint8_t* data, std::size_t count) = 0;
  // Waits until everything received so far has arrived at line rate (paced mode).
  virtual void WaitForInput() {}
  virtual void Sleep(std::chrono::milliseconds ms) = 0;
  virtual void HangUp() = 0;
  virtual void Event(const std::string& text) = 0;  // one line of log
};

class Receiver {
 public:
  Receiver(const Options& options, Line& line) : o_(options), line_(line) {}

  void Feed(uint8_t byte);
  // The PC closed the port: forget any transfer in progress.
  void Reset();

  int framesSeen() const { return frames_; }
  int transfersDone() const { return transfers_; }

 private:
  enum class Phase { Idle, ImageFrames, DbHeader, DbBlocks, UploadWaitQ, UploadWaitAck, Silent };

  void BeginTransfer(Phase phase);
  void Answer(std::vector<uint8_t> bytes);
  void Ack();
  void Nak();
  bool CountFrame();  // false when the receiver now hangs up or falls silent
  bool FrameIsBad(std::vector<uint8_t>& frame, std::size_t payload);
  void OnImageFrame();
  void OnDbHeader();
  void OnDbBlock();
  void StartUpload();
  void SendUploadFrame(bool resend);
  bool Store(const std::string& path, const std::vector<uint8_t>& bytes);

  const Options& o_;
  Line& line_;
  Phase phase_ = Phase::Idle;
  int transfers_ = 0;    // transfers begun; stalls and hang-ups act in o_.faultTransfer only
  int frames_ = 0;       // frames exchanged in the current transfer, resends included
  int bangs_ = 0;
  std::set<int> naksDone_, corruptsDone_;
  std::vector<uint8_t> frame_;
  std::vector<uint8_t> received_;  // image or SDX data collected so far
  uint64_t expectedLength_ = 0;    // image: total bytes; database: compressed length
  std::vector<uint8_t> header_;    // database header
  std::vector<uint8_t> stored_;    // the last database received (header and data block)

  // Upload side.
  std::vector<uint8_t> served_;
  std::size_t servedOffset_ = 0;   // data bytes already acknowledged
  std::size_t currentPayload_ = 0; // payload size of the frame in flight
  std::vector<uint8_t> lastFrame_; // the frame in flight, as it should be
  bool headerAcked_ = false;
};

}  // namespace rxemu
