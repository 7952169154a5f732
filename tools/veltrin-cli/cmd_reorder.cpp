// veltrin-cli reorder IN REF OUT [--tv|--radio|--all] [--remove-unmatched] [--favourites] [--locks]:
// the editor's "Order Like Another List..." on the database read from IN, written to OUT. The
// report goes to standard output as "key: value" lines; a reference that cannot be read or is
// none of the formats leaves OUT unwritten.
#include <cstdio>

#include "commands.h"
#include "editor/channels/reorder_like_reference.h"
#include "editor/exchange/reference_list.h"

namespace cli {

namespace {

constexpr const char* kReorderUsage =
    "usage: veltrin-cli reorder IN REF OUT [--tv|--radio|--all] [--remove-unmatched] [--favourites] [--locks]";

}  // namespace

int RunReorder(const Args& args) {
  veltrin::ReorderOptions options;
  std::vector<std::string> paths;
  for (const std::string& a : args) {
    if (a == "--tv") options.tables = veltrin::ReorderTables::Tv;
    else if (a == "--radio") options.tables = veltrin::ReorderTables::Radio;
    else if (a == "--all") options.tables = veltrin::ReorderTables::Both;
    else if (a == "--remove-unmatched") options.removeUnmatched = true;
    else if (a == "--favourites") options.copyFavourites = true;
    else if (a == "--locks") options.copyLocks = true;
    else if (a.size() > 1 && a[0] == '-') return Fail("unknown option '" + a + "'; " + kReorderUsage);
    else paths.push_back(a);
  }
  if (paths.size() != 3) return Fail(kReorderUsage);
  const std::string& in = paths[0];
  const std::string& ref = paths[1];
  const std::string& out = paths[2];

  auto db = LoadDatabase(in);
  if (!db) return 1;
  std::string error;
  const auto reference = veltrin::ReadReferenceFile(ref, *db, error);
  if (!reference) return Fail(ref + ": " + error + "; " + out + " not written");
  const veltrin::ReorderPlan plan = veltrin::PlanReorder(*db, *reference, options);
  veltrin::ApplyReorder(*db, *reference, plan);
  std::fputs(veltrin::ReorderReportLines(plan.report).c_str(), stdout);
  FlushOutput();
  return SaveDatabase(out, *db) ? 0 : 1;
}

}  // namespace cli
