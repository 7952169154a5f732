// veltrin-cli import-scan IN TABLE OUT (--satellite INDEX | --new-satellite) and
// veltrin-cli import-channels IN FILE OUT --satellite INDEX: the editor's "Import Scan Table..."
// and "Import Channels..." on the database read from IN, written to OUT. The report goes to
// standard output as "key: value" lines; a file that is not of the kind leaves OUT unwritten.
#include <cstdio>
#include <optional>

#include "commands.h"
#include "files/input_file.h"
#include "editor/exchange/scan_table_reader.h"
#include "editor/exchange/tuning_import.h"
#include "editor/exchange/html_import.h"
#include "editor/satellites/satellite_ops.h"

namespace cli {

namespace {

struct ImportArgs {
  std::string in, file, out;
  std::optional<int> satellite;
  bool newSatellite = false;
};

std::optional<int> ParseIndex(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Three paths and the satellite options; nothing (after the usage line) when they do not fit.
std::optional<ImportArgs> ParseImportArgs(const Args& args, bool allowNew, const char* usage) {
  ImportArgs parsed;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--satellite" && i + 1 < args.size() && !parsed.satellite) {
      parsed.satellite = ParseIndex(args[++i]);
      if (!parsed.satellite) {
        Fail("--satellite needs a satellite's 0-based position, as 'dump' lists them");
        return std::nullopt;
      }
    } else if (args[i] == "--new-satellite" && allowNew) {
      parsed.newSatellite = true;
    } else {
      paths.push_back(args[i]);
    }
  }
  if (paths.size() != 3 || parsed.newSatellite == parsed.satellite.has_value()) {
    Fail(std::string("usage: veltrin-cli ") + usage);
    return std::nullopt;
  }
  parsed.in = paths[0];
  parsed.file = paths[1];
  parsed.out = paths[2];
  return parsed;
}

bool SatelliteExists(const chdb::ChannelDatabase& db, const ImportArgs& args) {
  if (*args.satellite < db.satelliteCount) return true;
  Fail(args.in + " has no satellite " + std::to_string(*args.satellite) + " (it has " +
       std::to_string(db.satelliteCount) + "; positions start at 0); " + args.out + " not written");
  return false;
}

// The file to import, read whole; nothing (after saying why, and that OUT is not written) when it
// cannot be read or is no regular file within the size of a real list.
std::optional<files::InputFile> ReadListFile(const ImportArgs& args) {
  files::InputFile file = files::ReadInputFile(args.file, files::kTextFileLimit);
  if (!file) {
    Fail(args.file + ": " + ReadRefusal(file) + "; " + args.out + " not written");
    return std::nullopt;
  }
  return file;
}

void PrintTransponderKeys(const veltrin::TransponderTally& t) {
  std::printf("added: %d\npresent: %d\nskipped-s2: %d\nskipped-fec: %d\nskipped-full: %d\nskipped-range: %d\n",
              t.added, t.present, t.skippedS2, t.skippedFec, t.skippedFull, t.skippedRange);
}

// Model messages (only "Satellites are full" can come) go to stderr.
class StderrPrompts : public Prompts {
 public:
  void message(const std::string& text, const std::string&, PromptIcon) override { Fail(text); }
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

int RunImportScan(const Args& args) {
  const auto parsed = ParseImportArgs(args, true, "import-scan IN TABLE OUT (--satellite INDEX | --new-satellite)");
  if (!parsed) return 1;
  auto db = LoadDatabase(parsed->in);
  if (!db) return 1;
  const auto file = ReadListFile(*parsed);
  if (!file) return 1;
  const auto table = veltrin::ReadScanTable(veltrin::TextOf(file->bytes));
  if (!table) return Fail(parsed->file + ": not a DVB-S scan table; " + parsed->out + " not written");
  int satellite = 0;
  if (parsed->newSatellite) {
    StderrPrompts prompts;
    const auto added = veltrin::AddSatellite(
        *db, prompts, veltrin::SatelliteForScanTable(veltrin::LastPathComponent(parsed->file)));
    if (!added) return 1;
    satellite = *added;
  } else {
    if (!SatelliteExists(*db, *parsed)) return 1;
    satellite = *parsed->satellite;
  }
  const veltrin::ImportReport report = veltrin::ImportScanTable(*db, satellite, *table);
  PrintTransponderKeys(report.transponders);
  FlushOutput();
  return SaveDatabase(parsed->out, *db) ? 0 : 1;
}

int RunImportChannels(const Args& args) {
  const auto parsed = ParseImportArgs(args, false, "import-channels IN FILE OUT --satellite INDEX");
  if (!parsed) return 1;
  auto db = LoadDatabase(parsed->in);
  if (!db) return 1;
  const auto file = ReadListFile(*parsed);
  if (!file) return 1;
  const auto list = veltrin::ReadChannelFile(veltrin::TextOf(file->bytes));
  if (!list)
    return Fail(parsed->file + ": neither a dvbv5-scan channel file nor a VDR channels.conf; " + parsed->out +
                " not written");
  if (!SatelliteExists(*db, *parsed)) return 1;
  const veltrin::ImportReport report = veltrin::ImportChannelList(*db, *parsed->satellite, *list);
  PrintTransponderKeys(report.transponders);
  const veltrin::ChannelTally& c = report.channels;
  std::printf("skipped-other-satellite: %d\ntv-added: %d\nradio-added: %d\n", c.skippedOtherSatellite, c.tvAdded,
              c.radioAdded);
  std::printf("channels-present: %d\nchannels-skipped-s2: %d\nchannels-skipped-full: %d\nunreadable-lines: %d\n",
              c.present, c.skippedS2, c.skippedFull, report.unreadable);
  FlushOutput();
  return SaveDatabase(parsed->out, *db) ? 0 : 1;
}

}  // namespace cli
