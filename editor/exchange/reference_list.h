// A reference list: the order, favourite groups and locks of a list the user already has, read
// from another SDX database, a VDR channels.conf or a CSV table as the export writes it. Each
// entry keeps what its format says about the channel; the matcher in
// editor/channels/reorder_like_reference.h pairs the entries with the edited database's channels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/records.h"
#include "editor/exchange/tuning_entries.h"

namespace veltrin {

enum class ReferenceFormat { Sdx, VdrChannels, Csv };

struct ReferenceEntry {
  std::string name;           // UTF-8, for reports
  std::u32string nameKey;     // the name as the comparison sees it (ReferenceNameKey)
  std::optional<chdb::ServiceKind> kind;  // the table it belongs to; nothing: either (VDR)
  std::optional<OrbitalPosition> position;
  std::optional<uint32_t> polarisation;  // the receiver's code: 0 HOR, 1 VER
  uint32_t frequencyKHz = 0;             // 0: unknown
  std::optional<uint16_t> serviceNumber;
  std::optional<uint8_t> favBits;  // in the edited database's groups (SDX, CSV)
  std::optional<bool> locked;      // SDX, CSV
};

struct ReferenceList {
  ReferenceFormat format = ReferenceFormat::Sdx;
  std::vector<ReferenceEntry> entries;  // in reference order; an SDX list: TV, then radio
  // CSV: per entry, the group names the edited database lacks (UTF-8, as written).
  std::vector<std::vector<std::string>> unknownGroups;
};

// The name as names are compared: converted to the names' character set (utf8 names), folded
// to one case there, runs of blanks (spaces, tabs) collapsed to one space and the ends trimmed.
std::u32string StoredNameKey(std::string_view stored);
std::u32string Utf8NameKey(std::string_view utf8);

// Reads the bytes of a reference file: an SDX image, a CSV table with the export's header row, or
// a channels.conf (in that order of trial). The edited database supplies the satellites a CSV
// satellite name stands for and the favourite group names CSV groups map to. Nothing when the
// bytes are none of these.
std::optional<ReferenceList> ReadReferenceBytes(const std::vector<uint8_t>& bytes, const chdb::ChannelDatabase& edited);

// Reads the file at path (through ReadInputFile, at most kTextFileLimit bytes). On failure error
// holds why, e.g. "cannot open: No such file or directory" or "is neither an SDX database, a
// CSV channel list nor a VDR channels.conf".
std::optional<ReferenceList> ReadReferenceFile(const std::string& path, const chdb::ChannelDatabase& edited,
                                               std::string& error);

// The CSV reader on its own: nothing when the text has no header row naming Name and Kind.
std::optional<ReferenceList> ReadReferenceCsv(std::string_view text, const chdb::ChannelDatabase& edited);

}  // namespace veltrin
