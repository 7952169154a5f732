// VDR's channels.conf: one service per line,
//   Name,Short;Provider:Frequency:Parameters:Source:Srate:VPID:APID:TPID:CAID:SID:NID:TID:RID
// with ":" group lines, "|" for a colon in the name, VPID "vpid+pcr=mode", APID
// "pid=lang@type,...;dolby pids", TPID "teletext;subtitle pids", CAID in hex, Source "S19.2E".
#pragma once

#include <optional>
#include <string_view>

#include "editor/exchange/tuning_entries.h"

namespace veltrin {

// Nothing when no line reads as a channel: it is not a channels.conf.
std::optional<ChannelList> ReadVdrChannels(std::string_view text);

// The receiver's FEC code for VDR's "C" parameter (12, 23, 34, 56, 78; 0 and 999 are Auto).
int FecCodeFromVdr(uint32_t value);

}  // namespace veltrin
