// The four channel dialogs on their own: validation messages, the audio track list, the
// satellite and transponder boxes, and what OK hands back.
#include <QComboBox>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "editor/channels/widgets/audio_params_dialog.h"
#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/move_dialog.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

using veltrin::ChannelDialogRequest;
using veltrin::ChannelParamsDialog;

// Gives each test the sample database in an open main window, so that a dialog can be built
// directly from a request without going through the channel list.
class DialogTest : public WindowTest {
 protected:
  // A request for TV channel 0 of the sample database.
  ChannelDialogRequest Request(int position = 0) {
    ChannelDialogRequest request;
    request.record = Db().tvChannels[position];
    // The record is indexed from 0 but the number shown to the user counts from 1: position 0
    // appears as "1" in the number field.
    request.number = position + 1;
    return request;
  }
  void SetUp() override {
    // The base fixture has to run first, because OpenDemo needs the window and document it sets
    // up.
    WindowTest::SetUp();
    OpenDemo();
  }
};

// One field to overwrite in an otherwise unchanged sample channel, the text typed into it and the
// expected outcome.
struct ValidationCase {
  const char* field;
  const char* text;
  const char* message;  // nullptr: accepted
};

TEST_F(DialogTest, ChannelParametersRefusesBadFieldsWithTheirMessages) {
  // The cases separate two checks. Text that is not wholly a number, such as "12x" or nothing,
  // gets the first message; a number outside 1 to 8191 gets the second, and so does "-1", which
  // does parse. 8191 is the highest accepted value, and blanks around a number are tolerated.
  const ValidationCase cases[] = {
      {"videoPidEdit", "abc", "Please enter an integer."},
      {"videoPidEdit", "", "Please enter an integer."},
      {"videoPidEdit", "0", "Please enter an integer between 1 and 8191."},
      {"videoPidEdit", "8192", "Please enter an integer between 1 and 8191."},
      {"pcrPidEdit", "12x", "Please enter an integer."},
      {"pcrPidEdit", "-1", "Please enter an integer between 1 and 8191."},
      {"txtPidEdit", "9000", "Please enter an integer between 1 and 8191."},
      {"videoPidEdit", "8191", nullptr},
      {"txtPidEdit", " 1 ", nullptr},
  };
  for (const ValidationCase& c : cases) {
    // The recorded prompts outlive the dialog, so they are cleared for each case; the comparison
    // below then also proves that exactly one message appeared.
    fake.seen.clear();
    // A fresh dialog per case keeps the bad text of one case from spoiling the next.
    ChannelParamsDialog dialog(Db(), Request(), prompts, frame.get());
    SetText(&dialog, c.field, QString::fromLatin1(c.text));
    dialog.accept();
    if (c.message) {
      EXPECT_EQ(fake.seen, (std::vector<RecordedPrompt>{{"message", c.message, "", PromptIcon::Exclamation}}))
          << c.field << " = '" << c.text << "'";
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(Child<QLineEdit>(&dialog, c.field)->text(), c.text);  // left as typed
    } else {
      EXPECT_TRUE(fake.seen.empty()) << c.field;
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.field;
    }
  }
}

TEST_F(DialogTest, NameTypingStopsAtTwentySevenCharacters) {
  ChannelParamsDialog dialog(Db(), Request(), prompts, frame.get());
  QLineEdit* name = Child<QLineEdit>(&dialog, "nameEdit");
  name->clear();
  // Real key events are sent, 30 of them, and the last three are dropped.
  QTest::keyClicks(name, QString(30, QLatin1Char('n')));
  EXPECT_EQ(name->text().size(), 27);
}

TEST_F(DialogTest, OkStoresTheControlsIntoTheRecord) {
  ChannelParamsDialog dialog(Db(), Request(3), prompts, frame.get());
  SetText(&dialog, "nameEdit", "Edited");
  SetText(&dialog, "videoPidEdit", "8191");
  SetText(&dialog, "pcrPidEdit", "300");
  SetText(&dialog, "txtPidEdit", "301");
  Child<QCheckBox>(&dialog, "fav2Check")->setChecked(true);
  Child<QCheckBox>(&dialog, "fav1Check")->setChecked(false);
  Child<QCheckBox>(&dialog, "scrambleCheck")->setChecked(true);
  Child<QCheckBox>(&dialog, "lockCheck")->setChecked(true);
  Child<QRadioButton>(&dialog, "rightRadio")->setChecked(true);
  // Goes through the button rather than calling accept(), so the connection between OK and the
  // validation is covered too.
  QTest::mouseClick(Child<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  const chdb::ChannelRecord& r = dialog.Record();
  EXPECT_EQ(chdb::FieldText(r.name, sizeof r.name), "Edited");
  EXPECT_EQ(r.videoPid, 8191);
  EXPECT_EQ(r.pcrPid, 300);
  EXPECT_EQ(r.teletextPid, 301);
  // Only the two groups touched above are compared: group 1 is bit 0, now clear, and group 2 is
  // bit 1, now set, which leaves 0x02. The mask shuts out the other bits, which depend on the
  // sample record.
  EXPECT_EQ(r.favBits & 0x03, 0x02);
  EXPECT_EQ(r.CaField(), 0x8000u);
  EXPECT_TRUE(r.Locked());
  // The sound mode lives in the entry of the default audio track, not in a field of its own; the
  // right channel is mode 2.
  EXPECT_EQ(chdb::AudioMode(r.audio[r.DefaultAudio()]), 2u);
  // The satellite and transponder boxes were not touched, so the channel must stay on its
  // transponder.
  EXPECT_EQ(r.tpId, Db().tvChannels[3].tpId);
}

TEST_F(DialogTest, RadioChannelDisablesVideoPidAndOneTransponderDisablesTheBoxes) {
  // The flags in the request alone decide what is disabled: the record is still the sample's TV
  // channel.
  ChannelDialogRequest request = Request();
  request.radio = true;
  request.mayChangeTransponder = false;
  ChannelParamsDialog dialog(Db(), request, prompts, frame.get());
  EXPECT_FALSE(Child<QLineEdit>(&dialog, "videoPidEdit")->isEnabled());
  EXPECT_FALSE(Child<QComboBox>(&dialog, "satelliteBox")->isEnabled());
  EXPECT_FALSE(Child<QComboBox>(&dialog, "transponderBox")->isEnabled());
  EXPECT_FALSE(Child<QLineEdit>(&dialog, "numberEdit")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(&dialog, "numberEdit")->text(), "1");
}

TEST_F(DialogTest, ChoosingASatelliteRefillsTheTransponderBox) {
  ChannelParamsDialog dialog(Db(), Request(), prompts, frame.get());
  auto* satellites = Child<QComboBox>(&dialog, "satelliteBox");
  auto* transponders = Child<QComboBox>(&dialog, "transponderBox");
  ASSERT_EQ(satellites->count(), Db().satelliteCount);
  EXPECT_EQ(satellites->itemText(0).toStdString(), "1-" + chdb::FieldText(Db().satellites[0].name, 16));
  // The channel's own satellite and transponder are selected.
  const int own = satellites->currentIndex();
  ASSERT_GE(own, 0);
  ASSERT_GE(transponders->currentIndex(), 0);

  // Picks a satellite that differs from the current one, because setting a combo box to the index
  // it already has emits no change signal and would refill nothing.
  const int other = own == 0 ? 1 : 0;
  satellites->setCurrentIndex(other);
  // The expected entries are built straight from the database in table order, so the order of the
  // box is checked as well as its contents.
  std::vector<std::string> expected;
  for (int t = 0; t < Db().transponderCount; ++t)
    if (static_cast<int>(Db().transponders[t].Satellite()) == other)
      expected.push_back(veltrin::TransponderEntryText(Db().transponders[t]));
  // An empty list would let the loop below pass without comparing a single entry.
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(transponders->count(), static_cast<int>(expected.size()));
  for (int i = 0; i < transponders->count(); ++i) EXPECT_EQ(transponders->itemText(i).toStdString(), expected[i]);
  // The channel's transponder is not on that satellite: the first entry is selected.
  EXPECT_EQ(transponders->currentIndex(), 0);
}

TEST_F(DialogTest, AChannelWithoutATransponderCannotBeConfirmed) {
  ChannelDialogRequest request = Request();
  request.record.tpId = 3999;  // no transponder has it: nothing is selected
  ChannelParamsDialog dialog(Db(), request, prompts, frame.get());
  EXPECT_EQ(Child<QComboBox>(&dialog, "satelliteBox")->currentIndex(), -1);
  EXPECT_EQ(Child<QComboBox>(&dialog, "transponderBox")->count(), 0);
  // Without a selected transponder there is no id to store, so accept() reports this and returns
  // without closing the dialog as accepted.
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(fake.seen, (std::vector<RecordedPrompt>{{"message", "Do not find the transponder", "Error", PromptIcon::Stop}}));
}

TEST_F(DialogTest, AudioTracksAreAddedEditedAndDeletedThroughTheirDialog) {
  ChannelDialogRequest request = Request();
  // Starting with no tracks makes the numbering and the default mark below depend only on what the
  // test adds.
  request.record.audioCount = 0;
  ChannelParamsDialog dialog(Db(), request, prompts, frame.get());
  auto* list = Child<QListWidget>(&dialog, "audioList");
  ASSERT_EQ(list->count(), 0);
  dialog.show();

  // Add: PID 1, "Undefined", Default clear to start with.
  WhenModal<veltrin::AudioParamsDialog>([](veltrin::AudioParamsDialog* audio) {
    EXPECT_EQ(audio->windowTitle(), "Audio Parameters");
    EXPECT_EQ(Child<QLineEdit>(audio, "audioPidEdit")->text(), "1");
    EXPECT_EQ(Child<QComboBox>(audio, "languageBox")->count(), 62);
    EXPECT_EQ(Child<QComboBox>(audio, "languageBox")->currentIndex(), 0);
    EXPECT_FALSE(Child<QCheckBox>(audio, "defaultCheck")->isChecked());
    SetText(audio, "audioPidEdit", "101");
    Child<QComboBox>(audio, "languageBox")->setCurrentIndex(3);
    QTest::mouseClick(Child<QPushButton>(audio, "okButton"), Qt::LeftButton);
  });
  // The click returns only after the Audio Parameters dialog has closed, so its answer has to be
  // registered beforehand.
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioAddButton"), Qt::LeftButton);
  WhenModal<veltrin::AudioParamsDialog>([](veltrin::AudioParamsDialog* audio) {
    // PID 0 lies below the range and leaves the dialog open, so the same answer can correct it to
    // 102 and confirm again.
    SetText(audio, "audioPidEdit", "0");
    QTest::mouseClick(Child<QPushButton>(audio, "okButton"), Qt::LeftButton);  // refused, stays open
    EXPECT_TRUE(audio->isVisible());
    SetText(audio, "audioPidEdit", "102");
    Child<QCheckBox>(audio, "defaultCheck")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(audio, "okButton"), Qt::LeftButton);
  });
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioAddButton"), Qt::LeftButton);
  // One message in all: the refusal of PID 0. The first track and the corrected second one passed
  // silently.
  EXPECT_EQ(fake.messages(), std::vector<std::string>{"Please enter an integer between 1 and 8191."});
  ASSERT_EQ(list->count(), 2);
  // A line holds the track's number from 1, its PID and its language, with " Default" added for
  // the default track only. The second track keeps language 0 because its box was left alone.
  EXPECT_EQ(list->item(0)->text().toStdString(), std::string("1  101  ") + chdb::kLanguageNames[3]);
  EXPECT_EQ(list->item(1)->text().toStdString(), std::string("2  102  ") + chdb::kLanguageNames[0] + " Default");

  // Edit and Del want a selected line.
  fake.seen.clear();
  // Both buttons go by the selection, so each click below must give its own message and leave the
  // tracks as they are.
  list->clearSelection();
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioEditButton"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioDelButton"), Qt::LeftButton);
  EXPECT_EQ(fake.seen, (std::vector<RecordedPrompt>{{"message", "Please select item first", "", PromptIcon::None},
                                                    {"message", "Please select item first", "", PromptIcon::None}}));

  // Deleting the first track leaves the default index 1 not below 1 track: track 1 becomes default.
  list->setCurrentRow(0);
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioDelButton"), Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  // The remaining track moves up, so PID 102 is now numbered 1 instead of 2.
  EXPECT_EQ(list->item(0)->text().toStdString(), std::string("1  102  ") + chdb::kLanguageNames[0] + " Default");
  dialog.reject();
}

TEST_F(DialogTest, TheThirtyThirdAudioTrackIsRefused) {
  ChannelDialogRequest request = Request();
  // 32 tracks are the limit, and each entry gets a valid PID so that the count is the only reason
  // for the refusal.
  request.record.audioCount = 32;
  for (auto& entry : request.record.audio) entry = chdb::SetAudioPid(entry, 100);
  ChannelParamsDialog dialog(Db(), request, prompts, frame.get());
  // No answer is registered for an Audio Parameters dialog: the refusal has to come before one
  // would open.
  QTest::mouseClick(Child<QPushButton>(&dialog, "audioAddButton"), Qt::LeftButton);
  EXPECT_EQ(fake.seen, (std::vector<RecordedPrompt>{{"message", "Audio Languages are full", "", PromptIcon::None}}));
}

TEST_F(DialogTest, MoveChecksOnlyThatToIsAnInteger) {
  // 0 and 99999 are accepted, so To() may return a row that does not exist, and whoever uses the
  // result has to check its range.
  const std::pair<const char*, const char*> cases[] = {
      {"x", "Please enter an integer."}, {"", "Please enter an integer."}, {"0", nullptr}, {"99999", nullptr}};
  for (const auto& [text, message] : cases) {
    fake.seen.clear();
    veltrin::MoveRowDialog dialog(4, 1, prompts, frame.get());
    EXPECT_EQ(dialog.windowTitle(), "Move");
    EXPECT_FALSE(Child<QLineEdit>(&dialog, "fromEdit")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(&dialog, "fromEdit")->text(), "4");
    SetText(&dialog, "toEdit", QString::fromLatin1(text));
    // accept() is called directly on a dialog that was never shown, so no modal loop has to be
    // answered.
    dialog.accept();
    if (message) {
      EXPECT_EQ(fake.messages(), std::vector<std::string>{message}) << text;
      EXPECT_NE(dialog.result(), QDialog::Accepted);
    } else {
      EXPECT_TRUE(fake.seen.empty()) << text;
      EXPECT_EQ(dialog.To(), QString::fromLatin1(text).toInt());
    }
  }
}

}  // namespace
}  // namespace editortest
