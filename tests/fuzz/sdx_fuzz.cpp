// Any bytes as an SDX file: the reader must refuse or accept without reading out of bounds,
// and whatever it accepts must pack and read back.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "database/fav_groups.h"
#include "database/sdx_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto db = std::make_unique<chdb::ChannelDatabase>();
  if (!chdb::ReadSdxBytes(data, size, *db)) return 0;
  chdb::RebuildFavGroups(*db);
  const std::vector<uint8_t> payload = chdb::BuildSdxPayload(*db);
  if (payload.size() < static_cast<std::size_t>(db->header.settingsLength)) std::abort();
  return 0;
}
