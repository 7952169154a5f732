#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"

namespace cli {

std::unique_ptr<chdb::ChannelDatabase> LoadDatabase(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    Fail(path + ": cannot open: " + std::strerror(errno));
    return nullptr;
  }
  auto db = std::make_unique<chdb::ChannelDatabase>();
  const bool ok = chdb::ReadSdxFile(file, *db);
  std::fclose(file);
  if (!ok) {
    Fail(path + ": not a correct SDX file (bad header, length or compressed data)");
    return nullptr;
  }
  chdb::RebuildFavGroups(*db);
  db->databaseOpen = true;
  db->path = path;
  return db;
}

std::string WriteRefusal(const std::string& path) {
  const int cause = errno;
  return path + ": cannot write the file" + (cause ? std::string(": ") + std::strerror(cause) : std::string());
}

bool SaveDatabase(const std::string& path, chdb::ChannelDatabase& db) {
  errno = 0;
  switch (chdb::WriteSdxFile(path, db)) {
    case chdb::WriteOutcome::Written:
      return true;
    case chdb::WriteOutcome::CannotOpen:
      Fail(WriteRefusal(path));
      return false;
    case chdb::WriteOutcome::CompressionRefused:
      Fail(path + ": not written: the payload does not compress (an empty database is never written)");
      return false;
    case chdb::WriteOutcome::PayloadTooLarge:
      Fail(path + ": not written: the database is larger than the receiver's 1 MiB buffer");
      return false;
  }
  return false;
}

}  // namespace cli
