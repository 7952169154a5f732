// What the Linux tuning and channel lists hold, read into plain values: one transponder as a
// scan table lists it, one service as a channel list lists it. The readers fill these; the
// imports turn them into the receiver's records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrin {

enum class DeliverySystem { DvbS, DvbS2, Other };

// The receiver's FEC codes 0 "Auto" to 5 "7/8"; FECs it has no code for read as this.
inline constexpr int kFecWithoutCode = -1;

struct TuningEntry {
  DeliverySystem delivery = DeliverySystem::DvbS;
  uint32_t frequencyKHz = 0;
  char polarisation = 'H';  // 'H', 'V', or circular 'L', 'R'
  uint32_t symbolRate = 0;  // symbols per second
  int fec = 0;              // receiver code, or kFecWithoutCode
};

// An orbital position such as 19.2E: tenths of a degree and the direction.
struct OrbitalPosition {
  uint32_t tenths = 0;
  bool west = false;
  bool operator==(const OrbitalPosition&) const = default;
};

struct ServiceAudio {
  uint16_t pid = 0;
  std::string language;  // ISO 639-2 code as written, empty when none
};

struct ServiceEntry {
  std::string name;  // as written in the file (UTF-8 in current lists)
  TuningEntry tuning;
  // Where a VDR line says the service is received: a satellite position, or nothing for
  // lists without a source (DVBv5). satellite is false for cable, terrestrial and others.
  std::optional<OrbitalPosition> position;
  bool satellite = true;
  uint16_t serviceId = 0;
  uint16_t videoPid = 0;     // 0: none (a radio service)
  uint16_t pcrPid = 0;       // 0: none given
  uint16_t teletextPid = 0;  // 0: none
  std::vector<ServiceAudio> audio;
  bool scrambled = false;
};

// What a reader made of one file. entries are those it could read; unreadable counts the
// entries it recognised but could not read (a missing or malformed frequency, say).
template <typename Entry>
struct ReadList {
  std::vector<Entry> entries;
  int unreadable = 0;
};
using ScanTable = ReadList<TuningEntry>;
using ChannelList = ReadList<ServiceEntry>;

// "1/2" ... "7/8" -> 1 ... 5; "AUTO", "NONE" and "" -> 0 (Auto); other FECs kFecWithoutCode.
int FecCodeFromText(std::string_view text);

// A whole unsigned decimal number of at most 9 digits; nothing otherwise.
inline std::optional<uint32_t> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

// a and b equal when ASCII letters are compared without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Text without the blanks, tabs and carriage returns around it.
inline std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The bytes of a file read whole, as the text the readers take.
inline std::string_view TextOf(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Takes the next line off rest (without its "\n" and a "\r" before it).
std::string_view NextLine(std::string_view& rest);

// "19.2E", "30W", "103w": a position of at most 180.0 degrees with one optional decimal and the
// direction letter last; nothing for anything else.
std::optional<OrbitalPosition> ParseOrbitalPosition(std::string_view text);

}  // namespace veltrin
