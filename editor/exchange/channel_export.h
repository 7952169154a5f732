// The channel lists written for the programs people use beside the receiver: a CSV table
// (RFC 4180, UTF-8, one header row) and a VDR channels.conf that VDR and the channel import
// read back to the same channels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

enum class ExportTables { Tv, Radio, Both };
enum class ExportFormat { Csv, VdrChannels };

// TV first, then radio, each in table order.
std::string ChannelsAsCsv(const chdb::ChannelDatabase& db, ExportTables tables);
std::string ChannelsAsVdr(const chdb::ChannelDatabase& db, ExportTables tables);
std::string ExportText(const chdb::ChannelDatabase& db, ExportTables tables, ExportFormat format);

// ".csv" -> CSV, ".conf" -> channels.conf (any letter case); nothing for other names.
std::optional<ExportFormat> ExportFormatOfPath(std::string_view path);

// Writes the bytes through a temporary file renamed over the target; false when that fails.
bool WriteExportFile(const std::string& path, const std::string& bytes);

// What "Export..." asks first: which tables, and in which format.
struct ExportChoice {
  ExportTables tables = ExportTables::Tv;
  ExportFormat format = ExportFormat::Csv;
};
using ExportOptionsDialog = std::function<std::optional<ExportChoice>(const ExportChoice&)>;

inline constexpr const char* kExportCaption = UI_TEXT_NOOP("Texts", "Export");

// File > "Export...": the options, then the file (the extension added when the name has
// none, a question before replacing a file), then the write. True when a file was written.
bool ExportChannelsCommand(const chdb::ChannelDatabase& db, Prompts& prompts, const ExportOptionsDialog& dialog);

}  // namespace veltrin
