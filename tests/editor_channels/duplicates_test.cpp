// Find Duplicates: the groups, the default ticks, the removal with the favourite groups kept
// consistent, the dedupe of both tables, the member texts, and the command with a scripted dialog.
#include "editor/channels/duplicates.h"

#include <gtest/gtest.h>

#include "database/fav_groups.h"
#include "database/name_charset.h"
#include "database/sdx_file.h"
#include "editor/channels/channel_commands.h"
#include "tests/support/duplicates_fixture.h"
#include "tests/support/fake_prompts.h"

using chdb::MakeChannelKey;
using chdb::ServiceKind;
using namespace veltrin;

namespace {

using Keys = std::vector<chdb::ChannelKey>;

// The tests from here on share a fixture database of twelve TV and three radio channels. A service
// group gathers channels with one key, a name group channels whose names match, and both list
// table positions counted from 0.
TEST(Duplicates, FindsTheServiceAndNameGroupsOfTheTvTable) {
  auto db = testdb::DuplicatesDatabase();
  DuplicateGroups groups = FindDuplicates(*db, ServiceKind::Tv);
  EXPECT_EQ(groups.service, testdb::kTvServiceGroups);
  EXPECT_EQ(groups.name, testdb::kTvNameGroups);
  EXPECT_FALSE(groups.Empty());
}

// Positions 0 and 2 are both Radio A with one key. A name group needs at least two different keys,
// so this pair appears as a service group alone.
TEST(Duplicates, FindsTheGroupsOfTheRadioTableOnly) {
  auto db = testdb::DuplicatesDatabase();
  DuplicateGroups groups = FindDuplicates(*db, ServiceKind::Radio);
  EXPECT_EQ(groups.service, testdb::kRadioServiceGroups);
  EXPECT_TRUE(groups.name.empty());  // "Radio A" twice, but under one key
}

TEST(Duplicates, GroupsAreOrderedByTheirFirstMember) {
  auto db = testdb::OpenDatabase();
  // Keys sort the other way round from the table order: the groups must not.
  for (auto [name, tp] : {std::pair{"b", 9}, {"a", 5}, {"a", 4}, {"b", 9}, {"c", 1}, {"a", 5}, {"c", 1}})
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel(name, static_cast<uint16_t>(tp), 1));
  // Sorted by key the pairs would come as c (1), a (5), b (9). By first member they come as b at
  // 0, a at 1 and c at 4, which is the expected order.
  DuplicateGroups groups = FindDuplicates(*db, ServiceKind::Tv);
  EXPECT_EQ(groups.service, (PositionGroups{{0, 3}, {1, 5}, {4, 6}}));
  // The name a stands at 1, 2 and 5 with transponders 5, 4 and 5: two different keys, so it forms
  // a group, and 5 is listed too although it repeats the key of 1. The names b and c occur twice
  // under a single key and form none.
  EXPECT_EQ(groups.name, (PositionGroups{{1, 2, 5}}));
}

// Takes the name as stored bytes, so the result depends on the character set in force at the time
// of the call.
std::u32string NameKey(const char* stored) { return DuplicateNameKey(testdb::Channel(stored)); }

TEST(Duplicates, NamesCompareCaseInsensitiveWithoutTrailingBlanks) {
  EXPECT_EQ(NameKey("Das Erste \t "), U"das erste");
  EXPECT_EQ(NameKey("  ZDF"), U"  zdf");  // leading blanks count
  EXPECT_NE(NameKey("  zdf"), NameKey("zdf"));
  EXPECT_EQ(NameKey("   "), U"");
}

// Letters above 0x7F pair up as the names' character set says.
TEST(Duplicates, NameCaseFollowsTheCharacterSetOfNames) {
  struct Case {
    const char* charset;
    const char* a;  // stored bytes
    const char* b;
    bool same;
  } cases[] = {
      {"ISO-8859-1", "t\xe9l\xe9", "T\xc9L\xc9", true},     // télé, TÉLÉ
      {"ISO-8859-5", "\xe0\xde\xe1", "\xc0\xbe\xc1", true},  // рос, РОС
      {"ISO-8859-9", "IZMIR", "\xfdzm\xfdr", true},           // IZMIR, ızmır
      {"ISO-8859-9", "\xddZM\xddR", "izmir", true},           // İZMİR, izmir
      {"ISO-8859-9", "IZMIR", "izmir", false},
      {"ISO-8859-9", "\xddZM\xddR", "\xfdzm\xfdr", false},
      {"ISO-8859-1", "IZMIR", "izmir", true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(chdb::SetNameCharset(c.charset));
    EXPECT_EQ(NameKey(c.a) == NameKey(c.b), c.same) << c.charset << ": " << c.a << " / " << c.b;
  }
  // The same two names as a duplicate group of the table, or not.
  ASSERT_TRUE(chdb::SetNameCharset("ISO-8859-9"));
  auto db = testdb::OpenDatabase();
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("IZMIR", 1, 1));
  // The services differ on purpose (1/1 and 2/2), so the pair can be found by name alone.
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("\xfdzm\xfdr", 2, 2));
  EXPECT_EQ(FindDuplicates(*db, ServiceKind::Tv).name, (PositionGroups{{0, 1}}));
  // The character set is not part of the database: the same table gives another result once it is
  // switched. Going back to the default also keeps the Turkish rules out of the tests that run
  // later.
  ASSERT_TRUE(chdb::SetNameCharset(chdb::kDefaultNameCharset));
  EXPECT_TRUE(FindDuplicates(*db, ServiceKind::Tv).name.empty());
}

TEST(Duplicates, NothingInTablesWithoutDuplicates) {
  auto db = testdb::OpenDatabase();
  EXPECT_TRUE(FindDuplicates(*db, ServiceKind::Tv).Empty());
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("one", 1, 1));
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("two", 1, 2));
  // Two unnamed channels with different keys meet the condition for a name group, yet must not
  // form one. An empty name key says nothing about the channel, and grouping by it would offer
  // unrelated channels as copies.
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("", 1, 3));
  testdb::Append(*db, ServiceKind::Tv, testdb::Channel("", 1, 4));
  EXPECT_TRUE(FindDuplicates(*db, ServiceKind::Tv).Empty());
  // A count out of range is read as the capacity, never beyond.
  db->radioCount = -3;
  EXPECT_TRUE(FindDuplicates(*db, ServiceKind::Radio).Empty());
}

TEST(Duplicates, AFullTableOfOneServiceIsOneGroup) {
  auto db = testdb::OpenDatabase();
  // With the table filled to capacity, the last valid position is kMaxChannels - 1. The shared
  // name yields no name group, since there is one key throughout.
  for (int i = 0; i < chdb::kMaxChannels; ++i) testdb::Append(*db, ServiceKind::Tv, testdb::Channel("same", 7, 7));
  DuplicateGroups groups = FindDuplicates(*db, ServiceKind::Tv);
  ASSERT_EQ(groups.service.size(), 1u);
  EXPECT_EQ(groups.service[0].size(), static_cast<std::size_t>(chdb::kMaxChannels));
  EXPECT_EQ(groups.service[0].back(), chdb::kMaxChannels - 1);
  EXPECT_TRUE(groups.name.empty());
}

TEST(Duplicates, EveryMemberButTheFirstOfEachServiceGroupStartsTicked) {
  auto db = testdb::DuplicatesDatabase();
  // Members found by name alone start unticked, because they are different services: position 2, a
  // further "das erste", is missing here. Of the pair 0 and 3 the first stays and 3 is ticked.
  EXPECT_EQ(DefaultDuplicateTicks(FindDuplicates(*db, ServiceKind::Tv)), (std::vector<int>{3, 5, 8}));
  EXPECT_EQ(DefaultDuplicateTicks(FindDuplicates(*db, ServiceKind::Radio)), (std::vector<int>{2}));
}

TEST(Duplicates, RemovingTheDefaultTicksKeepsTheFavouriteGroupsConsistent) {
  auto db = testdb::DuplicatesDatabase();
  // After Open a group holds one entry per channel: FAV1 has 1/10 twice (channels 0 and 3).
  ASSERT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10), MakeChannelKey(1, 10)}));
  ASSERT_EQ(testdb::GroupKeys(*db, 1, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10), MakeChannelKey(1, 11)}));
  auto radioBefore = testdb::GroupKeys(*db, 0, ServiceKind::Radio);

  // The positions are given out of order. They refer to the table as it was before the call, so
  // removing one must not shift the meaning of the others.
  EXPECT_EQ(RemoveDuplicateChannels(*db, ServiceKind::Tv, {8, 3, 5}), 3);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "Das Erste,ZDF,das erste  ,arte,3sat,Das Erste HD,Arte,,");
  // Channel 0 alone carries 1/10 with FAV1 now: one entry; nothing carries FAV2 any more.
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10)}));
  // The key 1/10 is still in the table at position 0, but that channel lacks the FAV2 bit. An
  // entry survives only if a remaining channel has both the key and the bit of the group.
  EXPECT_EQ(testdb::GroupKeys(*db, 1, ServiceKind::Tv), Keys{});
  EXPECT_EQ(db->favGroups[1].changed, 1);
  // As a fresh Open of the result would have them.
  auto reopened = testdb::Snapshot(*db);
  // The copy starts from empty groups, so what RebuildFavGroups puts there comes from the channels
  // and not from the entries under test.
  std::memset(reopened->favGroups.data(), 0, sizeof reopened->favGroups);
  chdb::RebuildFavGroups(*reopened);
  for (int g = 0; g < chdb::kFavGroupCount; ++g)
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
      EXPECT_EQ(testdb::GroupKeys(*db, g, kind), testdb::GroupKeys(*reopened, g, kind)) << g;
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Radio), radioBefore);  // the other side untouched
  EXPECT_EQ(db->radioCount, 3);
  // Only the service groups are gone. Channels that merely share a name were not ticked and
  // remain.
  EXPECT_TRUE(FindDuplicates(*db, ServiceKind::Tv).service.empty());
}

TEST(Duplicates, RemovingTheFirstOfAPairKeepsTheEntryOfTheOther) {
  auto db = testdb::DuplicatesDatabase();
  // A copy of the whole structure, so that the comparison below also notices a changed flag or a
  // moved entry, not just different keys.
  auto fav2Before = db->favGroups[1];
  EXPECT_EQ(RemoveDuplicateChannels(*db, ServiceKind::Tv, {0}), 1);
  // The channel left (formerly 3) carries 1/10 with FAV1 and FAV2: FAV1 keeps one entry of it
  // (the first), FAV2 stays as it was.
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10)}));
  EXPECT_EQ(std::memcmp(&fav2Before, &db->favGroups[1], sizeof fav2Before), 0);
}

TEST(Duplicates, SurplusEntriesOfAKeyAreDroppedFromTheBack) {
  auto db = testdb::DuplicatesDatabase();
  // FAV1 holds 1/10 three times (two from Open, one more as a stale entry), 2/20 among them.
  ASSERT_EQ(chdb::AddToFavGroup(*db, 0, MakeChannelKey(2, 20), ServiceKind::Tv), 1);
  ASSERT_EQ(chdb::AddToFavGroup(*db, 0, MakeChannelKey(1, 10), ServiceKind::Tv), 1);
  // FAV1 reads 1/10, 1/10, 2/20, 1/10 before this call. One channel with 1/10 is left afterwards,
  // so the entries at 3 and 1 go, and 2/20 moves up from slot 2 to slot 1.
  EXPECT_EQ(RemoveDuplicateChannels(*db, ServiceKind::Tv, {3}), 1);
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10), MakeChannelKey(2, 20)}));
  EXPECT_EQ(db->favGroups[0].entries[2], -1);  // the freed slots, as Remove from a group leaves them
  EXPECT_EQ(db->favGroups[0].entries[3], -1);
}

TEST(Duplicates, RemovalIgnoresRepeatsAndPositionsOutsideTheTable) {
  auto db = testdb::DuplicatesDatabase();
  // Three radio channels make 0 to 2 the valid positions, so 3 is the first one outside. The
  // repeated 2 counts once; removing it twice would take a further channel with it.
  EXPECT_EQ(RemoveDuplicateChannels(*db, ServiceKind::Radio, {2, 2, -1, 3, 6100}), 1);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Radio), "Radio A,Radio B");
  EXPECT_EQ(testdb::GroupKeys(*db, 0, ServiceKind::Radio), (Keys{MakeChannelKey(1, 50)}));
  auto before = testdb::Snapshot(*db);
  // Two channels are left, so both positions miss the table. Such a call must leave the database
  // as it is, favourite groups included.
  EXPECT_EQ(RemoveDuplicateChannels(*db, ServiceKind::Radio, {-5, 99}), 0);
  EXPECT_TRUE(testdb::SameDatabase(*before, *db));
}

TEST(Duplicates, DedupeRemovesTheServiceCopiesOfBothTablesAndRebuildsTheGroups) {
  auto db = testdb::DuplicatesDatabase();
  // Unlike the removal of chosen positions, this covers both tables in one call and keeps the
  // first channel of each service group. Name copies such as "das erste  " and "Arte" stay.
  DedupeCounts counts = RemoveServiceDuplicates(*db);
  EXPECT_EQ(counts.tv, 3);
  EXPECT_EQ(counts.radio, 1);
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Tv), "Das Erste,ZDF,das erste  ,arte,3sat,Das Erste HD,Arte,,");
  EXPECT_EQ(testdb::Names(*db, ServiceKind::Radio), "Radio A,Radio B");
  // As after Open: emptied, then filled from the bits of the channels left.
  auto rebuilt = testdb::Snapshot(*db);
  std::memset(rebuilt->favGroups.data(), 0, sizeof rebuilt->favGroups);
  chdb::RebuildFavGroups(*rebuilt);
  // Here the whole database is compared, not just the keys of the groups, since the dedupe is
  // expected to rebuild them from scratch.
  EXPECT_TRUE(testdb::SameDatabase(*rebuilt, *db));
  EXPECT_EQ(testdb::GroupKeys(*db, 1, ServiceKind::Tv), Keys{});
  // A second run finds nothing to remove.
  counts = RemoveServiceDuplicates(*db);
  EXPECT_EQ(counts.tv + counts.radio, 0);
}

TEST(Duplicates, MemberTextsShowSatelliteTransponderPidsAndGroups) {
  auto db = testdb::DuplicatesDatabase();
  db->tvChannels[3].audioCount = 1;
  db->tvChannels[3].audio[0] = chdb::SetAudioPid(0, 102);
  db->tvChannels[3].pcrPid = 101;
  DuplicateMemberTexts texts = DuplicateMemberTextsOf(*db, ServiceKind::Tv, 3);
  // The number shown counts from 1, so position 3 reads as 4.
  EXPECT_EQ(texts.number, "4");
  EXPECT_EQ(texts.name, "Das Erste");
  EXPECT_EQ(texts.satellite, "ASTRA 19.2E");
  EXPECT_EQ(texts.transponder, "11494 HOR 22000");
  EXPECT_EQ(texts.service, "1/10");
  EXPECT_EQ(texts.videoPid, "100");
  EXPECT_EQ(texts.audioPid, "102");
  EXPECT_EQ(texts.pcrPid, "101");
  EXPECT_EQ(texts.favGroups, "Movie, Music");

  texts = DuplicateMemberTextsOf(*db, ServiceKind::Tv, 9);
  EXPECT_EQ(texts.satellite, "HOTBIRD 13E");
  EXPECT_EQ(texts.transponder, "12000 VER 27500");
  EXPECT_EQ(texts.favGroups, "");

  // No transponder has the id 77. The satellite is found through the transponder, so its text
  // becomes empty while the transponder text still shows the id.
  db->tvChannels[1].tpId = 77;
  db->tvChannels[1].favBits = 0x80;
  // The bits 0x80 select the group with index 7. With its name emptied, the text falls back to FAV
  // and the number counted from 1, giving FAV8.
  chdb::SetFieldText(db->settings.favNames[7], 16, "");
  texts = DuplicateMemberTextsOf(*db, ServiceKind::Tv, 1);
  EXPECT_EQ(texts.satellite, "");
  EXPECT_EQ(texts.transponder, "tpId 77 (none)");
  EXPECT_EQ(texts.favGroups, "FAV8");
  EXPECT_EQ(DuplicateMemberTextsOf(*db, ServiceKind::Tv, 12).number, "");  // outside the table
}

// The command, with the dialog scripted.
class DuplicatesCommandTest : public testing::Test {
 protected:
  // The fixture is copied in behind the document's back, so the history has to be reset
  // afterwards; this state then counts as unmodified and cannot be undone. The kind given to the
  // listing decides which table the command searches.
  void SetUp() override {
    doc.db() = *testdb::DuplicatesDatabase();
    doc.ResetHistory();
    RefreshListing(doc.db(), listing, ServiceKind::Tv);
  }
  // The scripted dialog notes what it was asked and returns the answer set at the time it runs. It
  // captures the fixture, so the returned commands must not outlive it.
  ChannelCommands Commands() {
    ChannelDialogs dialogs;
    dialogs.duplicates = [this](const DuplicatesDialogRequest& request) -> std::optional<std::vector<int>> {
      requests.push_back(request);
      return answer;
    };
    return ChannelCommands(doc, listing, std::move(dialogs));
  }

  FakePrompts prompts;
  // Declared after the prompts because it is constructed with them.
  CChanvelDoc doc{prompts};
  ChannelListing listing;
  std::vector<DuplicatesDialogRequest> requests;
  std::optional<std::vector<int>> answer;  // nothing: Close
};

TEST_F(DuplicatesCommandTest, TheDialogOpensWithTheGroupsAndTheDefaultTicks) {
  ChannelCommands commands = Commands();
  auto before = testdb::Snapshot(doc.db());
  EXPECT_FALSE(commands.FindAndDeleteDuplicates());  // closed
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, ServiceKind::Tv);
  EXPECT_EQ(requests[0].groups.service, testdb::kTvServiceGroups);
  EXPECT_EQ(requests[0].groups.name, testdb::kTvNameGroups);
  EXPECT_EQ(requests[0].ticked, (std::vector<int>{3, 5, 8}));
  EXPECT_TRUE(testdb::SameDatabase(*before, doc.db()));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.UndoHistory().CanUndo());
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(DuplicatesCommandTest, DeleteRemovesTheTickedMembersAsOneUndoableStep) {
  const std::vector<uint8_t> payloadBefore = chdb::BuildSdxPayload(doc.db());
  // Position 2 comes from a name group, 5 and 8 from service groups. Dropping 6 leaves three
  // removals, hence nine rows out of twelve.
  answer = std::vector<int>{2, 5, 6, 8};  // 6 is in no group: never removed
  ChannelCommands commands = Commands();
  ASSERT_TRUE(commands.FindAndDeleteDuplicates());
  EXPECT_EQ(testdb::Names(doc.db(), ServiceKind::Tv), "Das Erste,ZDF,Das Erste,arte,3sat,Das Erste HD,Arte,,");
  EXPECT_EQ(listing.RowCount(), 9);  // the listing follows
  // Channel 3 stays this time and carries 1/10 with the FAV2 bit, so that entry remains. The one
  // for 1/11 goes with its channel.
  EXPECT_EQ(testdb::GroupKeys(doc.db(), 1, ServiceKind::Tv), (Keys{MakeChannelKey(1, 10)}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.UndoHistory().UndoName(), "Delete Duplicates");
  EXPECT_EQ(doc.UndoHistory().StepCount(), 1u);
  const std::vector<uint8_t> payloadAfter = chdb::BuildSdxPayload(doc.db());

  ASSERT_TRUE(doc.Undo());
  // Comparing the built payloads covers the favourite groups as well as the channels, so a step
  // that restored the table alone would fail here.
  EXPECT_EQ(chdb::BuildSdxPayload(doc.db()), payloadBefore);
  EXPECT_FALSE(doc.IsModified());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(chdb::BuildSdxPayload(doc.db()), payloadAfter);
}

TEST_F(DuplicatesCommandTest, DeleteWithNothingTickedChangesNothing) {
  // An empty list is a confirmed dialog without ticks, unlike no value at all, which means it was
  // closed. Both must end without a step.
  answer = std::vector<int>{};
  ChannelCommands commands = Commands();
  EXPECT_FALSE(commands.FindAndDeleteDuplicates());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.UndoHistory().CanUndo());
}

TEST_F(DuplicatesCommandTest, TheRadioListFindsTheRadioGroups) {
  // Switching the listing is what points the command at the radio table; the TV table has to keep
  // its twelve channels.
  RefreshListing(doc.db(), listing, ServiceKind::Radio);
  answer = std::vector<int>{2};
  ChannelCommands commands = Commands();
  ASSERT_TRUE(commands.FindAndDeleteDuplicates());
  EXPECT_EQ(requests[0].kind, ServiceKind::Radio);
  EXPECT_EQ(requests[0].groups.service, testdb::kRadioServiceGroups);
  EXPECT_EQ(testdb::Names(doc.db(), ServiceKind::Radio), "Radio A,Radio B");
  EXPECT_EQ(doc.db().tvCount, 12);
}

TEST_F(DuplicatesCommandTest, WithoutDuplicatesItSaysSoAndOpensNoDialog) {
  RemoveServiceDuplicates(doc.db());
  // The positions are those after the dedupe: nine channels are left, with "das erste  " at 2 and
  // "Arte" at 6.
  RemoveDuplicateChannels(doc.db(), ServiceKind::Tv, {2, 6});  // the name copies too
  doc.ResetHistory();
  RefreshListing(doc.db(), listing, ServiceKind::Tv);
  ChannelCommands commands = Commands();
  EXPECT_FALSE(commands.FindAndDeleteDuplicates());
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                              {"message", "No duplicate channels among the TV channels.", "", PromptIcon::Information}}));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DuplicatesCommandTest, NothingHappensWithoutAnOpenDatabase) {
  // The tables still hold duplicates, so it is the closed state alone that stops the command
  // before any dialog or message.
  doc.db().databaseOpen = false;
  ChannelCommands commands = Commands();
  EXPECT_FALSE(commands.FindAndDeleteDuplicates());
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(prompts.seen.empty());
}

}  // namespace
