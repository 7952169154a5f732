// Any bytes as a VDR channels.conf: the reader must stay inside the text, and the import store
// only channels on transponders it found or added, each in the table its video PID says.
#include <cstdint>
#include <memory>
#include <string_view>

#include "editor/exchange/vdr_channels_reader.h"
#include "editor/exchange/tuning_import.h"
#include "fuzz_import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto db = std::make_unique<chdb::ChannelDatabase>();
  ResetFuzzDatabase(*db);
  const auto list = veltrin::ReadVdrChannels(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!list) return 0;
  veltrin::ImportChannelList(*db, 0, *list);
  CheckImportedDatabase(*db);
  return 0;
}
