// veltrin-cli diff A B: what changes from database A to database B, as JSON:
// {"satellites": {"added", "removed", "changed"}, "transponders": {...}, "tv": {"added",
// "removed", "changed", "moved"}, "radio": {...}, "settings": bool}. Satellites are listed by
// name (UTF-8), transponders by tpId, channels by ChannelKey; every list ascending; "settings"
// is true when the receiver settings differ. Exit 0 when equal, 3 when different.
#include <algorithm>
#include <cstdio>
#include <string>

#include "commands.h"
#include "database/database_diff.h"
#include "database/name_charset.h"
#include "field_writer.h"

namespace cli {
namespace {

void WriteNames(FieldWriter& json, std::string_view key, const std::vector<std::string>& stored) {
  std::vector<std::string> names;
  for (const std::string& name : stored) names.push_back(chdb::NameToUtf8(name));
  std::sort(names.begin(), names.end());
  json.BeginArray(key);
  for (const std::string& name : names) json.String({}, name);
  json.EndArray();
}

template <typename Id>
void WriteIds(FieldWriter& json, std::string_view key, const std::vector<Id>& ids) {
  json.BeginArray(key);
  for (Id id : ids) json.Number({}, static_cast<int64_t>(id));
  json.EndArray();
}

template <typename Id>
std::vector<Id> ChangedIds(const std::vector<chdb::RecordChange<Id>>& changes) {
  std::vector<Id> ids;
  for (const auto& change : changes) ids.push_back(change.id);
  return ids;
}

void WriteTable(FieldWriter& json, std::string_view key, const chdb::ChannelTableDiff& table) {
  json.BeginObject(key);
  WriteIds(json, "added", table.added);
  WriteIds(json, "removed", table.removed);
  WriteIds(json, "changed", ChangedIds(table.changed));
  WriteIds(json, "moved", table.moved);
  json.EndObject();
}

}  // namespace

int RunDiff(const Args& args) {
  if (args.size() != 2) return Fail("usage: veltrin-cli diff A.sdx B.sdx");
  auto before = LoadDatabase(args[0]);
  if (!before) return 1;
  auto after = LoadDatabase(args[1]);
  if (!after) return 1;
  const chdb::DatabaseDiff diff = chdb::CompareDatabases(*before, *after);

  FieldWriter json(stdout, FieldWriter::Style::Json);
  json.BeginObject();
  json.BeginObject("satellites");
  WriteNames(json, "added", diff.satellites.added);
  WriteNames(json, "removed", diff.satellites.removed);
  WriteNames(json, "changed", ChangedIds(diff.satellites.changed));
  json.EndObject();
  json.BeginObject("transponders");
  WriteIds(json, "added", diff.transponders.added);
  WriteIds(json, "removed", diff.transponders.removed);
  WriteIds(json, "changed", ChangedIds(diff.transponders.changed));
  json.EndObject();
  WriteTable(json, "tv", diff.tv);
  WriteTable(json, "radio", diff.radio);
  json.Bool("settings", diff.settingsDiffer);
  json.EndObject();
  json.Finish();
  return diff.Equal() ? 0 : 3;
}

}  // namespace cli
