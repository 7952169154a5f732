/*
 * Turns the differences between two channel databases into text for the user: a short summary and
 * titled sections listing the records concerned. CompareDatabases finds the differences; each kind
 * of record then passes through AddSection once per sort of change, which adds a section and
 * collects a count, and AddSummary joins the counts into one line. Channel and transponder lines
 * for removed records are looked up in the older database, the others in the newer one, because a
 * removed record exists only in the older.
 */
#include "editor/document/comparison_report.h"

#include <functional>

#include "common/ui_text.h"
#include "database/name_charset.h"

namespace veltrin {
namespace {

// The separator is added only once there is text before it: "2 added" and "1 moved" joined with ",
// " give "2 added, 1 moved". No parts give an empty string.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

// Searches the table from the start and returns the first match, or null. The pointer refers into
// db, so it is valid only as long as that table is.
const chdb::ChannelRecord* FindChannel(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, chdb::ChannelKey key) {
  const chdb::ChannelRecord* table = db.Channels(kind);
  for (int i = 0; i < db.Count(kind); ++i)
    if (chdb::KeyOf(table[i]) == key) return &table[i];
  return nullptr;
}

std::string ChannelLine(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, chdb::ChannelKey key) {
  const chdb::ChannelRecord* ch = FindChannel(db, kind, key);
  const std::string name = ch ? chdb::NameToUtf8(ch->Name()) : std::string();
  // The key holds the transponder in its upper 16 bits and the service in its lower 16: 0x00050064
  // reads as transponder 5, service 100. The unsigned cast makes the shift fill with zeros.
  const auto tp = static_cast<uint32_t>(key) >> 16;
  const auto service = static_cast<uint32_t>(key) & 0xFFFFu;
  // Covers both a channel that was not found and one whose name is empty; the numbers from the key
  // still identify it.
  const std::string shown = name.empty() ? uitext::Tr("Texts", "(no name)") : name;
  return uitext::Args(uitext::Tr("Texts", "%1 (transponder %2, service %3)"),
                      {shown, std::to_string(tp), std::to_string(service)});
}

std::string TransponderLine(const chdb::ChannelDatabase& db, uint32_t tpId) {
  const int index = chdb::FindTransponderById(db, tpId);
  // Without a record there is no frequency or symbol rate to show, so the line gives the id alone.
  if (index < 0) return uitext::Arg(uitext::Tr("Texts", "Transponder %1"), std::to_string(tpId));
  const chdb::TransponderRecord& tp = db.transponders[static_cast<std::size_t>(index)];
  return uitext::Args(uitext::Tr("Texts", "Transponder %1: %2 MHz, %3 kS/s"),
                      {std::to_string(tpId), std::to_string(tp.frequency), std::to_string(tp.symbolRate)});
}

// The values are array indexes into KindTexts::titles and kCounts; reordering them means
// reordering those tables too.
enum Change { kAdded, kRemoved, kChanged, kMoved };

// The texts of one kind of record: its summary line, a section title per change and the
// change's count in the summary, each with the number as %1 (the summary's parts as %1).
struct KindTexts {
  const char* summary;
  // Indexed by Change. The kMoved entry is null for transponders and satellites, so AddSection
  // must not be called with kMoved for them.
  const char* titles[4];
};

constexpr KindTexts kTvTexts = {
    UI_TEXT_NOOP("Texts", "TV channels: %1"),
    {UI_TEXT_NOOP("Texts", "TV channels added (%1)"), UI_TEXT_NOOP("Texts", "TV channels removed (%1)"),
     UI_TEXT_NOOP("Texts", "TV channels changed (%1)"), UI_TEXT_NOOP("Texts", "TV channels moved (%1)")}};
constexpr KindTexts kRadioTexts = {
    UI_TEXT_NOOP("Texts", "Radio channels: %1"),
    {UI_TEXT_NOOP("Texts", "Radio channels added (%1)"), UI_TEXT_NOOP("Texts", "Radio channels removed (%1)"),
     UI_TEXT_NOOP("Texts", "Radio channels changed (%1)"), UI_TEXT_NOOP("Texts", "Radio channels moved (%1)")}};
constexpr KindTexts kTransponderTexts = {
    UI_TEXT_NOOP("Texts", "Transponders: %1"),
    {UI_TEXT_NOOP("Texts", "Transponders added (%1)"), UI_TEXT_NOOP("Texts", "Transponders removed (%1)"),
     UI_TEXT_NOOP("Texts", "Transponders changed (%1)"), nullptr}};
constexpr KindTexts kSatelliteTexts = {
    UI_TEXT_NOOP("Texts", "Satellites: %1"),
    {UI_TEXT_NOOP("Texts", "Satellites added (%1)"), UI_TEXT_NOOP("Texts", "Satellites removed (%1)"),
     UI_TEXT_NOOP("Texts", "Satellites changed (%1)"), nullptr}};
constexpr const char* kCounts[4] = {UI_TEXT_NOOP("Texts", "%1 added"), UI_TEXT_NOOP("Texts", "%1 removed"),
                                    UI_TEXT_NOOP("Texts", "%1 changed"), UI_TEXT_NOOP("Texts", "%1 moved")};

std::string Counted(std::size_t n, const char* pattern) {
  return uitext::Arg(uitext::Tr("Texts", pattern), std::to_string(n));
}

// Adds a section when it has items, and its count to the summary parts.
template <typename T>
void AddSection(ComparisonReport& report, std::vector<std::string>& summary, const KindTexts& kind, Change change,
                const std::vector<T>& records, const std::function<std::string(const T&)>& line) {
  // Returning before either list is touched keeps the summary and the sections in step: a change
  // without records appears in neither.
  if (records.empty()) return;
  ComparisonSection section{Counted(records.size(), kind.titles[change]), {}};
  for (const T& record : records) section.items.push_back(line(record));
  report.sections.push_back(std::move(section));
  summary.push_back(Counted(records.size(), kCounts[change]));
}

void AddSummary(ComparisonReport& report, const std::vector<std::string>& summary, const KindTexts& kind) {
  // Two added and one moved TV channel give "TV channels: 2 added, 1 moved" and a line break; a
  // kind without changes gets no line.
  if (!summary.empty()) report.summary += uitext::Arg(uitext::Tr("Texts", kind.summary), Join(summary, ", ")) + "\n";
}

void AddChannels(ComparisonReport& report, const chdb::ChannelDatabase& before, const chdb::ChannelDatabase& after,
                 chdb::ServiceKind kind, const chdb::ChannelTableDiff& diff) {
  const KindTexts& label = kind == chdb::ServiceKind::Tv ? kTvTexts : kRadioTexts;
  std::vector<std::string> summary;
  using Key = chdb::ChannelKey;
  using Change = chdb::RecordChange<Key>;
  // The record type is named explicitly because a lambda does not let the compiler deduce T
  // through std::function.
  AddSection<Key>(report, summary, label, kAdded, diff.added,
                  [&](const Key& k) { return ChannelLine(after, kind, k); });
  AddSection<Key>(report, summary, label, kRemoved, diff.removed,
                  [&](const Key& k) { return ChannelLine(before, kind, k); });
  // The names of the differing fields follow the channel after a colon, separated by commas.
  AddSection<Change>(report, summary, label, kChanged, diff.changed,
                     [&](const Change& c) { return ChannelLine(after, kind, c.id) + ": " + Join(c.fields, ", "); });
  AddSection<Key>(report, summary, label, kMoved, diff.moved,
                  [&](const Key& k) { return ChannelLine(after, kind, k); });
  AddSummary(report, summary, label);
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
  AddSection<uint32_t>(report, summary, kTransponderTexts, kAdded, diff.transponders.added,
                       [&](const uint32_t& id) { return TransponderLine(after, id); });
  AddSection<uint32_t>(report, summary, kTransponderTexts, kRemoved, diff.transponders.removed,
                       [&](const uint32_t& id) { return TransponderLine(before, id); });
  AddSection<Change32>(report, summary, kTransponderTexts, kChanged, diff.transponders.changed,
                       [&](const Change32& c) { return TransponderLine(after, c.id) + ": " + Join(c.fields, ", "); });
  AddSummary(report, summary, kTransponderTexts);

  // The vector is reused; without clearing it the transponder counts would appear again in the
  // satellite line.
  summary.clear();
  using ChangeName = chdb::RecordChange<std::string>;
  // Satellites are identified by their stored name, so the line needs only a conversion to UTF-8
  // and no lookup in either database.
  const auto name = [](const std::string& stored) { return chdb::NameToUtf8(stored); };
  AddSection<std::string>(report, summary, kSatelliteTexts, kAdded, diff.satellites.added, name);
  AddSection<std::string>(report, summary, kSatelliteTexts, kRemoved, diff.satellites.removed, name);
  AddSection<ChangeName>(report, summary, kSatelliteTexts, kChanged, diff.satellites.changed,
                         [&](const ChangeName& c) { return name(c.id) + ": " + Join(c.fields, ", "); });
  AddSummary(report, summary, kSatelliteTexts);

  // Settings are compared as a whole, so this section has one fixed item and no count.
  if (diff.settingsDiffer) {
    report.summary += uitext::Tr("Texts", "Receiver settings: changed") + "\n";
    report.sections.push_back(
        {uitext::Tr("Texts", "Receiver settings changed"),
         {uitext::Tr("Texts", "The menu, language, lock, PIN, favourite group name or other settings differ")}});
  }
  // Replaces the summary rather than adding to it, so equal databases give exactly this one
  // sentence.
  if (report.equal) report.summary = uitext::Tr("Texts", "No differences: both hold the same list.") + "\n";
  // Drops the line break that ends the last summary line. The check is needed because pop_back on
  // an empty string is undefined.
  if (!report.summary.empty()) report.summary.pop_back();
  return report;
}

}  // namespace veltrin
