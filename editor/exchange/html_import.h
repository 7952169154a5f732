// Import of satellites and transponders from a transponder page saved from a satellite
// listing site. The page is not parsed as HTML: its bytes are scanned for two fixed row
// patterns, one per pass, and each pass adds one satellite named and placed from the
// page file's own name ("Some Sat 1A at 19.2\xB0E.htm").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

inline constexpr const char* kListingSiteName = "satellite listing site";
inline constexpr const char* kImportMenuText =
    UI_TEXT_NOOP("Texts", "Load Satellite from html file of satellite listing site...");
inline constexpr const char* kImportDialogTitle =
    UI_TEXT_NOOP("Texts", "Select saved html file from satellite listing site ");
inline constexpr const char* kImportFilter = "HTM Files (*.htm)|*.htm|All Files (*.*)|*.*||";
inline constexpr const char* kCannotOpenPageText = UI_TEXT_NOOP("Texts", "Can't open file !");

// One transponder row, with codes as a TransponderRecord stores them.
struct ListingRow {
  uint16_t frequency = 0;
  uint8_t polarisation = 0;
  uint16_t symbolRate = 0;
  uint8_t fec = 0;

  bool operator==(const ListingRow&) const = default;
};

enum class RateScan { Found, NextRow, KeepLooking, End };
struct RateAndFec {
  RateScan result = RateScan::End;
  uint16_t symbolRate = 0;
  uint8_t fec = 0;
};

// The page bytes and the read position of one pass. Besides the position it remembers which
// positions are known to lead to the next row, so that going back to a row after a failed
// search for its rate cell never scans the same stretch again: a pass stays linear in the
// page size whatever the bytes are.
class ListingPageCursor {
 public:
  explicit ListingPageCursor(std::string_view bytes) : bytes_(bytes) {}

  std::size_t position = 0;
  std::size_t size() const { return bytes_.size(); }
  bool AtEnd() const { return position >= bytes_.size(); }
  std::string_view bytes() const { return bytes_; }

  // Internal to the scanners: positions from which the rate search answers next-row.
  bool KnownNextRow(std::size_t pos) const;
  void MarkNextRow(std::size_t pos);

 private:
  std::string_view bytes_;
  std::vector<uint64_t> nextRowBits_;  // one bit per position, allocated on first use
};

// The next row of the linked pattern (frequency cell "11747</A> V<") or of the plain pattern
// ("11747 V<"), from the cursor's position; nothing when the bytes read so far hold none.
std::optional<ListingRow> ScanLinkedRow(ListingPageCursor& cursor);
std::optional<ListingRow> ScanPlainRow(ListingPageCursor& cursor);
// One step of the search for the rate cell ("27500 - 3/4") of the row just found.
RateAndFec ScanRateAndFec(ListingPageCursor& cursor, bool linked);

struct ImportPassParams {
  const char* prefix;
  std::size_t nameKept;  // characters of the name part kept after the prefix
  bool universal;
  uint16_t lnbLow;
  uint16_t lnbHigh;
  bool linked;  // which row pattern
};
inline constexpr ImportPassParams kFirstImportPass = {"C_", 14, false, 5150, 5150, true};
inline constexpr ImportPassParams kSecondImportPass = {"Ku_", 13, true, 9750, 10600, false};

// What one pass added.
struct ImportedSatellite {
  int index = -1;
  std::string name;
  int transponderCount = 0;
};

// Satellite name and direction taken from the page file's name.
struct PageNameInfo {
  std::string name;  // prefix and kept name part, at most 16 bytes
  uint32_t angle = 0;  // tenths of a degree, low 11 bits
  bool westward = false;
};
// Nothing when the name has no " at" after its first byte.
std::optional<PageNameInfo> ParsePageFileName(std::string_view fileName, const ImportPassParams& params);
// The bytes after the last '/'.
std::string_view LastPathComponent(std::string_view path);

// One pass over page bytes already read; page is nullptr when the file could not be read.
std::optional<ImportedSatellite> ImportPassOnPage(chdb::ChannelDatabase& db, Prompts& prompts,
                                                  std::string_view fileName, const std::string* page,
                                                  const ImportPassParams& params);
// One pass reading the file at path (a byte string, used as it is).
std::optional<ImportedSatellite> ImportPass(chdb::ChannelDatabase& db, Prompts& prompts, const std::string& path,
                                            const ImportPassParams& params);
// Both passes on one page; what each pass added, in pass order. The database changed
// exactly when the result is not empty.
std::vector<ImportedSatellite> ImportListingPage(chdb::ChannelDatabase& db, Prompts& prompts, const std::string& path);
// Both passes on page bytes already read (nullptr: the file could not be read); path names the page.
std::vector<ImportedSatellite> ImportListingPageBytes(chdb::ChannelDatabase& db, Prompts& prompts,
                                                      const std::string& path, const std::string* page);
// The command on the "Antenna" node: asks for the page, then imports it.
std::vector<ImportedSatellite> ImportListingPageCommand(chdb::ChannelDatabase& db, Prompts& prompts);

// The whole file, or nothing when it cannot be opened or read, or is not a regular file of at
// most files::kTextFileLimit bytes.
std::optional<std::string> ReadPageFile(const std::string& path);

// True when either pass would find a transponder row in the page: it is a listing page.
bool HasListingRow(std::string_view page);

}  // namespace veltrin
