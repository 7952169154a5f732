/*
 * Checks the import of saved satellite listing pages at three levels: the row scanners on byte
 * strings, the satellite name and angle taken from the file name, and whole imports into a
 * database. ScanAll drives the scanners under test and ReferenceRows a slow second reading; their
 * rows are compared on a table of cases and on random pages with fixed seeds. The import tests
 * place a page in a folder of their own under the name to be parsed. An import reads it twice, the
 * first pass taking linked rows for a "C_" satellite and the second plain rows for a "Ku_" one,
 * while FakePrompts records every message.
 */
#include "editor/exchange/html_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "satellite_fixtures.h"
#include "tests/support/fake_prompts.h"

namespace {

using namespace veltrin;
using namespace sattest;
namespace fs = std::filesystem;

// Every row one pass finds in the bytes, as ImportPass collects them.
std::vector<ListingRow> ScanAll(std::string_view bytes, bool linked) {
  ListingPageCursor cursor(bytes);
  std::vector<ListingRow> rows;
  // An empty result only means that one candidate was given up, so the loop goes on until the
  // cursor is at the end.
  while (!cursor.AtEnd()) {
    auto row = linked ? ScanLinkedRow(cursor) : ScanPlainRow(cursor);
    if (row) rows.push_back(*row);
  }
  return rows;
}

// A plain reading of the row rules, one byte at a time with no shortcuts, to check the
// scanners against on arbitrary bytes.
struct ReferenceScanner {
  // Only a view: the bytes must outlive the scanner. The rows it returns hold plain numbers and do
  // not depend on them.
  std::string_view s;
  std::size_t pos = 0;

  // The cast keeps bytes from 0x80 up positive, so 0xB0 reads as 176 and cannot be mistaken for
  // the -1 that marks the end.
  int Get() { return pos < s.size() ? static_cast<uint8_t>(s[pos++]) : -1; }
  // The lower bound includes the digit 0 as well as spaces, dashes and slashes. The end mark -1 is
  // not a separator, so SkipSep stops there.
  static bool Sep(int b) { return b >= 0 && (b <= 0x30 || b >= 0x7F); }
  // H and L give 0, V and R give 1. Anything else, the end mark included, gives -1.
  static int Pol(int b) { return b == 'H' || b == 'L' ? 0 : b == 'V' || b == 'R' ? 1 : -1; }
  // The byte it returns has already been consumed.
  int SkipSep() {
    int b;
    do b = Get();
    while (Sep(b));
    return b;
  }
  // Number from a lead digit; returns the ending byte (-1 at the end).
  bool Number(long long& n, int& end) {
    // Everything before a digit from 1 to 9 is passed over, leading zeros too, so "0011747" reads
    // as 11747. The byte after the number is consumed as well and handed back in end.
    int b;
    do b = Get();
    while (b >= 0 && !(b >= '1' && b <= '9'));
    if (b < 0) return false;
    n = b - '0';
    for (;;) {
      end = Get();
      // The end mark -1 is below '0', so a number cut off by the end of the page still counts,
      // with end set to -1.
      if (end < '0' || end > '9') return true;
      // From 1000000000 on, further digits are read but no longer added. The value stays far above
      // every limit, so a very long number can neither overflow nor fall back into range.
      if (n < 1000000000LL) n = n * 10 + (end - '0');
    }
  }
  // Found is a rate with its FEC, Next the frequency cell of another row, Keep means try again
  // from the current position, and End that the bytes ran out.
  enum R { Found, Next, Keep, End };
  R Rate(bool linked, long long& rate, int& fec) {
    long long n;
    int end;
    if (!Number(n, end)) return End;
    if (end < 0) return End;
    if (end == ' ') {
      // An out-of-range number is given up right after its space, without looking at what follows:
      // "400 - 3/4" leaves the position at 4.
      if (n < 501 || n > 45000) return Keep;
      int b = Get();
      if (b < 0) return End;
      if (b == '-') {
        // Elements in braces are evaluated from left to right, so the three calls take consecutive
        // bytes. SkipSep comes first to allow both "-3/4" and "- 3/4".
        int t[3] = {SkipSep(), Get(), Get()};
        const char* fecs[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};
        // The FEC code is the place in the list counted from 1, so "3/4" gives 3. "Auto" matches
        // nothing, and the search goes on behind its first three bytes.
        for (int i = 0; i < 5; ++i)
          if (t[0] == fecs[i][0] && t[1] == fecs[i][1] && t[2] == fecs[i][2]) {
            rate = n;
            fec = i + 1;
            return Found;
          }
        return Keep;
      }
      // A number, a space and a polarisation letter look like the next row's frequency cell, so
      // "27500 V" ends this row's search.
      return Pol(b) >= 0 ? Next : Keep;
    }
    if (end == '<' && linked) {
      // If the tag is not "</A>", the position returns to just after the '<', so a number inside
      // another tag is still seen. After "27500<B>" it stands at 6.
      std::size_t mark = pos;
      int a = Get(), b = Get(), c = Get();
      if (a == '/' && b == 'A' && c == '>') return Pol(SkipSep()) >= 0 ? Next : Keep;
      pos = mark;
      return Keep;
    }
    return Keep;
  }
  // Makes one attempt at a row. An empty result means that the attempt failed, not that the page
  // is finished.
  std::optional<ListingRow> Row(bool linked) {
    long long n;
    int end;
    if (!Number(n, end)) return std::nullopt;
    if (end != (linked ? '<' : ' ') || n < 501 || n > 20000) return std::nullopt;
    int letter;
    if (linked) {
      int a = Get(), b = Get(), c = Get();
      if (!(a == '/' && b == 'A' && c == '>')) return std::nullopt;
      // A linked cell may have separators before the letter. In a plain cell the letter must
      // follow the one space directly, so "11747  V<" with two spaces gives no row.
      letter = SkipSep();
    } else {
      letter = Get();
    }
    // This byte is consumed even when the letter is wrong. In "11747 X12000 V<" it takes the 1 of
    // 12000, and the next attempt reads the frequency as 2000.
    int tag = Get();
    if (Pol(letter) < 0 || tag != '<') return std::nullopt;
    // The place just after the frequency cell, kept in case the rate search runs into another row.
    std::size_t mark = pos;
    long long rate = 0;
    int fec = 0;
    R r;
    // Every Keep resumes where the last attempt stopped, so the rate may stand several cells
    // further on.
    do r = Rate(linked, rate, fec);
    while (r == Keep && pos < s.size());
    if (r == Found)
      return ListingRow{static_cast<uint16_t>(n), static_cast<uint8_t>(Pol(letter)), static_cast<uint16_t>(rate),
                        static_cast<uint8_t>(fec)};
    // The search has already consumed the next row's frequency, so without going back that row
    // would be lost. In "11747 V<", "TBA", "12000 H<" the 12000 ends the search, and the next
    // attempt, starting behind 11747 V<, finds 12000 as a frequency.
    if (r == Next) pos = mark;
    return std::nullopt;
  }
  std::vector<ListingRow> All(bool linked) {
    std::vector<ListingRow> rows;
    // Row consumes at least one byte per call, and going back never passes the frequency just
    // read, so the loop ends.
    while (pos < s.size())
      if (auto row = Row(linked)) rows.push_back(*row);
    return rows;
  }
};

std::vector<ListingRow> ReferenceRows(std::string_view bytes, bool linked) {
  return ReferenceScanner{bytes}.All(linked);
}

// Each case gives the rows expected from both scanners, so it also shows what the other kind of
// scan must not find.
struct RowCase {
  const char* what;
  std::string bytes;
  std::vector<ListingRow> linked;
  std::vector<ListingRow> plain;
};

TEST(RowScanners, TableOfPatternsAndRejections) {
  // The fields are frequency, polarisation, symbol rate and FEC code.
  const ListingRow v11747{11747, 1, 27500, 3};
  const ListingRow h11747{11747, 0, 27500, 3};
  const std::vector<RowCase> cases = {
      {"plain frequency cell", "<td>11747 H</td><td>27500 - 3/4</td>", {}, {h11747}},
      {"linked frequency cell", "<A HREF=x>11747</A> H</TD><TD>27500 - 3/4</TD>", {h11747}, {}},
      {"lower-case tag", "<a href=x>11747</a> H</td><td>27500 - 3/4</td>", {}, {}},
      {"no space before the FEC", "11747 V<td>27500 -3/4", {}, {v11747}},
      {"space after the dash", "11747 V<td>27500 - 3/4", {}, {v11747}},
      {"Auto is no FEC", "11747 V<td>27500 - Auto", {}, {}},
      {"rate directly followed by dash is passed over", "11747 V<td>27500-3/4</td> 22000 - 5/6",
       {}, {{11747, 1, 22000, 4}}},
      {"L and R letters", "12000 L< 27500 - 1/2 12100 R< 27500 - 7/8", {}, {{12000, 0, 27500, 1}, {12100, 1, 27500, 5}}},
      {"two identical rows", "11747 V< 27500 - 3/4 11747 V< 27500 - 3/4", {}, {v11747, v11747}},
      {"frequency limits", "500 V< 27500 - 3/4 501 V< 27500 - 3/4 20000 V< 27500 - 3/4 20001 V< 27500 - 3/4",
       {}, {{501, 1, 27500, 3}, {20000, 1, 27500, 3}}},
      {"rate limits", "12000 V< 500 - 3/4 501 - 1/2 12001 V< 45001 - 3/4 45000 - 2/3",
       {}, {{12000, 1, 501, 1}, {12001, 1, 45000, 2}}},
      {"plain row without rate gives way to the next row",
       "<td>11747 V</td><td>TBA</td><td>12000 H</td><td>22000 - 5/6</td>", {}, {{12000, 0, 22000, 4}}},
      {"linked row without rate gives way to the next row",
       "<A>11747</A> V</TD><TD>TBA</TD><A>12000</A> H</TD><TD>22000 - 5/6</TD>", {{12000, 0, 22000, 4}}, {}},
      {"other tag after a number is passed over", "<A>11747</A> V</TD> 30000<B> 27500 - 3/4", {v11747}, {}},
      {"wrong letter eats one more byte", "11747 X12000 V< 27500 - 3/4", {}, {{2000, 1, 27500, 3}}},
      {"wrong linked letter eats one more byte", "11747</A> X12000</A> V< 27500 - 3/4", {{2000, 1, 27500, 3}}, {}},
      {"separators before the letter", "11747</A>\t\r\n \xB0\xA0V< 27500 - 3/4", {v11747}, {}},
      {"no separators in the plain cell", "11747  V< 27500 - 3/4", {}, {}},
      {"high bytes between dash and FEC", "11747 V< 27500 -\xC2\xA0" "3/4", {}, {v11747}},
      {"zeros outside numbers", "0011747 V< 0027500 - 3/4", {}, {v11747}},
      {"huge numbers", "1000000000000011747 V< 27500 - 3/4 11747 V< 999999999999999999 - 3/4", {}, {}},
      {"file ends inside the rate cell", "11747 V< 27500 - 3/", {}, {}},
      {"file ends after the frequency", "11747 V<", {}, {}},
      {"empty", "", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScanAll(c.bytes, true), c.linked) << c.what;
    EXPECT_EQ(ScanAll(c.bytes, false), c.plain) << c.what;
    // The reference must meet the same written expectations. Only then does its agreement on
    // random pages say anything about the scanners.
    EXPECT_EQ(ReferenceRows(c.bytes, true), c.linked) << "reference: " << c.what;
    EXPECT_EQ(ReferenceRows(c.bytes, false), c.plain) << "reference: " << c.what;
  }
}

// The position matters as much as the answer, because the caller goes on from there. In "ab 27500
// - 3/4xyz" the number starts at 3, its space ends at 9, the dash at 10, and the FEC at 14.
TEST(ScanRateAndFec, AnswersOneStepAtATime) {
  struct {
    std::string bytes;
    bool linked;
    RateScan result;
    std::size_t position;  // where the cursor stands afterwards
  } cases[] = {
      {"ab 27500 - 3/4xyz", false, RateScan::Found, 14},
      {"27500 V", false, RateScan::NextRow, 7},
      {"27500 x", false, RateScan::KeepLooking, 7},
      {"400 - 3/4", false, RateScan::KeepLooking, 4},
      {"27500<B>", true, RateScan::KeepLooking, 6},
      {"27500<B>", false, RateScan::KeepLooking, 6},
      {"12000</A> H", true, RateScan::NextRow, 11},
      {"12000</A> x", true, RateScan::KeepLooking, 11},
      {"27500", false, RateScan::End, 5},
      {"27500 ", false, RateScan::End, 6},
      {"   ", false, RateScan::End, 3},
  };
  for (const auto& c : cases) {
    ListingPageCursor cursor(c.bytes);
    RateAndFec r = ScanRateAndFec(cursor, c.linked);
    EXPECT_EQ(r.result, c.result) << c.bytes;
    EXPECT_EQ(cursor.position, c.position) << c.bytes;
    // The rate and the FEC are checked only for Found; the other answers promise nothing about
    // them.
    if (r.result == RateScan::Found) {
      EXPECT_EQ(r.symbolRate, 27500);
      EXPECT_EQ(r.fec, 3);
    }
  }
}

TEST(RowScanners, AgreeWithTheByteByByteReadingOnRandomPages) {
  // Pages built from fragments that the rules care about, in random order.
  const std::vector<std::string> fragments = {
      "11747", "12000", "501", "20001", "27500", "45000", "0", "7", " ", " ", "-", " - ", "3/4", "1/2", "Auto", "<",
      "</A>", "</a>", "/A>", " V", " H", "L", "R", "X", "<TD>", "\xB0", "\t", "2/", "3"};
  // The seed is fixed and the sequence of mt19937 is laid down by the standard, so a failing page
  // comes back on every run. Using the remainder directly avoids the distributions, whose results
  // may differ between libraries.
  std::mt19937 random(12345);
  for (int page = 0; page < 3000; ++page) {
    std::string bytes;
    int length = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) bytes += fragments[random() % fragments.size()];
    for (bool linked : {true, false})
      ASSERT_EQ(ScanAll(bytes, linked), ReferenceRows(bytes, linked)) << (linked ? "linked: " : "plain: ") << bytes;
  }
}

TEST(RowScanners, RowsWithoutRateCellsDoNotMakeTheScanRepeatItself) {
  // Each row's rate search runs to the last row and comes back; the rows in between are
  // found again only when going back. A scan that repeated that search for every row would
  // take quadratic time; this checks the result on such a page against the reference.
  std::string bytes;
  // The three bytes read as FEC after "1000 -  " are the next row's 999, so a search does not stop
  // at that row. It stops only at the end, where 123 is taken from 12345 and "45</A> H" is left,
  // which looks like a frequency cell.
  for (int i = 0; i < 2000; ++i) bytes += "999</A> V<1000 -  ";
  bytes += "12345</A> H< 27500 - 3/4";
  auto rows = ScanAll(bytes, true);
  ASSERT_EQ(rows.size(), 1u);
  // Every 999 row loses its search to the last row, which alone gets the rate cell.
  EXPECT_EQ(rows[0], (ListingRow{12345, 0, 27500, 3}));
  EXPECT_EQ(rows, ReferenceRows(bytes, true));

  std::string plain;
  // The plain form ends differently. The leftover 45 is followed by a space and is below 501, so
  // it is passed over, and the first 999 row itself takes the rate 27500 with 3/4.
  for (int i = 0; i < 2000; ++i) plain += "999 V<1000 -  ";
  plain += "12345 H< 27500 - 3/4";
  EXPECT_EQ(ScanAll(plain, false), ReferenceRows(plain, false));
}

// first and second are the names for the two passes, empty when the file name is refused. The
// angle and direction are then not checked.
struct NameCase {
  std::string fileName;
  std::optional<std::string> first, second;
  uint32_t angle;
  bool westward;
};

TEST(PageFileName, NameAngleAndDirectionFromTheBytesOfTheName) {
  // The name ends at the first " at". All digits after it are joined, whatever stands between
  // them: 19.2 gives 192, 1E5 gives 15, and a bare 1 gives 1. The angle is kept modulo 2048, so
  // 12345678 becomes 334. A W counts only after the degree byte. The prefix and name share 16
  // bytes, leaving 14 for "C_" and 13 for "Ku_".
  const std::vector<NameCase> cases = {
      {"Some Sat 1A at 19.2\xB0" "E.htm", "C_Some Sat 1A", "Ku_Some Sat 1A", 192, false},
      {"Some Sat 1A at 19.2\xC2\xB0" "E.htm", "C_Some Sat 1A", "Ku_Some Sat 1A", 192, false},
      {"Sat at 30.0\xB0W.htm", "C_Sat", "Ku_Sat", 300, true},
      {"Sat at 30.0W.htm", "C_Sat", "Ku_Sat", 300, false},
      {"Twenty characters xx at 5.0\xB0" "E.htm", "C_Twenty charact", "Ku_Twenty charac", 50, false},
      {"Fourteen chars at 1\xB0W", "C_Fourteen chars", "Ku_Fourteen char", 1, true},
      {"Sat at home at 5\xB0 (W).htm", "C_Sat", "Ku_Sat", 5, true},
      {"Sat at 12345678\xB0" "E.htm", "C_Sat", "Ku_Sat", 12345678 % 2048, false},
      {"Sat at 1E5\xB0.htm", "C_Sat", "Ku_Sat", 15, false},
      {"Sat at", "C_Sat", "Ku_Sat", 0, false},
      {"Sat at 7\xB0", "C_Sat", "Ku_Sat", 7, false},
      {"No marker.htm", std::nullopt, std::nullopt, 0, false},
      {" at 19.2\xB0" "E.htm", std::nullopt, std::nullopt, 0, false},
      {"Sat AT 19.2\xB0" "E.htm", std::nullopt, std::nullopt, 0, false},
      {"Sat_at_19.htm", std::nullopt, std::nullopt, 0, false},
  };
  for (const auto& c : cases) {
    auto first = ParsePageFileName(c.fileName, kFirstImportPass);
    auto second = ParsePageFileName(c.fileName, kSecondImportPass);
    ASSERT_EQ(first.has_value(), c.first.has_value()) << c.fileName;
    ASSERT_EQ(second.has_value(), c.second.has_value()) << c.fileName;
    // Each case has either both names or neither, and the two assertions above have confirmed
    // that, so testing first is enough before second is used.
    if (!first) continue;
    EXPECT_EQ(first->name, *c.first) << c.fileName;
    EXPECT_EQ(second->name, *c.second) << c.fileName;
    EXPECT_EQ(first->angle, c.angle) << c.fileName;
    EXPECT_EQ(first->westward, c.westward) << c.fileName;
  }
  EXPECT_EQ(LastPathComponent("/a/b/Sat at 1.htm"), "Sat at 1.htm");
  EXPECT_EQ(LastPathComponent("Sat at 1.htm"), "Sat at 1.htm");
}

class ImportFiles : public ::testing::Test {
 protected:
  // The process ID and the test's name give every test its own folder, even when several run at
  // once.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("html_import_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Copies a page from tests/data/html under the given file name (bytes) and returns its path.
  std::string Page(const std::string& source, const std::string& fileName) {
    // The file name is input to the import, so its bytes are appended as they are. copy_file
    // throws if the target exists, so within a test each copied page needs a name of its own.
    std::string path = dir_.string() + "/" + fileName;
    fs::copy_file(std::string(PROJECT_TEST_DATA_DIR) + "/html/" + source, path);
    return path;
  }
  std::string Write(const std::string& fileName, const std::string& bytes) {
    std::string path = dir_.string() + "/" + fileName;
    // The temporary stream closes at the end of the statement, so the page is complete before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir_;
};

// Keeps the order of the transponder table, which lets the tests check that rows are stored in
// page order.
std::vector<ListingRow> RowsOfSatellite(const ChannelDatabase& db, int satellite) {
  std::vector<ListingRow> rows;
  for (int i = 0; i < db.transponderCount; ++i) {
    const auto& tp = db.transponders[i];
    if (static_cast<int>(tp.Satellite()) != satellite) continue;
    rows.push_back({tp.frequency, static_cast<uint8_t>(tp.Polarisation()), tp.symbolRate,
                    static_cast<uint8_t>(tp.Fec())});
  }
  return rows;
}

TEST_F(ImportFiles, LinkedPageGivesTheFirstPassItsRowsAndBothSatellites) {
  auto db = NewDatabase();
  AddSat(*db, "Existing");
  // IDs 0 and 2 leave a gap at 1, which the first imported row must fill.
  AddTp(*db, 0, 10000, 0);
  AddTp(*db, 0, 10001, 2);
  FakePrompts prompts;
  auto added = ImportListingPage(*db, prompts, Page("linked_rows.htm", "Example Sat 2B at 13.0\xB0" "E.htm"));
  EXPECT_TRUE(prompts.seen.empty());
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].index, 1);
  EXPECT_EQ(added[0].name, "C_Example Sat 2B");
  EXPECT_EQ(added[0].transponderCount, 5);
  EXPECT_EQ(added[1].index, 2);
  EXPECT_EQ(added[1].name, "Ku_Example Sat 2");
  EXPECT_EQ(added[1].transponderCount, 0);
  EXPECT_EQ(RowsOfSatellite(*db, 1), (std::vector<ListingRow>{{10719, 1, 27500, 3},
                                                              {10758, 0, 22000, 4},
                                                              {11034, 0, 30000, 2},
                                                              {11623, 1, 5632, 5},
                                                              {12188, 0, 27500, 1}}));
  // Smallest free IDs in turn: 1, then 3 onwards.
  std::vector<uint32_t> ids;
  for (int i = 2; i < db->transponderCount; ++i) ids.push_back(db->transponders[i].TpId());
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 3, 4, 5, 6}));

  const auto& c = db->satellites[1];
  EXPECT_FALSE(c.Universal());
  EXPECT_EQ(c.lnbLow, 5150);
  EXPECT_EQ(c.lnbHigh, 5150);
  EXPECT_EQ(c.Tone22k(), 2u);
  EXPECT_EQ(c.Angle(), 130u);
  EXPECT_EQ(c.Westward(), 0u);
  EXPECT_EQ(c.lnbFlags, 2u << 1);  // only tone22k
  EXPECT_EQ(c.position, 130u);
  const auto& ku = db->satellites[2];
  EXPECT_TRUE(ku.Universal());
  EXPECT_EQ(ku.lnbLow, 9750);
  EXPECT_EQ(ku.lnbHigh, 10600);
  EXPECT_EQ(ku.Tone22k(), 2u);
  // Both names fill the 16-byte field without terminator.
  EXPECT_EQ(std::string(c.name, 16), "C_Example Sat 2B");
  // The length is given because the field has no terminator: building the string from the pointer
  // alone would read past its end.
  EXPECT_EQ(std::string(ku.name, 16), "Ku_Example Sat 2");
  EXPECT_EQ(ku.Name(), "Ku_Example Sat 2");
  for (int i = 2; i < db->transponderCount; ++i) {
    const auto& tp = db->transponders[i];
    EXPECT_EQ(tp.opaque16, 0);
    EXPECT_EQ(tp.textLengths, 0);
    EXPECT_EQ(tp.TextCount(), 0u);
    EXPECT_EQ(tp.tpFlags & 0x80000020u, 0u);
  }
}

TEST_F(ImportFiles, PlainPageGivesTheSecondPassItsRowsDuplicatesIncluded) {
  auto db = NewDatabase();
  FakePrompts prompts;
  auto added = ImportListingPage(*db, prompts, Page("plain_rows.htm", "Asia Sat at 105.5\xC2\xB0" "E.htm"));
  ASSERT_EQ(added.size(), 2u);
  // The linked pass finds nothing on this page but still adds its satellite, which puts the plain
  // rows under satellite 1.
  EXPECT_EQ(added[0].transponderCount, 0);
  EXPECT_EQ(added[1].name, "Ku_Asia Sat");
  EXPECT_EQ(RowsOfSatellite(*db, 1), (std::vector<ListingRow>{{3680, 1, 26000, 5},
                                                              {3706, 0, 4340, 3},
                                                              {3760, 0, 28125, 2},
                                                              {12034, 1, 27500, 3},
                                                              {12034, 1, 27500, 3}}));
  EXPECT_EQ(db->satellites[0].Angle(), 1055u);
  EXPECT_EQ(db->satellites[1].Angle(), 1055u);
  // Importing the same page again adds two more satellites.
  ImportListingPage(*db, prompts, Page("plain_rows.htm", "Asia Sat at 105.5\xB0" "E copy.htm"));
  // Nothing is merged on a second import: two satellites become four and five transponders ten.
  EXPECT_EQ(db->satelliteCount, 4);
  EXPECT_EQ(db->transponderCount, 10);
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(ImportFiles, SatelliteLimitIsCheckedByEachPass) {
  const RecordedPrompt full{"message", "Satellites are full,can't append the satellite", "", PromptIcon::None};
  auto db = NewDatabase();
  // With 99 satellites one place is left. The first pass takes it and the second is refused, so
  // there is one message here and two when the next import finds the table full.
  for (int i = 0; i < 99; ++i) AddSat(*db, "S");
  FakePrompts prompts;
  auto added = ImportListingPage(*db, prompts, Page("plain_rows.htm", "Sat at 1\xB0" "E.htm"));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].name, "C_Sat");
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{full}));

  auto before = Copy(*db);
  FakePrompts again;
  EXPECT_TRUE(ImportListingPage(*db, again, Page("plain_rows.htm", "Sat at 2\xB0" "E.htm")).empty());
  EXPECT_EQ(again.seen, (std::vector<RecordedPrompt>{full, full}));
  EXPECT_TRUE(SameDatabase(*db, *before));
}

TEST_F(ImportFiles, MissingFileAndNameWithoutMarker) {
  auto db = NewDatabase();
  auto before = Copy(*db);
  FakePrompts prompts;
  EXPECT_TRUE(ImportListingPage(*db, prompts, dir_.string() + "/Gone at 1\xB0" "E.htm").empty());
  const RecordedPrompt cannot{"message", "Can't open file !", "", PromptIcon::Stop};
  // Each pass opens the file for itself, so one missing file is reported twice.
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{cannot, cannot}));
  FakePrompts quiet;
  EXPECT_TRUE(ImportListingPage(*db, quiet, Page("plain_rows.htm", "no marker.htm")).empty());
  EXPECT_TRUE(quiet.seen.empty());
  // The folder's name has no marker either, yet it gives two messages where the readable page gave
  // none, so a path is opened before its name is judged.
  EXPECT_TRUE(ImportListingPage(*db, quiet, dir_.string()).empty());  // a folder cannot be read as a page
  EXPECT_EQ(quiet.seen.size(), 2u);
  EXPECT_TRUE(SameDatabase(*db, *before));
}

TEST_F(ImportFiles, FullTransponderTableDropsRowsButKeepsTheSatellite) {
  auto db = NewDatabase();
  AddSat(*db, "S");
  // Leaves two free places, with IDs equal to the indexes. Of the page's five linked rows the
  // first two get IDs 3998 and 3999, and the other three are dropped without a message.
  while (db->transponderCount < chdb::kMaxTransponders - 2)
    AddTp(*db, 0, 1000, static_cast<uint32_t>(db->transponderCount));
  FakePrompts prompts;
  auto added = ImportListingPage(*db, prompts, Page("linked_rows.htm", "Sat at 1\xB0" "E.htm"));
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].transponderCount, 2);
  EXPECT_EQ(added[1].transponderCount, 0);
  EXPECT_EQ(db->transponderCount, chdb::kMaxTransponders);
  EXPECT_EQ(db->transponders[3998].TpId(), 3998u);
  EXPECT_EQ(db->transponders[3999].TpId(), 3999u);
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(ImportFiles, SinglePassAndTheCommandsDialog) {
  auto db = NewDatabase();
  FakePrompts prompts;
  std::string path = Page("linked_rows.htm", "Sat at 1\xB0W.htm");
  // One pass run alone adds only its own satellite, so the "Ku_" one is at index 0 here.
  auto pass = ImportPass(*db, prompts, path, kSecondImportPass);
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->name, "Ku_Sat");
  EXPECT_EQ(db->satellites[0].Westward(), 1u);

  // The first answer stands for a cancelled dialog, which must leave the single satellite as it
  // was; the second picks the page and runs both passes.
  prompts.pathAnswers = {std::nullopt, path};
  EXPECT_TRUE(ImportListingPageCommand(*db, prompts).empty());
  EXPECT_EQ(db->satelliteCount, 1);
  EXPECT_EQ(ImportListingPageCommand(*db, prompts).size(), 2u);
  const RecordedPrompt ask{"open", "Select saved html file from satellite listing site ",
                           "HTM Files (*.htm)|*.htm|All Files (*.*)|*.*||", PromptIcon::None};
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{ask, ask}));
}

TEST_F(ImportFiles, ArbitraryBytesNeverReadOutsideThePage) {
  std::mt19937 random(7);
  FakePrompts prompts;
  for (int page = 0; page < 50; ++page) {
    std::string bytes(static_cast<std::size_t>(random() % 4000), '\0');
    // About a quarter of the bytes come from the characters the row rules look for. Evenly random
    // bytes would hardly ever form a row.
    for (char& b : bytes) b = static_cast<char>(random() % 4 == 0 ? "0123456789 -/<>AVH"[random() % 18] : random());
    auto path = Write("p" + std::to_string(page) + " at 1\xB0" "E.htm", bytes);
    // A new database for each page keeps the counts comparable: a page of under 4000 bytes cannot
    // hold enough rows to fill the transponder table, so none are dropped.
    auto db = NewDatabase();
    auto added = ImportListingPage(*db, prompts, path);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(static_cast<std::size_t>(added[0].transponderCount), ReferenceRows(bytes, true).size());
    EXPECT_EQ(static_cast<std::size_t>(added[1].transponderCount), ReferenceRows(bytes, false).size());
    EXPECT_EQ(db->transponderCount, added[0].transponderCount + added[1].transponderCount);
  }
  EXPECT_TRUE(prompts.seen.empty());
}

}  // namespace
