// The tree's dialogs on their own: what they open with, their validation messages, the
// parental-control visibility rules and password check, and the RF channel spin range.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <memory>

#include "database/name_charset.h"
#include "editor/satellites/satellite_forms.h"
#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/settings_forms.h"
#include "editor/satellites/widgets/satellite_dialogs.h"
#include "editor/satellites/widgets/settings_dialogs.h"
#include "tests/support/editor_window_test.h"

namespace {

using namespace veltrin;

// The search covers the whole widget subtree and matches both type and object name, so a renamed
// widget fails here with its name printed. EXPECT records the failure without leaving the
// function, because an ASSERT cannot be used where a value is returned; the null pointer then
// still reaches the caller.
template <typename T>
T* Find(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Collects the item texts in box order, so one comparison checks the wording, the order and the
// number of entries together.
std::vector<std::string> Entries(QComboBox* box) {
  std::vector<std::string> texts;
  for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
  return texts;
}

// Googletest builds a new fixture object for every test, so the recorded prompts start empty and a
// test may count them from zero. No editor window is opened; the dialogs are built directly from
// forms.
class TreeDialogs : public ::testing::Test {
 protected:
  // Qt allows a widget to be built only once an application object exists, so this has to run
  // before a test body creates its dialog.
  void SetUp() override { editortest::App(); }
  FakePrompts prompts;
};

TEST_F(TreeDialogs, SatelliteParametersShowsItsListsAndRefusesBadFields) {
  chdb::ChannelDatabase* db = new chdb::ChannelDatabase;
  // Declared ahead of the dialog and therefore destroyed after it, so the database outlives the
  // dialog opened from it.
  std::unique_ptr<chdb::ChannelDatabase> owner(db);
  chdb::SatelliteRecord sat = NewSatelliteDefaults();
  sat.SetUniversal(true);
  // The box shows this record as "9750/10750", and accepting stores 10750. An untouched LNB box
  // thus still replaces a high value of 11300.
  sat.lnbHigh = 11300;
  // The record holds tenths of a degree: 192 is shown as "19.2", and "13" typed further down is
  // stored as 130.
  sat.SetAngle(192);
  SatelliteParamsDialog dialog(OpenSatelliteForm(*db, 0, sat), prompts);
  EXPECT_EQ(dialog.windowTitle(), "Satellite Parameters");
  EXPECT_EQ(Find<QComboBox>(&dialog, "lnbBox")->currentText(), "9750/10750");
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "lnbBox")).size(), 10u);
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "diseqcBox")),
            (std::vector<std::string>{"None", "LNB1", "LNB2", "LNB3", "LNB4", "Burst A", "Burst B", "Auto"}));
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "motorBox")), (std::vector<std::string>{"None", "Motor", "UASAL"}));
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "directionBox")), (std::vector<std::string>{"East", "Weast"}));
  // The new database has no transponders to offer for this satellite. With nothing to select, the
  // form is applied as index 255, which the last check of this test expects.
  EXPECT_EQ(Find<QComboBox>(&dialog, "transponderBox")->count(), 0);
  EXPECT_EQ(Find<QLineEdit>(&dialog, "angleEdit")->text(), "19.2");
  EXPECT_EQ(Find<QLineEdit>(&dialog, "nameEdit")->maxLength(), 15);

  struct Case {
    const char* angle;
    const char* message;
  };
  // "200" is a number but above the limit of 180, while "abc" does not parse at all. The two
  // failures have different messages, so both ways of refusing are covered.
  for (const Case& c : {Case{"200", "Please enter a number between 0 and 180."}, Case{"abc", "Please enter a number."}}) {
    Find<QLineEdit>(&dialog, "angleEdit")->setText(QString::fromLatin1(c.angle));
    // The dialog is never run modally; accept() is called as OK would do. A refusal leaves the
    // result at its initial value, which equals Rejected, so the refused inputs must come before
    // the accepted one.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.angle;  // still open, not accepted
    EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", c.message, "", PromptIcon::Exclamation}));
  }
  Find<QLineEdit>(&dialog, "angleEdit")->setText("13");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The dialog itself does not write to the record. Its form is applied to a copy, and the checks
  // read that copy.
  const chdb::SatelliteRecord stored = ApplySatelliteForm(sat, dialog.Form());
  EXPECT_EQ(stored.Angle(), 130u);
  EXPECT_EQ(stored.lnbHigh, 10750);
  EXPECT_EQ(stored.SelectedTpIndex(), 255u);
}

// The dialog shows the stored name whole, in the names' character set, and writes back
// exactly the stored bytes when the name is left alone.
TEST_F(TreeDialogs, SatelliteNameShowsInTheCharacterSetAndAStoredLongNameSurvives) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::SatelliteRecord sat = NewSatelliteDefaults();
  // The text fills all 16 bytes and leaves no room for a terminating zero, so it is copied as raw
  // bytes. It is also one character longer than the 15 that a typed name may have.
  std::memcpy(sat.name, "C_T\xFCrksat 42E 5B", 16);  // 16 bytes, as an import stores them
  {
    SatelliteParamsDialog dialog(OpenSatelliteForm(*db, 0, sat), prompts);
    auto* name = Find<QLineEdit>(&dialog, "nameEdit");
    EXPECT_EQ(name->text(), QStringLiteral("C_Türksat 42E 5B"));
    // Accepting without touching the name must pass although it has 16 characters, because the
    // length limit applies to a changed name.
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const chdb::SatelliteRecord stored = ApplySatelliteForm(sat, dialog.Form());
    EXPECT_EQ(std::memcmp(stored.name, sat.name, sizeof sat.name), 0);
  }
  {
    // A changed name of 16 characters is refused; a typed "ş" in ISO-8859-9 is stored as 0xFE.
    ASSERT_TRUE(chdb::SetNameCharset("ISO-8859-9"));
    // A new dialog is opened after the switch, so both the decoding of the stored name and the
    // encoding of the typed one happen under ISO-8859-9.
    SatelliteParamsDialog dialog(OpenSatelliteForm(*db, 0, sat), prompts);
    auto* name = Find<QLineEdit>(&dialog, "nameEdit");
    // Just the last letter differs from the stored name and the length is still 16, so the refusal
    // comes from the change and not from the length alone.
    name->setText(QStringLiteral("C_Türksat 42E 5C"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompts.seen.back(),
              (RecordedPrompt{"message", "Please enter no more than 15 characters.", "", PromptIcon::Exclamation}));
    name->setText(QStringLiteral("Türkşat"));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The literal is split after \xFE because "a" is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(ApplySatelliteForm(sat, dialog.Form()).Name(), "T\xFCrk\xFE" "at");
    // The character set is shared state that outlives the dialog, so the default is put back for
    // the tests that follow.
    ASSERT_TRUE(chdb::SetNameCharset(chdb::kDefaultNameCharset));
  }
}

TEST_F(TreeDialogs, TransponderParametersRefusesNumbersOutOfRange) {
  TransponderParamsDialog dialog(OpenTransponderForm(NewTransponderDefaults(0)), prompts);
  EXPECT_EQ(dialog.windowTitle(), "Transponder Parameters");
  EXPECT_EQ(Find<QLineEdit>(&dialog, "frequencyEdit")->text(), "11747");
  EXPECT_EQ(Find<QComboBox>(&dialog, "polarisationBox")->currentText(), "VER");
  EXPECT_EQ(Find<QComboBox>(&dialog, "fecBox")->currentText(), "3/4");
  struct Case {
    const char* frequency;
    const char* symbolRate;
    const char* message;
  };
  // One field is wrong per row: the first three keep a valid symbol rate and the last two a valid
  // frequency, so the message can be traced to a single field. 0, 20001 and 1999 lie one step
  // outside their ranges.
  const Case cases[] = {
      {"0", "27500", "Please enter an integer between 1 and 20000."},
      {"20001", "27500", "Please enter an integer between 1 and 20000."},
      {"12.5", "27500", "Please enter an integer."},
      {"12000", "1999", "Please enter an integer between 2000 and 45000."},
      {"12000", "x", "Please enter an integer."},
  };
  for (const Case& c : cases) {
    Find<QLineEdit>(&dialog, "frequencyEdit")->setText(QString::fromLatin1(c.frequency));
    Find<QLineEdit>(&dialog, "symbolRateEdit")->setText(QString::fromLatin1(c.symbolRate));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.frequency << " " << c.symbolRate;
    EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", c.message, "", PromptIcon::Exclamation}));
  }
  // The frequency field still holds "12000" from the last row, so correcting the symbol rate is
  // enough. 45000 is the upper limit itself and must be accepted.
  Find<QLineEdit>(&dialog, "symbolRateEdit")->setText("45000");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The form carries the text as typed, not a converted number.
  EXPECT_EQ(dialog.Form().symbolRateText, "45000");
}

TEST_F(TreeDialogs, ParentalControlShowsAndHidesItsControlsAsTheBoxesAreClicked) {
  chdb::ReceiverSettings settings{};
  // 5 is 1 + 4: bit 1 is the password lock and bit 4 the installation lock. The channel lock is
  // clear, which the check boxes below must show.
  settings.lockFlags = 5;
  ParentalControlWindow dialog(OpenParentalControlForm(settings), prompts);
  // Qt reports a child as visible only while its window is shown, so without this the visibility
  // checks below would all read false.
  dialog.show();
  auto* password = Find<QCheckBox>(&dialog, "passwordLockCheck");
  auto* change = Find<QCheckBox>(&dialog, "changePasswordCheck");
  auto* newEdit = Find<QLineEdit>(&dialog, "newPasswordEdit");
  auto* confirm = Find<QLineEdit>(&dialog, "confirmPasswordEdit");
  EXPECT_TRUE(password->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(&dialog, "channelLockCheck")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(&dialog, "installationLockCheck")->isChecked());
  EXPECT_TRUE(change->isVisible());
  EXPECT_TRUE(Find<QCheckBox>(&dialog, "systemLockCheck")->isVisible());
  EXPECT_FALSE(newEdit->isVisible());
  EXPECT_EQ(newEdit->echoMode(), QLineEdit::Password);

  // A real click is sent instead of setting the state, so the controls must react the way they do
  // for a user.
  QTest::mouseClick(change, Qt::LeftButton);
  EXPECT_TRUE(newEdit->isVisible());
  EXPECT_TRUE(confirm->isVisible());
  // Digits only, four at most.
  newEdit->setFocus();
  // The keys arrive one at a time: "a" is dropped as no digit, and "5" is dropped because 1, 2, 3
  // and 4 already fill the field.
  QTest::keyClicks(newEdit, "12a345");
  EXPECT_EQ(newEdit->text(), "1234");

  QTest::mouseClick(password, Qt::LeftButton);  // off: everything else hides
  for (const char* name : {"channelLockCheck", "installationLockCheck", "systemLockCheck", "changePasswordCheck"})
    EXPECT_FALSE(Find<QWidget>(&dialog, name)->isVisible()) << name;
  // The new password field hides as well, although the box that revealed it is still checked; the
  // password lock takes precedence.
  EXPECT_FALSE(newEdit->isVisible());
  const ParentalControlForm form = dialog.Form();
  EXPECT_FALSE(form.passwordLock);
  EXPECT_TRUE(form.installationLock);  // hidden boxes still count
  // Just bit 1 is cleared, 5 - 1 = 4, so the installation lock survives being hidden.
  EXPECT_EQ(ApplyParentalControlForm(settings, form).lockFlags, 4);
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(TreeDialogs, LeavingAMismatchingConfirmFieldShowsTheMessage) {
  chdb::ReceiverSettings settings{};
  settings.lockFlags = 1;
  std::memcpy(settings.pin, "0000", 4);
  ParentalControlWindow dialog(OpenParentalControlForm(settings), prompts);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Focus events reach widgets of the active window only. The mismatch check hangs on the confirm
  // field losing the focus, so the test waits for activation first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(Find<QCheckBox>(&dialog, "changePasswordCheck"), Qt::LeftButton);
  auto* newEdit = Find<QLineEdit>(&dialog, "newPasswordEdit");
  auto* confirm = Find<QLineEdit>(&dialog, "confirmPasswordEdit");
  newEdit->setText("1234");
  confirm->setFocus();
  QTest::keyClicks(confirm, "4321");
  newEdit->setFocus();  // the confirm field loses the focus
  QApplication::processEvents();
  // The count is asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(prompts.seen[0], (RecordedPrompt{"message", "The confirm password is wrong !", "", PromptIcon::None}));
  // OK keeps the old PIN but stores the lock bits.
  const chdb::ReceiverSettings stored = ApplyParentalControlForm(settings, dialog.Form());
  // "1234" against "4321" keeps the stored PIN. It is read with an explicit length because the
  // four digits were copied in without a terminator.
  EXPECT_EQ(std::string(stored.pin, 4), "0000");
  EXPECT_EQ(stored.lockFlags, 1);

  // The confirm field must hold the focus again before it can lose it, otherwise the second
  // comparison would never run.
  confirm->setFocus();
  confirm->setText("1234");
  newEdit->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(prompts.seen.size(), 1u);  // equal entries: no message
  EXPECT_EQ(std::string(ApplyParentalControlForm(settings, dialog.Form()).pin, 4), "1234");
}

TEST_F(TreeDialogs, OtherSettingOpensOnTheStoredCodesAndTheSpinFollowsTheRfSystem) {
  chdb::ReceiverSettings settings{};
  settings.rfSystem = 0;  // NTSC M
  settings.rfChannel = 60;
  // The audio box does not know code 70 and opens on "English". Accepting then stores 18, so this
  // field, unlike the time offset and the TV system, does not come back as it was.
  settings.audioLanguage = 70;
  settings.timeOffset = -3;
  settings.SetTvSystem(2);
  settings.menuColour = 5;
  OtherSettingWindow dialog(OpenOtherSettingForm(settings));
  EXPECT_EQ(dialog.windowTitle(), "Other Setting");
  EXPECT_EQ(Find<QComboBox>(&dialog, "audioLanguageBox")->count(), 62);
  EXPECT_EQ(Find<QComboBox>(&dialog, "audioLanguageBox")->currentText(), "English");
  EXPECT_EQ(Find<QComboBox>(&dialog, "timeOffsetBox")->count(), 25);
  EXPECT_EQ(Find<QComboBox>(&dialog, "timeOffsetBox")->currentText(), "GMT-03");
  EXPECT_EQ(Find<QComboBox>(&dialog, "timeOffsetBox")->itemText(24), "GMT-11");
  EXPECT_EQ(Find<QComboBox>(&dialog, "tvSystemBox")->currentText(), "SECAM");
  EXPECT_EQ(Find<QComboBox>(&dialog, "menuColorBox")->currentText(), "Color1");
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "screenFormatBox")),
            (std::vector<std::string>{"4:3", "16:9", "4:3 Letter Box", "4:3 Pan & Scan", "Auto"}));
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "menuLanguageBox")).size(), 9u);
  EXPECT_EQ(Entries(Find<QComboBox>(&dialog, "needHelpBox")), (std::vector<std::string>{"Yes", "No"}));

  auto* spin = Find<RfChannelSpinBox>(&dialog, "rfChannelSpin");
  EXPECT_EQ(spin->value(), 60);
  EXPECT_EQ(spin->StepRange().low, 14);
  // 83 is the highest NTSC M channel, so one step up from here must have no effect.
  spin->setValue(83);
  spin->stepBy(1);
  EXPECT_EQ(spin->value(), 83);  // the arrows stop at the top of NTSC M
  Find<QComboBox>(&dialog, "rfSystemBox")->setCurrentIndex(2);  // PAL I
  EXPECT_EQ(spin->StepRange().low, 21);
  EXPECT_EQ(spin->StepRange().high, 69);
  spin->stepBy(-1);
  EXPECT_EQ(spin->value(), 69);

  // Typed values are checked on OK against the system selected then.
  struct Case {
    int system;
    const char* typed;
    int stored;
  };
  for (const Case& c : {Case{0, "90", 21}, Case{2, "14", 21}, Case{2, "69", 69}, Case{0, "14", 14}, Case{1, "277", 21}}) {
    Find<QComboBox>(&dialog, "rfSystemBox")->setCurrentIndex(c.system);
    // The text goes into the spin box's inner line edit, as typing would put it there, so the
    // value is not limited by the arrow steps on the way in.
    spin->findChild<QLineEdit*>()->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(ApplyOtherSettingForm(settings, dialog.Form()).rfChannel, c.stored) << c.typed;
  }
  // Unchanged lists store what was stored; "No" under "Need Help" sets the bit.
  Find<QComboBox>(&dialog, "needHelpBox")->setCurrentIndex(1);
  const chdb::ReceiverSettings stored = ApplyOtherSettingForm(settings, dialog.Form());
  EXPECT_EQ(stored.timeOffset, -3);
  EXPECT_EQ(stored.TvSystem(), 2u);
  EXPECT_TRUE(stored.NeedHelp());
  EXPECT_EQ(stored.audioLanguage, 18);
}

}  // namespace
