/*
 * Turns a channel database into an SDX image and puts it on disk. The records are packed into one
 * flat payload, zlib compresses it, and the header is copied in last because it carries the
 * compressed length and the checksum. Counts come from the database, but record and block sizes
 * come from the header it retains. The packing order and length rules must match the reader's,
 * since the payload has no markers between its parts.
 */
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "files/atomic_file.h"
#include "sdx_file.h"

namespace chdb {
namespace {

class PayloadBuilder {
 public:
  explicit PayloadBuilder(std::vector<uint8_t>& out) : out_(out) {}
  void Put(const void* data, std::size_t n) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + n);
  }
  void PutZeros(std::size_t n) { out_.insert(out_.end(), n, 0); }

 private:
  std::vector<uint8_t>& out_;
};

// The 12 fixed bytes go first because the reader takes the text count and lengths from them. A
// text is padded with the bytes that follow it in the record: length 5 stores 8 bytes.
void PackTransponder(PayloadBuilder& out, const TransponderRecord& tp) {
  out.Put(&tp, 12);
  const uint32_t texts = std::min<uint32_t>(tp.TextCount(), kMaxTexts);
  for (uint32_t i = 0; i < texts; ++i) out.Put(tp.texts[i], StoredSize(tp.TextLength(static_cast<int>(i))));
}

void PackChannel(PayloadBuilder& out, const ChannelRecord& ch) {
  out.Put(&ch, 24);
  // These ranges must stay equal to those in ReadChannel: a count outside them adds no bytes here
  // and takes none there, so later records stay aligned.
  if (ch.nameLength >= 1 && ch.nameLength <= 27) out.Put(ch.name, StoredSize(ch.nameLength));
  if (ch.audioCount >= 1 && ch.audioCount <= kMaxAudio) out.Put(ch.audio, ch.audioCount * 4u);
  if (ch.extraCount >= 1 && ch.extraCount <= kMaxExtras) out.Put(ch.extras, ch.extraCount * 12u);
}

// A held size is used as it is, but never reads past the record it describes.
std::size_t HeldSize(int64_t held, std::size_t available) {
  return static_cast<std::size_t>(std::clamp<int64_t>(held, 0, static_cast<int64_t>(available)));
}

}  // namespace

std::vector<uint8_t> PackedTransponder(const TransponderRecord& tp) {
  std::vector<uint8_t> bytes;
  PayloadBuilder out(bytes);
  PackTransponder(out, tp);
  return bytes;
}

std::vector<uint8_t> PackedChannel(const ChannelRecord& ch) {
  std::vector<uint8_t> bytes;
  PayloadBuilder out(bytes);
  PackChannel(out, ch);
  return bytes;
}

std::vector<uint8_t> BuildSdxPayload(const ChannelDatabase& db) {
  std::vector<uint8_t> payload;
  payload.reserve(64 * 1024);
  PayloadBuilder out(payload);
  const SdxHeader& h = db.header;

  out.Put(db.satellites.data(),
          HeldSize(int64_t{db.satelliteCount} * h.satelliteRecordSize, sizeof db.satellites));
  for (int i = 0; i < db.transponderCount; ++i) PackTransponder(out, db.transponders[i]);
  for (int i = 0; i < db.tvCount; ++i) PackChannel(out, db.tvChannels[i]);
  for (int i = 0; i < db.radioCount; ++i) PackChannel(out, db.radioChannels[i]);
  out.Put(&db.settings, HeldSize(h.settingsLength, sizeof db.settings));
  out.Put(db.extraBlock, HeldSize(h.extraLength, sizeof db.extraBlock));
  // The favourite block is the groups laid end to end; a header asking for more than the
  // eight groups hold gets zero bytes after them.
  const int64_t favBytes = std::max<int64_t>(0, int64_t{h.favFactorA} * h.favFactorB);
  // A product of 0 or below writes nothing. fromGroups never exceeds favBytes, so the subtraction
  // below cannot wrap.
  const std::size_t fromGroups = HeldSize(favBytes, sizeof db.favGroups);
  out.Put(db.favGroups.data(), fromGroups);
  out.PutZeros(static_cast<std::size_t>(favBytes) - fromGroups);
  return payload;
}

std::vector<uint8_t> BuildSdxImage(ChannelDatabase& db, WriteOutcome& outcome) {
  const std::vector<uint8_t> payload = BuildSdxPayload(db);
  if (payload.size() > kPayloadCapacity) {
    outcome = WriteOutcome::PayloadTooLarge;
    return {};
  }
  SdxHeader& h = db.header;
  h.payloadLength = static_cast<uint32_t>(payload.size());

  // Room for data zlib cannot shrink: 50,000 bytes get 50,000 + 500 + 12 = 50,512. compress takes
  // this as the capacity and replaces it with the real length.
  uLongf compressedSize = h.payloadLength + h.payloadLength / 100 + 12;
  std::vector<uint8_t> image(kSdxHeaderSize + compressedSize);
  uint8_t* compressed = image.data() + kSdxHeaderSize;
  if (compress(compressed, &compressedSize, payload.data(), payload.size()) != Z_OK ||
      compressedSize > payload.size()) {
    outcome = WriteOutcome::CompressionRefused;
    return {};
  }
  // ReadSdxBytes accepts only a size of exactly header plus block, so the slack is cut off.
  // Shrinking does not reallocate, which keeps compressed valid for the checksum.
  image.resize(kSdxHeaderSize + compressedSize);

  std::memcpy(h.magic, "QVD", 3);
  h.satelliteCount = db.satelliteCount;
  h.transponderCount = db.transponderCount;
  h.tvCount = db.tvCount;
  h.radioCount = db.radioCount;
  h.compressedLength = static_cast<uint32_t>(compressedSize);
  h.checksum = SdxChecksum(compressed, compressedSize);
  std::memcpy(image.data(), &h, kSdxHeaderSize);
  outcome = WriteOutcome::Written;
  return image;
}

WriteOutcome WriteSdxFile(const std::string& path, ChannelDatabase& db) {
  WriteOutcome outcome = WriteOutcome::Written;
  const std::vector<uint8_t> image = BuildSdxImage(db, outcome);
  if (outcome != WriteOutcome::Written) return outcome;
  return files::WriteFileAtomically(path, {{image.data(), image.size()}}) ? WriteOutcome::Written
                                                                     : WriteOutcome::CannotOpen;
}

}  // namespace chdb
