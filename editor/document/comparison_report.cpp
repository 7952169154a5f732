#include "editor/document/comparison_report.h"

#include <functional>

#include "database/name_charset.h"

namespace veltrin {
namespace {

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

const chdb::ChannelRecord* FindChannel(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, chdb::ChannelKey key) {
  const chdb::ChannelRecord* table = db.Channels(kind);
  for (int i = 0; i < db.Count(kind); ++i)
    if (chdb::KeyOf(table[i]) == key) return &table[i];
  return nullptr;
}

std::string ChannelLine(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, chdb::ChannelKey key) {
  const chdb::ChannelRecord* ch = FindChannel(db, kind, key);
  const std::string name = ch ? chdb::NameToUtf8(ch->Name()) : std::string();
  const auto tp = static_cast<uint32_t>(key) >> 16;
  const auto service = static_cast<uint32_t>(key) & 0xFFFFu;
  return (name.empty() ? "(no name)" : name) + " (transponder " + std::to_string(tp) + ", service " +
         std::to_string(service) + ")";
}

std::string TransponderLine(const chdb::ChannelDatabase& db, uint32_t tpId) {
  const int index = chdb::FindTransponderById(db, tpId);
  std::string line = "Transponder " + std::to_string(tpId);
  if (index >= 0) {
    const chdb::TransponderRecord& tp = db.transponders[static_cast<std::size_t>(index)];
    line += ": " + std::to_string(tp.frequency) + " MHz, " + std::to_string(tp.symbolRate) + " kS/s";
  }
  return line;
}

std::string Counted(std::size_t n, const char* what) { return std::to_string(n) + " " + what; }

// Adds a section when it has items, and its count to the summary parts.
template <typename T>
void AddSection(ComparisonReport& report, std::vector<std::string>& summary, const std::string& kind,
                const char* verb, const std::vector<T>& records, const std::function<std::string(const T&)>& line) {
  if (records.empty()) return;
  ComparisonSection section{kind + " " + verb + " (" + std::to_string(records.size()) + ")", {}};
  for (const T& record : records) section.items.push_back(line(record));
  report.sections.push_back(std::move(section));
  summary.push_back(Counted(records.size(), verb));
}

void AddChannels(ComparisonReport& report, const chdb::ChannelDatabase& before, const chdb::ChannelDatabase& after,
                 chdb::ServiceKind kind, const chdb::ChannelTableDiff& diff) {
  const std::string label = kind == chdb::ServiceKind::Tv ? "TV channels" : "Radio channels";
  std::vector<std::string> summary;
  using Key = chdb::ChannelKey;
  using Change = chdb::RecordChange<Key>;
  AddSection<Key>(report, summary, label, "added", diff.added, [&](const Key& k) { return ChannelLine(after, kind, k); });
  AddSection<Key>(report, summary, label, "removed", diff.removed,
                  [&](const Key& k) { return ChannelLine(before, kind, k); });
  AddSection<Change>(report, summary, label, "changed", diff.changed, [&](const Change& c) {
    return ChannelLine(after, kind, c.id) + ": " + Join(c.fields, ", ");
  });
  AddSection<Key>(report, summary, label, "moved", diff.moved, [&](const Key& k) { return ChannelLine(after, kind, k); });
  if (!summary.empty()) report.summary += label + ": " + Join(summary, ", ") + "\n";
}

}  // namespace

ComparisonReport MakeComparisonReport(const chdb::ChannelDatabase& before, const chdb::ChannelDatabase& after) {
  const chdb::DatabaseDiff diff = chdb::CompareDatabases(before, after);
  ComparisonReport report;
  report.equal = diff.Equal();
  AddChannels(report, before, after, chdb::ServiceKind::Tv, diff.tv);
  AddChannels(report, before, after, chdb::ServiceKind::Radio, diff.radio);

  std::vector<std::string> summary;
  using Change32 = chdb::RecordChange<uint32_t>;
  AddSection<uint32_t>(report, summary, "Transponders", "added", diff.transponders.added,
                       [&](const uint32_t& id) { return TransponderLine(after, id); });
  AddSection<uint32_t>(report, summary, "Transponders", "removed", diff.transponders.removed,
                       [&](const uint32_t& id) { return TransponderLine(before, id); });
  AddSection<Change32>(report, summary, "Transponders", "changed", diff.transponders.changed,
                       [&](const Change32& c) { return TransponderLine(after, c.id) + ": " + Join(c.fields, ", "); });
  if (!summary.empty()) report.summary += "Transponders: " + Join(summary, ", ") + "\n";

  summary.clear();
  using ChangeName = chdb::RecordChange<std::string>;
  const auto name = [](const std::string& stored) { return chdb::NameToUtf8(stored); };
  AddSection<std::string>(report, summary, "Satellites", "added", diff.satellites.added, name);
  AddSection<std::string>(report, summary, "Satellites", "removed", diff.satellites.removed, name);
  AddSection<ChangeName>(report, summary, "Satellites", "changed", diff.satellites.changed,
                         [&](const ChangeName& c) { return name(c.id) + ": " + Join(c.fields, ", "); });
  if (!summary.empty()) report.summary += "Satellites: " + Join(summary, ", ") + "\n";

  if (diff.settingsDiffer) {
    report.summary += "Receiver settings: changed\n";
    report.sections.push_back({"Receiver settings changed", {"The menu, language, lock, PIN, favourite group name or other settings differ"}});
  }
  if (report.equal) report.summary = "No differences: both hold the same list.\n";
  if (!report.summary.empty()) report.summary.pop_back();
  return report;
}

}  // namespace veltrin
