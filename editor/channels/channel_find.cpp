/*
 * Decides whether a channel matches the text in the find box. MakeFindQuery prepares the text
 * once, as a folded name and, where it reads as one, a number. MatchesFind then tests a channel
 * against both, and either match is enough.
 */
#include "editor/channels/channel_find.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "database/name_charset.h"

namespace veltrin {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<uint16_t> DecimalNumber(std::string_view text) {
  // Five digits are enough for 65535 and keep value from overflowing: 99999 still fits and is
  // refused by the range check below.
  if (text.empty() || text.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

bool HasNumber(const chdb::ChannelRecord& channel, uint16_t number) {
  if (channel.serviceNumber == number || channel.videoPid == number || channel.pcrPid == number ||
      channel.teletextPid == number)
    return true;
  // The count stored in the record is capped so that the loop stays inside the audio array.
  const int audioCount = std::min<int>(channel.audioCount, chdb::kMaxAudio);
  for (int a = 0; a < audioCount; ++a)
    if (chdb::AudioPid(channel.audio[a]) == number) return true;
  return false;
}

}  // namespace

FindQuery MakeFindQuery(std::string_view utf8) {
  const std::string_view text = Trimmed(utf8);
  FindQuery query;
  query.name = chdb::FoldedText(text);
  query.number = DecimalNumber(text);
  return query;
}

bool MatchesFind(const chdb::ChannelRecord& channel, const FindQuery& query) {
  if (query.Empty()) return true;
  // A number that matches no field still goes on to the name, so 12 also finds a channel named
  // "Sport 12".
  if (query.number && HasNumber(channel, *query.number)) return true;
  // The name as the list shows it: up to the first NUL of the field.
  const std::u32string name = chdb::FoldedName(std::string_view(channel.name, strnlen(channel.name, sizeof channel.name)));
  return name.find(query.name) != std::u32string::npos;
}

}  // namespace veltrin
