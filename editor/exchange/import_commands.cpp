/*
 * Runs two imports, of a DVB-S scan table and of a channel list, from the question for a file to
 * the closing report. Both ask for a path, read the bytes, parse them and let the caller's chooser
 * pick a satellite, and write to the database only after that, so an earlier return leaves it as
 * it was. The scan table import can also create the receiving satellite, while the channel import
 * needs one that exists. A file that cannot be read or recognised is reported through the prompts;
 * a cancelled question ends the command silently.
 */
#include "editor/exchange/import_commands.h"

#include <sys/stat.h>

#include "common/file_refusals.h"
#include "database/name_charset.h"
#include "editor/exchange/html_import.h"
#include "editor/exchange/scan_table_reader.h"
#include "editor/satellites/satellite_ops.h"
#include "files/input_file.h"

namespace veltrin {

using chdb::ChannelDatabase;

namespace {

// stat follows symbolic links, so a link to a folder counts as a folder; a path that does not
// exist gives false.
bool IsFolder(const char* path) {
  struct stat info;
  return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The file's bytes; nothing (after telling the user) when it cannot be read or is no regular
// file within the size of a real list.
std::optional<files::InputFile> ReadImportFile(Prompts& prompts, const std::string& path, const char* caption) {
  files::InputFile file = files::ReadInputFile(path, files::kTextFileLimit);
  if (file) return file;
  std::string detail;
  // Folders and other non-regular files share one advice, since picking another file cures both.
  // CannotOpen and ReadFailed fall to the default branch.
  switch (file.refusal) {
    case files::InputRefusal::Folder:
    case files::InputRefusal::NotRegularFile:
      detail = uitext::Arg(uitext::Tr("Texts", "It %1: choose a file."), common::InputRefusalText(file));
      break;
    case files::InputRefusal::TooLarge:
      detail = uitext::Arg(uitext::Tr("Texts", "It %1, far more than any scan table or channel list."),
                           common::InputRefusalText(file));
      break;
    default:
      detail = uitext::Arg(uitext::Tr("Texts", "Check that it exists and that you may read it (%1)."),
                           common::InputRefusalText(file));
      break;
  }
  prompts.messageWithDetail(uitext::Arg(uitext::Tr("Texts", "The file %1 could not be read."), path), detail, caption,
                            PromptIcon::Stop);
  return std::nullopt;
}

// The selected satellite when its index lies in the table, otherwise 0. For an empty table 0 names
// no satellite, so callers deal with satelliteCount == 0 themselves.
int ProposedSatellite(const ChannelDatabase& db) {
  return db.selectedSatellite >= 0 && db.selectedSatellite < db.satelliteCount ? db.selectedSatellite : 0;
}

}  // namespace

// No satellite is skipped, so position s in the result is satellite index s; the index a chooser
// returns depends on that.
std::vector<std::string> SatelliteNamesUtf8(const ChannelDatabase& db) {
  std::vector<std::string> names;
  for (int s = 0; s < db.satelliteCount; ++s) names.push_back(chdb::NameToUtf8(db.satellites[s].Name()));
  return names;
}

std::optional<ImportOutcome> ImportScanTableCommand(ChannelDatabase& db, Prompts& prompts,
                                                    const SatelliteChooser& chooser) {
  // Calling an empty std::function throws, so the chooser is tested before the user is asked
  // anything.
  if (!db.databaseOpen || !chooser) return std::nullopt;
  const auto path = prompts.askOpenPathIn(kImportScanTableCaption, kAnyFileFilter,
                                          IsFolder(kScanTableFolder) ? kScanTableFolder : "");
  if (!path) return std::nullopt;
  const auto file = ReadImportFile(prompts, *path, kImportScanTableCaption);
  if (!file) return std::nullopt;
  // Parsing comes before the satellite question, so a wrong file is refused before the user has to
  // choose.
  const auto table = ReadScanTable(TextOf(file->bytes));
  if (!table) {
    prompts.messageWithDetail(
        uitext::Arg(uitext::Tr("Texts", "%1 is not a DVB-S scan table."), *path),
        uitext::Arg(uitext::Tr("Texts",
                               "Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same "
                               "format."),
                    kScanTableFolder),
        kImportScanTableCaption, PromptIcon::Stop);
    return std::nullopt;
  }
  // With no satellites in the table, a new one is the only entry that can be proposed.
  SatelliteChoiceRequest request{SatelliteNamesUtf8(db), true,
                                 db.satelliteCount > 0 ? ProposedSatellite(db) : kChooseNewSatellite};
  const auto chosen = chooser(request);
  if (!chosen) return std::nullopt;
  ImportOutcome outcome;
  outcome.satellite = *chosen;
  // kChooseNewSatellite is -1, so it must be handled before the range check below, which refuses
  // negative indices.
  if (*chosen == kChooseNewSatellite) {
    const auto added = AddSatellite(db, prompts, SatelliteForScanTable(LastPathComponent(*path)));
    if (!added) return std::nullopt;
    outcome.satellite = *added;
    // Makes Changed() true even if the import then adds nothing to the new satellite.
    outcome.satelliteAdded = true;
  } else if (*chosen < 0 || *chosen >= db.satelliteCount) {
    return std::nullopt;
  }
  outcome.report = ImportScanTable(db, outcome.satellite, *table);
  prompts.message(ScanTableReportText(outcome.report), kImportScanTableCaption, PromptIcon::Information);
  return outcome;
}

std::optional<ImportOutcome> ImportChannelsCommand(ChannelDatabase& db, Prompts& prompts,
                                                   const SatelliteChooser& chooser) {
  if (!db.databaseOpen || !chooser) return std::nullopt;
  // This import offers no new satellite, so an empty table ends it before a file is asked for.
  if (db.satelliteCount == 0) {
    prompts.messageWithDetail(UI_TEXT_NOOP("Texts", "There is no satellite to receive the channels."),
                              UI_TEXT_NOOP("Texts", "Add one with \"Add Antenna\" or import a scan table first."),
                              kImportChannelsCaption, PromptIcon::Exclamation);
    return std::nullopt;
  }
  const auto path = prompts.askOpenPath(kImportChannelsCaption, kAnyFileFilter);
  if (!path) return std::nullopt;
  const auto file = ReadImportFile(prompts, *path, kImportChannelsCaption);
  if (!file) return std::nullopt;
  const auto list = ReadChannelFile(TextOf(file->bytes));
  if (!list) {
    prompts.messageWithDetail(
        uitext::Arg(uitext::Tr("Texts", "%1 is neither a dvbv5-scan channel file nor a VDR channels.conf."), *path),
        UI_TEXT_NOOP("Texts", "Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR."),
        kImportChannelsCaption, PromptIcon::Stop);
    return std::nullopt;
  }
  const auto chosen = chooser(SatelliteChoiceRequest{SatelliteNamesUtf8(db), false, ProposedSatellite(db)});
  // No new satellite was offered, so -1 is refused here like any other index outside the table.
  if (!chosen || *chosen < 0 || *chosen >= db.satelliteCount) return std::nullopt;
  ImportOutcome outcome;
  outcome.satellite = *chosen;
  outcome.report = ImportChannelList(db, *chosen, *list);
  prompts.message(ChannelListReportText(outcome.report), kImportChannelsCaption, PromptIcon::Information);
  return outcome;
}

}  // namespace veltrin
