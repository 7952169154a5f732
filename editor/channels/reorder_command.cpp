/*
 * Runs the command as a chain of steps: pick a file, read it as a reference list, choose the
 * options, plan, show the report, apply. Each step that yields nothing ends the command there, and
 * the database is written only in the last one, inside one document step. The matching and the
 * rewriting are done by PlanReorder and ApplyReorder; ReorderReportText turns the plan's counts
 * into the translated text for the report.
 */
#include "editor/channels/reorder_command.h"

#include "common/ui_text.h"
#include "editor/exchange/reference_list.h"

namespace veltrin {

std::optional<TablePosition> OrderLikeAnotherList(CChanvelDoc& doc, const ReorderDialogs& dialogs) {
  // Calling an empty std::function would throw, so both dialogs must be set before the first
  // prompt appears.
  if (!doc.db().databaseOpen || !dialogs.options || !dialogs.report) return std::nullopt;
  const auto path = doc.prompts().askOpenPath(kOrderLikeListCaption, kReferenceFilter);
  if (!path) return std::nullopt;
  std::string error;
  const auto reference = ReadReferenceFile(*path, doc.db(), error);
  if (!reference) {
    doc.prompts().messageWithDetail(
        *path + ": " + error + ".",
        UI_TEXT_NOOP("Texts", "Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them."),
        kOrderLikeListCaption, PromptIcon::Exclamation);
    return std::nullopt;
  }
  const auto options = dialogs.options(ReorderOptions{});
  if (!options) return std::nullopt;
  // The plan stores table positions, so it fits only the tables as they stand now; nothing between
  // here and ApplyReorder changes them.
  const ReorderPlan plan = PlanReorder(doc.db(), *reference, *options);
  if (!dialogs.report(plan.report, *options)) return std::nullopt;
  std::optional<TablePosition> first;
  // The lambda fills first by reference, which lets the function return the position after the
  // step has ended.
  doc.Apply(kOrderLikeListStep, [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    first = ApplyReorder(db, *reference, plan);
    if (!first) return std::nullopt;
    return StepFocus{first->kind, {}, {first->index}};
  });
  return first;
}

std::string ReorderReportText(const ReorderReport& r, const ReorderOptions& options) {
  const auto line = [](const char* pattern, int count) {
    return uitext::Arg(uitext::Tr("Texts", pattern), std::to_string(count));
  };
  std::string text =
      line(UI_TEXT_NOOP("Texts", "Matched by service: %1"), r.matchedByService) + "\n" +
      line(UI_TEXT_NOOP("Texts", "Matched by name: %1"), r.matchedByName) + "\n" +
      line(UI_TEXT_NOOP("Texts", "Ambiguous names (left out): %1"), r.ambiguous) + "\n" +
      line(UI_TEXT_NOOP("Texts", "Reference entries not found: %1"), r.notFound) + "\n" +
      line(options.removeUnmatched ? UI_TEXT_NOOP("Texts", "Channels not in the reference: %1 (to be deleted)")
                                   : UI_TEXT_NOOP("Texts", "Channels not in the reference: %1 (kept at the end)"),
           r.notInReference);
  // The lines above end without a newline, so this optional one brings its own.
  if (options.copyFavourites && r.unknownGroups > 0)
    text += "\n" +
            line(UI_TEXT_NOOP("Texts", "Favourite groups this list does not have (not created): %1"), r.unknownGroups);
  return text;
}

}  // namespace veltrin
