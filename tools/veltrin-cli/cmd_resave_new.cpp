/*
 * Holds two commands that end in SaveDatabase, one with a database loaded from a file and one with
 * a freshly reset one; any failure gives status 1.
 */
#include <cstdio>

#include "commands.h"
#include "database/default_database.h"

namespace cli {

int RunResave(const Args& args) {
  if (args.size() != 2) return Fail("usage: veltrin-cli resave IN OUT");
  auto db = LoadDatabase(args[0]);
  if (!db) return 1;
  if (!SaveDatabase(args[1], *db)) return 1;
  return 0;
}

int RunNew(const Args& args) {
  if (args.size() != 1) return Fail("usage: veltrin-cli new OUT");
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  return SaveDatabase(args[0], *db) ? 0 : 1;
}

}  // namespace cli
