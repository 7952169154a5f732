// veltrin-cli export IN OUT [--radio|--all]: the TV list (or the radio list, or both) as a CSV
// table or a VDR channels.conf, chosen by OUT's extension (.csv or .conf).
#include <cerrno>

#include "commands.h"
#include "editor/exchange/channel_export.h"

namespace cli {

int RunExport(const Args& args) {
  std::vector<std::string> paths;
  veltrin::ExportTables tables = veltrin::ExportTables::Tv;
  int tableOptions = 0;
  for (const std::string& a : args) {
    if (a == "--radio" || a == "--all") {
      tables = a == "--radio" ? veltrin::ExportTables::Radio : veltrin::ExportTables::Both;
      ++tableOptions;
    } else {
      paths.push_back(a);
    }
  }
  if (paths.size() != 2 || tableOptions > 1) return Fail("usage: veltrin-cli export IN OUT [--radio|--all]");
  const auto format = veltrin::ExportFormatOfPath(paths[1]);
  if (!format) return Fail(paths[1] + ": the name must end in .csv (CSV) or .conf (VDR channels.conf)");
  auto db = LoadDatabase(paths[0]);
  if (!db) return 1;
  const std::string text = veltrin::ExportText(*db, tables, *format);
  errno = 0;
  if (!veltrin::WriteExportFile(paths[1], text)) return Fail(WriteRefusal(paths[1]));
  return 0;
}

}  // namespace cli
