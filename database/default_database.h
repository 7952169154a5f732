// The contents of a freshly created database.
#pragma once

#include "records.h"

namespace chdb {

inline constexpr const char* kNewDatabaseSignature = "CHAN.SDX";
// The receiver's factory PIN that a new database carries.
inline constexpr const char* kDefaultPin = "8461";

// Gives the tables, settings, groups and retained header their new-database values.
// databaseOpen, path and the selection are left to the caller.
void ResetToNewDatabase(ChannelDatabase& db);

}  // namespace chdb
