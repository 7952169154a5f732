/*
 * Drives the channel parameters form without a window. A form is opened on a record, a test
 * changes its text and tick fields or calls its satellite and track commands, and Accept checks
 * the fields and builds a new record from the old one. The outcome tells whether the values were
 * accepted, refused with a message that leaves the dialog open, or dropped as cancelled. Messages
 * go to the fake prompts, and the nested audio dialog is answered from a queue. The last tests
 * cover the number parsers and range checks behind the dialog fields.
 */
#include "editor/channels/channel_params_form.h"

#include <gtest/gtest.h>

#include <deque>

#include "db_builder.h"
#include "editor/document/dialog_fields.h"
#include "tests/support/fake_prompts.h"

using chdb::ServiceKind;
using namespace veltrin;
using Outcome = ChannelParamsForm::Outcome;

namespace {

using Lines = std::vector<std::string>;

// Satellite 0 "Astra 1" with transponders 10 (11778 V 27500 2/3) and 12; satellite 1
// "Hotbird" with transponder 11; satellite 2 with none.
class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    testdb::AddSatellite(*db, "Astra 1");
    testdb::AddSatellite(*db, "Hotbird");
    testdb::AddSatellite(*db, "Empty");
    // The numbers after the id are frequency, polarisation, symbol rate and code rate index:
    // 11778, 1, 27500 and 2 show as 11778/VER/27500/2/3, while 0 in the last place shows as Auto.
    testdb::AddTransponder(*db, 0, 10, 11778, 1, 27500, 2);
    testdb::AddTransponder(*db, 1, 11, 10971, 0, 29700, 0);
    testdb::AddTransponder(*db, 0, 12, 12207, 0, 22000, 5);
    // These two take service numbers 5 and 9 on transponder 12. The record under test is not put
    // into a table; it reaches the form through the request.
    testdb::Append(*db, ServiceKind::Tv, testdb::Channel("other", 12, 5));
    testdb::Append(*db, ServiceKind::Radio, testdb::Channel("other radio", 12, 9));

    record = testdb::Channel("Das Erste", 12, 33, 0x81);
    // opaque0, the carried flag bits and the extras have no field in the form; the values set here
    // show whether Accept keeps them.
    record.opaque0 = 0xDEADBEEF;
    record.videoPid = 101;
    record.pcrPid = 102;
    record.teletextPid = 104;
    record.SetLocked(true);
    record.SetCaField(0x0100);
    record.chFlags |= 1u << 8 | 1u << 30;  // carried bits
    record.audioCount = 3;
    record.audio[0] = chdb::SetAudioLanguage(chdb::SetAudioPid(0, 201), 23);
    record.audio[1] = chdb::SetAudioMode(chdb::SetAudioLanguage(chdb::SetAudioPid(0, 202), 18), 2) | 1u << 14;
    record.audio[2] = chdb::SetAudioLanguage(chdb::SetAudioPid(0, 203), 21) | 1u << 28;
    // With track index 1 as the default, the form's mode buttons open on that track's mode, 2.
    record.SetDefaultAudio(1);
    record.extraCount = 1;
    record.extras[0].bytes[5] = 0x5A;
  }

  ChannelParamsForm Open(bool radio = false, bool mayChange = true) {
    // A test that needs other values changes record before calling this. 17 is the channel number
    // the form shows.
    return ChannelParamsForm(*db, ChannelDialogRequest{record, 17, radio, mayChange});
  }

  // An Audio Parameters dialog answering from a queue and recording what it opened with.
  AudioParametersDialog AudioDialog() {
    // An empty optional in the queue plays a cancelled dialog. An empty queue means the form
    // opened a dialog the test did not expect, and that fails the test.
    return [this](const AudioTrackValues& opened) -> std::optional<AudioTrackValues> {
      audioOpened.push_back(opened);
      if (audioAnswers.empty()) {
        ADD_FAILURE() << "unexpected Audio Parameters";
        return std::nullopt;
      }
      auto answer = audioAnswers.front();
      audioAnswers.pop_front();
      return answer;
    };
  }

  std::unique_ptr<chdb::ChannelDatabase> db = testdb::OpenDatabase();
  chdb::ChannelRecord record;
  FakePrompts prompts;
  std::deque<std::optional<AudioTrackValues>> audioAnswers;
  std::vector<AudioTrackValues> audioOpened;
};

TEST_F(FormTest, OpensWithTheRecordsValues) {
  ChannelParamsForm form = Open();
  EXPECT_EQ(form.number, "17");
  EXPECT_EQ(form.name, "Das Erste");
  EXPECT_EQ(form.videoPid, "101");
  EXPECT_EQ(form.pcrPid, "102");
  EXPECT_EQ(form.txtPid, "104");
  EXPECT_EQ(form.fav, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
  EXPECT_TRUE(form.lock);
  EXPECT_TRUE(form.scramble);
  EXPECT_EQ(form.audioMode, 2);
  EXPECT_EQ(form.AudioLines(), (Lines{"1  201  German", "2  202  English Default", "3  203  French"}));
  EXPECT_EQ(form.SatelliteEntries(), (Lines{"1-Astra 1", "2-Hotbird", "3-Empty"}));
  EXPECT_EQ(form.SelectedSatellite(), 0);
  EXPECT_EQ(form.TransponderEntries(), (Lines{"11778/VER/27500/2/3", "12207/HOR/22000/7/8"}));
  // Index 1 counts within satellite 0's own list, where transponder 12 is second, though it was
  // the third one added to the database.
  EXPECT_EQ(form.SelectedTransponder(), 1);
  EXPECT_TRUE(form.VideoPidEnabled());
  EXPECT_TRUE(form.TransponderBoxesEnabled());

  ChannelParamsForm radio = Open(true, false);
  EXPECT_FALSE(radio.VideoPidEnabled());
  EXPECT_FALSE(radio.TransponderBoxesEnabled());
}

TEST_F(FormTest, ChoosingASatelliteRefillsTheTransponders) {
  ChannelParamsForm form = Open();
  form.SelectSatellite(1);
  EXPECT_EQ(form.TransponderEntries(), (Lines{"10971/HOR/29700/Auto"}));
  EXPECT_EQ(form.SelectedTransponder(), 0);  // the channel's own is not there: the first
  form.SelectSatellite(0);
  EXPECT_EQ(form.SelectedTransponder(), 1);
  form.SelectSatellite(2);
  EXPECT_TRUE(form.TransponderEntries().empty());
  EXPECT_EQ(form.SelectedTransponder(), -1);
}

TEST_F(FormTest, NoTransponderMeansTheDialogClosesAsCancelled) {
  // There are two ways to have no transponder: the record's id 77 exists nowhere, so no satellite
  // is selected either, or the user picks the satellite that has none.
  for (bool unknownTp : {true, false}) {
    prompts.seen.clear();
    record.tpId = unknownTp ? 77 : 12;
    ChannelParamsForm form = Open();
    if (unknownTp) {
      EXPECT_EQ(form.SelectedSatellite(), -1);
      EXPECT_TRUE(form.TransponderEntries().empty());
    } else {
      form.SelectSatellite(2);  // a satellite without transponders
    }
    auto result = form.Accept(prompts);
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_EQ(prompts.seen,
              (std::vector<RecordedPrompt>{{"message", "Do not find the transponder", "Error", PromptIcon::Stop}}));
  }
}

TEST_F(FormTest, FieldChecksKeepTheDialogOpenWithTheirMessage) {
  struct Case {
    std::string name, video, pcr, txt;
    std::string message;  // empty: accepted
  };
  const std::string between = "Please enter an integer between 1 and 8191.";
  // A name of 27 letters and a PID of 8191 are the largest accepted, and blanks around a number
  // are ignored. 8192 is an integer out of range, but 99999999999 does not fit an int and so gets
  // the other message.
  const Case cases[] = {
      {std::string(27, 'n'), "1", "8191", " 42 ", ""},
      {std::string(28, 'n'), "1", "1", "1", "Please enter no more than 27 characters."},
      {"a", "1", "abc", "1", "Please enter an integer."},
      {"a", "1", "", "1", "Please enter an integer."},
      {"a", "1", "12x", "1", "Please enter an integer."},
      {"a", "1", "1", "0", between},
      {"a", "8192", "1", "1", between},
      {"a", "-5", "1", "1", between},
      {"a", "99999999999", "1", "1", "Please enter an integer."},
  };
  for (const Case& c : cases) {
    prompts.seen.clear();
    ChannelParamsForm form = Open();
    form.name = c.name;
    form.videoPid = c.video;
    form.pcrPid = c.pcr;
    form.txtPid = c.txt;
    auto result = form.Accept(prompts);
    if (c.message.empty()) {
      EXPECT_EQ(result.outcome, Outcome::Accepted) << c.name;
      EXPECT_TRUE(prompts.seen.empty());
    } else {
      EXPECT_EQ(result.outcome, Outcome::Invalid) << c.message;
      EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message", c.message, "", PromptIcon::Exclamation}}));
    }
  }
}

TEST_F(FormTest, OkBuildsTheRecordAndCarriesWhatItDoesNotSet) {
  ChannelParamsForm form = Open();
  form.name = "ZDF";
  // 8191 as video PID marks a channel without video, so NoVideo is true here and false again with
  // 300 below.
  form.videoPid = "8191";
  form.fav = {false, true, false, false, false, false, false, false};
  form.lock = false;
  form.audioMode = 1;  // Left
  auto result = form.Accept(prompts);
  ASSERT_EQ(result.outcome, Outcome::Accepted);
  const chdb::ChannelRecord& r = result.record;
  EXPECT_EQ(r.Name(), "ZDF");
  EXPECT_EQ(r.nameLength, 3);
  // Comparing four characters checks the terminating zero as well, since the longer name Das Erste
  // was in the buffer before.
  EXPECT_EQ(std::string(r.name, 4), std::string("ZDF\0", 4));
  EXPECT_EQ(r.favBits, 0x02);
  EXPECT_FALSE(r.Locked());
  EXPECT_EQ(r.CaField(), 0x8000u);  // 0x0100 left ticked is stored as 0x8000
  EXPECT_TRUE(r.NoVideo());
  EXPECT_EQ(r.tpId, 12);
  EXPECT_EQ(r.serviceNumber, 33);  // not 0: kept
  EXPECT_EQ(r.opaque0, 0xDEADBEEFu);
  EXPECT_EQ(r.extras[0].bytes[5], 0x5A);
  EXPECT_EQ(r.chFlags & (1u << 8 | 1u << 30), 1u << 8 | 1u << 30);
  EXPECT_EQ(r.DefaultAudio(), 1u);
  // The chosen mode goes to the default track alone: entry 1 changes from 2 to 1 while entry 0
  // stays at 0.
  EXPECT_EQ(chdb::AudioMode(r.audio[1]), 1u);
  EXPECT_EQ(r.audio[1] & (1u << 14), 0u);  // bit 14 cleared
  EXPECT_EQ(chdb::AudioMode(r.audio[0]), 0u);
  EXPECT_EQ(r.audio[2] & (1u << 28), 1u << 28);  // carried bit stays

  // The same form is accepted a second time. An Accept does not use the form up, and the next one
  // builds its record from the fields as they are then.
  form.scramble = false;
  form.videoPid = "300";
  result = form.Accept(prompts);
  EXPECT_EQ(result.record.CaField(), 0u);
  EXPECT_FALSE(result.record.NoVideo());
}

TEST_F(FormTest, NewChannelGetsTheNextServiceNumberOfItsTransponder) {
  // A service number of 0 marks a new channel. It gets one more than the highest on its
  // transponder, TV and radio together: 9 + 1 = 10. Transponder 11 has no channels, so numbering
  // starts at 1 there.
  record.serviceNumber = 0;
  ChannelParamsForm form = Open();
  auto result = form.Accept(prompts);
  ASSERT_EQ(result.outcome, Outcome::Accepted);
  EXPECT_EQ(result.record.serviceNumber, 10);  // TV 5 and radio 9 on transponder 12
  form.SelectSatellite(1);
  EXPECT_EQ(form.Accept(prompts).record.serviceNumber, 1);
}

TEST_F(FormTest, AudioAddAllowsThirtyTwoTracks) {
  ChannelParamsForm form = Open();
  // The record brings three tracks, so 29 more fill the 32 entries. The last has index 31 and PID
  // 300 + 31 = 331.
  for (int i = 3; i < 32; ++i) audioAnswers.push_back(AudioTrackValues{300 + i, 4, false});
  for (int i = 3; i < 32; ++i) form.AddTrack(prompts, AudioDialog());
  EXPECT_EQ(form.Tracks().size(), 32u);
  EXPECT_EQ(audioOpened[0], (AudioTrackValues{1, 0, false}));
  // The queue is empty by now, so a dialog opened for a 33rd track would fail the test; the full
  // list must be reported before any dialog opens.
  form.AddTrack(prompts, AudioDialog());
  EXPECT_EQ(form.Tracks().size(), 32u);
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message", "Audio Languages are full", "", PromptIcon::None}}));
  auto result = form.Accept(prompts);
  EXPECT_EQ(result.record.audioCount, 32);
  EXPECT_EQ(chdb::AudioPid(result.record.audio[31]), 331u);
  EXPECT_EQ(chdb::AudioLanguage(result.record.audio[31]), 4u);
}

TEST_F(FormTest, AudioCommandsFollowTheDefaultTrackRules) {
  ChannelParamsForm form = Open();
  // Add with Default ticked: the new track is the default.
  audioAnswers = {AudioTrackValues{250, 61, true}};
  form.AddTrack(prompts, AudioDialog());
  EXPECT_EQ(form.DefaultTrack(), 3);
  EXPECT_EQ(form.AudioLines().back(), "4  250  Kongo Default");

  // Edit: opens with the track's values; Default cleared on the default track changes nothing.
  audioAnswers = {AudioTrackValues{251, 18, false}};
  form.EditTrack(3, prompts, AudioDialog());
  EXPECT_EQ(audioOpened.back(), (AudioTrackValues{250, 61, true}));
  EXPECT_EQ(form.DefaultTrack(), 3);
  audioAnswers = {AudioTrackValues{202, 18, true}};
  form.EditTrack(1, prompts, AudioDialog());
  EXPECT_EQ(form.DefaultTrack(), 1);
  audioAnswers = {std::nullopt};
  // A cancelled dialog leaves the track as it was.
  form.EditTrack(0, prompts, AudioDialog());
  EXPECT_EQ(form.AudioLines()[0], "1  201  German");

  // -1 is no selection and 9 lies past the four tracks. The edit must be refused before the audio
  // dialog opens, as the queue is empty again.
  form.EditTrack(-1, prompts, AudioDialog());
  form.DeleteTrack(-1, prompts);
  form.DeleteTrack(9, prompts);
  EXPECT_EQ(prompts.messages(), (Lines{"Please select item first", "Please select item first", "Please select item first"}));
  EXPECT_EQ(prompts.seen[0].icon, PromptIcon::None);
  EXPECT_EQ(form.Tracks().size(), 4u);
}

TEST_F(FormTest, DeletingKeepsTheDefaultIndexUnlessItRunsOffTheEnd) {
  // Tracks A, B, C with C the default: deleting A leaves index 2, past the end: B becomes it.
  record.SetDefaultAudio(2);
  ChannelParamsForm form = Open();
  // The default is kept as an index, so it does not follow track C to its new place at index 1.
  form.DeleteTrack(0, prompts);
  EXPECT_EQ(form.DefaultTrack(), 0);
  EXPECT_EQ(form.AudioLines(), (Lines{"1  202  English Default", "2  203  French"}));

  // Tracks A, B, C with B the default: deleting C keeps index 1.
  record.SetDefaultAudio(1);
  ChannelParamsForm other = Open();
  other.DeleteTrack(2, prompts);
  EXPECT_EQ(other.DefaultTrack(), 1);

  // After a delete, mode and carried bits stay with the entry position, not the track.
  other.DeleteTrack(0, prompts);  // B moves to index 0; default 1 is past the end -> 0
  auto result = other.Accept(prompts);
  EXPECT_EQ(result.record.audioCount, 1);
  EXPECT_EQ(chdb::AudioPid(result.record.audio[0]), 202u);
  EXPECT_EQ(result.record.DefaultAudio(), 0u);
  EXPECT_EQ(chdb::AudioMode(result.record.audio[0]), 2u);  // the mode buttons showed B's mode
  EXPECT_EQ(result.record.audio[2] & (1u << 28), 1u << 28);  // beyond the count: untouched
}

TEST_F(FormTest, TickingDefaultOnTheSecondTrackIsSeenOnReopening) {
  record.SetDefaultAudio(0);
  ChannelParamsForm form = Open();
  audioAnswers = {AudioTrackValues{202, 18, true}};
  form.EditTrack(1, prompts, AudioDialog());
  form.audioMode = 2;
  auto result = form.Accept(prompts);
  EXPECT_EQ(result.record.DefaultAudio(), 1u);
  EXPECT_EQ(chdb::AudioMode(result.record.audio[1]), 2u);
  EXPECT_EQ(chdb::AudioMode(result.record.audio[0]), 0u);
  // Storing the result and opening again shows that the new default survives the trip through the
  // record.
  record = result.record;
  EXPECT_EQ(Open().AudioLines()[1], "2  202  English Default");
}

TEST_F(FormTest, OddStoredValuesOpenSafely) {
  // More audio entries than a record has room for, a default past them, a mode without a
  // button and a language outside the table.
  record.audioCount = 40;
  record.SetDefaultAudio(45);
  ChannelParamsForm many = Open();
  // A count of 40 exceeds the 32 entries, so the list is left empty rather than cut to 32.
  EXPECT_TRUE(many.Tracks().empty());
  EXPECT_EQ(many.audioMode, kNoAudioMode);

  record.audioCount = 1;
  record.audio[0] = chdb::SetAudioMode(chdb::SetAudioLanguage(chdb::SetAudioPid(0, 5), 200), 3);
  record.SetDefaultAudio(0);
  ChannelParamsForm odd = Open();
  EXPECT_EQ(odd.audioMode, kNoAudioMode);
  // Language 200 has no name to show, which leaves the gap before Default.
  EXPECT_EQ(odd.AudioLines(), (Lines{"1  5   Default"}));
  // With no mode button chosen, Accept leaves the mode alone, so the stored 3 survives.
  auto result = odd.Accept(prompts);
  EXPECT_EQ(chdb::AudioLanguage(result.record.audio[0]), 200u);  // carried as it was
  EXPECT_EQ(chdb::AudioMode(result.record.audio[0]), 3u);
}

TEST(DialogFields, ParseInteger) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  };
  // The result is a long long, so 2147483648 is read here; whether it fits an int is left to the
  // field that uses it. One sign directly before the digits is allowed, and blanks are allowed at
  // the ends but not inside.
  for (Case c : {Case{"0", 0}, Case{"8191", 8191}, Case{" +12\t", 12}, Case{"-7", -7}, Case{"", std::nullopt},
                 Case{" ", std::nullopt}, Case{"1 2", std::nullopt}, Case{"0x10", std::nullopt},
                 Case{"-", std::nullopt}, Case{"+ 5", std::nullopt}, Case{"2147483647", 2147483647},
                 Case{"2147483648", 2147483648}})
    EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

// Decimal fields take a point or a comma; a number with both, or two commas, is refused with the
// dialogs' message.
TEST(DialogFields, ParseNumberTakesADecimalPointOrComma) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  for (Case c : {Case{"19.5", 19.5}, Case{"19,5", 19.5}, Case{" 0,25 ", 0.25}, Case{"180", 180.0},
                 Case{",5", 0.5}, Case{"1,234.5", std::nullopt}, Case{"1.234,5", std::nullopt},
                 Case{"1,2,3", std::nullopt}, Case{",", std::nullopt}, Case{"", std::nullopt},
                 Case{"19;5", std::nullopt}})
    EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
  // Here an empty optional means there is no complaint, the reverse of ParseNumber, where it means
  // the text was refused.
  EXPECT_EQ(CheckNumberText("19,5", 0.0, 180.0), std::nullopt);
  EXPECT_EQ(CheckNumberText("200,5", 0.0, 180.0), "Please enter a number between 0 and 180.");
  EXPECT_EQ(CheckNumberText("1,2,3", 0.0, 180.0), "Please enter a number.");
}

// The channel dialogs' int fields and the satellite dialogs' range checks read with the same
// parser and say the same things.
TEST(DialogFields, IntFieldsAndRangeChecksAgree) {
  struct Case {
    const char* text;
    std::optional<int> pid;      // what a PID field takes
    const char* message;         // what it says otherwise
  };
  const Case cases[] = {
      {"8191", 8191, nullptr},
      {" 1 ", 1, nullptr},
      {"0", std::nullopt, "Please enter an integer between 1 and 8191."},
      {"8192", std::nullopt, "Please enter an integer between 1 and 8191."},
      {"x", std::nullopt, "Please enter an integer."},
      {"2147483648", std::nullopt, "Please enter an integer."},  // does not fit the field
  };
  for (const Case& c : cases) {
    FakePrompts prompts;
    // ReadPidField shows its own message through prompts, so a good value must leave seen empty
    // and a bad one must add exactly one entry.
    EXPECT_EQ(ReadPidField(c.text, prompts), c.pid) << c.text;
    if (c.message) {
      ASSERT_EQ(prompts.seen.size(), 1u) << c.text;
      EXPECT_EQ(prompts.seen[0], (RecordedPrompt{"message", c.message, "", PromptIcon::Exclamation}));
    } else {
      EXPECT_TRUE(prompts.seen.empty()) << c.text;
    }
  }
  // CheckIntegerText returns its message instead of showing it. Twenty digits get the range
  // message here, while the PID field answers 2147483648 with the plain integer one.
  EXPECT_EQ(CheckIntegerText("99999999999999999999", 1, 20000), "Please enter an integer between 1 and 20000.");
  EXPECT_EQ(CheckIntegerText("8192", kMinPid, kMaxPid), "Please enter an integer between 1 and 8191.");
}

}  // namespace
