#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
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

// Walks the decompressed payload; every take is bounds-checked.
class PayloadCursor {
 public:
  PayloadCursor(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Take(void* out, std::size_t n) {
    if (n > size_ - offset_) return false;
    std::memcpy(out, data_ + offset_, n);
    offset_ += n;
    return true;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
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

  const std::size_t bound = DecompressionBound(h);
  std::unique_ptr<uint8_t[]> payload(new (std::nothrow) uint8_t[bound ? bound : 1]);
  if (!payload) return false;
  uLongf payloadSize = bound;
  if (uncompress(payload.get(), &payloadSize, block, h.compressedLength) != Z_OK) return false;
  if (payloadSize < h.compressedLength) return false;

  PayloadCursor in(payload.get(), payloadSize);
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
