// The find box's query: names without regard to case in the chosen character set, numbers as
// service numbers and PIDs; and the channel commands on a listing narrowed by it and the
// tree's filter, every row naming the channel it shows.
#include "editor/channels/channel_find.h"

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>

#include "database/fav_groups.h"
#include "database/name_charset.h"
#include "db_builder.h"
#include "editor/channels/channel_commands.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;

namespace {

// Stores the name in the given set's bytes, as the editor does.
chdb::ChannelRecord Named(const char* charset, const std::string& utf8Name) {
  // Setting the set must come before the conversion below, which turns the UTF-8 text into that
  // set's bytes. The set stays in force after the return, so the caller's query is matched under
  // it too.
  EXPECT_TRUE(chdb::SetNameCharset(charset));
  return testdb::Channel(chdb::NameFromUtf8(utf8Name, 27));
}

struct MatchCase {
  const char* what;
  const char* charset;
  const char* name;  // UTF-8, stored in the set's bytes
  const char* typed;
  bool matches;
};

TEST(FindQuery, NamesMatchWithoutRegardToCaseInTheChosenSet) {
  const MatchCase cases[] = {
      {"empty text", "ISO-8859-1", "Das Erste", "", true},
      {"blanks only", "ISO-8859-1", "Das Erste", "  ", true},
      {"lower case typed", "ISO-8859-1", "Das Erste", "erste", true},
      {"upper case typed", "ISO-8859-1", "Das Erste", "DAS E", true},
      {"blanks around", "ISO-8859-1", "Das Erste", " erste ", true},
      {"not in the name", "ISO-8859-1", "Das Erste", "zweite", false},
      {"Latin-1 umlaut", "ISO-8859-1", "\xc3\x84RD alpha", "\xc3\xa4rd", true},
      {"Cyrillic", "ISO-8859-5", "\xd0\x9f\xd0\x95\xd0\xa0\xd0\x92\xd0\xab\xd0\x99", "\xd0\xbf\xd0\xb5\xd1\x80", true},
      {"Greek", "ISO-8859-7", "\xce\xa3\xce\x9a\xce\x91\xce\xaa", "\xcf\x83\xce\xba\xce\xb1\xcf\x8a", true},
      {"Greek final sigma", "ISO-8859-7", "\xce\x9d\xce\x95\xce\x9f\xce\xa3", "\xce\xbd\xce\xb5\xce\xbf\xcf\x82", true},
      {"Turkish dotted capital", "ISO-8859-9", "\xc4\xb0ZM\xc4\xb0R TV", "izmir", true},
      {"Turkish dotless capital", "ISO-8859-9", "I\xc5\x9eIK TV", "\xc4\xb1\xc5\x9f\xc4\xb1k", true},
      {"Turkish I is not i", "ISO-8859-9", "IZMIR", "izmir", false},
      {"Turkish typed dotted capital", "ISO-8859-9", "izmir", "\xc4\xb0ZM\xc4\xb0R", true},
      {"Turkish dotted is not dotless", "ISO-8859-9", "\xc4\xb1zm\xc4\xb1r", "\xc4\xb0ZM\xc4\xb0R", false},
      {"Latin-1 I is i", "ISO-8859-1", "IZMIR", "izmir", true},
      {"digits in a name", "ISO-8859-1", "Sport 24", "24", true},
  };
  for (const MatchCase& c : cases) {
    const chdb::ChannelRecord channel = Named(c.charset, c.name);
    EXPECT_EQ(MatchesFind(channel, MakeFindQuery(c.typed)), c.matches) << c.what;
  }
  // The set is shared state outside the test, so it goes back to the default for tests that run
  // later in the same program.
  chdb::SetNameCharset(chdb::kDefaultNameCharset);
}

TEST(FindQuery, ANumberMatchesTheServiceNumberOrAnyPid) {
  chdb::ChannelRecord channel = testdb::Channel("News", 10, 1201);
  channel.videoPid = 511;
  channel.pcrPid = 8190;
  channel.teletextPid = 577;
  channel.audioCount = 2;
  channel.audio[0] = chdb::SetAudioPid(0, 512);
  channel.audio[1] = chdb::SetAudioPid(0, 513);
  channel.audio[2] = chdb::SetAudioPid(0, 514);  // beyond audioCount: not one of its PIDs
  // Numbers are compared as whole values, not as text: 120 is the start of 1201 and fails, while
  // 0511 equals the video PID 511 and matches. The name News holds no digits, so it cannot be what
  // matches.
  const struct {
    const char* typed;
    bool matches;
  } cases[] = {{"1201", true}, {"511", true}, {"8190", true}, {"577", true}, {"512", true},
               {"513", true},  {"514", false}, {"120", false}, {"0511", true}, {"99999", false}};
  for (const auto& c : cases) EXPECT_EQ(MatchesFind(channel, MakeFindQuery(c.typed)), c.matches) << c.typed;
}

// Satellite 0 (transponder 10) and satellite 1 (transponder 20); the tree shows satellite 0
// and the find box holds "alpha": rows 1 to 3 are "Alpha One", "alpha Three" and "Alphabet".
class FindCommandsTest : public testing::Test {
 public:
  // The members are public because the command lambdas reach them through a FindCommandsTest
  // reference, which protected access would forbid. The command test also calls this itself before
  // each case, so the database, history, listing and queued move answers start afresh.
  void SetUp() override {
    chdb::ChannelDatabase& d = doc.db();
    chdb::ResetToNewDatabase(d);
    d.databaseOpen = true;
    testdb::AddSatellite(d, "Astra");
    testdb::AddSatellite(d, "Hotbird");
    testdb::AddTransponder(d, 0, 10);
    testdb::AddTransponder(d, 1, 20);
    const struct {
      const char* name;
      uint16_t tp;
    } channels[] = {{"Alpha One", 10}, {"beta", 10},  {"ALPHA two", 20},
                    {"alpha Three", 10}, {"Gamma", 10}, {"Alphabet", 10}};
    uint16_t service = 1;
    for (const auto& c : channels) testdb::Append(d, ServiceKind::Tv, testdb::Channel(c.name, c.tp, service++));
    chdb::RebuildFavGroups(d);
    // The history is cleared after the channels are in, so a single Undo later takes back the
    // command under test and not part of this setup.
    doc.ResetHistory();
    listing = ChannelListing{};
    editor = nullptr;
    moveAnswers.clear();
    d.selectedSatellite = 0;
    ListChannels(d, listing, ListFilter::Satellite());
    FindChannels(d, listing, MakeFindQuery("alpha"));
  }

  // The dialogs look at editor and moveAnswers through the fixture when they are called, so a case
  // may set them after the commands object is built. The lambdas keep a pointer to the fixture, so
  // the returned object must not outlive it.
  ChannelCommands Commands() {
    ChannelDialogs dialogs;
    dialogs.channelParameters = [this](const ChannelDialogRequest& request) -> std::optional<chdb::ChannelRecord> {
      return editor ? std::optional(editor(request.record)) : std::nullopt;
    };
    dialogs.move = [this](int, int) -> std::optional<int> {
      if (moveAnswers.empty()) return std::nullopt;
      int answer = moveAnswers.front();
      moveAnswers.pop_front();
      return answer;
    };
    return ChannelCommands(doc, listing, std::move(dialogs));
  }

  std::vector<std::string> TableNames() const {
    std::vector<std::string> names;
    for (int position = 0; position < doc.db().tvCount; ++position)
      names.push_back(testdb::NameAt(doc.db(), ServiceKind::Tv, position));
    return names;
  }
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (int position : listing.rows) names.push_back(testdb::NameAt(doc.db(), ServiceKind::Tv, position));
    return names;
  }

  // The rows are exactly the channels of satellite 0 that hold "alpha", in table order.
  void ExpectRowsMatchTheirChannels() const {
    // The expected rows are worked out from the table alone, without the listing code. Transponder
    // 10 is the only one on satellite 0, so tpId stands in for the satellite filter, and folding
    // to capitals is enough for these plain ASCII names.
    std::vector<int> expected;
    const chdb::ChannelDatabase& d = doc.db();
    for (int position = 0; position < d.tvCount; ++position) {
      const chdb::ChannelRecord& channel = d.tvChannels[position];
      std::string upper = testdb::NameAt(d, ServiceKind::Tv, position);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (channel.tpId == 10 && upper.find("ALPHA") != std::string::npos) expected.push_back(position);
    }
    EXPECT_EQ(listing.rows, expected);
  }

  // Members are built in this order: prompts must exist before doc, which is constructed with it.
  FakePrompts prompts;
  CChanvelDoc doc{prompts};
  ChannelListing listing;
  std::function<chdb::ChannelRecord(chdb::ChannelRecord)> editor;
  std::deque<int> moveAnswers;
};

TEST_F(FindCommandsTest, EveryCommandActsOnTheShownChannelsAndTheRowsFollow) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* command;
    std::function<bool(FindCommandsTest&, ChannelCommands&)> run;
    Names table;  // the TV table afterwards
    Names shown;  // the rows afterwards
  };
  // Arguments are row indexes from 0, while numbers answered in the move dialog are rows from 1.
  // Both count shown rows: indexes 0, 1 and 2 stand for table positions 0, 3 and 5.
  const Case cases[] = {
      {"Edit row 2 out of the find",
       [](FindCommandsTest& t, ChannelCommands& c) {
         t.editor = [](chdb::ChannelRecord r) {
           chdb::SetFieldText(r.name, sizeof r.name, "Delta");
           r.nameLength = 5;
           return r;
         };
         return c.EditChannel({1});
       },
       {"Alpha One", "beta", "ALPHA two", "Delta", "Gamma", "Alphabet"},
       {"Alpha One", "Alphabet"}},
      {"Delete rows 1 and 3",
       [](FindCommandsTest& t, ChannelCommands& c) {
         t.prompts.yesNoAnswers.push_back(true);
         // Rows 0 and 2 are positions 0 and 5. Removing position 0 shifts the rest down, so alpha
         // Three moves from 3 to 2 and its row must follow.
         return c.DeleteChannels({0, 2});
       },
       {"beta", "ALPHA two", "alpha Three", "Gamma"},
       {"alpha Three"}},
      {"Swap rows 1 and 3",
       [](FindCommandsTest& t, ChannelCommands& c) {
         // Row 3 means position 5. Taken as a table number it would hit ALPHA two, the third
         // channel, which the listing hides.
         t.moveAnswers.push_back(3);
         return c.SwapChannels({0});
       },
       {"Alphabet", "beta", "ALPHA two", "alpha Three", "Gamma", "Alpha One"},
       {"Alphabet", "alpha Three", "Alpha One"}},
      {"Move row 3 to row 1",
       [](FindCommandsTest& t, ChannelCommands& c) {
         t.moveAnswers.push_back(1);
         // The shown channels rotate among positions 0, 3 and 5; beta, ALPHA two and Gamma keep
         // their places at 1, 2 and 4.
         return c.MoveChannel({2});
       },
       {"Alphabet", "beta", "ALPHA two", "Alpha One", "Gamma", "alpha Three"},
       {"Alphabet", "Alpha One", "alpha Three"}},
      {"Sort Z to A",
       [](FindCommandsTest&, ChannelCommands& c) { return c.SortChannelsByName(true); },
       {"Alphabet", "beta", "ALPHA two", "alpha Three", "Gamma", "Alpha One"},
       {"Alphabet", "alpha Three", "Alpha One"}},
      {"Sort by transponder",
       [](FindCommandsTest&, ChannelCommands& c) { return c.SortChannelsByTransponder(); },
       {"Alpha One", "beta", "alpha Three", "Gamma", "Alphabet", "ALPHA two"},
       {"Alpha One", "alpha Three", "Alphabet"}},
      {"Add a channel that matches",
       [](FindCommandsTest& t, ChannelCommands& c) {
         // The new record needs transponder 10 and a name with alpha to pass both the tree's
         // filter and the find. It lands at the end of the table, position 6, and so becomes the
         // last row.
         t.editor = [](chdb::ChannelRecord r) {
           chdb::SetFieldText(r.name, sizeof r.name, "Alpha Four");
           r.nameLength = 10;
           r.tpId = 10;
           r.videoPid = 100;
           return r;
         };
         return c.AddChannel();
       },
       {"Alpha One", "beta", "ALPHA two", "alpha Three", "Gamma", "Alphabet", "Alpha Four"},
       {"Alpha One", "alpha Three", "Alphabet", "Alpha Four"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SetUp();
    ASSERT_EQ(ShownNames(), (Names{"Alpha One", "alpha Three", "Alphabet"}));
    ChannelCommands commands = Commands();
    EXPECT_TRUE(c.run(*this, commands));
    // The two sorts differ in reach. Sorting by name reorders the shown channels among positions
    // 0, 3 and 5 and leaves the hidden ones in place. Sorting by transponder reorders the whole
    // table: ALPHA two on transponder 20 goes last, and the five on transponder 10 keep their
    // order.
    EXPECT_EQ(TableNames(), c.table);
    EXPECT_EQ(ShownNames(), c.shown);
    ExpectRowsMatchTheirChannels();

    // Undo restores the table; listing again keeps the find.
    doc.Undo();
    RefreshListing(doc.db(), listing, ServiceKind::Tv);
    EXPECT_EQ(ShownNames(), (Names{"Alpha One", "alpha Three", "Alphabet"}));
  }
}

TEST_F(FindCommandsTest, ANumberFindsByServiceNumberWithinTheTreesFilter) {
  FindChannels(doc.db(), listing, MakeFindQuery("3"));  // service 3 is on satellite 1
  EXPECT_TRUE(listing.rows.empty());
  // A new find replaces the one before it; narrowing the empty result of 3 would leave nothing.
  FindChannels(doc.db(), listing, MakeFindQuery("4"));
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"alpha Three"}));
  ListChannels(doc.db(), listing, ListFilter::All());
  FindChannels(doc.db(), listing, MakeFindQuery("3"));
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"ALPHA two"}));
  FindChannels(doc.db(), listing, MakeFindQuery(""));
  EXPECT_EQ(listing.RowCount(), 6);
}

}  // namespace
