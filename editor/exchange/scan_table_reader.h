// DVB-S scan tables as Debian's dtv-scan-tables ships them (/usr/share/dvb/dvb-s/), in both
// forms: the current DVBv5 one ("[CHANNEL]" sections with DELIVERY_SYSTEM, FREQUENCY in kHz,
// POLARIZATION, SYMBOL_RATE in symbols/s, INNER_FEC, and optional MODULATION, ROLLOFF,
// STREAM_ID) and the legacy one-line form ("S 10714000 H 22000000 5/6", "S2 ..." for DVB-S2,
// optional trailing fields).
#pragma once

#include <optional>
#include <string_view>

#include "editor/exchange/dvbv5_file.h"
#include "editor/exchange/tuning_entries.h"

namespace veltrin {

// Nothing when the text holds neither a section with FREQUENCY or DELIVERY_SYSTEM nor a
// legacy satellite line: it is not a scan table.
std::optional<ScanTable> ReadScanTable(std::string_view text);

// The transponder of one DVBv5 section (the scan table's keys, which channel files share);
// nothing when its frequency, polarisation or symbol rate is missing or malformed.
std::optional<TuningEntry> TuningFromDvbv5Section(const Dvbv5Section& section);

// "HORIZONTAL", "VERTICAL", "LEFT", "RIGHT" or their first letters, in any case -> 'H', 'V',
// 'L', 'R'; nothing for anything else.
std::optional<char> PolarisationLetter(std::string_view text);

}  // namespace veltrin
