// Any bytes as a saved listing page (and, before a first NUL in the opening bytes, as the
// page's file name): both import passes must stay inside the page and store only rows
// within the scanners' ranges.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/prompts.h"
#include "database/records.h"
#include "editor/exchange/html_import.h"

namespace {

class SilentPrompts : public Prompts {
 public:
  void message(const std::string&, const std::string&, PromptIcon) override {}
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto db = std::make_unique<chdb::ChannelDatabase>();
  static SilentPrompts prompts;
  db->satelliteCount = 0;
  db->transponderCount = 0;

  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string fileName = "Fuzz Sat at 19.2\xB0" "E.htm";
  std::size_t nul = bytes.substr(0, 48).find('\0');
  if (nul != std::string_view::npos) {
    fileName.assign(bytes.substr(0, nul));
    bytes.remove_prefix(nul + 1);
  }
  const std::string page(bytes);
  for (const auto* params : {&veltrin::kFirstImportPass, &veltrin::kSecondImportPass})
    veltrin::ImportPassOnPage(*db, prompts, fileName, &page, *params);

  if (db->satelliteCount > 2 || db->transponderCount > chdb::kMaxTransponders) std::abort();
  for (int i = 0; i < db->transponderCount; ++i) {
    const chdb::TransponderRecord& tp = db->transponders[i];
    if (tp.frequency < 501 || tp.frequency > 20000 || tp.symbolRate < 501 || tp.symbolRate > 45000 ||
        tp.Fec() < 1 || tp.Fec() > 5 || tp.Polarisation() > 1 || tp.Satellite() >= 2 ||
        tp.TpId() != static_cast<uint32_t>(i))
      std::abort();
  }
  return 0;
}
