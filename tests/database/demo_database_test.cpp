// The sample database examples/demo.sdx, the first file a user opens: every service name reads
// right in the default character set (ISO-8859-1) and every service has the PIDs it needs.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "database/records.h"
#include "database/sdx_file.h"
#include "tests/database/database_fixtures.h"

namespace {

// Passes below only as a teletext PID, since IsStreamPid stops one short of it at 8190.
constexpr uint16_t kNullPid = 8191;

// A name's stored ISO-8859-1 bytes as UTF-8, for the failure messages.
std::string Readable(const std::string& stored) {
  iconv_t cd = iconv_open("UTF-8", "ISO-8859-1");
  if (cd == reinterpret_cast<iconv_t>(-1)) return stored;
  // One ISO-8859-1 byte becomes at most two UTF-8 bytes, so double the size is enough. The extra
  // byte keeps the buffer non-empty for an empty name.
  std::string out(stored.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(stored.data());
  std::size_t inLeft = stored.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) return stored;
  // Cuts off what iconv left unused. The 11 stored bytes of "WDR M\xFCnster" get a buffer of 23,
  // fill 12 because the umlaut doubles, and leave 11.
  out.resize(out.size() - outLeft);
  return out;
}

// The parameter is unsigned because plain char may be signed: 0xFC would then be negative and
// count as below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
// 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented letters
// from 0xC0 up.
bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// What every stored name must satisfy; each rule names the fault it catches.
struct NameRule {
  // Completes the failure message, where it follows the quoted name.
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  bool (*holds)(const std::string& name);
};

// A name is good only if it passes the whole table. EveryNameReadsRightInIso88591 runs the later
// rules even after an earlier one has failed, so each rule must cope with an empty name by itself.
const NameRule kNameRules[] = {
    {"has no control characters",
     [](const std::string& n) { return std::none_of(n.begin(), n.end(), [](char c) { return IsControl(c); }); }},
    {"has a letter (not empty, punctuation or a number)",
     [](const std::string& n) { return std::any_of(n.begin(), n.end(), [](char c) { return IsLetter(c); }); }},
    {"is not a [service id] placeholder",
     [](const std::string& n) {
       // The size test keeps "[]" out, because all_of is true for an empty range. "[15a4]" is
       // caught, while "[News]" would pass since N is no hex digit.
       return !(n.size() > 2 && n.front() == '[' && n.back() == ']' &&
                std::all_of(n.begin() + 1, n.end() - 1, IsHexDigit));
     }},
    {"has no space at either end",
     [](const std::string& n) { return n.empty() || (n.front() != ' ' && n.back() != ' '); }},
    {"has no '?' standing for a character inside a word",
     [](const std::string& n) {
       // Starts at 1 and ends before the last character because both neighbours are read. "WDR
       // M?nster" fails at i = 5, and "Who's there?" passes because its '?' comes last.
       for (std::size_t i = 1; i + 1 < n.size(); ++i)
         if (n[i] == '?' && IsLetter(n[i - 1]) && IsLetter(n[i + 1])) return false;
       return true;
     }},
    {"holds no UTF-8 sequence stored byte for byte",
     [](const std::string& n) {
       // Written as i + 1 < size, since size() - 1 would wrap round to a huge number for an empty
       // name.
       for (std::size_t i = 0; i + 1 < n.size(); ++i) {
         const unsigned char lead = n[i], next = n[i + 1];
         // A UTF-8 lead byte followed by a continuation byte. The umlaut in "WDR M\xC3\xBCnster"
         // matches as C3 BC, while a lone \xFC followed by 'n' does not.
         if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF) return false;
       }
       return true;
     }},
};

// The rules themselves: names that the sample once showed fail them, good names pass.
TEST(DemoDatabaseNameRules, RejectBrokenNamesAndAcceptGoodOnes) {
  // The expected result covers the rules together, not one rule at a time. "." and "52567" fail
  // for want of a letter, while "1-2-3.tv HD" passes because letters stand beside its digits.
  struct Case {
    std::string name;
    bool good;
  } cases[] = {
      {"WDR M\xFCnster", true}, {"3sat HD", true},      {"Das Erste", true}, {"1-2-3.tv HD", true},
      {"Who's there?", true},   {"WDR M?nster", false}, {".", false},        {"", false},
      {"[15a4]", false},        {"52567", false},       {" - ", false},      {"WDR M\xC3\xBCnster", false},
      {"RTL\x01", false},       {"Radio ", false},      {"\x85News", false},
  };
  for (const Case& c : cases) {
    const bool good = std::all_of(std::begin(kNameRules), std::end(kNameRules),
                                  [&](const NameRule& rule) { return rule.holds(c.name); });
    EXPECT_EQ(good, c.good) << "\"" << Readable(c.name) << "\"";
  }
}

// In an MPEG transport stream PIDs 0 to 15 are reserved and 8191 marks null packets, which leaves
// 16 to 8190 for real streams.
bool IsStreamPid(uint32_t pid) { return pid >= 16 && pid <= 8190; }

class DemoDatabase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The raw static pointer owns the database from here until TearDownTestSuite deletes it. The
    // tests share this one copy, so they must leave it unchanged.
    db_ = testdb::NewDatabase().release();
    // The two strings are joined by the compiler, so the build has to define EXAMPLES_DIR as a
    // string literal.
    const bool read = chdb::ReadSdxFile(EXAMPLES_DIR "/demo.sdx", *db_);
    ASSERT_TRUE(read);
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  static chdb::ChannelDatabase* db_;
};
chdb::ChannelDatabase* DemoDatabase::db_ = nullptr;

const chdb::ServiceKind kKinds[] = {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio};
const char* KindName(chdb::ServiceKind kind) { return kind == chdb::ServiceKind::Tv ? "TV" : "radio"; }

TEST_F(DemoDatabase, EveryNameReadsRightInIso88591) {
  for (chdb::ServiceKind kind : kKinds) {
    for (int i = 0; i < db_->Count(kind); ++i) {
      const chdb::ChannelRecord& ch = db_->Channels(kind)[i];
      // Stops the test at a length over 27, for which Name() would give no text and the rules
      // would report misleading faults.
      ASSERT_LE(ch.nameLength, 27);
      const std::string name = ch.Name();
      EXPECT_EQ(name.size(), ch.nameLength) << KindName(kind) << " " << i << ": NUL inside the name";
      for (const NameRule& rule : kNameRules)
        EXPECT_TRUE(rule.holds(name)) << KindName(kind) << " " << i << " \"" << Readable(name) << "\" " << rule.what;
    }
  }
}

TEST_F(DemoDatabase, EveryServiceHasRealPids) {
  for (chdb::ServiceKind kind : kKinds) {
    const bool tv = kind == chdb::ServiceKind::Tv;
    for (int i = 0; i < db_->Count(kind); ++i) {
      const chdb::ChannelRecord& ch = db_->Channels(kind)[i];
      const std::string where =
          std::string(KindName(kind)) + " " + std::to_string(i) + " \"" + Readable(ch.Name()) + "\"";
      // A TV service needs a real video stream, while a radio service must carry the marker
      // kNoVideoPid instead.
      if (tv) {
        EXPECT_TRUE(IsStreamPid(ch.videoPid)) << where << " video PID " << ch.videoPid;
        EXPECT_FALSE(ch.NoVideo()) << where;
      } else {
        EXPECT_EQ(ch.videoPid, chdb::kNoVideoPid) << where;
        EXPECT_TRUE(ch.NoVideo()) << where;
      }
      EXPECT_TRUE(IsStreamPid(ch.pcrPid)) << where << " PCR PID " << ch.pcrPid;
      // Teletext is optional, so the null PID is accepted here, unlike for the PCR.
      EXPECT_TRUE(IsStreamPid(ch.teletextPid) || ch.teletextPid == kNullPid)
          << where << " teletext PID " << ch.teletextPid;
      EXPECT_GE(ch.audioCount, 1) << where << " has no audio";
      EXPECT_LE(ch.audioCount, chdb::kMaxAudio) << where;
      // EXPECT_LE does not stop the test, so the loop has its own bound to stay inside the audio
      // array when the count is too high.
      for (int a = 0; a < std::min<int>(ch.audioCount, chdb::kMaxAudio); ++a)
        EXPECT_TRUE(IsStreamPid(chdb::AudioPid(ch.audio[a]))) << where << " audio PID " << chdb::AudioPid(ch.audio[a]);
      // With no audio the bound is raised to 1, because no unsigned index is below 0. With two
      // tracks, indexes 0 and 1 pass.
      EXPECT_LT(ch.DefaultAudio(), std::max<uint32_t>(ch.audioCount, 1)) << where;
    }
  }
}

TEST_F(DemoDatabase, EveryServiceOnAKnownTransponderWithItsOwnNumber) {
  // One set serves both kinds, so a TV and a radio service may not share a key either.
  std::set<chdb::ChannelKey> keys;
  for (chdb::ServiceKind kind : kKinds) {
    for (int i = 0; i < db_->Count(kind); ++i) {
      const chdb::ChannelRecord& ch = db_->Channels(kind)[i];
      const std::string where =
          std::string(KindName(kind)) + " " + std::to_string(i) + " \"" + Readable(ch.Name()) + "\"";
      EXPECT_NE(ch.serviceNumber, 0) << where;
      EXPECT_TRUE(keys.insert(chdb::KeyOf(ch)).second) << where << " shares its transponder and service number";
      ASSERT_GE(chdb::TransponderOfChannel(*db_, ch), 0) << where << " tpId " << ch.tpId;
      const int satellite = chdb::SatelliteOfChannel(*db_, ch);
      EXPECT_TRUE(satellite >= 0 && satellite < db_->satelliteCount) << where << " satellite " << satellite;
    }
  }
}

// The sample shows what the editor can hold: several satellites, hundreds of services of both
// kinds, favourite groups in use and a few locked services.
TEST_F(DemoDatabase, StaysVaried) {
  EXPECT_GE(db_->satelliteCount, 4);
  EXPECT_GE(db_->transponderCount, 100);
  EXPECT_GE(db_->tvCount, 200);
  EXPECT_GE(db_->radioCount, 20);
  std::set<int> satellitesWithServices;
  int locked = 0;
  std::set<int> groupsInUse;
  for (chdb::ServiceKind kind : kKinds) {
    for (int i = 0; i < db_->Count(kind); ++i) {
      const chdb::ChannelRecord& ch = db_->Channels(kind)[i];
      locked += ch.Locked() ? 1 : 0;
      // Bit g of favBits stands for group g, so 0x05 means groups 0 and 2.
      for (int g = 0; g < chdb::kFavGroupCount; ++g)
        if (ch.favBits & (1u << g)) groupsInUse.insert(g);
      satellitesWithServices.insert(chdb::SatelliteOfChannel(*db_, ch));
    }
  }
  EXPECT_GE(satellitesWithServices.size(), 4u);
  EXPECT_GE(groupsInUse.size(), 4u);
  EXPECT_GE(locked, 3);
  // At most a tenth of the services may be locked, rounded down: 200 TV and 20 radio services
  // would allow 22.
  EXPECT_LE(locked, (db_->tvCount + db_->radioCount) / 10);
}

}  // namespace
