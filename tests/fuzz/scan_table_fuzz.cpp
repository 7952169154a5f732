// Any bytes as a DVB-S scan table (both forms): the reader must stay inside the text, and the
// import store only transponders within the receiver's ranges and capacity.
#include <cstdint>
#include <memory>
#include <string_view>

#include "editor/exchange/scan_table_reader.h"
#include "editor/exchange/tuning_import.h"
#include "fuzz_import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto db = std::make_unique<chdb::ChannelDatabase>();
  ResetFuzzDatabase(*db);
  const auto table = veltrin::ReadScanTable(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!table) return 0;
  veltrin::ImportScanTable(*db, 0, *table);
  veltrin::ImportScanTable(*db, 1, *table);
  CheckImportedDatabase(*db);
  return 0;
}
