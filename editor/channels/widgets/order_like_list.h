// The window side of Edit > "Order Like Another List...": the choices dialog, the report with
// Apply and Cancel, and the list shown again afterwards with the first moved channel selected.
#pragma once

#include <memory>
#include <optional>

#include "editor/channels/reorder_command.h"

class QDialog;
class QWidget;

namespace veltrin {

class CChanvelView;

// "Channels": TV, Radio, TV and radio; "Channels not in the list": keep at the end, delete;
// "Copy favourite groups", "Copy locks". Nothing on Cancel.
std::optional<ReorderOptions> RunReorderOptionsDialog(const ReorderOptions& opened, QWidget* parent);
// The choices dialog, not yet shown.
std::unique_ptr<QDialog> NewReorderOptionsDialog(const ReorderOptions& opened, QWidget* parent);

// The counts before anything changes; true for Apply.
bool RunReorderReportDialog(const ReorderReport& report, const ReorderOptions& options, QWidget* parent);
// The report dialog, not yet shown.
std::unique_ptr<QDialog> NewReorderReportDialog(const ReorderReport& report, const ReorderOptions& options,
                                                QWidget* parent);

// The whole command with these dialogs; the list shows the new order afterwards.
void RunOrderLikeAnotherList(CChanvelDoc& doc, CChanvelView& list, QWidget* parent);

}  // namespace veltrin
