/*
 * Turns the bytes of a channel list into a ReferenceList whose entries can be compared by name
 * key. Each format has its own reader, which returns nothing for bytes it does not accept, and the
 * first reader to accept them decides the format. Names from all formats pass through the same
 * folding and blank collapsing, so their keys can meet. What a format does not say stays unset in
 * the entry instead of getting a made-up value. Only the CSV reader consults the edited database,
 * for satellite positions and favourite group numbers.
 */
#include "editor/exchange/reference_list.h"

#include <memory>
#include <unordered_map>

#include "common/file_refusals.h"
#include "common/ui_text.h"
#include "database/fav_groups.h"
#include "files/input_file.h"
#include "database/name_charset.h"
#include "database/sdx_file.h"
#include "database/sdx_input.h"
#include "editor/exchange/vdr_channels_reader.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

namespace {

// Length limit handed to the conversion of outside channel and satellite names; group names use 15
// instead.
constexpr std::size_t kStoredNameBytes = 27;

// A blank is only remembered, and written once another character follows. That trims the end and
// shrinks runs, and while key is empty nothing is remembered, which trims the start: "  a \t b "
// becomes "a b".
std::u32string CollapseBlanks(const std::u32string& folded) {
  std::u32string key;
  key.reserve(folded.size());
  bool blank = false;
  for (char32_t c : folded) {
    if (c == U' ' || c == U'\t') {
      blank = !key.empty();
      continue;
    }
    if (blank) key += U' ';
    blank = false;
    key += c;
  }
  return key;
}

// VDR and CSV lists write the receiver's codes as letters: H and L are stored as HOR, V and R as VER.
std::optional<uint32_t> PolarisationOfLetter(char letter) {
  switch (letter) {
    case 'H': case 'h': case 'L': case 'l': return 0;
    case 'V': case 'v': case 'R': case 'r': return 1;
    default: return std::nullopt;
  }
}

// ---- SDX ----

std::optional<ReferenceList> ReadSdxReference(const std::vector<uint8_t>& bytes) {
  // Bytes over the SDX limit are not an error here: the caller goes on to try them as text.
  if (bytes.size() > chdb::kSdxFileLimit) return std::nullopt;
  // The image is read into a database of its own, so the edited one stays untouched.
  auto db = std::make_unique<chdb::ChannelDatabase>();
  if (!chdb::ReadSdxBytes(bytes.data(), bytes.size(), *db)) return std::nullopt;
  ReferenceList list;
  list.format = ReferenceFormat::Sdx;
  for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio}) {
    const chdb::ChannelRecord* table = db->Channels(kind);
    for (int i = 0; i < db->Count(kind); ++i) {
      const chdb::ChannelRecord& ch = table[i];
      ReferenceEntry entry;
      entry.name = chdb::NameToUtf8(ch.Name());
      entry.nameKey = StoredNameKey(ch.Name());
      entry.kind = kind;
      entry.serviceNumber = ch.serviceNumber;
      // Copied bit for bit: group g of the other database counts as group g of the edited one,
      // whatever the two are called.
      entry.favBits = ch.favBits;
      entry.locked = ch.Locked();
      // The channel leads to its transponder and that to its satellite. Where a link is missing
      // the index is negative, and the fields that depend on it stay unset.
      const int tp = chdb::TransponderOfChannel(*db, ch);
      const int sat = tp < 0 ? -1 : chdb::SatelliteOfTransponder(*db, tp);
      if (tp >= 0) {
        entry.polarisation = db->transponders[tp].Polarisation();
        // Stored MHz become kHz, the unit of the other formats: 11747 gives 11747000.
        entry.frequencyKHz = db->transponders[tp].frequency * 1000u;
      }
      if (sat >= 0 && sat < db->satelliteCount)
        entry.position = OrbitalPosition{db->satellites[sat].Angle(), db->satellites[sat].Westward() != 0};
      list.entries.push_back(std::move(entry));
    }
  }
  return list;
}

// ---- VDR channels.conf ----

std::optional<ReferenceList> ReadVdrReference(std::string_view text) {
  const auto channels = ReadVdrChannels(text);
  if (!channels) return std::nullopt;
  ReferenceList list;
  list.format = ReferenceFormat::VdrChannels;
  for (const ServiceEntry& service : channels->entries) {
    ReferenceEntry entry;
    entry.name = service.name;
    entry.nameKey = Utf8NameKey(service.name);
    // The position counts only when the line gave a satellite; otherwise it stays open. Kind,
    // favourite groups and lock are not set for this format either.
    if (service.satellite) entry.position = service.position;
    entry.polarisation = PolarisationOfLetter(service.tuning.polarisation);
    entry.frequencyKHz = service.tuning.frequencyKHz;
    entry.serviceNumber = service.serviceId;
    list.entries.push_back(std::move(entry));
  }
  return list;
}

// ---- CSV ----

// Splits RFC 4180 text into rows of fields (quoted fields may hold commas, quotes and line breaks).
std::vector<std::vector<std::string>> CsvRows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, fieldStarted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Must be tested before the closing quote: in "a""b" the inner pair stands for one quote and
      // both characters are consumed, giving a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      // A quote opens a quoted field only as its first character; later in an unquoted field, as
      // in 5" dish, it is kept as text.
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      // A comma promises another field even if nothing follows, so "a," gives two fields, the
      // second empty.
      fieldStarted = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      // A line without any character adds no row, so blank lines before the header do no harm.
      if (fieldStarted || !field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
      }
      // A moved-from vector or string has no specified content, so both are cleared before the
      // next row uses them.
      row.clear();
      field.clear();
      fieldStarted = false;
    } else {
      field += c;
    }
  }
  // Text without a final line break still has its last row pending here; a quote left open also
  // ends with the text.
  if (fieldStarted || !field.empty() || !row.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Index of each known column in the header row, or -1 when the header lacks it.
struct CsvColumns {
  int name = -1, kind = -1, satellite = -1, frequency = -1, polarisation = -1, service = -1, lock = -1,
      groups = -1;
};

// Columns may stand in any order and unknown headers are ignored. If a header occurs twice, the
// later column wins.
CsvColumns ColumnsOf(const std::vector<std::string>& header) {
  CsvColumns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view h = TrimBlanks(header[i]);
    const int index = static_cast<int>(i);
    if (EqualsIgnoringCase(h, "Name")) columns.name = index;
    else if (EqualsIgnoringCase(h, "Kind")) columns.kind = index;
    else if (EqualsIgnoringCase(h, "Satellite")) columns.satellite = index;
    else if (EqualsIgnoringCase(h, "Frequency (MHz)")) columns.frequency = index;
    else if (EqualsIgnoringCase(h, "Polarisation")) columns.polarisation = index;
    else if (EqualsIgnoringCase(h, "Service number")) columns.service = index;
    else if (EqualsIgnoringCase(h, "Lock")) columns.lock = index;
    else if (EqualsIgnoringCase(h, "Favourite groups")) columns.groups = index;
  }
  return columns;
}

// An absent column and a row shorter than the header both read as empty, so callers need no bounds
// check. The result is a view into the row and must not outlive it.
std::string_view FieldAt(const std::vector<std::string>& row, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return {};
  return TrimBlanks(row[static_cast<std::size_t>(column)]);
}

// The positions of the edited database's satellites by name key (the first of a name wins).
class SatellitePositions {
 public:
  // emplace leaves an existing key alone, so a later satellite of the same name does not replace
  // the earlier position.
  explicit SatellitePositions(const chdb::ChannelDatabase& db) {
    for (int s = 0; s < db.satelliteCount; ++s)
      byName_.emplace(StoredNameKey(db.satellites[s].Name()),
                      OrbitalPosition{db.satellites[s].Angle(), db.satellites[s].Westward() != 0});
  }
  std::optional<OrbitalPosition> Named(std::string_view utf8) const {
    // Without this test an empty field could match a satellite whose own name is blank.
    if (utf8.empty()) return std::nullopt;
    const auto found = byName_.find(Utf8NameKey(utf8));
    if (found == byName_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::unordered_map<std::u32string, OrbitalPosition> byName_;
};

// Tries the texts of codes 0 to 3 first, then a single letter, where L counts as 0 and R as 1.
// Other text leaves the polarisation open.
std::optional<uint32_t> PolarisationOfText(std::string_view text) {
  for (uint32_t code = 0; code < 4; ++code)
    if (EqualsIgnoringCase(text, PolarisationText(code))) return code;
  if (text.size() == 1) return PolarisationOfLetter(text[0]);
  return std::nullopt;
}

}  // namespace

std::u32string StoredNameKey(std::string_view stored) { return CollapseBlanks(chdb::FoldedName(stored)); }

// Conversion to the stored character set comes before folding, so this key and that of
// StoredNameKey are built from the same kind of text.
std::u32string Utf8NameKey(std::string_view utf8) {
  return CollapseBlanks(chdb::FoldedName(chdb::NameFromOutsideText(utf8, kStoredNameBytes)));
}

std::optional<ReferenceList> ReadReferenceCsv(std::string_view text, const chdb::ChannelDatabase& edited) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
  const auto rows = CsvRows(text);
  if (rows.empty()) return std::nullopt;
  const CsvColumns columns = ColumnsOf(rows[0]);
  // The refusal lets ReadReferenceBytes go on to the VDR reader.
  if (columns.name < 0 || columns.kind < 0) return std::nullopt;

  // Folded once for all rows; the index is also the group's bit number. Blanks are not collapsed
  // here, nor in the CSV's group names below.
  std::vector<std::u32string> groupKeys;
  for (int g = 0; g < chdb::kFavGroupCount; ++g) groupKeys.push_back(chdb::FoldedName(edited.settings.FavName(g)));

  const SatellitePositions satellites(edited);
  ReferenceList list;
  list.format = ReferenceFormat::Csv;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const std::string_view kind = FieldAt(row, columns.kind);
    ReferenceEntry entry;
    if (EqualsIgnoringCase(kind, "TV")) entry.kind = chdb::ServiceKind::Tv;
    else if (EqualsIgnoringCase(kind, "Radio")) entry.kind = chdb::ServiceKind::Radio;
    else continue;  // neither table's row
    entry.name = std::string(FieldAt(row, columns.name));
    entry.nameKey = Utf8NameKey(entry.name);
    entry.position = satellites.Named(FieldAt(row, columns.satellite));
    entry.polarisation = PolarisationOfText(FieldAt(row, columns.polarisation));
    // 11747 becomes 11747000 kHz. From 100000 up the value is ignored and the frequency stays 0,
    // unknown, so the product stays small enough for 32 bits.
    if (auto mhz = ParseDecimal(FieldAt(row, columns.frequency)); mhz && *mhz < 100000) entry.frequencyKHz = *mhz * 1000;
    // Checked before the cast, which would otherwise turn 65537 into service number 1.
    if (auto sid = ParseDecimal(FieldAt(row, columns.service)); sid && *sid <= 0xFFFF)
      entry.serviceNumber = static_cast<uint16_t>(*sid);
    const std::string_view lock = FieldAt(row, columns.lock);
    // Any other text leaves the lock unset, which differs from unlocked.
    if (EqualsIgnoringCase(lock, "yes")) entry.locked = true;
    else if (EqualsIgnoringCase(lock, "no")) entry.locked = false;

    std::vector<std::string> unknown;
    // With the column present, an empty field means no group, favBits 0. Without the column
    // favBits stays unset and says nothing about groups.
    if (columns.groups >= 0) {
      uint8_t bits = 0;
      std::string_view rest = FieldAt(row, columns.groups);
      while (!rest.empty()) {
        // For the last group find gives npos, and substr then takes all that is left. "News;
        // Sport" yields two trimmed names, and empty pieces, as in ";;", are skipped.
        const std::size_t end = rest.find(';');
        const std::string_view group = TrimBlanks(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (group.empty()) continue;
        const std::u32string key = chdb::FoldedName(chdb::NameFromOutsideText(group, 15));
        bool found = false;
        for (int g = 0; g < chdb::kFavGroupCount && !found; ++g) {
          if (groupKeys[static_cast<std::size_t>(g)] != key) continue;
          // Group 2 sets bit value 4. The loop stops at the first match, so a later group with the
          // same key gets no bit.
          bits = static_cast<uint8_t>(bits | (1u << g));
          found = true;
        }
        if (!found) unknown.emplace_back(group);
      }
      entry.favBits = bits;
    }
    list.entries.push_back(std::move(entry));
    // Pushed for every entry, even when empty, so that both vectors share one index; skipped rows
    // add to neither.
    list.unknownGroups.push_back(std::move(unknown));
  }
  return list;
}

std::optional<ReferenceList> ReadReferenceBytes(const std::vector<uint8_t>& bytes, const chdb::ChannelDatabase& edited) {
  if (auto sdx = ReadSdxReference(bytes)) return sdx;
  const std::string_view text = TextOf(bytes);
  if (auto csv = ReadReferenceCsv(text, edited)) return csv;
  return ReadVdrReference(text);
}

std::optional<ReferenceList> ReadReferenceFile(const std::string& path, const chdb::ChannelDatabase& edited,
                                               std::string& error) {
  const files::InputFile file = files::ReadInputFile(path, files::kTextFileLimit);
  if (!file) {
    // Open and read failures name the step that failed before the reason; for other refusals the
    // reason stands alone.
    switch (file.refusal) {
      case files::InputRefusal::CannotOpen:
        error = uitext::Arg(uitext::Tr("Texts", "cannot open: %1"), common::InputRefusalText(file));
        break;
      case files::InputRefusal::ReadFailed:
        error = uitext::Arg(uitext::Tr("Texts", "cannot read the file: %1"), common::InputRefusalText(file));
        break;
      default: error = common::InputRefusalText(file); break;
    }
    return std::nullopt;
  }
  auto list = ReadReferenceBytes(file.bytes, edited);
  if (!list) error = uitext::Tr("Texts", "is neither an SDX database, a CSV channel list nor a VDR channels.conf");
  return list;
}

}  // namespace veltrin
