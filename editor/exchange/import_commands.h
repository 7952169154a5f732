// The "Antenna" node's "Import Scan Table..." and "Import Channels...": the file, the satellite
// that receives what it holds, the import, and the report. The window code supplies the
// satellite chooser (tests supply scripted ones).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"
#include "editor/exchange/tuning_import.h"

namespace veltrin {

inline constexpr const char* kImportScanTableText = UI_TEXT_NOOP("Texts", "Import Scan Table...");
inline constexpr const char* kImportChannelsText = UI_TEXT_NOOP("Texts", "Import Channels...");
inline constexpr const char* kImportScanTableCaption = UI_TEXT_NOOP("Texts", "Import Scan Table");
inline constexpr const char* kImportChannelsCaption = UI_TEXT_NOOP("Texts", "Import Channels");
inline constexpr const char* kNewSatelliteText = UI_TEXT_NOOP("Texts", "New satellite");
// Where Debian's dtv-scan-tables puts the DVB-S tables.
inline constexpr const char* kScanTableFolder = "/usr/share/dvb/dvb-s";
inline constexpr const char* kAnyFileFilter = "All Files (*.*)|*.*||";

// Picks the satellite: its index, or kChooseNewSatellite when "New satellite" was chosen (only
// offered when offerNew); nothing on Cancel. proposed is the entry selected at first.
inline constexpr int kChooseNewSatellite = -1;
struct SatelliteChoiceRequest {
  std::vector<std::string> satellites;  // the satellites' names, UTF-8, in table order
  bool offerNew = false;
  int proposed = 0;  // an index, or kChooseNewSatellite
};
using SatelliteChooser = std::function<std::optional<int>(const SatelliteChoiceRequest&)>;

struct ImportOutcome {
  ImportReport report;
  int satellite = -1;         // the chosen satellite, or the one added
  bool satelliteAdded = false;
  bool Changed() const { return satelliteAdded || report.Changed(); }
};

// Each returns what the import did, or nothing when it stopped before changing anything
// (Cancel, a file that cannot be read or is not of the kind, no satellite to choose).
std::optional<ImportOutcome> ImportScanTableCommand(chdb::ChannelDatabase& db, Prompts& prompts,
                                                    const SatelliteChooser& chooser);
std::optional<ImportOutcome> ImportChannelsCommand(chdb::ChannelDatabase& db, Prompts& prompts,
                                                   const SatelliteChooser& chooser);

// The satellites' names as the chooser lists them.
std::vector<std::string> SatelliteNamesUtf8(const chdb::ChannelDatabase& db);

}  // namespace veltrin
