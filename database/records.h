// The receiver's channel database: fixed-width records held in fixed-capacity tables.
// Every record has the exact layout the receiver uses; the SDX reader and writer copy
// them byte for byte (little-endian hosts only).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdx_header.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

namespace chdb {

inline constexpr int kMaxSatellites = 100;
inline constexpr int kMaxTransponders = 4000;
inline constexpr int kMaxChannels = 6100;  // TV and radio together
inline constexpr int kMaxAudio = 32;
inline constexpr int kMaxExtras = 10;
inline constexpr int kMaxTexts = 4;
inline constexpr int kFavGroupCount = 8;
inline constexpr int kFavSlots = 200;
inline constexpr int kExtraBlockSize = 4;
inline constexpr uint16_t kNoVideoPid = 8191;

// Reads a fixed-width character field up to its first NUL or its full width.
inline std::string FieldText(const char* field, std::size_t width) {
  std::size_t n = 0;
  while (n < width && field[n] != '\0') ++n;
  return std::string(field, n);
}

// Writes text into a fixed-width field, NUL-padded; at most width - 1 characters are kept
// so that the field stays terminated.
inline void SetFieldText(char* field, std::size_t width, std::string_view text) {
  std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
  for (std::size_t i = 0; i < width; ++i) field[i] = i < n ? text[i] : '\0';
}

// Extracts / replaces bits [shift, shift + width) of a value.
constexpr uint32_t GetBits(uint32_t value, int shift, int width) {
  return (value >> shift) & ((width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)));
}
constexpr uint32_t SetBits(uint32_t value, int shift, int width, uint32_t field) {
  uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << shift;
  return (value & ~mask) | ((field << shift) & mask);
}

struct SatelliteRecord {
  char name[16];
  uint16_t lnbLow;
  uint16_t lnbHigh;
  uint32_t position;  // bits 0-10: orbital position in tenths of a degree
  uint32_t lnbFlags;

  std::string Name() const { return FieldText(name, sizeof name); }
  uint32_t Angle() const { return GetBits(position, 0, 11); }
  void SetAngle(uint32_t tenths) { position = SetBits(position, 0, 11, tenths); }

  bool Universal() const { return GetBits(lnbFlags, 0, 1) != 0; }
  uint32_t Tone22k() const { return GetBits(lnbFlags, 1, 2); }
  uint32_t Switch12v() const { return GetBits(lnbFlags, 3, 1); }
  uint32_t Diseqc() const { return GetBits(lnbFlags, 4, 3); }
  uint32_t Motor() const { return GetBits(lnbFlags, 16, 2); }
  uint32_t Westward() const { return GetBits(lnbFlags, 18, 1); }
  uint32_t SelectedTpIndex() const { return GetBits(lnbFlags, 22, 8); }

  void SetUniversal(bool on) { lnbFlags = SetBits(lnbFlags, 0, 1, on ? 1 : 0); }
  void SetTone22k(uint32_t v) { lnbFlags = SetBits(lnbFlags, 1, 2, v); }
  void SetSwitch12v(uint32_t v) { lnbFlags = SetBits(lnbFlags, 3, 1, v); }
  void SetDiseqc(uint32_t v) { lnbFlags = SetBits(lnbFlags, 4, 3, v); }
  void SetMotor(uint32_t v) { lnbFlags = SetBits(lnbFlags, 16, 2, v); }
  void SetWestward(uint32_t v) { lnbFlags = SetBits(lnbFlags, 18, 1, v); }
  void SetSelectedTpIndex(uint32_t v) { lnbFlags = SetBits(lnbFlags, 22, 8, v); }
};
static_assert(sizeof(SatelliteRecord) == 28);
static_assert(offsetof(SatelliteRecord, lnbFlags) == 24);

struct TransponderRecord {
  uint16_t opaque16;
  uint16_t textLengths;  // nibble i: length of texts[i]
  uint16_t frequency;    // MHz
  uint16_t symbolRate;   // kS/s
  uint32_t tpFlags;
  char texts[kMaxTexts][16];

  uint32_t Polarisation() const { return GetBits(tpFlags, 0, 2); }
  uint32_t Fec() const { return GetBits(tpFlags, 2, 3); }
  uint32_t Satellite() const { return GetBits(tpFlags, 6, 8); }
  uint32_t TextCount() const { return GetBits(tpFlags, 14, 5); }
  uint32_t TpId() const { return GetBits(tpFlags, 19, 12); }
  uint32_t TextLength(int i) const { return GetBits(textLengths, 4 * i, 4); }

  void SetPolarisation(uint32_t v) { tpFlags = SetBits(tpFlags, 0, 2, v); }
  void SetFec(uint32_t v) { tpFlags = SetBits(tpFlags, 2, 3, v); }
  void SetSatellite(uint32_t v) { tpFlags = SetBits(tpFlags, 6, 8, v); }
  void SetTextCount(uint32_t v) { tpFlags = SetBits(tpFlags, 14, 5, v); }
  void SetTpId(uint32_t v) { tpFlags = SetBits(tpFlags, 19, 12, v); }
};
static_assert(sizeof(TransponderRecord) == 76);
static_assert(offsetof(TransponderRecord, texts) == 12);

struct ExtraEntry {
  uint8_t bytes[12];
};

struct ChannelRecord {
  uint32_t opaque0;
  uint8_t nameLength;
  uint8_t audioCount;
  uint8_t extraCount;
  uint8_t favBits;
  uint16_t videoPid;
  uint16_t pcrPid;
  uint16_t opaque12;
  uint16_t teletextPid;
  uint16_t serviceNumber;
  uint16_t tpId;
  uint32_t chFlags;
  char name[28];
  uint32_t audio[kMaxAudio];
  ExtraEntry extras[kMaxExtras];

  // Only the first nameLength characters (at most 27) are the name.
  std::string Name() const {
    std::size_t limit = nameLength <= 27 ? nameLength : 0;
    return FieldText(name, limit);
  }
  uint32_t DefaultAudio() const { return GetBits(chFlags, 0, 6); }
  bool Locked() const { return GetBits(chFlags, 6, 1) != 0; }
  bool NoVideo() const { return GetBits(chFlags, 7, 1) != 0; }
  uint32_t CaField() const { return GetBits(chFlags, 9, 16); }
  bool Scrambled() const { return CaField() != 0; }

  void SetDefaultAudio(uint32_t v) { chFlags = SetBits(chFlags, 0, 6, v); }
  void SetLocked(bool on) { chFlags = SetBits(chFlags, 6, 1, on ? 1 : 0); }
  void SetNoVideo(bool on) { chFlags = SetBits(chFlags, 7, 1, on ? 1 : 0); }
  void SetCaField(uint32_t v) { chFlags = SetBits(chFlags, 9, 16, v); }
};
static_assert(sizeof(ChannelRecord) == 300);
static_assert(offsetof(ChannelRecord, chFlags) == 20);
static_assert(offsetof(ChannelRecord, name) == 24);
static_assert(offsetof(ChannelRecord, audio) == 52);
static_assert(offsetof(ChannelRecord, extras) == 180);

// Audio entry fields.
constexpr uint32_t AudioPid(uint32_t entry) { return GetBits(entry, 0, 13); }
constexpr uint32_t AudioMode(uint32_t entry) { return GetBits(entry, 15, 2); }
constexpr uint32_t AudioLanguage(uint32_t entry) { return GetBits(entry, 19, 8); }
constexpr uint32_t SetAudioPid(uint32_t entry, uint32_t v) { return SetBits(entry, 0, 13, v); }
constexpr uint32_t SetAudioMode(uint32_t entry, uint32_t v) { return SetBits(entry, 15, 2, v); }
constexpr uint32_t SetAudioLanguage(uint32_t entry, uint32_t v) { return SetBits(entry, 19, 8, v); }

// The identity of a channel inside a favourite group: tpId high, serviceNumber low.
using ChannelKey = int32_t;
constexpr ChannelKey MakeChannelKey(uint16_t tpId, uint16_t serviceNumber) {
  return static_cast<ChannelKey>((static_cast<uint32_t>(tpId) << 16) | serviceNumber);
}
inline ChannelKey KeyOf(const ChannelRecord& ch) { return MakeChannelKey(ch.tpId, ch.serviceNumber); }

struct FavGroup {
  int32_t entries[kFavSlots];
  int16_t tvCount;
  int16_t radioCount;
  uint8_t spare[2];
  uint8_t changed;
  uint8_t pad;
};
static_assert(sizeof(FavGroup) == 808);

struct ReceiverSettings {
  uint8_t menuColour;
  uint8_t transparency;
  uint8_t opaque2;
  uint8_t opaque3;
  uint8_t rfChannel;
  uint8_t rfSystem;
  uint8_t opaque6;
  uint8_t menuLanguage;
  char pin[4];
  uint8_t lockFlags;
  uint8_t opaque13;
  int8_t timeOffset;
  uint8_t opaque15;
  uint8_t audioLanguage;
  uint8_t opaque17[7];
  uint32_t displayFlags;
  uint8_t opaque28[4];
  char favNames[kFavGroupCount][16];
  uint8_t opaque160[44];

  std::string FavName(int group) const { return FieldText(favNames[group], 16); }
  uint32_t ScreenFormat() const { return GetBits(displayFlags, 0, 2); }
  uint32_t TvSystem() const { return GetBits(displayFlags, 3, 2); }
  bool NeedHelp() const { return GetBits(displayFlags, 7, 1) != 0; }
  void SetScreenFormat(uint32_t v) { displayFlags = SetBits(displayFlags, 0, 2, v); }
  void SetTvSystem(uint32_t v) { displayFlags = SetBits(displayFlags, 3, 2, v); }
  void SetNeedHelp(bool on) { displayFlags = SetBits(displayFlags, 7, 1, on ? 1 : 0); }
};
static_assert(sizeof(ReceiverSettings) == 204);
static_assert(offsetof(ReceiverSettings, displayFlags) == 24);
static_assert(offsetof(ReceiverSettings, favNames) == 32);
static_assert(offsetof(ReceiverSettings, opaque160) == 160);

inline constexpr int kLanguageCount = 62;
extern const std::array<const char*, kLanguageCount> kLanguageNames;

enum class ServiceKind { Tv, Radio };

// The one database an editor holds. About 4 MB, so always on the heap (std::make_unique): its
// operator new hands out zeroed memory through calloc, which for a block this size maps fresh
// zero pages without touching them. The tables then start zeroed at no cost, and opening a
// file pays only for the pages of the records it reads.
struct ChannelDatabase {
  std::array<SatelliteRecord, kMaxSatellites> satellites;
  int16_t satelliteCount = 0;
  std::array<TransponderRecord, kMaxTransponders> transponders;
  int16_t transponderCount = 0;
  std::array<ChannelRecord, kMaxChannels> tvChannels;
  int16_t tvCount = 0;
  std::array<ChannelRecord, kMaxChannels> radioChannels;
  int16_t radioCount = 0;
  ReceiverSettings settings;
  uint8_t extraBlock[kExtraBlockSize];
  std::array<FavGroup, kFavGroupCount> favGroups;
  SdxHeader header;
  int32_t selectedSatellite = -1;
  int32_t selectedTransponderId = -1;
  bool databaseOpen = false;
  std::string path;

  ChannelDatabase();
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  ChannelRecord* Channels(ServiceKind kind) {
    return kind == ServiceKind::Tv ? tvChannels.data() : radioChannels.data();
  }
  const ChannelRecord* Channels(ServiceKind kind) const {
    return kind == ServiceKind::Tv ? tvChannels.data() : radioChannels.data();
  }
  int16_t& Count(ServiceKind kind) { return kind == ServiceKind::Tv ? tvCount : radioCount; }
  int16_t Count(ServiceKind kind) const { return kind == ServiceKind::Tv ? tvCount : radioCount; }
};

// Lookups: linear scans from position 0 that stop at the first match; -1 when none.
int FindTransponderById(const ChannelDatabase& db, uint32_t tpId);
int TransponderOfChannel(const ChannelDatabase& db, const ChannelRecord& ch);
int SatelliteOfTransponder(const ChannelDatabase& db, int transponderIndex);
int SatelliteOfChannel(const ChannelDatabase& db, const ChannelRecord& ch);

}  // namespace chdb
