/*
 * Turns the channel lists into text, saves it, and runs the export dialogue from the first
 * question to the written file. ExportChannelsCommand asks for tables and format once, then loops
 * over the file question until a path is settled. ExportText picks the writer for the format, and
 * its whole result goes to WriteExportFile in one piece. Cancelling either dialog returns false
 * with nothing written.
 */
#include "editor/exchange/channel_export.h"

#include <sys/stat.h>

#include "files/atomic_file.h"
#include "editor/document/chanvel_doc.h"
#include "editor/exchange/tuning_entries.h"

namespace veltrin {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

const char* Extension(ExportFormat format) { return format == ExportFormat::Csv ? ".csv" : ".conf"; }

const char* Filter(ExportFormat format) {
  return format == ExportFormat::Csv ? "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||"
                                     : "VDR Channel Lists (*.conf)|*.conf|All Files (*.*)|*.*||";
}

bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ExportText(const chdb::ChannelDatabase& db, ExportTables tables, ExportFormat format) {
  return format == ExportFormat::Csv ? ChannelsAsCsv(db, tables) : ChannelsAsVdr(db, tables);
}

// Looks only at the end of the path, so "LIST.CSV" gives Csv and "list.csv.bak" gives nothing.
std::optional<ExportFormat> ExportFormatOfPath(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".csv")) return ExportFormat::Csv;
  if (EndsWithIgnoringCase(path, ".conf")) return ExportFormat::VdrChannels;
  return std::nullopt;
}

bool WriteExportFile(const std::string& path, const std::string& bytes) {
  return files::WriteFileAtomically(path, {{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}});
}

bool ExportChannelsCommand(const chdb::ChannelDatabase& db, Prompts& prompts, const ExportOptionsDialog& dialog) {
  if (!db.databaseOpen || !dialog) return false;
  const auto choice = dialog(ExportChoice{});
  if (!choice) return false;
  while (true) {
    auto path = prompts.askSavePath(kExportCaption, Filter(choice->format));
    if (!path) return false;
    const std::size_t slash = path->rfind('/');
    const std::string fileName = path->substr(slash == std::string::npos ? 0 : slash + 1);
    // Only the part after the last slash is searched for a dot: "/tv.d/list" becomes
    // "/tv.d/list.csv", while "list.txt" keeps its name whatever the format. This must come before
    // the existence check, so that the question is about the file really written.
    if (fileName.find('.') == std::string::npos) *path += Extension(choice->format);
    // Answering no asks for another path; the chosen tables and format are kept.
    if (FileExists(*path) && !prompts.askYesNo(ReplaceFileQuestion(*path), kExportCaption, PromptIcon::Exclamation))
      continue;
    if (WriteExportFile(*path, ExportText(db, choice->tables, choice->format))) return true;
    prompts.messageWithDetail(
        uitext::Arg(uitext::Tr("Texts", "The channel list could not be written to %1."), *path),
        UI_TEXT_NOOP("Texts", "Check that the folder exists and that you may write to it, or choose another file."),
        kExportCaption, PromptIcon::Stop);
    return false;
  }
}

}  // namespace veltrin
