// veltrin-cli duplicates FILE [--radio]: the duplicate groups of the TV (or radio) table as
// JSON, {"service": [[p, q, ...], ...], "name": [[p, q, ...], ...]}, 0-based table positions.
// veltrin-cli dedupe IN OUT: removes every member but the first of each same-service group in
// both tables, rebuilds the favourite groups as Open does and writes OUT (atomically).
// Both share the editor's Find Duplicates code.
#include <cstdio>
#include <string>

#include "commands.h"
#include "editor/channels/duplicates.h"

namespace cli {

int RunDuplicates(const Args& args) {
  bool radio = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (a == "--radio")
      radio = true;
    else if (a.size() > 1 && a[0] == '-')
      return Fail("duplicates: unknown option '" + a + "'; usage: veltrin-cli duplicates FILE [--radio]");
    else
      files.push_back(a);
  }
  if (files.size() != 1) return Fail("usage: veltrin-cli duplicates FILE [--radio]");
  auto db = LoadDatabase(files[0]);
  if (!db) return 1;
  const veltrin::DuplicateGroups groups =
      veltrin::FindDuplicates(*db, radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv);
  std::printf("%s\n", veltrin::DuplicateGroupsJson(groups).c_str());
  return 0;
}

int RunDedupe(const Args& args) {
  if (args.size() != 2) return Fail("usage: veltrin-cli dedupe IN OUT");
  auto db = LoadDatabase(args[0]);
  if (!db) return 1;
  const veltrin::DedupeCounts removed = veltrin::RemoveServiceDuplicates(*db);
  if (!SaveDatabase(args[1], *db)) return 1;
  std::printf("tvRemoved: %d\nradioRemoved: %d\n", removed.tv, removed.radio);
  return 0;
}

}  // namespace cli
