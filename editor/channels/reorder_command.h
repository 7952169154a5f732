// Edit > "Order Like Another List...": the reference file, the choices, the report with Apply
// and Cancel, then the new order as one undoable step. The window code supplies the two
// dialogs; tests supply scripted ones.
#pragma once

#include <functional>
#include <optional>

#include "common/ui_text.h"
#include "editor/channels/reorder_like_reference.h"
#include "editor/document/chanvel_doc.h"

namespace veltrin {

inline constexpr const char* kOrderLikeListText = UI_TEXT_NOOP("Texts", "Order Like Another List...");
inline constexpr const char* kOrderLikeListCaption = UI_TEXT_NOOP("Texts", "Order Like Another List");
inline constexpr const char* kOrderLikeListStep = UI_TEXT_NOOP("Texts", "Order Like Another List");
inline constexpr const char* kReferenceFilter =
    UI_TEXT_NOOP("Texts",
                 "Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|"
                 "VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||");

// The choices: the options opened with; the chosen ones, nothing on Cancel.
using ReorderOptionsDialog = std::function<std::optional<ReorderOptions>(const ReorderOptions&)>;
// The report before anything changes: true for Apply.
using ReorderReportDialog = std::function<bool(const ReorderReport&, const ReorderOptions&)>;

struct ReorderDialogs {
  ReorderOptionsDialog options;
  ReorderReportDialog report;
};

// Runs the command on the document's database. Returns the first channel that moved or
// changed when the new order was applied; nothing on Cancel, for a reference that cannot be
// read (after a message naming the file and why) and when Apply changed nothing.
std::optional<TablePosition> OrderLikeAnotherList(CChanvelDoc& doc, const ReorderDialogs& dialogs);

// The report as the dialog shows it, one "what: count" line each.
std::string ReorderReportText(const ReorderReport& report, const ReorderOptions& options);

}  // namespace veltrin
