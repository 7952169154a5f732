// "Order Like Another List": pairs the entries of a reference list with the channels of the
// edited database, one to one and in reference order, and puts the chosen tables in the
// reference's order, optionally taking its favourite groups and locks. Shared by the editor's
// Edit menu item and veltrin-cli reorder.
//
// For each reference entry, in order, at most one channel no earlier entry took:
// 1. by service: same service number, orbital position and polarisation, and a frequency within
//    3 MHz; the nearest frequency wins, then TV before radio, then the lower position;
// 2. else by name: equal name keys (StoredNameKey) and exactly one channel not yet taken with
//    that key; several are counted as ambiguous.
// An entry that names its table (SDX, CSV) matches in that table only; one that does not (VDR)
// in either. Only the chosen tables take part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/records.h"
#include "editor/exchange/reference_list.h"

namespace veltrin {

inline constexpr uint32_t kReferenceFrequencyToleranceKHz = 3000;

enum class ReorderTables { Tv, Radio, Both };

struct ReorderOptions {
  ReorderTables tables = ReorderTables::Both;
  bool removeUnmatched = false;  // else unmatched channels follow the matched ones in their order
  bool copyFavourites = false;
  bool copyLocks = false;
};

struct ReorderReport {
  int matchedByService = 0;
  int matchedByName = 0;
  int ambiguous = 0;       // entries left without a channel because several channels have the name
  int notFound = 0;        // the other entries left without a channel
  int notInReference = 0;  // channels of the chosen tables no entry took
  int removed = 0;         // of those, removed (removeUnmatched)
  int unknownGroups = 0;   // distinct CSV group names the database lacks (copyFavourites)
};

// A channel by table and position.
struct TablePosition {
  chdb::ServiceKind kind = chdb::ServiceKind::Tv;
  int index = 0;
  bool operator==(const TablePosition&) const = default;
};

enum class MatchKind { None, Service, Name, Ambiguous };

struct ReferenceMatch {
  MatchKind how = MatchKind::None;
  TablePosition channel;  // when how is Service or Name
};

// What the matcher found, before anything changes.
struct ReorderPlan {
  ReorderOptions options;
  std::vector<ReferenceMatch> matches;  // one per reference entry, in reference order
  // Per table (TV at 0, radio at 1): the present positions in their new order, matched first;
  // and how many of them are matched. Empty for a table not chosen.
  std::vector<int> order[2];
  int matchedCount[2] = {0, 0};
  ReorderReport report;
};

// Matches without changing anything. Linear in the table sizes and the entries (hashed keys).
ReorderPlan PlanReorder(const chdb::ChannelDatabase& db, const ReferenceList& reference, const ReorderOptions& options);

// Carries the plan out on the database it was made for: the new order, the favourite groups and
// locks of matched channels when chosen, and the unmatched channels removed when chosen (the
// favourite groups kept consistent as Delete does). Names, PIDs, transponders and settings stay.
// Returns the first channel whose position changed (or that changed), for the selection; nothing
// when the database stayed as it was.
std::optional<TablePosition> ApplyReorder(chdb::ChannelDatabase& db, const ReferenceList& reference,
                                          const ReorderPlan& plan);

// The report as "key: value" lines, in the order veltrin-cli prints them.
std::string ReorderReportLines(const ReorderReport& report);

}  // namespace veltrin
