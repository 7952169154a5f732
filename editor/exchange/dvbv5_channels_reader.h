// The channel files that dvbv5-scan writes after a scan: one DVBv5 section per service, named
// by the service, with SERVICE_ID, VIDEO_PID, AUDIO_PID (one or more), PID_xx lists by stream
// type, FREQUENCY, POLARIZATION, SYMBOL_RATE, INNER_FEC, DELIVERY_SYSTEM, and optional CA_ID
// and PROVIDER_NAME.
#pragma once

#include <optional>
#include <string_view>

#include "editor/exchange/tuning_entries.h"

namespace veltrin {

// Nothing when no section has a SERVICE_ID: it is not a dvbv5-scan channel file.
std::optional<ChannelList> ReadDvbv5Channels(std::string_view text);

}  // namespace veltrin
