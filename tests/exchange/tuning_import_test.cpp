// Transponders and services into the database: the DVB-S rules, duplicates, capacity, IDs,
// PIDs, languages, names and the routing of VDR sources to satellites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/name_charset.h"
#include "editor/exchange/scan_table_reader.h"
#include "editor/exchange/tuning_import.h"
#include "editor/exchange/vdr_channels_reader.h"
#include "tests/editor_channels/db_builder.h"

namespace veltrin {
namespace {

// Frequencies are in kHz and symbol rates in symbols per second, while the database keeps MHz and
// kS/s: 27500000 here is stored as 27500.
TuningEntry Entry(uint32_t kHz, char polarisation, uint32_t symbolRate = 27500000, int fec = 3,
                  DeliverySystem delivery = DeliverySystem::DvbS) {
  return {delivery, kHz, polarisation, symbolRate, fec};
}

ScanTable Table(std::vector<TuningEntry> entries) { return {std::move(entries), 0}; }

struct Added {
  uint16_t frequency;
  uint32_t polarisation, symbolRate, fec, satellite;
};
// Copies the transponders in table order, so that the index of a result is also its place in the
// database.
std::vector<Added> TranspondersOf(const chdb::ChannelDatabase& db) {
  std::vector<Added> out;
  for (int i = 0; i < db.transponderCount; ++i) {
    const auto& tp = db.transponders[i];
    out.push_back({tp.frequency, tp.Polarisation(), tp.symbolRate, tp.Fec(), tp.Satellite()});
  }
  return out;
}

TEST(ScanTableImport, AppliesTheReceiversRulesToEachEntry) {
  auto db = testdb::OpenDatabase();
  testdb::AddSatellite(*db, "Other");
  const int sat = testdb::AddSatellite(*db, "Astra");
  testdb::AddTransponder(*db, 0, 0, 11000, 0);    // same frequency on another satellite: no match
  testdb::AddTransponder(*db, sat, 1, 12188, 1);  // present on the target
  // The entries below round to whole MHz before they are compared: 12187600 kHz becomes 12188 and
  // meets this transponder, and 11000200 becomes 11000 and meets the one added by the first entry.
  const ImportReport report = ImportScanTable(
      *db, sat,
      Table({Entry(11000000, 'H'),                                   // added
             Entry(12187600, 'V', 22000000, 5),                      // 12188 MHz VER: present
             Entry(12187600, 'H', 22000000, 5),                      // other polarisation: added
             Entry(11000200, 'L'),                                   // 11000 HOR again (L -> HOR): present
             Entry(12500000, 'R', 29900000, 0),                      // circular R -> VER
             Entry(11362000, 'H', 22000000, 2, DeliverySystem::DvbS2),  // DVB-S2
             Entry(11400000, 'H', 22000000, kFecWithoutCode),        // 3/5, 4/5, 8/9, 9/10
             Entry(37366000, 'H'), Entry(11500000, 'V', 1000000)}));  // outside the receiver's ranges
  // The nine entries split into 3 added, 2 present, 1 DVB-S2, 1 FEC and 2 out of range. The
  // circular count comes on top, since that entry is also among the added ones.
  EXPECT_EQ(report.transponders.added, 3);
  EXPECT_EQ(report.transponders.present, 2);
  EXPECT_EQ(report.transponders.skippedS2, 1);
  EXPECT_EQ(report.transponders.skippedFec, 1);
  EXPECT_EQ(report.transponders.skippedRange, 2);
  EXPECT_EQ(report.transponders.skippedFull, 0);
  EXPECT_EQ(report.transponders.circular, 1);
  // Two transponders were there before and three were added, so the new ones start at index 2, in
  // the order of the entries.
  ASSERT_EQ(db->transponderCount, 5);
  const auto tps = TranspondersOf(*db);
  EXPECT_EQ(tps[2].frequency, 11000);
  EXPECT_EQ(tps[2].polarisation, 0u);
  EXPECT_EQ(tps[2].symbolRate, 27500u);
  EXPECT_EQ(tps[2].fec, 3u);
  EXPECT_EQ(tps[2].satellite, static_cast<uint32_t>(sat));
  // Cutting off 12187.6 would store 12187, and the vertical entry of the same frequency would not
  // have been recognised as present.
  EXPECT_EQ(tps[3].frequency, 12188);  // MHz, rounded
  EXPECT_EQ(tps[3].polarisation, 0u);
  EXPECT_EQ(tps[3].fec, 5u);
  EXPECT_EQ(tps[4].polarisation, 1u);  // R -> VER
  EXPECT_EQ(tps[4].symbolRate, 29900u);
  EXPECT_EQ(tps[4].fec, 0u);
}

TEST(ScanTableImport, GivesTheSmallestFreeIdsAndStopsAtTheCapacity) {
  auto db = testdb::OpenDatabase();
  const int sat = testdb::AddSatellite(*db, "Astra");
  // The IDs 0, 1 and 3 are taken, so the two imports below must fill the gap with 2 and then go on
  // with 4, not simply continue after the highest ID.
  testdb::AddTransponder(*db, sat, 0, 10000);
  testdb::AddTransponder(*db, sat, 1, 10001);
  testdb::AddTransponder(*db, sat, 3, 10002);
  ImportScanTable(*db, sat, Table({Entry(11000000, 'H'), Entry(11001000, 'H')}));
  EXPECT_EQ(db->transponders[3].TpId(), 2u);
  EXPECT_EQ(db->transponders[4].TpId(), 4u);
  // Two places left of 4000: two entries go in, the third is counted, nothing overflows.
  while (db->transponderCount < chdb::kMaxTransponders - 2)
    testdb::AddTransponder(*db, sat, static_cast<uint32_t>(db->transponderCount + 10), 3000);
  // The first two entries take the last places and the third finds none. The fourth was added by
  // the import above and still counts as present, so the search for an existing transponder comes
  // before the test for space.
  const ImportReport report = ImportScanTable(
      *db, sat, Table({Entry(12000000, 'H'), Entry(12001000, 'H'), Entry(12002000, 'H'), Entry(11000000, 'H')}));
  EXPECT_EQ(report.transponders.added, 2);
  EXPECT_EQ(report.transponders.skippedFull, 1);
  EXPECT_EQ(report.transponders.present, 1);
  EXPECT_EQ(db->transponderCount, chdb::kMaxTransponders);
}

TEST(ScanTableImport, NamesAndPlacesANewSatelliteFromTheFileName) {
  struct Case {
    const char* file;
    std::string name;
    uint32_t angle;
    uint32_t west;
  };
  // Angles are in tenths: 103w gives 1030, with or without decimals and in either case of the
  // letter. "Intelsat-901-18.0W" is cut to 15 characters for the name, but its angle still comes
  // from the whole file name. 190.0E lies beyond 180 degrees and is treated like a name without a
  // position.
  for (const Case& c : std::vector<Case>{{"Astra-19.2E", "Astra-19.2E", 192, 0},
                                         {"AMC1-103w", "AMC1-103w", 1030, 1},
                                         {"AMC10_C-135W", "AMC10_C-135W", 1350, 1},
                                         {"Intelsat-901-18.0W", "Intelsat-901-18", 180, 1},
                                         {"Thor-1.0W", "Thor-1.0W", 10, 1},
                                         {"my-table", "my-table", 0, 0},
                                         {"Far-190.0E", "Far-190.0E", 0, 0}}) {
    const chdb::SatelliteRecord sat = SatelliteForScanTable(c.file);
    EXPECT_EQ(sat.Name(), c.name) << c.file;
    EXPECT_EQ(sat.Angle(), c.angle) << c.file;
    EXPECT_EQ(sat.Westward(), c.west) << c.file;
    EXPECT_TRUE(sat.Universal());  // Add Antenna's defaults
    EXPECT_EQ(sat.lnbLow, 9750);
    EXPECT_EQ(sat.lnbHigh, 10600);
  }
}

// Parses channels.conf text for the import tests. If it is refused, the failure is recorded and an
// empty list returned instead of dereferencing an empty optional.
ChannelList Services(const std::string& vdrText) {
  auto list = ReadVdrChannels(vdrText);
  EXPECT_TRUE(list);
  return list ? *list : ChannelList{};
}

// Searches by service number alone, which is enough because the lists in these tests do not repeat
// a number. The pointer leads into the database's own table, so it must not be used after the
// table changes.
const chdb::ChannelRecord* FindChannel(const chdb::ChannelDatabase& db, chdb::ServiceKind kind, uint16_t sid) {
  for (int i = 0; i < db.Count(kind); ++i)
    if (db.Channels(kind)[i].serviceNumber == sid) return &db.Channels(kind)[i];
  return nullptr;
}

// Gives each test a new database with satellites at 19.2E and 13.0E, so that a VDR source such as
// S13.0E can be routed by its position.
class ChannelImport : public ::testing::Test {
 protected:
  void SetUp() override {
    db = testdb::OpenDatabase();
    astra = testdb::AddSatellite(*db, "Astra");
    db->satellites[astra].SetAngle(192);
    hotbird = testdb::AddSatellite(*db, "Hotbird");
    db->satellites[hotbird].SetAngle(130);
  }
  std::unique_ptr<chdb::ChannelDatabase> db;
  int astra = 0, hotbird = 0;
};

TEST_F(ChannelImport, FillsTheChannelRecordFromTheService) {
  const ImportReport report = ImportChannelList(
      *db, astra,
      Services("K\xC3\xB6ln HD;WDR:11836:hC34:S19.2E:27500:101+102=2:103=deu@3,104=xyz+eng;106=fra@106:105;110=deu:"
               "1702:28106:1:1101:0\n"
               "Music;X:11836:hC34:S19.2E:27500:0:300=eng:0:0:7:1:2:0\n"
               "Plain;X:11836:hC34:S19.2E:27500:200:0:0:0:8:1:2:0\n"));
  EXPECT_EQ(report.channels.tvAdded, 2);
  EXPECT_EQ(report.channels.radioAdded, 1);
  // The three services share one tuning, so the first brings the transponder and the others use
  // it.
  EXPECT_EQ(report.transponders.added, 1);
  ASSERT_EQ(db->transponderCount, 1);
  const uint16_t tpId = static_cast<uint16_t>(db->transponders[0].TpId());

  const chdb::ChannelRecord* tv = FindChannel(*db, chdb::ServiceKind::Tv, 28106);
  ASSERT_TRUE(tv);
  // The two UTF-8 bytes C3 B6 become the single byte F6.
  EXPECT_EQ(tv->Name(), "K\xF6ln HD");  // ISO-8859-1, the names' default set
  EXPECT_EQ(tv->tpId, tpId);
  EXPECT_EQ(tv->videoPid, 101);
  EXPECT_EQ(tv->pcrPid, 102);  // VDR's +PCR
  EXPECT_EQ(tv->teletextPid, 105);
  EXPECT_TRUE(tv->Scrambled());
  EXPECT_FALSE(tv->NoVideo());
  EXPECT_EQ(tv->favBits, 0);
  // The two ordinary audio PIDs come first and the Dolby PID is appended behind them.
  ASSERT_EQ(tv->audioCount, 3);
  EXPECT_EQ(chdb::AudioPid(tv->audio[0]), 103u);
  EXPECT_EQ(chdb::AudioLanguage(tv->audio[0]), 23u);  // German
  // For "xyz+eng" the first code decides: the second would have given 18, as the radio channel
  // shows.
  EXPECT_EQ(chdb::AudioLanguage(tv->audio[1]), 0u);   // unknown code: the table's first entry
  EXPECT_EQ(chdb::AudioPid(tv->audio[2]), 106u);      // the Dolby part
  EXPECT_EQ(chdb::AudioLanguage(tv->audio[2]), 21u);  // French

  const chdb::ChannelRecord* radio = FindChannel(*db, chdb::ServiceKind::Radio, 7);
  ASSERT_TRUE(radio);
  EXPECT_EQ(radio->videoPid, chdb::kNoVideoPid);
  EXPECT_TRUE(radio->NoVideo());
  EXPECT_EQ(radio->pcrPid, 300);  // no video: the first audio PID
  // A teletext PID of 0 in the list is stored as kNoVideoPid, which serves here as the mark for no
  // PID.
  EXPECT_EQ(radio->teletextPid, chdb::kNoVideoPid);
  EXPECT_FALSE(radio->Scrambled());
  EXPECT_EQ(chdb::AudioLanguage(radio->audio[0]), 18u);  // English

  const chdb::ChannelRecord* plain = FindChannel(*db, chdb::ServiceKind::Tv, 8);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->pcrPid, 200);  // no +PCR: the video PID
  EXPECT_EQ(plain->audioCount, 0);
}

TEST_F(ChannelImport, ConvertsNamesToTheChosenCharacterSet) {
  // The character set is a global setting, not part of the database, so it is chosen before the
  // import converts the names.
  ASSERT_TRUE(chdb::SetNameCharset("ISO-8859-5"));
  ImportChannelList(*db, astra,
                    Services("\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9;X:11836:hC34:S19.2E:27500:101:102:0:0:1:"
                             "1:1:0\n"));
  // The default is put back before the checks, because a failing ASSERT leaves the test at once
  // and would hand the other set to the tests that follow.
  chdb::SetNameCharset(chdb::kDefaultNameCharset);
  ASSERT_EQ(db->tvCount, 1);
  EXPECT_EQ(db->tvChannels[0].Name(), "\xBF\xD5\xE0\xD2\xEB\xD9");  // "Первый" in ISO-8859-5
}

TEST_F(ChannelImport, SkipsServicesItCannotStoreAndCountsEachReason) {
  // One service for each outcome, with service numbers 1 to 6. "Hot" checks the routing: it is
  // imported although its satellite is not the one passed to the import.
  const std::string list =
      "A;X:11836:hC34:S19.2E:27500:101:102:0:0:1:1:1:0\n"
      "HD;X:11493:HC23M5O35S1:S19.2E:22000:5101=27:5102:0:0:2:1:1:0\n"       // DVB-S2
      "Fec;X:11700:HC89M2S0:S19.2E:22000:5101:5102:0:0:3:1:1:0\n"             // 8/9
      "Hot;X:11034:VC34:S13.0E:27500:160:80:0:0:4:1:1:0\n"                    // to the 13.0E satellite
      "Far;X:11034:VC34:S28.2E:27500:160:80:0:0:5:1:1:0\n"                    // no satellite at 28.2E
      "Aerial;X:562:C34D34M16:T:27500:3210:3211:0:0:6:1:1:0\n";               // not a satellite
  const ImportReport first = ImportChannelList(*db, astra, Services(list));
  // A and Hot are added. HD and Aerial both count under skippedS2, so that tally also takes
  // services that are not from a satellite. With Fec and Far this makes 2 + 2 + 1 + 1 = 6, the
  // whole list.
  EXPECT_EQ(first.channels.tvAdded, 2);
  EXPECT_EQ(first.channels.skippedS2, 2);
  EXPECT_EQ(first.channels.skippedFec, 1);
  EXPECT_EQ(first.channels.skippedOtherSatellite, 1);
  EXPECT_EQ(first.transponders.added, 2);
  // The transponder tally has one skippedS2 where the channel tally has two, so the two tallies do
  // not run in step.
  EXPECT_EQ(first.transponders.skippedS2, 1);
  EXPECT_EQ(first.transponders.skippedFec, 1);
  const chdb::ChannelRecord* hot = FindChannel(*db, chdb::ServiceKind::Tv, 4);
  ASSERT_TRUE(hot);
  // The position in the list wins over the satellite given to the import, which was Astra.
  EXPECT_EQ(chdb::SatelliteOfChannel(*db, *hot), hotbird);

  // The same list again: everything it added is present now, and nothing changes.
  const int before = db->tvCount + db->radioCount;
  const ImportReport second = ImportChannelList(*db, astra, Services(list));
  // The skipped services are skipped again on the second run, and skips do not make Changed()
  // true.
  EXPECT_EQ(second.channels.present, 2);
  EXPECT_EQ(second.transponders.present, 2);
  EXPECT_FALSE(second.Changed());
  EXPECT_EQ(db->tvCount + db->radioCount, before);
}

TEST_F(ChannelImport, StopsAtTheChannelCapacity) {
  // The filler channels below refer to this transponder by ID 0 and leave a single free place.
  testdb::AddTransponder(*db, astra, 0, 10000);
  for (int i = 0; i < chdb::kMaxChannels - 1; ++i)
    db->tvChannels[db->tvCount++] = testdb::Channel("Filler", 0, static_cast<uint16_t>(i + 1));
  const ImportReport report = ImportChannelList(
      *db, astra,
      Services("A;X:11836:hC34:S19.2E:27500:0:102:0:0:1:1:1:0\nB;X:11836:hC34:S19.2E:27500:101:102:0:0:2:1:1:0\n"));
  // The capacity is shared by both tables: the radio service takes the last place, so the TV
  // service behind it is refused although the radio table is nearly empty.
  EXPECT_EQ(report.channels.radioAdded, 1);
  EXPECT_EQ(report.channels.skippedFull, 1);
  EXPECT_EQ(db->tvCount + db->radioCount, chdb::kMaxChannels);
}

// Transponders a few MHz apart on both polarisations, one service each: every service finds its
// own transponder, never a neighbour's.
TEST_F(ChannelImport, PutsEachServiceOnItsOwnTransponderWhenTheyLieClose) {
  ChannelList list;
  uint16_t serviceId = 1;
  // From 11000 to 12400 there are 1401 frequencies, which with two polarisations gives 2802
  // services, within the 4000 transponders a database holds.
  for (uint32_t mhz = 11000; mhz <= 12400; ++mhz) {
    for (char polarisation : {'H', 'V'}) {
      ServiceEntry service;
      service.name = "S" + std::to_string(serviceId);
      service.tuning = {DeliverySystem::DvbS, mhz * 1000, polarisation, 27500000, 3};
      // Numbers start at 1 and rise by one per entry, so that a stored channel leads back to its
      // list entry as serviceNumber - 1 below.
      service.serviceId = serviceId++;
      service.videoPid = 101;
      list.entries.push_back(service);
    }
  }
  const ImportReport report = ImportChannelList(*db, astra, list);
  const int services = static_cast<int>(list.entries.size());
  // With neighbours only 1 MHz apart, a tolerance in the search for existing transponders would
  // merge some of them and lower this count.
  EXPECT_EQ(report.transponders.added, services);
  EXPECT_EQ(report.channels.tvAdded, services);
  ASSERT_EQ(db->tvCount, services);
  for (int i = 0; i < db->tvCount; ++i) {
    const ServiceEntry& service = list.entries[static_cast<std::size_t>(db->tvChannels[i].serviceNumber - 1)];
    // The transponder is looked up through the channel's tpId, so the check covers the link that
    // was stored and not just the presence of a suitable transponder.
    const chdb::TransponderRecord* tp = nullptr;
    for (int t = 0; t < db->transponderCount; ++t)
      if (db->transponders[t].TpId() == db->tvChannels[i].tpId) tp = &db->transponders[t];
    ASSERT_TRUE(tp) << service.name;
    // The frequencies were built from whole MHz, so the division leaves no remainder and no
    // rounding is involved.
    EXPECT_EQ(tp->frequency, service.tuning.frequencyKHz / 1000) << service.name;
    EXPECT_EQ(tp->Polarisation(), service.tuning.polarisation == 'V' ? 1u : 0u) << service.name;
  }
}

TEST_F(ChannelImport, TakesTheWholeSharedVdrList) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/services/vdr-channels.conf", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto list = ReadVdrChannels(text.str());
  ASSERT_TRUE(list);
  const ImportReport report = ImportChannelList(*db, astra, *list);
  const ChannelTally& c = report.channels;
  EXPECT_GT(c.tvAdded, 0);
  EXPECT_GT(c.skippedS2, 0);
  // A service must end in exactly one tally, so the sum equals the number of entries: one that is
  // dropped silently or counted twice shows up here.
  EXPECT_EQ(c.tvAdded + c.radioAdded + c.present + c.skippedS2 + c.skippedFec + c.skippedRange + c.skippedFull +
                c.skippedOtherSatellite,
            static_cast<int>(list->entries.size()));
  // The fixture's database starts without channels, so the table sizes must equal the tallies of
  // added services.
  EXPECT_EQ(db->tvCount, c.tvAdded);
  EXPECT_EQ(db->radioCount, c.radioAdded);
}

}  // namespace
}  // namespace veltrin
