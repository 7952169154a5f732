#include "editor/channels/reorder_command.h"

#include "editor/exchange/reference_list.h"

namespace veltrin {

std::optional<TablePosition> OrderLikeAnotherList(CChanvelDoc& doc, const ReorderDialogs& dialogs) {
  if (!doc.db().databaseOpen || !dialogs.options || !dialogs.report) return std::nullopt;
  const auto path = doc.prompts().askOpenPath(kOrderLikeListCaption, kReferenceFilter);
  if (!path) return std::nullopt;
  std::string error;
  const auto reference = ReadReferenceFile(*path, doc.db(), error);
  if (!reference) {
    doc.prompts().messageWithDetail(*path + ": " + error + ".",
                                    "Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.",
                                    kOrderLikeListCaption, PromptIcon::Exclamation);
    return std::nullopt;
  }
  const auto options = dialogs.options(ReorderOptions{});
  if (!options) return std::nullopt;
  const ReorderPlan plan = PlanReorder(doc.db(), *reference, *options);
  if (!dialogs.report(plan.report, *options)) return std::nullopt;
  std::optional<TablePosition> first;
  doc.Apply(kOrderLikeListStep, [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
    first = ApplyReorder(db, *reference, plan);
    if (!first) return std::nullopt;
    return StepFocus{first->kind, {}, {first->index}};
  });
  return first;
}

std::string ReorderReportText(const ReorderReport& r, const ReorderOptions& options) {
  std::string text = "Matched by service: " + std::to_string(r.matchedByService) +
                     "\nMatched by name: " + std::to_string(r.matchedByName) +
                     "\nAmbiguous names (left out): " + std::to_string(r.ambiguous) +
                     "\nReference entries not found: " + std::to_string(r.notFound) +
                     "\nChannels not in the reference: " + std::to_string(r.notInReference);
  text += options.removeUnmatched ? " (to be deleted)" : " (kept at the end)";
  if (options.copyFavourites && r.unknownGroups > 0)
    text += "\nFavourite groups this list does not have (not created): " + std::to_string(r.unknownGroups);
  return text;
}

}  // namespace veltrin
