// Ordering a database like a reference list: each matching rule on small fixtures, the readers
// of the three reference formats, and the result (order, removal, favourite groups, locks).
#include <gtest/gtest.h>

#include <memory>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "editor/channels/reorder_like_reference.h"
#include "editor/exchange/reference_list.h"
#include "tests/editor_channels/db_builder.h"

namespace veltrin {
namespace {

using chdb::ServiceKind;

// Astra at 19.2E (tpId 1 11000 H, tpId 2 11000 V), Hot Bird at 13.0E (tpId 3 11000 H) and a
// satellite at 19.2W (tpId 4 11000 H); groups "News" (0) and "Kids" (1), the others unnamed.
std::unique_ptr<chdb::ChannelDatabase> Satellites() {
  // The three 11000 H transponders differ by satellite alone, and tpId 2 differs from tpId 1 by
  // polarisation alone, so that a test can break one matching condition at a time.
  auto db = testdb::OpenDatabase();
  const int astra = testdb::AddSatellite(*db, "Astra");
  db->satellites[astra].SetAngle(192);
  const int hotbird = testdb::AddSatellite(*db, "Hot Bird");
  db->satellites[hotbird].SetAngle(130);
  const int west = testdb::AddSatellite(*db, "West");
  db->satellites[west].SetAngle(192);
  // This satellite has the same angle as Astra; the westward flag is what tells 19.2W from 19.2E.
  db->satellites[west].SetWestward(1);
  testdb::AddTransponder(*db, astra, 1, 11000, 0);
  testdb::AddTransponder(*db, astra, 2, 11000, 1);
  testdb::AddTransponder(*db, hotbird, 3, 11000, 0);
  testdb::AddTransponder(*db, west, 4, 11000, 0);
  // All names are blanked first, so that a group other than News and Kids cannot be found by name,
  // whatever OpenDatabase put there.
  for (auto& name : db->settings.favNames) chdb::SetFieldText(name, 16, "");
  chdb::SetFieldText(db->settings.favNames[0], 16, "News");
  chdb::SetFieldText(db->settings.favNames[1], 16, "Kids");
  return db;
}

// The groups are rebuilt once the channels are in, which turns each channel's favBits into group
// entries.
std::unique_ptr<chdb::ChannelDatabase> WithTv(const std::vector<chdb::ChannelRecord>& channels) {
  auto db = Satellites();
  for (const auto& ch : channels) testdb::Append(*db, ServiceKind::Tv, ch);
  chdb::RebuildFavGroups(*db);
  return db;
}

// Reads the text as a reference file would be read, against the satellites and groups of db. If it
// is refused, the failure is recorded and an empty list returned, so that the caller does not
// dereference an empty optional.
ReferenceList ReferenceOf(std::string_view text, const chdb::ChannelDatabase& db) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  auto list = ReadReferenceBytes(bytes, db);
  EXPECT_TRUE(list) << text;
  return list ? *list : ReferenceList{};
}

// A reference entry known by its name only.
ReferenceEntry Named(const std::string& name) {
  // Position, frequency and service number keep their defaults, which leaves the name to match by.
  // The key is set by hand because no reader builds this entry.
  ReferenceEntry entry;
  entry.name = name;
  entry.nameKey = Utf8NameKey(name);
  return entry;
}

// Plans and applies in one go. The plan refers to entries by their index, so ApplyReorder has to
// get the same reference, and the database as it was when planned.
ReorderReport Reorder(chdb::ChannelDatabase& db, const ReferenceList& reference, ReorderOptions options = {}) {
  const ReorderPlan plan = PlanReorder(db, reference, options);
  ApplyReorder(db, reference, plan);
  return plan.report;
}

struct ServiceCase {
  const char* line;  // the reference, a channels.conf line
  bool matched;
};

TEST(ReorderByService, NeedsTheServicePositionPolarisationAndAFrequencyWithin3MHz) {
  // The lines are named "Ref", which is no channel's name, so a line that fails by service cannot
  // be rescued by a match on the name. The channel aimed at is service 100 on tpId 1, 11000 H at
  // 19.2E; the limit is tested on both sides, with 10997 and 11003 inside and 10996 and 11004
  // outside.
  const ServiceCase cases[] = {
      {"Ref:11000:HC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", true},
      {"Ref:11003:HC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", true},
      {"Ref:10997:HC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", true},
      {"Ref:11004:HC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", false},
      {"Ref:10996:HC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", false},
      {"Ref:11000:HC34M2S0:S13.0E:27500:100=2:101:0:0:100:0:0:0\n", false},  // another satellite
      {"Ref:11000:HC34M2S0:S19.2W:27500:100=2:101:0:0:100:0:0:0\n", false},  // west, not east
      {"Ref:11000:VC34M2S0:S19.2E:27500:100=2:101:0:0:100:0:0:0\n", false},  // other polarisation
      {"Ref:11000:HC34M2S0:S19.2E:27500:100=2:101:0:0:101:0:0:0\n", false},  // other service
  };
  for (const ServiceCase& c : cases) {
    // Target stands second, so that a match shows as a move to the front. Other has the same
    // transponder but service 99, which must not match.
    auto db = WithTv({testdb::Channel("Other", 1, 99), testdb::Channel("Target", 1, 100)});
    const ReorderReport report = Reorder(*db, ReferenceOf(c.line, *db));
    EXPECT_EQ(report.matchedByService, c.matched ? 1 : 0) << c.line;
    EXPECT_EQ(report.notFound, c.matched ? 0 : 1) << c.line;
    EXPECT_EQ(report.notInReference, c.matched ? 1 : 2) << c.line;
    EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), c.matched ? "Target,Other" : "Other,Target") << c.line;
  }
}

TEST(ReorderByService, TheNearestFrequencyWinsThenTheLowerPosition) {
  auto db = Satellites();
  // Together with tpId 1 this gives three horizontal Astra transponders within 3 MHz of 10999,
  // each carrying a service 7, so frequency and position have to decide.
  testdb::AddTransponder(*db, 0, 5, 11002, 0);
  testdb::AddTransponder(*db, 0, 6, 10998, 0);
  for (const auto& ch : {testdb::Channel("At11000", 1, 7), testdb::Channel("At11002", 5, 7),
                         testdb::Channel("At10998", 6, 7)})
    testdb::Append(*db, ServiceKind::Tv, ch);
  // 11002 is nearest to 11002; 10998 and 11000... are each 1 MHz from 10999: the lower position.
  const auto reference = ReferenceOf("A:11002:H:S19.2E:27500:1:2:0:0:7:0:0:0\n"
                                     "B:10999:H:S19.2E:27500:1:2:0:0:7:0:0:0\n"
                                     "C:10999:H:S19.2E:27500:1:2:0:0:7:0:0:0\n",
                                     *db);
  // A takes At11002 at distance 0. For B, At11000 and At10998 are both 1 MHz from 10999, and
  // At11000 stands first in the table. C asks for the same, finds At11000 taken and gets At10998.
  const ReorderReport report = Reorder(*db, reference);
  EXPECT_EQ(report.matchedByService, 3);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "At11002,At11000,At10998");
}

TEST(ReorderByName, FoldsCaseAndBlanksAndRefusesAnAmbiguousName) {
  // "News" and "NEWS" fold to the same key although they are on different satellites, which makes
  // that name ambiguous.
  auto db = WithTv({testdb::Channel("News", 1, 1), testdb::Channel("Das  Erste HD", 1, 2),
                    testdb::Channel("NEWS", 3, 1), testdb::Channel("Sport", 1, 3)});
  ReferenceList reference;
  reference.format = ReferenceFormat::VdrChannels;
  // The first name differs from its channel in case, has blanks at both ends and a tab before
  // "hd", while the channel has two blanks inside. Both must fold to one key.
  for (const char* name : {" das erste\thd ", "news", "sport", "Missing"}) reference.entries.push_back(Named(name));
  const ReorderPlan plan = PlanReorder(*db, reference, {});
  EXPECT_EQ(plan.matches[0].how, MatchKind::Name);
  EXPECT_EQ(plan.matches[1].how, MatchKind::Ambiguous);
  EXPECT_EQ(plan.matches[2].how, MatchKind::Name);
  EXPECT_EQ(plan.matches[3].how, MatchKind::None);
  EXPECT_EQ(plan.report.matchedByName, 2);
  EXPECT_EQ(plan.report.ambiguous, 1);
  EXPECT_EQ(plan.report.notFound, 1);
  // Two of the four channels are matched, and the two that share the ambiguous name count as not
  // in the reference.
  EXPECT_EQ(plan.report.notInReference, 2);
  ApplyReorder(*db, reference, plan);
  // An ambiguous entry moves nothing: both News channels stay behind the matched ones in their old
  // order.
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "Das  Erste HD,Sport,News,NEWS");
}

TEST(ReorderByName, ANameLeftWithOneChannelAfterAServiceMatchIsNoLongerAmbiguous) {
  auto db = WithTv({testdb::Channel("News", 1, 1), testdb::Channel("News", 3, 1)});
  // The first line has a name no channel bears, but finds service 1 on Hot Bird, the second
  // channel. The next line's 28.2E is no satellite of this database, so its name has to do, and
  // one "News" is still free by then.
  const auto reference = ReferenceOf("X:11000:H:S13.0E:27500:1:2:0:0:1:0:0:0\n"
                                     "news:12000:H:S28.2E:27500:1:2:0:0:9:0:0:0\n",
                                     *db);
  const ReorderReport report = Reorder(*db, reference);
  EXPECT_EQ(report.matchedByService, 1);
  EXPECT_EQ(report.matchedByName, 1);
  EXPECT_EQ(report.ambiguous, 0);
  // The service match belongs to the first entry, so the Hot Bird channel comes first although it
  // was second in the table.
  EXPECT_EQ(db->tvChannels[0].tpId, 3);
  EXPECT_EQ(db->tvChannels[1].tpId, 1);
}

TEST(Reorder, EachChannelGoesToOneEntryAndTheUnmatchedKeepTheirOrderAtTheEnd) {
  auto db = WithTv({testdb::Channel("A", 1, 1), testdb::Channel("B", 1, 2), testdb::Channel("C", 1, 3),
                    testdb::Channel("D", 1, 4), testdb::Channel("E", 1, 5)});
  ReferenceList reference;
  // "D" and "d" fold to the same key. The first takes the channel, and the second then finds none
  // free, which counts as not found and not as ambiguous.
  for (const char* name : {"D", "B", "d"}) reference.entries.push_back(Named(name));
  const ReorderReport report = Reorder(*db, reference);
  EXPECT_EQ(report.matchedByName, 2);
  EXPECT_EQ(report.notFound, 1);  // the second entry for D
  EXPECT_EQ(report.notInReference, 3);
  EXPECT_EQ(report.removed, 0);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "D,B,A,C,E");
}

TEST(Reorder, RemovingTheUnmatchedKeepsTheFavouriteGroupsConsistent) {
  // The last argument is favBits: bit 0 is News and bit 1 is Kids. A and C are in News, and B
  // (0x03) is in both.
  auto db = WithTv({testdb::Channel("A", 1, 1, 0x01), testdb::Channel("B", 1, 2, 0x03),
                    testdb::Channel("C", 1, 3, 0x01)});
  ASSERT_EQ(db->favGroups[0].tvCount, 3);
  ReferenceList reference;
  for (const char* name : {"C", "A"}) reference.entries.push_back(Named(name));
  ReorderOptions options;
  options.removeUnmatched = true;
  const ReorderReport report = Reorder(*db, reference, options);
  EXPECT_EQ(report.removed, 1);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "C,A");
  // Removing B has to take it out of its groups as well: News goes from 3 to 2 and Kids from 1 to
  // 0.
  EXPECT_EQ(db->favGroups[0].tvCount, 2);
  EXPECT_EQ(db->favGroups[1].tvCount, 0);
  // The lookup is expected to give -2 for the removed channel and an index from 0 up for one that
  // is still in the group.
  EXPECT_EQ(chdb::FindInFavGroup(*db, 0, chdb::MakeChannelKey(1, 2), ServiceKind::Tv), -2);
  EXPECT_GE(chdb::FindInFavGroup(*db, 0, chdb::MakeChannelKey(1, 1), ServiceKind::Tv), 0);
}

TEST(Reorder, CopiesFavouriteGroupsByNameAndLocksOfMatchedChannelsOnly) {
  // The starting bits are A in News (1), B in no group (0) and C in Kids (2); none is expected to
  // be locked unless locks are copied.
  auto db = WithTv({testdb::Channel("A", 1, 1, 0x01), testdb::Channel("B", 1, 2, 0x00),
                    testdb::Channel("C", 1, 3, 0x02)});
  // The tuning columns are blank, so the rows match by name alone. Row b gives groups in another
  // case and order, row a has an empty group list, and row x matches no channel.
  const auto reference = ReferenceOf(
      "Number,Name,Kind,Satellite,Frequency (MHz),Polarisation,Symbol rate (kS/s),FEC,Service number,"
      "Video PID,Audio PIDs,PCR PID,Teletext PID,CAS,Lock,Favourite groups\r\n"
      "1,b,TV,,,,,,,,,,,FTA,yes,kids;NEWS;Sport\r\n"
      "2,a,TV,,,,,,,,,,,FTA,no,\r\n"
      "3,x,TV,,,,,,,,,,,FTA,yes,Movies;sport\r\n",
      *db);
  ASSERT_EQ(reference.format, ReferenceFormat::Csv);
  struct Case {
    bool favourites, locks;
    const char* favBits;  // of A, B, C after the reorder (B first)
    bool bLocked;
    int unknownGroups;
  };
  // The bits are read in the new order B, A, C. Copying favourites gives B kids and NEWS, 2 + 1 =
  // 3, and clears A because its list is empty, while C has no row and keeps 2. Without copying,
  // the channels carry their old bits along. Row b names one unknown group, Sport, so a count of 2
  // means that the unmatched row x contributes too.
  const Case cases[] = {{false, false, "0,1,2", false, 0},
                        {true, false, "3,0,2", false, 2},
                        {false, true, "0,1,2", true, 0},
                        {true, true, "3,0,2", true, 2}};
  for (const Case& c : cases) {
    // Each case starts from a fresh copy, so that bits and locks set by one case do not leak into
    // the next.
    auto copy = std::make_unique<chdb::ChannelDatabase>(*db);
    ReorderOptions options;
    options.copyFavourites = c.favourites;
    options.copyLocks = c.locks;
    const ReorderReport report = Reorder(*copy, reference, options);
    // This has to stop the test on failure, as the checks below take index 0 for B, 1 for A and 2
    // for C.
    ASSERT_EQ(testdb::Names(*copy, ServiceKind::Tv), "B,A,C");
    const std::string bits = std::to_string(copy->tvChannels[0].favBits) + "," +
                             std::to_string(copy->tvChannels[1].favBits) + "," +
                             std::to_string(copy->tvChannels[2].favBits);
    EXPECT_EQ(bits, c.favBits) << c.favourites << c.locks;
    EXPECT_EQ(copy->tvChannels[0].Locked(), c.bLocked);
    EXPECT_FALSE(copy->tvChannels[2].Locked());  // C has no entry
    EXPECT_EQ(report.unknownGroups, c.unknownGroups);
    // The groups follow the bits: B joined News and Kids, A left News.
    const chdb::ChannelKey a = chdb::MakeChannelKey(1, 1), b = chdb::MakeChannelKey(1, 2);
    EXPECT_EQ(chdb::FindInFavGroup(*copy, 0, b, ServiceKind::Tv) >= 0, c.favourites);
    EXPECT_EQ(chdb::FindInFavGroup(*copy, 1, b, ServiceKind::Tv) >= 0, c.favourites);
    EXPECT_EQ(chdb::FindInFavGroup(*copy, 0, a, ServiceKind::Tv) >= 0, !c.favourites);
  }
}

// An SDX reference of one TV channel "Gamma" and one radio channel "Beta".
std::vector<uint8_t> SdxReference() {
  // Both channels are on tpId 2 with services 50 and 51. The databases ordered by this reference
  // use tpId 1 with services 60 and 61, so matches can come from the names alone.
  auto ref = Satellites();
  testdb::Append(*ref, ServiceKind::Tv, testdb::Channel("Gamma", 2, 50));
  chdb::ChannelRecord beta = testdb::Channel("Beta", 2, 51);
  // A radio record carries kNoVideoPid in place of a video PID.
  beta.videoPid = chdb::kNoVideoPid;
  testdb::Append(*ref, ServiceKind::Radio, beta);
  chdb::WriteOutcome outcome;
  return chdb::BuildSdxImage(*ref, outcome);
}

TEST(ReorderFromSdx, OrdersEachTableByTheReferencesTableOfThatKind) {
  const std::vector<uint8_t> image = SdxReference();
  ASSERT_FALSE(image.empty());
  // Both tables of the database hold a Beta and a Gamma, so the results show whether an entry kept
  // to the table of its own kind.
  struct Case {
    ReorderTables tables;
    const char* tv;
    const char* radio;
    int matched, notFound;  // a TV entry taking a radio channel, or back, would leave names ambiguous
  };
  // TV starts as "Beta,Gamma" and radio, after the swap below, as "Gamma,Beta", so a reorder
  // reverses a table and an untouched one keeps its start. With one table chosen, the entry of the
  // other kind is left out and not counted as not found.
  const Case cases[] = {
      {ReorderTables::Both, "Gamma,Beta", "Beta,Gamma", 2, 0},
      {ReorderTables::Tv, "Gamma,Beta", "Gamma,Beta", 1, 0},
      {ReorderTables::Radio, "Beta,Gamma", "Beta,Gamma", 1, 0},
  };
  for (const Case& c : cases) {
    auto db = Satellites();
    for (const char* name : {"Beta", "Gamma"}) {
      testdb::Append(*db, ServiceKind::Tv, testdb::Channel(name, 1, 60));
      testdb::Append(*db, ServiceKind::Radio, testdb::Channel(name, 1, 61));
    }
    // Radio "Beta" sits behind radio "Gamma" so that matching it moves it.
    std::swap(db->radioChannels[0], db->radioChannels[1]);
    // The image is read against the database to be ordered, not the one it was built from.
    const auto reference = ReadReferenceBytes(image, *db);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->format, ReferenceFormat::Sdx);
    ReorderOptions options;
    options.tables = c.tables;
    const ReorderReport report = Reorder(*db, *reference, options);
    EXPECT_EQ(report.matchedByName, c.matched);
    EXPECT_EQ(report.notFound, c.notFound);
    EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), c.tv);
    EXPECT_EQ(testdb::Names(*db, ServiceKind::Radio), c.radio);
  }
}

TEST(ReferenceList, NoneOfTheFormatsIsRefused) {
  auto db = Satellites();
  // An empty file, colon-separated text that is no channel list, and a CSV whose header lacks the
  // expected columns: having the right separators is not enough.
  for (std::string_view text : {std::string_view(""), std::string_view("root:x:0:0:root:/root:/bin/bash\n"),
                                std::string_view("Number,Title\r\n1,A\r\n")}) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_FALSE(ReadReferenceBytes(bytes, *db)) << text;
  }
  std::string error;
  EXPECT_FALSE(ReadReferenceFile("/nonexistent/reference.csv", *db, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(ReferenceList, CsvFieldsMayBeQuotedAndNameTheSatelliteOfTheDatabase) {
  auto db = Satellites();
  // In the first row the doubled quotes stand for one quote each and the quoted comma does not
  // split the field. The satellite is written in another case than in the database.
  const auto reference = ReferenceOf(
      "Number,Name,Kind,Satellite,Frequency (MHz),Polarisation,Symbol rate (kS/s),FEC,Service number,"
      "Video PID,Audio PIDs,PCR PID,Teletext PID,CAS,Lock,Favourite groups\r\n"
      "1,\"Say \"\"Hi\"\", TV\",TV,hot bird,11216,VER,24500,5/6,1001,512,650 651,8190,576,CAS,yes,News\r\n"
      "1,P1: Radio,Radio,Nowhere,11216,HOR,24500,5/6,1002,8191,700,700,8191,FTA,no,\r\n",
      *db);
  ASSERT_EQ(reference.entries.size(), 2u);
  const ReferenceEntry& tv = reference.entries[0];
  EXPECT_EQ(tv.name, "Say \"Hi\", TV");
  EXPECT_EQ(tv.kind, ServiceKind::Tv);
  ASSERT_TRUE(tv.position);
  // The row gives no angle: 130 is the 13.0E of the database's Hot Bird, found through the
  // satellite's name.
  EXPECT_EQ(tv.position->tenths, 130u);
  EXPECT_EQ(tv.polarisation, 1u);
  // The CSV column is in MHz and the entry in kHz, so 11216 becomes 11216000.
  EXPECT_EQ(tv.frequencyKHz, 11216000u);
  EXPECT_EQ(tv.serviceNumber, 1001);
  EXPECT_EQ(tv.locked, true);
  // Group names are resolved while reading: News is group 0 of this database, hence bit 0.
  EXPECT_EQ(tv.favBits, 0x01);
  const ReferenceEntry& radio = reference.entries[1];
  EXPECT_EQ(radio.kind, ServiceKind::Radio);
  // An unknown satellite does not cost the row; the entry is kept with its position left empty.
  EXPECT_FALSE(radio.position);  // no satellite of that name
  EXPECT_EQ(radio.polarisation, 0u);
}

}  // namespace
}  // namespace veltrin
