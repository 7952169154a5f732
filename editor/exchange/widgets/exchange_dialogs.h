// The two small dialogs of the imports and the export: which satellite receives an import, and
// which channels go out in which format.
#pragma once

#include <optional>

#include "editor/exchange/channel_export.h"
#include "editor/exchange/import_commands.h"

class QWidget;

namespace veltrin {

// Lists the satellites as "N | name" (and "New satellite" last when offered); the chosen index
// or kChooseNewSatellite, nothing on Cancel. prompt says what the satellite receives.
std::optional<int> RunSatelliteChooser(const SatelliteChoiceRequest& request, const char* title, const char* prompt,
                                       QWidget* parent);

// "Channels": "TV", "Radio", "TV and radio"; "Format": CSV or VDR channels.conf.
std::optional<ExportChoice> RunExportDialog(const ExportChoice& opened, QWidget* parent);

}  // namespace veltrin
