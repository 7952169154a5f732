/*
 * Pairs reference entries with channels in two phases. PlanReorder builds a ChannelIndex over the
 * chosen tables, lets each entry claim at most one channel, and records the new order as a list of
 * old positions without touching the database. ApplyReorder then rewrites each table from that
 * list, copies locks and favourite bits, and cuts off the unmatched tail if asked. The plan's
 * matches run parallel to the reference entries, so both calls need the same reference and an
 * unchanged database.
 */
#include "editor/channels/reorder_like_reference.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "database/fav_groups.h"
#include "database/name_charset.h"
#include "editor/channels/duplicates.h"

namespace veltrin {

namespace {

constexpr chdb::ServiceKind kKinds[] = {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio};

// The index shared by taken_, plan.order and plan.matchedCount, so all of them must keep TV at 0
// and radio at 1.
int Slot(chdb::ServiceKind kind) { return kind == chdb::ServiceKind::Tv ? 0 : 1; }

bool Chosen(ReorderTables tables, chdb::ServiceKind kind) {
  // For a single table the two comparisons must agree: Radio with Radio gives false == false, a
  // match, while Radio with Tv gives false == true, none.
  return tables == ReorderTables::Both || (tables == ReorderTables::Tv) == (kind == chdb::ServiceKind::Tv);
}

// Packs the exact-match fields without overlap: service number in bits 0 to 15, polarisation in 16
// and 17, west in 19, tenths of a degree from 20 up. For 192 tenths east, polarisation 1 and
// service 100 this is 201326592 + 65536 + 100 = 201392228. The frequency stays out because it is
// matched with a tolerance, not for equality.
uint64_t ServiceKey(OrbitalPosition position, uint32_t polarisation, uint16_t serviceNumber) {
  return (static_cast<uint64_t>(position.tenths) << 20) | (static_cast<uint64_t>(position.west) << 19) |
         (static_cast<uint64_t>(polarisation & 3u) << 16) | serviceNumber;
}

// Keeps the frequency beside the position, since channels under one service key can differ in it.
struct Candidate {
  TablePosition channel;
  uint32_t frequencyKHz = 0;
};

// The chosen tables' channels under their service keys and name keys, each list in table order
// (TV first), and which of them an entry took.
class ChannelIndex {
 public:
  ChannelIndex(const chdb::ChannelDatabase& db, ReorderTables tables) {
    std::unordered_map<uint32_t, int> transponderOfId;
    // Runs backwards so that, when two transponders have the same TpId, the earlier one is written
    // last and wins.
    for (int t = db.transponderCount - 1; t >= 0; --t) transponderOfId[db.transponders[t].TpId()] = t;
    for (chdb::ServiceKind kind : kKinds) {
      if (!Chosen(tables, kind)) continue;
      const chdb::ChannelRecord* table = db.Channels(kind);
      // The flags of a table not chosen stay empty, so Taken() may be asked only about chosen
      // tables.
      taken_[Slot(kind)].assign(static_cast<std::size_t>(db.Count(kind)), false);
      for (int i = 0; i < db.Count(kind); ++i) {
        const chdb::ChannelRecord& ch = table[i];
        const TablePosition at{kind, i};
        // Filed by name before the transponder is looked up: a channel whose transponder or
        // satellite cannot be found is skipped below, but can still be matched by name.
        byName_[StoredNameKey(ch.Name())].push_back(at);
        const auto tp = transponderOfId.find(ch.tpId);
        if (tp == transponderOfId.end()) continue;
        const chdb::TransponderRecord& t = db.transponders[tp->second];
        const int sat = chdb::SatelliteOfTransponder(db, tp->second);
        if (sat < 0 || sat >= db.satelliteCount) continue;
        const OrbitalPosition position{db.satellites[sat].Angle(), db.satellites[sat].Westward() != 0};
        // Brings the frequency to the unit of the reference entries: 11494 becomes 11494000 kHz.
        byService_[ServiceKey(position, t.Polarisation(), ch.serviceNumber)].push_back({at, t.frequency * 1000u});
      }
    }
  }

  ReferenceMatch Match(const ReferenceEntry& entry, ReorderTables tables) {
    const auto fits = [&](const TablePosition& at) {
      return !Taken(at) && Chosen(tables, at.kind) && (!entry.kind || *entry.kind == at.kind);
    };
    // A service match needs all four fields; an entry lacking one goes straight to its name.
    if (entry.position && entry.polarisation && entry.serviceNumber && entry.frequencyKHz != 0) {
      const auto found = byService_.find(ServiceKey(*entry.position, *entry.polarisation, *entry.serviceNumber));
      if (found != byService_.end()) {
        const Candidate* best = nullptr;
        uint32_t bestDistance = 0;
        for (const Candidate& c : found->second) {
          if (!fits(c.channel)) continue;
          // The values are unsigned, so the smaller is taken from the larger to avoid wrapping
          // round.
          const uint32_t distance = c.frequencyKHz > entry.frequencyKHz ? c.frequencyKHz - entry.frequencyKHz
                                                                        : entry.frequencyKHz - c.frequencyKHz;
          // Using >= keeps the earlier candidate on a tie. For an entry at 11494000, candidates at
          // 11495000 and 11493000 are both 1000 away and the first one stays; one at 11497001 is
          // 3001 away and drops out.
          if (distance > kReferenceFrequencyToleranceKHz || (best && distance >= bestDistance)) continue;
          best = &c;
          bestDistance = distance;
        }
        if (best) return Take(best->channel, MatchKind::Service);
      }
    }
    // Also reached when the service key was found but no free candidate lay within the tolerance.
    if (entry.nameKey.empty()) return {};
    const auto named = byName_.find(entry.nameKey);
    if (named == byName_.end()) return {};
    const TablePosition* only = nullptr;
    for (const TablePosition& at : named->second) {
      if (!fits(at)) continue;
      // A second free channel of that name ends the search and neither is taken, so both stay open
      // to later entries. If a later entry takes one of them by service, the next entry with this
      // name finds just one left and matches it.
      if (only) return {MatchKind::Ambiguous, {}};
      only = &at;
    }
    if (!only) return {};
    return Take(*only, MatchKind::Name);
  }

  bool Taken(const TablePosition& at) const {
    return taken_[Slot(at.kind)][static_cast<std::size_t>(at.index)];
  }

 private:
  ReferenceMatch Take(const TablePosition& at, MatchKind how) {
    taken_[Slot(at.kind)][static_cast<std::size_t>(at.index)] = true;
    return {how, at};
  }

  std::unordered_map<uint64_t, std::vector<Candidate>> byService_;
  std::unordered_map<std::u32string, std::vector<TablePosition>> byName_;
  std::vector<bool> taken_[2];
};

}  // namespace

ReorderPlan PlanReorder(const chdb::ChannelDatabase& db, const ReferenceList& reference, const ReorderOptions& options) {
  ReorderPlan plan;
  plan.options = options;
  ReorderReport& report = plan.report;
  ChannelIndex index(db, options.tables);
  std::unordered_set<std::u32string> unknownGroups;
  plan.matches.reserve(reference.entries.size());
  for (std::size_t e = 0; e < reference.entries.size(); ++e) {
    const ReferenceEntry& entry = reference.entries[e];
    if (entry.kind && !Chosen(options.tables, *entry.kind)) {
      // An empty match keeps plan.matches in step with the entries; the entry is not counted as
      // not found.
      plan.matches.push_back({});
      continue;
    }
    // The set holds folded names, so a group named by many entries, or in spellings that fold
    // alike, counts once.
    if (options.copyFavourites && e < reference.unknownGroups.size())
      for (const std::string& name : reference.unknownGroups[e]) unknownGroups.insert(chdb::FoldedText(name));
    const ReferenceMatch match = index.Match(entry, options.tables);
    plan.matches.push_back(match);
    switch (match.how) {
      case MatchKind::Service:
        ++report.matchedByService;
        break;
      case MatchKind::Name:
        ++report.matchedByName;
        break;
      case MatchKind::Ambiguous:
        ++report.ambiguous;
        break;
      case MatchKind::None:
        ++report.notFound;
        break;
    }
    if (match.how == MatchKind::Service || match.how == MatchKind::Name) {
      const int slot = Slot(match.channel.kind);
      plan.order[slot].push_back(match.channel.index);
      ++plan.matchedCount[slot];
    }
  }
  report.unknownGroups = static_cast<int>(unknownGroups.size());
  for (chdb::ServiceKind kind : kKinds) {
    if (!Chosen(options.tables, kind)) continue;
    for (int i = 0; i < db.Count(kind); ++i) {
      if (index.Taken({kind, i})) continue;
      // Appending the untaken channels makes the order a permutation of the whole table. With five
      // channels and entries matching 3 and then 0, it becomes 3, 0, 1, 2, 4 with a matched count
      // of 2.
      plan.order[Slot(kind)].push_back(i);
      ++report.notInReference;
    }
  }
  // A forecast for the report; the removal itself happens in ApplyReorder.
  if (options.removeUnmatched) report.removed = report.notInReference;
  return plan;
}

std::optional<TablePosition> ApplyReorder(chdb::ChannelDatabase& db, const ReferenceList& reference,
                                          const ReorderPlan& plan) {
  std::optional<TablePosition> firstChanged;
  for (chdb::ServiceKind kind : kKinds) {
    const int slot = Slot(kind);
    const std::vector<int>& order = plan.order[slot];
    // A table whose channel count differs from the plan's order is left alone, as the positions
    // would not fit it.
    if (!Chosen(plan.options.tables, kind) || order.size() != static_cast<std::size_t>(db.Count(kind))) continue;
    chdb::ChannelRecord* table = db.Channels(kind);
    // The reordering overwrites records that later rows still need, so it reads from this copy;
    // the copy also serves the comparison at the end.
    const std::vector<chdb::ChannelRecord> before(table, table + db.Count(kind));
    std::vector<int> newPosition(order.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
      table[p] = before[static_cast<std::size_t>(order[p])];
      // The inverse of order: for order 2, 0, 1, old position 2 maps to 0, 0 to 1 and 1 to 2. The
      // matches hold old positions, so the loop below finds its channels through it.
      newPosition[static_cast<std::size_t>(order[p])] = static_cast<int>(p);
    }
    for (std::size_t e = 0; e < plan.matches.size() && e < reference.entries.size(); ++e) {
      const ReferenceMatch& match = plan.matches[e];
      if ((match.how != MatchKind::Service && match.how != MatchKind::Name) || match.channel.kind != kind) continue;
      const ReferenceEntry& entry = reference.entries[e];
      chdb::ChannelRecord& ch = table[newPosition[static_cast<std::size_t>(match.channel.index)]];
      if (plan.options.copyLocks && entry.locked) ch.SetLocked(*entry.locked);
      if (plan.options.copyFavourites && entry.favBits && *entry.favBits != ch.favBits) {
        // The old bits are saved before the overwrite because ApplyFavChanges works from both the
        // old and the new set.
        const uint8_t old = ch.favBits;
        ch.favBits = *entry.favBits;
        chdb::ApplyFavChanges(db, old, ch.favBits, chdb::KeyOf(ch), kind);
      }
    }
    // Removal comes after the copying: newPosition describes the full table, and the favourite
    // upkeep in the removal must see the bits already copied.
    if (plan.options.removeUnmatched) {
      std::vector<int> unmatched;
      // Matched channels fill the rows below matchedCount, so the unmatched are exactly the tail.
      for (int p = plan.matchedCount[slot]; p < db.Count(kind); ++p) unmatched.push_back(p);
      RemoveDuplicateChannels(db, kind, unmatched);
    }
    // The first change found is kept, so TV wins over radio; the radio table is still rewritten
    // above.
    if (firstChanged) continue;
    const int count = db.Count(kind);
    for (int p = 0; p < count && !firstChanged; ++p)
      if (std::memcmp(&table[p], &before[static_cast<std::size_t>(p)], sizeof(chdb::ChannelRecord)) != 0)
        firstChanged = TablePosition{kind, p};
    // When only the tail was removed, no remaining row differs, so the last remaining one is
    // reported: 10 channels cut to 7 give index 6.
    if (!firstChanged && static_cast<std::size_t>(count) != before.size() && count > 0)
      firstChanged = TablePosition{kind, count - 1};
  }
  return firstChanged;
}

std::string ReorderReportLines(const ReorderReport& r) {
  return "matched-by-service: " + std::to_string(r.matchedByService) + "\nmatched-by-name: " +
         std::to_string(r.matchedByName) + "\nambiguous: " + std::to_string(r.ambiguous) +
         "\nnot-found: " + std::to_string(r.notFound) + "\nnot-in-reference: " + std::to_string(r.notInReference) +
         "\nremoved: " + std::to_string(r.removed) + "\nunknown-groups: " + std::to_string(r.unknownGroups) + "\n";
}

}  // namespace veltrin
