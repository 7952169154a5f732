/*
 * Moves databases between SDX files and memory for the commands, and words the reasons when that
 * fails. Loading reads the bytes, decodes them into a new database and then rebuilds the favourite
 * groups. Both directions report through Fail, so callers add no message of their own.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "common/file_refusals.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "database/sdx_input.h"

namespace cli {

std::string ReadRefusal(const files::InputFile& file) {
  switch (file.refusal) {
    case files::InputRefusal::CannotOpen: return "cannot open: " + file.Reason();
    case files::InputRefusal::ReadFailed: return "cannot read the file: " + file.Reason();
    default: return file.Reason();
  }
}

std::unique_ptr<chdb::ChannelDatabase> LoadDatabase(const std::string& path) {
  const files::InputFile file = chdb::ReadSdxInput(path);
  if (!file) {
    Fail(path + ": " + (file.refusal == files::InputRefusal::TooLarge ? common::SdxRefusalText(file) : ReadRefusal(file)));
    return nullptr;
  }
  auto db = std::make_unique<chdb::ChannelDatabase>();
  if (!chdb::ReadSdxBytes(file.bytes.data(), file.bytes.size(), *db)) {
    Fail(path + ": not a correct SDX file (bad header, length or compressed data)");
    return nullptr;
  }
  // Needs the decoded records, so it runs only after ReadSdxBytes has succeeded.
  chdb::RebuildFavGroups(*db);
  db->databaseOpen = true;
  db->path = path;
  return db;
}

std::string WriteRefusal(const std::string& path) {
  // Copied first, because building the strings below may itself change errno.
  const int cause = errno;
  return path + ": cannot write the file" + (cause ? std::string(": ") + std::strerror(cause) : std::string());
}

bool SaveDatabase(const std::string& path, chdb::ChannelDatabase& db) {
  // Clears any older error, so that WriteRefusal cannot name a cause left by an earlier call.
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
  // Reached only for a value outside the cases above.
  return false;
}

}  // namespace cli
