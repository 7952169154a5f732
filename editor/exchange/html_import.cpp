#include "editor/exchange/html_import.h"

#include <array>
#include <bitset>
#include <cstdio>
#include <cstring>

#include "files/input_file.h"
#include "database/name_charset.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

namespace {

constexpr uint32_t kFrequencyMin = 501, kFrequencyMax = 20000;
constexpr uint32_t kSymbolRateMin = 501, kSymbolRateMax = 45000;
// Numbers stop growing here: every range check treats them alike from this size on.
constexpr uint32_t kNumberCap = 10'000'000;

enum ByteClass : uint8_t { kOther = 0, kLeadDigit = 1, kZero = 2, kSeparator = 4 };

constexpr std::array<uint8_t, 256> MakeByteClasses() {
  std::array<uint8_t, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    uint8_t c = 0;
    if (b >= '1' && b <= '9') c |= kLeadDigit;
    if (b == '0') c |= kZero;
    if (b <= 0x30 || b >= 0x7F) c |= kSeparator;
    classes[b] = c;
  }
  return classes;
}
constexpr std::array<uint8_t, 256> kByteClass = MakeByteClasses();

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

// Whether any of eight bytes is a digit 1-9 (bytes with the high bit set never count):
// the "has byte between" bit trick, so that text and tags are passed over a word at a time.
bool WordHasLeadDigit(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kLow7 = kOnes * 127;
  constexpr uint64_t kAbove = 0x30, kBelow = 0x3A;  // '0' < b < ':'
  return ((kOnes * (127 + kBelow) - (x & kLow7)) & ~x & ((x & kLow7) + kOnes * (127 - kAbove)) & (kOnes * 128)) != 0;
}

// Polarisation code of a letter, -1 for other bytes.
int PolarisationOf(uint8_t b) {
  if (b == 'H' || b == 'L') return 0;
  if (b == 'V' || b == 'R') return 1;
  return -1;
}

// Reads the page byte by byte; every read advances the position. Works on its own copy of
// the position (which the compiler can keep in a register) and hands it back to the cursor
// when it goes.
struct Reader {
  Reader(const uint8_t* bytes, std::size_t length, std::size_t& cursorPosition)
      : data(bytes), size(length), pos(cursorPosition), out(cursorPosition) {}
  ~Reader() { out = pos; }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  const uint8_t* data;
  std::size_t size;
  std::size_t pos;
  std::size_t& out;

  bool AtEnd() const { return pos >= size; }
  // The next byte, or -1 at the end (the position then stays at the end).
  int Next() { return pos < size ? data[pos++] : -1; }
  // Passes over bytes until a digit 1-9 and reads it; false at the end.
  bool SkipToLeadDigit(uint32_t& digit) {
    uint64_t word;
    while (pos + sizeof word <= size) {
      std::memcpy(&word, data + pos, sizeof word);
      if (WordHasLeadDigit(word)) break;
      pos += sizeof word;
    }
    while (pos < size && !(kByteClass[data[pos]] & kLeadDigit)) ++pos;
    if (pos >= size) return false;
    digit = data[pos++] - '0';
    return true;
  }
  // Passes over separators and reads the byte that stops them; -1 at the end.
  int SkipSeparators() {
    while (pos < size && (kByteClass[data[pos]] & kSeparator)) ++pos;
    return Next();
  }
  // Reads digits into number; the byte that ends them (read), or -1 at the end.
  int ReadDigits(uint32_t& number) {
    while (pos < size) {
      uint8_t b = data[pos++];
      if (!IsDigit(b)) return b;
      if (number < kNumberCap) number = number * 10 + (b - '0');
    }
    return -1;
  }
  // Reads up to three bytes; true when they are exactly text.
  bool ReadThree(const char* text) {
    bool same = true;
    for (int i = 0; i < 3; ++i) {
      int b = Next();
      if (b != static_cast<uint8_t>(text[i])) same = false;
    }
    return same;
  }
};

const uint8_t* DataOf(const ListingPageCursor& cursor) {
  return reinterpret_cast<const uint8_t*>(cursor.bytes().data());
}

// FEC code of a three-byte text; only "1/2".."7/8" can equal one of the texts.
int FecOf(const int text[3]) {
  for (std::size_t code = 0; code < kFecTexts.size(); ++code) {
    const char* fec = kFecTexts[code];
    if (std::strlen(fec) == 3 && text[0] == static_cast<uint8_t>(fec[0]) &&
        text[1] == static_cast<uint8_t>(fec[1]) && text[2] == static_cast<uint8_t>(fec[2]))
      return static_cast<int>(code);
  }
  return -1;
}

// ScanRateAndFec; digitStart receives the position of the number's first digit, or npos.
RateAndFec ScanRateAndFecAt(ListingPageCursor& cursor, bool linked, std::size_t& digitStart) {
  Reader in(DataOf(cursor), cursor.size(), cursor.position);
  digitStart = std::string_view::npos;
  uint32_t number = 0;
  if (!in.SkipToLeadDigit(number)) return {RateScan::End};
  digitStart = in.pos - 1;
  int end = in.ReadDigits(number);
  if (end < 0) return {RateScan::End};
  if (end == ' ') {
    if (number < kSymbolRateMin || number > kSymbolRateMax) return {RateScan::KeepLooking};
    int next = in.Next();
    if (next < 0) return {RateScan::End};
    if (next == '-') {
      int text[3];
      text[0] = in.SkipSeparators();
      text[1] = in.Next();
      text[2] = in.Next();
      int fec = FecOf(text);
      if (fec < 0) return {RateScan::KeepLooking};
      return {RateScan::Found, static_cast<uint16_t>(number), static_cast<uint8_t>(fec)};
    }
    if (PolarisationOf(static_cast<uint8_t>(next)) >= 0) return {RateScan::NextRow};
    return {RateScan::KeepLooking};
  }
  if (end == '<' && linked) {
    std::size_t afterTag = in.pos;
    if (in.ReadThree("/A>")) {
      int stop = in.SkipSeparators();
      if (stop >= 0 && PolarisationOf(static_cast<uint8_t>(stop)) >= 0) return {RateScan::NextRow};
      return {RateScan::KeepLooking};
    }
    in.pos = afterTag;
    return {RateScan::KeepLooking};
  }
  return {RateScan::KeepLooking};
}

// Repeats ScanRateAndFec from the cursor while it answers keep-looking, as step 6 of the row
// scanners does. Stops early with next-row at a position known to lead there. With marking
// on, every position the search passes through is remembered as leading to next-row.
RateAndFec SearchRateCell(ListingPageCursor& cursor, bool linked, bool markNextRow) {
  RateAndFec rate{RateScan::KeepLooking};
  while (rate.result == RateScan::KeepLooking && !cursor.AtEnd()) {
    const std::size_t start = cursor.position;
    if (cursor.KnownNextRow(start)) return {RateScan::NextRow};
    if (markNextRow) cursor.MarkNextRow(start);
    std::size_t digitStart;
    rate = ScanRateAndFecAt(cursor, linked, digitStart);
    if (digitStart != std::string_view::npos && digitStart != start) {
      // Every search that reaches this digit continues exactly as the one remembered there.
      if (cursor.KnownNextRow(digitStart)) return {RateScan::NextRow};
      if (markNextRow) cursor.MarkNextRow(digitStart);
    }
  }
  return rate;
}

// Step 6 of both row scanners: the rate cell of the row whose frequency cell ends at the
// cursor. On next-row the cursor goes back so that the next call finds the following row;
// the search is then run once more to remember its positions, so that the searches of the
// rows found on the way back stop where they join it instead of scanning the same bytes.
std::optional<ListingRow> FinishRow(ListingPageCursor& cursor, bool linked, uint32_t frequency, int polarisation) {
  const std::size_t remembered = cursor.position;
  RateAndFec rate = SearchRateCell(cursor, linked, false);
  if (rate.result == RateScan::Found)
    return ListingRow{static_cast<uint16_t>(frequency), static_cast<uint8_t>(polarisation), rate.symbolRate, rate.fec};
  if (rate.result == RateScan::NextRow) {
    cursor.position = remembered;
    SearchRateCell(cursor, linked, true);
    cursor.position = remembered;
  }
  return std::nullopt;
}

// Steps 1 and 2 shared by both scanners: the frequency number and the byte that ended it.
bool ReadFrequency(Reader& in, uint32_t& number, int& end) {
  number = 0;
  if (!in.SkipToLeadDigit(number)) return false;
  end = in.ReadDigits(number);
  return true;
}

bool FrequencyInRange(uint32_t number) { return number >= kFrequencyMin && number <= kFrequencyMax; }

struct FrequencyCell {
  uint32_t frequency;
  int polarisation;
};

// Steps 1 to 5 of ScanLinkedRow (linked) or 1 to 4 of ScanPlainRow: the frequency cell of
// the next row, or nothing after the bytes that rejected it.
std::optional<FrequencyCell> ReadFrequencyCell(ListingPageCursor& cursor, bool linked) {
  Reader in(DataOf(cursor), cursor.size(), cursor.position);
  uint32_t frequency;
  int end;
  if (!ReadFrequency(in, frequency, end)) return std::nullopt;
  if (end != (linked ? '<' : ' ') || !FrequencyInRange(frequency)) return std::nullopt;
  int letter;
  if (linked) {
    if (!in.ReadThree("/A>")) return std::nullopt;
    letter = in.SkipSeparators();
  } else {
    letter = in.Next();  // no separators in the plain cell
  }
  int tag = in.Next();  // read before the letter is judged
  int polarisation = letter < 0 ? -1 : PolarisationOf(static_cast<uint8_t>(letter));
  if (polarisation < 0 || tag != '<') return std::nullopt;
  return FrequencyCell{frequency, polarisation};
}

}  // namespace

bool ListingPageCursor::KnownNextRow(std::size_t pos) const {
  std::size_t word = pos / 64;
  return word < nextRowBits_.size() && ((nextRowBits_[word] >> (pos % 64)) & 1u);
}

void ListingPageCursor::MarkNextRow(std::size_t pos) {
  if (nextRowBits_.empty()) nextRowBits_.assign(bytes_.size() / 64 + 1, 0);
  if (pos / 64 < nextRowBits_.size()) nextRowBits_[pos / 64] |= uint64_t{1} << (pos % 64);
}

RateAndFec ScanRateAndFec(ListingPageCursor& cursor, bool linked) {
  std::size_t digitStart;
  return ScanRateAndFecAt(cursor, linked, digitStart);
}

std::optional<ListingRow> ScanLinkedRow(ListingPageCursor& cursor) {
  auto cell = ReadFrequencyCell(cursor, true);
  if (!cell) return std::nullopt;
  return FinishRow(cursor, true, cell->frequency, cell->polarisation);
}

std::optional<ListingRow> ScanPlainRow(ListingPageCursor& cursor) {
  auto cell = ReadFrequencyCell(cursor, false);
  if (!cell) return std::nullopt;
  return FinishRow(cursor, false, cell->frequency, cell->polarisation);
}

std::string_view LastPathComponent(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<PageNameInfo> ParsePageFileName(std::string_view fileName, const ImportPassParams& params) {
  std::size_t at = fileName.find(" at");
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  PageNameInfo info;
  // The file name may be UTF-8 or the names' own character set; the name is cut in stored
  // bytes, which never splits a character.
  info.name = std::string(params.prefix) + chdb::NameFromOutsideText(fileName.substr(0, at), params.nameKept);
  if (info.name.size() > sizeof(chdb::SatelliteRecord::name)) info.name.resize(sizeof(chdb::SatelliteRecord::name));

  std::size_t i = at + 3;
  uint32_t angle = 0;
  for (; i < fileName.size(); ++i) {
    uint8_t b = static_cast<uint8_t>(fileName[i]);
    if (b >= 0x80) break;
    if (IsDigit(b)) angle = (angle * 10 + (b - '0')) & 0x7FFu;  // only the low 11 bits are kept
  }
  info.angle = angle;
  for (; i < fileName.size(); ++i) {
    if (fileName[i] == 'E') break;
    if (fileName[i] == 'W') {
      info.westward = true;
      break;
    }
  }
  return info;
}

std::optional<std::string> ReadPageFile(const std::string& path) {
  const files::InputFile file = files::ReadInputFile(path, files::kTextFileLimit);
  if (!file) return std::nullopt;
  return std::string(file.bytes.begin(), file.bytes.end());
}

bool HasListingRow(std::string_view page) {
  for (bool linked : {true, false}) {
    ListingPageCursor cursor(page);
    while (!cursor.AtEnd())
      if (linked ? ScanLinkedRow(cursor) : ScanPlainRow(cursor)) return true;
  }
  return false;
}

std::optional<ImportedSatellite> ImportPassOnPage(chdb::ChannelDatabase& db, Prompts& prompts,
                                                  std::string_view fileName, const std::string* page,
                                                  const ImportPassParams& params) {
  if (db.satelliteCount >= chdb::kMaxSatellites) {
    prompts.message(kSatellitesFullText, "", PromptIcon::None);
    return std::nullopt;
  }
  if (!page) {
    prompts.message(kCannotOpenPageText, "", PromptIcon::Stop);
    return std::nullopt;
  }
  auto info = ParsePageFileName(fileName, params);
  if (!info) return std::nullopt;

  chdb::SatelliteRecord sat;
  std::memset(&sat, 0, sizeof sat);
  std::memcpy(sat.name, info->name.data(), info->name.size());  // 16 bytes fill the field unterminated
  sat.SetAngle(info->angle);
  sat.SetWestward(info->westward ? 1 : 0);
  sat.SetUniversal(params.universal);
  sat.lnbLow = params.lnbLow;
  sat.lnbHigh = params.lnbHigh;
  sat.SetTone22k(2);
  const int satellite = db.satelliteCount;
  db.satellites[satellite] = sat;
  ++db.satelliteCount;

  ImportedSatellite added{satellite, sat.Name(), 0};
  // IDs are only taken during a pass, so the smallest free one only grows.
  std::bitset<chdb::kMaxTransponders> usedIds;
  for (int i = 0; i < db.transponderCount; ++i)
    if (db.transponders[i].TpId() < chdb::kMaxTransponders) usedIds.set(db.transponders[i].TpId());
  std::size_t nextId = 0;

  ListingPageCursor cursor(*page);
  // Once the table is full the remaining rows are dropped, so scanning further changes nothing.
  while (!cursor.AtEnd() && db.transponderCount < chdb::kMaxTransponders) {
    auto row = params.linked ? ScanLinkedRow(cursor) : ScanPlainRow(cursor);
    if (!row) continue;
    while (nextId < usedIds.size() && usedIds.test(nextId)) ++nextId;
    chdb::TransponderRecord tp;
    std::memset(&tp, 0, sizeof tp);
    tp.frequency = row->frequency;
    tp.symbolRate = row->symbolRate;
    tp.SetPolarisation(row->polarisation);
    tp.SetFec(row->fec);
    tp.SetSatellite(static_cast<uint32_t>(satellite));
    tp.SetTpId(static_cast<uint32_t>(nextId));
    usedIds.set(nextId);
    db.transponders[db.transponderCount++] = tp;
    ++added.transponderCount;
  }
  return added;
}

std::optional<ImportedSatellite> ImportPass(chdb::ChannelDatabase& db, Prompts& prompts, const std::string& path,
                                            const ImportPassParams& params) {
  std::optional<std::string> page;
  if (db.satelliteCount < chdb::kMaxSatellites) page = ReadPageFile(path);
  return ImportPassOnPage(db, prompts, LastPathComponent(path), page ? &*page : nullptr, params);
}

std::vector<ImportedSatellite> ImportListingPage(chdb::ChannelDatabase& db, Prompts& prompts,
                                                 const std::string& path) {
  // The page is read once and scanned by both passes.
  std::optional<std::string> page;
  if (db.satelliteCount < chdb::kMaxSatellites) page = ReadPageFile(path);
  return ImportListingPageBytes(db, prompts, path, page ? &*page : nullptr);
}

std::vector<ImportedSatellite> ImportListingPageBytes(chdb::ChannelDatabase& db, Prompts& prompts,
                                                      const std::string& path, const std::string* page) {
  std::vector<ImportedSatellite> added;
  for (const ImportPassParams* params : {&kFirstImportPass, &kSecondImportPass}) {
    auto pass = ImportPassOnPage(db, prompts, LastPathComponent(path), page, *params);
    if (pass) added.push_back(std::move(*pass));
  }
  return added;
}

std::vector<ImportedSatellite> ImportListingPageCommand(chdb::ChannelDatabase& db, Prompts& prompts) {
  auto path = prompts.askOpenPath(kImportDialogTitle, kImportFilter);
  if (!path) return {};
  return ImportListingPage(db, prompts, *path);
}

}  // namespace veltrin
