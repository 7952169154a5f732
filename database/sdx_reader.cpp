#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "sdx_file.h"
#include "sdx_input.h"

namespace chdb {
namespace {

// Sizes and counts beyond what the tables hold would overflow them: such files are refused.
bool HeaderFitsCapacities(const SdxHeader& h) {
  return h.satelliteCount >= 0 && h.satelliteCount <= kMaxSatellites &&          //
         h.transponderCount >= 0 && h.transponderCount <= kMaxTransponders &&    //
         h.tvCount >= 0 && h.tvCount <= kMaxChannels &&                          //
         h.radioCount >= 0 && h.radioCount <= kMaxChannels &&                    //
         h.satelliteRecordSize >= 0 && h.satelliteRecordSize <= int(sizeof(SatelliteRecord)) &&
         h.settingsLength >= 0 && h.settingsLength <= int(sizeof(ReceiverSettings)) &&
         h.extraLength >= 0 && h.extraLength <= kExtraBlockSize;
}

// The decompression bound: the payload length plus slack, or an estimate from the header.
std::size_t DecompressionBound(const SdxHeader& h) {
  int64_t bound;
  if (h.payloadLength != 0) {
    bound = int64_t{h.payloadLength} + 10;
  } else {
    bound = int64_t{h.tvCount + h.radioCount} * h.channelRecordSize + int64_t{h.favFactorA} * h.favFactorB +
            int64_t{h.transponderCount} * h.transponderRecordSize +
            int64_t{h.satelliteCount} * h.satelliteRecordSize + h.settingsLength + h.extraLength;
  }
  return static_cast<std::size_t>(std::clamp<int64_t>(bound, 0, kPayloadCapacity));
}

// Inflates the block a chunk at a time as the records are read, so the payload is never held
// whole (a fresh buffer for it would cost a page fault per 4 KiB). Every take is
// bounds-checked: the payload may not grow past the bound, and Finish inflates the rest of the
// stream (the favourite block, which is not read) to check that the block is one complete,
// correct stream.
class PayloadCursor {
 public:
  PayloadCursor(const uint8_t* block, std::size_t length, std::size_t bound) : bound_(bound) {
    stream_.next_in = const_cast<Bytef*>(block);
    stream_.avail_in = static_cast<uInt>(length);
    initialized_ = inflateInit(&stream_) == Z_OK;
    ok_ = initialized_;
  }
  ~PayloadCursor() {
    if (initialized_) inflateEnd(&stream_);
  }
  PayloadCursor(const PayloadCursor&) = delete;
  PayloadCursor& operator=(const PayloadCursor&) = delete;

  bool Take(void* out, std::size_t n) {
    auto* to = static_cast<uint8_t*>(out);
    while (n > 0) {
      if (next_ == end_ && !Refill()) return false;
      const std::size_t part = std::min<std::size_t>(n, end_ - next_);
      std::memcpy(to, chunk_ + next_, part);
      to += part;
      next_ += part;
      n -= part;
    }
    return true;
  }

  // The payload's length once the stream ended correctly within the bound; nullopt otherwise.
  std::optional<std::size_t> Finish() {
    while (ok_ && !ended_) {
      next_ = end_;
      Refill();
    }
    if (!ok_) return std::nullopt;
    return static_cast<std::size_t>(stream_.total_out);
  }

 private:
  // The next piece of the payload into the chunk; false at the end of the stream or on an error.
  bool Refill() {
    if (!ok_ || ended_) return false;
    const std::size_t room = std::min(sizeof chunk_, bound_ - static_cast<std::size_t>(stream_.total_out));
    // One byte of room past the bound shows a stream that is longer than the bound allows.
    const auto given = static_cast<uInt>(room == 0 ? 1 : room);
    stream_.next_out = chunk_;
    stream_.avail_out = given;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    next_ = 0;
    end_ = given - stream_.avail_out;
    if (room == 0 && end_ > 0) return ok_ = false;
    if (result == Z_STREAM_END) {
      ended_ = true;
      return end_ > 0;
    }
    // Input that runs out before the stream ends is a cut block.
    ok_ = result == Z_OK && !(stream_.avail_in == 0 && stream_.avail_out > 0);
    return ok_;
  }

  z_stream stream_{};
  std::size_t bound_;
  bool initialized_ = false;  // the stream needs inflateEnd, also after an error
  bool ok_ = false;
  bool ended_ = false;
  uint8_t chunk_[32768];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

bool ReadTransponder(PayloadCursor& in, TransponderRecord& tp) {
  std::memset(&tp, 0, sizeof tp);
  if (!in.Take(&tp, 12)) return false;
  const uint32_t texts = std::min<uint32_t>(tp.TextCount(), kMaxTexts);
  for (uint32_t i = 0; i < texts; ++i) {
    const uint32_t n = tp.TextLength(static_cast<int>(i));
    if (!in.Take(tp.texts[i], StoredSize(n))) return false;
    tp.texts[i][n] = '\0';
  }
  return true;
}

bool ReadChannel(PayloadCursor& in, ChannelRecord& ch) {
  std::memset(&ch, 0, sizeof ch);
  if (!in.Take(&ch, 24)) return false;
  if (ch.nameLength >= 1 && ch.nameLength <= 27 && !in.Take(ch.name, StoredSize(ch.nameLength))) return false;
  if (ch.audioCount >= 1 && ch.audioCount <= kMaxAudio && !in.Take(ch.audio, ch.audioCount * 4u)) return false;
  if (ch.extraCount >= 1 && ch.extraCount <= kMaxExtras && !in.Take(ch.extras, ch.extraCount * 12u)) return false;
  return true;
}

}  // namespace

bool ReadSdxBytes(const uint8_t* data, std::size_t size, ChannelDatabase& db) {
  if (size < kSdxHeaderSize) return false;
  std::memcpy(&db.header, data, kSdxHeaderSize);
  SdxHeader& h = db.header;
  if (!SignatureHasSdx(h.signature)) return false;
  if (size != kSdxHeaderSize + uint64_t{h.compressedLength}) return false;
  if (!HeaderFitsCapacities(h)) return false;

  const uint8_t* block = data + kSdxHeaderSize;
  h.checksum = SdxChecksum(block, h.compressedLength);

  PayloadCursor in(block, h.compressedLength, DecompressionBound(h));
  std::memset(db.satellites.data(), 0xFF, sizeof db.satellites);
  if (!in.Take(db.satellites.data(), std::size_t(h.satelliteCount) * h.satelliteRecordSize)) return false;
  for (int i = 0; i < h.transponderCount; ++i)
    if (!ReadTransponder(in, db.transponders[i])) return false;
  for (int i = 0; i < h.tvCount; ++i)
    if (!ReadChannel(in, db.tvChannels[i])) return false;
  for (int i = 0; i < h.radioCount; ++i)
    if (!ReadChannel(in, db.radioChannels[i])) return false;
  std::memset(&db.settings, 0xFF, sizeof db.settings);
  if (!in.Take(&db.settings, h.settingsLength)) return false;
  std::memset(db.extraBlock, 0xFF, sizeof db.extraBlock);
  if (!in.Take(db.extraBlock, h.extraLength)) return false;
  // The favourite block is not read: the groups are rebuilt from the channels' bits.
  const std::optional<std::size_t> payloadSize = in.Finish();
  if (!payloadSize || *payloadSize < h.compressedLength) return false;
  std::memset(db.favGroups.data(), 0, sizeof db.favGroups);

  db.satelliteCount = h.satelliteCount;
  db.transponderCount = h.transponderCount;
  db.tvCount = h.tvCount;
  db.radioCount = h.radioCount;
  return true;
}

bool ReadSdxFile(const std::string& path, ChannelDatabase& db) {
  const files::InputFile file = ReadSdxInput(path);
  return file && ReadSdxBytes(file.bytes.data(), file.bytes.size(), db);
}

}  // namespace chdb
