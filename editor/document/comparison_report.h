// The comparison of two databases as the user reads it: a short summary and expandable lists
// (added, removed, changed with the fields that changed, moved), with names in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "database/database_diff.h"
#include "database/records.h"

namespace veltrin {

struct ComparisonSection {
  std::string title;               // "TV channels changed (2)"
  std::vector<std::string> items;  // one line per record
};

struct ComparisonReport {
  bool equal = true;
  std::string summary;  // one line per kind of record that differs
  std::vector<ComparisonSection> sections;
};

// What changes from before to after (from the receiver's list to the one to be sent, or from
// a file to the document).
ComparisonReport MakeComparisonReport(const chdb::ChannelDatabase& before, const chdb::ChannelDatabase& after);

}  // namespace veltrin
