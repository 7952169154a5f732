// The two small dialogs of the imports and the export: which satellite receives an import, and
// which channels go out in which format.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "editor/exchange/channel_export.h"
#include "editor/exchange/import_commands.h"

class QComboBox;
class QWidget;

namespace veltrin {

// Lists the satellites as "N | name" (and "New satellite" last when offered); the chosen index
// or kChooseNewSatellite, nothing on Cancel. prompt says what the satellite receives; title and
// prompt are marked texts of the code without Qt, shown translated.
std::optional<int> RunSatelliteChooser(const SatelliteChoiceRequest& request, const char* title, const char* prompt,
                                       QWidget* parent);

// "Channels": "TV", "Radio", "TV and radio"; "Format": CSV or VDR channels.conf.
std::optional<ExportChoice> RunExportDialog(const ExportChoice& opened, QWidget* parent);

// The dialogs the two functions above run, built but not shown; box receives the dialog's
// satellite list, tables and format its two lists.
std::unique_ptr<QDialog> MakeSatelliteChooser(const SatelliteChoiceRequest& request, const char* title,
                                              const char* prompt, QWidget* parent, QComboBox** box);
std::unique_ptr<QDialog> MakeExportDialog(const ExportChoice& opened, QWidget* parent, QComboBox** tables,
                                          QComboBox** format);

}  // namespace veltrin
