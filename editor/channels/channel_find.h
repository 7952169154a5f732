// The find box's narrowing of the channel list: a piece of the name, without regard to case in
// the names' character set, or a number that is the channel's service number or one of its
// PIDs. It narrows the rows that the tree's filter selects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/records.h"

namespace veltrin {

struct FindQuery {
  std::u32string name;               // lower case; empty when nothing is looked for
  std::optional<uint16_t> number;    // the text read as a decimal number up to 65535

  bool Empty() const { return name.empty(); }
};

// The query for typed text (UTF-8); blanks around it are ignored.
FindQuery MakeFindQuery(std::string_view utf8);

// Whether the channel's name (as the list shows it) holds the text, or the number is its
// service number, video, PCR or teletext PID or the PID of one of its audio entries. An empty
// query matches every channel.
bool MatchesFind(const chdb::ChannelRecord& channel, const FindQuery& query);

}  // namespace veltrin
