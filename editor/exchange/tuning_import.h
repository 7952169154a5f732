// Bringing scan tables and channel lists into the database: transponders onto one satellite,
// services into the TV and radio tables, through the same records and rules as Add Antenna,
// Add Transponder and Add Channel. The receiver tunes DVB-S only: DVB-S2 and FECs without a
// receiver code are skipped, and circular polarisation is stored as L -> "HOR", R -> "VER".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "database/records.h"
#include "editor/exchange/tuning_entries.h"

namespace veltrin {

// Transponders, counted once each: in a scan table per entry, in a channel list per
// transponder its services name.
struct TransponderTally {
  int added = 0;
  int present = 0;      // the satellite has one with that frequency (MHz) and polarisation
  int skippedS2 = 0;    // DVB-S2 (and any other system that is not DVB-S)
  int skippedFec = 0;   // 3/5, 4/5, 8/9, 9/10 and other FECs without a receiver code
  int skippedFull = 0;  // the transponder table was full
  int skippedRange = 0;  // frequency or symbol rate outside the transponder dialog's ranges
  int circular = 0;     // stored with L -> HOR, R -> VER
};

// Services of a channel list, counted once each.
struct ChannelTally {
  int tvAdded = 0;
  int radioAdded = 0;
  int present = 0;               // a channel with the same ChannelKey exists
  int skippedS2 = 0;             // not DVB-S: DVB-S2, cable, terrestrial
  int skippedFec = 0;            // its transponder has a FEC without a receiver code
  int skippedFull = 0;           // the channel or the transponder table was full
  int skippedRange = 0;          // its transponder is outside the receiver's ranges
  int skippedOtherSatellite = 0;  // a VDR source for which no satellite exists
};

struct ImportReport {
  TransponderTally transponders;
  ChannelTally channels;
  int unreadable = 0;  // entries of the file that could not be read
  bool Changed() const {
    return transponders.added > 0 || channels.tvAdded > 0 || channels.radioAdded > 0;
  }
};

// The satellite "New satellite" adds for a scan table file: Add Antenna's defaults, named
// after the file (cut to 15 bytes), at the position its name ends in ("Astra-19.2E",
// "AMC1-103w"), else at 0 East.
chdb::SatelliteRecord SatelliteForScanTable(std::string_view fileName);

// Adds the table's transponders to the satellite, stopping cleanly at the table's capacity.
ImportReport ImportScanTable(chdb::ChannelDatabase& db, int satellite, const ScanTable& table);

// Adds the services: each to its transponder (found or added on the satellite), to the TV table
// when it has video, else to the radio table. A VDR service whose source names another position
// goes to the first satellite at that position, or is skipped when there is none.
ImportReport ImportChannelList(chdb::ChannelDatabase& db, int satellite, const ChannelList& list);

// A dvbv5-scan channel file or a VDR channels.conf; nothing when the text is neither.
std::optional<ChannelList> ReadChannelFile(std::string_view text);

// The report shown after an import, one line for each count that is not zero.
std::string ScanTableReportText(const ImportReport& report);
std::string ChannelListReportText(const ImportReport& report);

}  // namespace veltrin
