/*
 * Checks the forms for renaming a favourite group, parental control and the other settings against
 * fixed tables of input and expected stored values. The edit functions take a callback in place of
 * a dialog: it receives the current values and returns the confirmed ones, or an empty optional
 * for Cancel, which must leave the database as it was. Opening turns stored codes into selections,
 * and applying turns selections back into bytes and bits. Both directions are tested, including
 * codes that have no selection. One group also changes the global names' character set and puts
 * the default back.
 */
#include "editor/satellites/settings_forms.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/name_charset.h"

#include "satellite_fixtures.h"

namespace {

using namespace veltrin;
using namespace sattest;

// The third row probes the edges of the kept ranges byte by byte: 0x1E is dropped but 0x1F and
// 0x7F stay, 0x80 and 0xAF go, 0xB0 stays, 0xBF goes, and 0xC0, 0xFE and 0xD7 stay. The
// sixteen-character row loses its last character, so a filtered name has at most 15.
TEST(RenameFavGroup, FilterKeepsPrintableHighAndDegreeBytes) {
  struct {
    std::string typed;
    std::string kept;
  } cases[] = {
      {"Sport", "Sport"},
      {"A\tB\xC8", "AB\xC8"},  // tab dropped, 200 kept
      {std::string("\x1E\x1F\x7F\x80\xAF\xB0\xBF\xC0\xFE\xD7", 10), "\x1F\x7F\xB0\xC0\xFE\xD7"},
      {"\xFF", "\xFF"},  // 255 is a letter of ISO-8859-1 (ÿ)
      {"Sixteen chars..!", "Sixteen chars.."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterFavGroupName(c.typed), c.kept) << c.typed;
}

// Letters of the names' character set are kept wherever the set puts them.
TEST(RenameFavGroup, FilterKeepsEveryLetterOfTheNamesSet) {
  struct {
    const char* set;
    std::string typed;  // stored bytes
    std::string kept;
  } cases[] = {
      {"ISO-8859-5", "\xB1\xB8\xBF\xA1\xF1", "\xB1\xB8\xBF\xA1\xF1"},  // Б И П Ё ё
      {"ISO-8859-5", "\xA0\xAD", ""},                                     // no-break space, soft hyphen
      {"ISO-8859-7", "\xB6\xB8\xA3", "\xB6\xB8"},                         // Ά Έ, but not £
      {"ISO-8859-1", "\xAA\xB5\xBF", "\xAA\xB5"},                         // ª µ, but not ¿
  };
  for (const auto& c : cases) {
    // The set is global state that FilterFavGroupName consults without receiving it as an
    // argument, so it has to be selected before the call.
    ASSERT_TRUE(chdb::SetNameCharset(c.set));
    EXPECT_EQ(FilterFavGroupName(c.typed), c.kept) << c.set;
  }
  // Later tests in this process expect the default set, and the filter would judge their bytes by
  // the last row's set otherwise.
  chdb::SetNameCharset(chdb::kDefaultNameCharset);
}

TEST(RenameFavGroup, StoresFilteredTerminatedNameOnlyOnOk) {
  auto db = NewDatabase();
  std::vector<std::string> opened;
  auto before = Copy(*db);
  // The callback cancels here, so the call reports false and the database must equal the copy
  // taken before.
  EXPECT_FALSE(RenameFavGroup(*db, [&](const std::string& name) -> std::optional<std::string> {
    opened.push_back(name);
    return std::nullopt;
  }, 4));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_TRUE(RenameFavGroup(*db, [&](const std::string& name) -> std::optional<std::string> {
    opened.push_back(name);
    return std::string("Fu\tssball");
  }, 4));
  // Both calls offered the same old name, which shows that the cancelled one stored nothing.
  EXPECT_EQ(opened, (std::vector<std::string>{"Sport", "Sport"}));
  EXPECT_EQ(db->settings.FavName(4), "Fussball");
  // "Fu\tssball" loses its tab and becomes eight characters, at indexes 0 to 7, so the terminator
  // belongs at index 8.
  EXPECT_EQ(db->settings.favNames[4][8], '\0');
  EXPECT_EQ(db->settings.FavName(3), "Kids");
  // Group 8 is refused even though the callback confirms a name.
  EXPECT_FALSE(RenameFavGroup(*db, [](const std::string&) { return std::optional<std::string>("x"); }, 8));
}

TEST(ParentalControl, OpeningAndVisibility) {
  chdb::ReceiverSettings settings{};
  settings.lockFlags = 0xF5;  // upper bits carried until OK
  // The low four bits of 0xF5 are 0101, so the first and third lock flags open as true and the
  // second and fourth as false. The change box and both password entries start empty whatever is
  // stored.
  ParentalControlForm form = OpenParentalControlForm(settings);
  EXPECT_EQ(form, (ParentalControlForm{true, false, true, false, false, "", ""}));
  struct {
    // The other locks and the change box depend on the password lock alone. The password fields
    // need both boxes, so a change box left ticked under a cleared lock shows nothing.
    bool password, change;
    bool others, fields;
  } cases[] = {{true, false, true, false}, {true, true, true, true}, {false, true, false, false}, {false, false, false, false}};
  for (const auto& c : cases) {
    form.passwordLock = c.password;
    form.changePassword = c.change;
    auto visible = VisibilityOf(form);
    EXPECT_EQ(visible.otherLocksAndChangePassword, c.others);
    EXPECT_EQ(visible.passwordFields, c.fields);
  }
}

// The four lock flags become bits 0 to 3, so {false, true, true, true} gives 0x0E. The PIN is
// decided by the two entries alone: "0000" twice is stored even with the change box cleared, while
// unequal, short or non-digit entries keep "8461" and still let the lock bits through.
TEST(ParentalControl, OkStoresLockBitsAndPinOnlyFromTwoEqualFourDigitEntries) {
  struct {
    const char* what;
    ParentalControlForm form;
    uint8_t lockFlags;
    const char* pin;
  } cases[] = {
      {"unchanged", {true, false, true, false, false, "", ""}, 0x05, "8461"},
      {"hidden boxes still stored", {false, true, true, true, false, "", ""}, 0x0E, "8461"},
      {"new pin", {true, false, false, false, true, "1234", "1234"}, 0x01, "1234"},
      {"change box cleared again", {true, false, false, false, false, "0000", "0000"}, 0x01, "0000"},
      {"mismatch", {true, false, false, false, true, "1234", "1243"}, 0x01, "8461"},
      {"three digits", {true, false, false, false, true, "123", "123"}, 0x01, "8461"},
      {"not digits", {true, false, false, false, true, "12a4", "12a4"}, 0x01, "8461"},
      {"all locks", {true, true, true, true, false, "", ""}, 0x0F, "8461"},
  };
  for (const auto& c : cases) {
    auto db = NewDatabase();
    // Starting with the upper four bits set proves that OK clears them, since no expected value
    // goes above 0x0F.
    db->settings.lockFlags = 0xF5;
    // A marker in a field the form does not edit, which must come through each case unchanged.
    db->settings.opaque13 = 0x77;
    ASSERT_TRUE(EditParentalControl(*db, [&](const ParentalControlForm&) { return std::optional(c.form); }))
        << c.what;
    EXPECT_EQ(db->settings.lockFlags, c.lockFlags) << c.what;
    // Exactly four bytes are compared, so the check does not rely on a terminator after the PIN.
    EXPECT_EQ(std::string(db->settings.pin, 4), c.pin) << c.what;
    EXPECT_EQ(db->settings.opaque13, 0x77) << c.what;
  }
}

TEST(ParentalControl, ConfirmMismatchMessageAndCancel) {
  ParentalControlForm form{true, false, false, false, true, "1234", "4321"};
  EXPECT_EQ(CheckConfirmPassword(form), std::optional<std::string>("The confirm password is wrong !"));
  form.confirmPassword = "1234";
  EXPECT_EQ(CheckConfirmPassword(form), std::nullopt);
  auto db = NewDatabase();
  db->settings.lockFlags = 0xF5;
  auto before = Copy(*db);
  EXPECT_FALSE(EditParentalControl(*db, [](const ParentalControlForm&) { return std::optional<ParentalControlForm>(); }));
  EXPECT_TRUE(SameDatabase(*db, *before));
}

// Positions 0 to 12 mean plus that many hours, and from 13 on the offset is 13 minus the position:
// stored -3 sits at 16, and position 18 gives -5. Stored values outside -11 to 11 open at position
// 0.
TEST(OtherSetting, TimeOffsetPositionsAndTexts) {
  struct {
    int8_t stored;
    int position;
    const char* text;
    int8_t confirmed;
  } cases[] = {
      {0, 0, "GMT+00", 0},     {5, 5, "GMT+05", 5},     {11, 11, "GMT+11", 11}, {12, 0, "GMT+00", 0},
      {100, 0, "GMT+00", 0},   {-1, 14, "GMT-01", -1},  {-3, 16, "GMT-03", -3}, {-11, 24, "GMT-11", -11},
      {-12, 0, "GMT+00", 0},   {-128, 0, "GMT+00", 0},
  };
  for (const auto& c : cases) {
    // The cast makes a failure print a number, because int8_t would be streamed as a character.
    EXPECT_EQ(TimeOffsetPosition(c.stored), c.position) << int(c.stored);
    EXPECT_EQ(TimeOffsetText(c.position), c.text);
    EXPECT_EQ(TimeOffsetOfPosition(c.position), c.confirmed);
  }
  // Position 12 can be chosen and stores 12, although a stored 12 opens at position 0.
  EXPECT_EQ(TimeOffsetText(12), "GMT+12");
  EXPECT_EQ(TimeOffsetOfPosition(12), 12);
  // Position 13 is the zero of the negative half: its text differs from position 0 but it stores
  // the same 0.
  EXPECT_EQ(TimeOffsetText(13), "GMT-00");
  EXPECT_EQ(TimeOffsetOfPosition(13), 0);
  EXPECT_EQ(TimeOffsetOfPosition(18), -5);
}

TEST(OtherSetting, OpeningHandlesCodesWithoutEntries) {
  chdb::ReceiverSettings s{};
  s.menuLanguage = 9;
  s.audioLanguage = 70;
  s.rfChannel = 38;
  s.rfSystem = 4;
  // Bits 3 and 4 hold the TV system, here 2, bits 0 and 1 the screen format, here 3, and bit 7 the
  // help flag.
  s.displayFlags = (2u << 3) | 3u | 0x80u;
  s.menuColour = 3;
  s.transparency = 9;
  s.timeOffset = -3;
  OtherSettingForm form = OpenOtherSettingForm(s);
  // Codes without an entry open differently by field: menu language 9, RF system 4 and
  // transparency 9 give -1, no selection, while audio language 70 falls back to 18 and menu colour
  // 3 to 0.
  OtherSettingForm expected{-1, 18, 38, -1, 2, 3, 0, -1, 16, 1};
  EXPECT_EQ(form, expected);
  s.audioLanguage = 61;
  s.menuColour = 2;
  s.displayFlags = 0;
  form = OpenOtherSettingForm(s);
  EXPECT_EQ(form.audioLanguage, 61);
  EXPECT_EQ(form.menuColour, 2);
  EXPECT_EQ(form.needHelp, 0);
}

TEST(OtherSetting, ConfirmedUnchangedKeepsEveryByteOfAValidRecord) {
  auto db = NewDatabase();
  // The bits outside the three fields are set so that a rebuild of the word from the form alone
  // would show up in the comparison.
  db->settings.displayFlags = 0xFFFFFF6Bu;  // tvSystem 1, screen format 3, needHelp 0, other bits set
  db->settings.timeOffset = -3;
  db->settings.audioLanguage = 23;
  std::memset(db->settings.opaque17, 0xAB, sizeof db->settings.opaque17);
  auto before = Copy(*db);
  EXPECT_TRUE(EditOtherSettings(*db, [](const OtherSettingForm& f) { return std::optional(f); }));
  EXPECT_TRUE(SameDatabase(*db, *before));
  EXPECT_FALSE(EditOtherSettings(*db, [](const OtherSettingForm&) { return std::optional<OtherSettingForm>(); }));
  EXPECT_TRUE(SameDatabase(*db, *before));
}

// A channel outside the range becomes 21 for system 0 too, whose range starts at 14. The typed
// number is first cut to a byte: 256 + 40 is stored as 40, while -1 becomes 255 and so ends as 21.
TEST(OtherSetting, RfChannelRangeFollowsTheSystemSelectedAtOk) {
  struct {
    int system;
    long typed;
    uint8_t stored;
  } cases[] = {
      {0, 90, 21},  {0, 14, 14},  {0, 83, 83},  {0, 13, 21}, {2, 14, 21}, {2, 69, 69}, {1, 70, 21},
      {3, 21, 21},  {-1, 38, 38}, {-1, 14, 21}, {1, 256 + 40, 40}, {1, -1, 21},
  };
  EXPECT_EQ(RfChannelRangeOf(0).low, 14);
  EXPECT_EQ(RfChannelRangeOf(0).high, 83);
  EXPECT_EQ(RfChannelRangeOf(3).low, 21);
  EXPECT_EQ(RfChannelRangeOf(3).high, 69);
  for (const auto& c : cases) {
    chdb::ReceiverSettings s{};
    OtherSettingForm form = OpenOtherSettingForm(s);
    // The zeroed settings hold system 0, which allows 14. Typing 14 with system 2 still gives 21,
    // so the range comes from the form and not from the stored system.
    form.rfSystem = c.system;
    form.rfChannel = c.typed;
    auto stored = ApplyOtherSettingForm(s, form);
    EXPECT_EQ(stored.rfChannel, c.stored) << c.system << " " << c.typed;
    // No selection, -1, is stored as the byte 255.
    EXPECT_EQ(stored.rfSystem, c.system < 0 ? 255 : c.system);
  }
}

TEST(OtherSetting, OkMapsSelectionsIntoTheirFields) {
  chdb::ReceiverSettings s{};
  s.displayFlags = 0xFFFFFF00u;
  OtherSettingForm form = OpenOtherSettingForm(s);
  form.menuLanguage = 8;
  form.audioLanguage = 61;
  form.tvSystem = 3;
  form.screenFormat = 4;  // "Auto" leaves 0 in the two bits
  form.menuColour = 2;
  form.transparency = 8;
  form.timeOffset = 18;
  form.needHelp = 1;
  auto stored = ApplyOtherSettingForm(s, form);
  EXPECT_EQ(stored.menuLanguage, 8);
  EXPECT_EQ(stored.audioLanguage, 61);
  EXPECT_EQ(stored.TvSystem(), 3u);
  EXPECT_EQ(stored.ScreenFormat(), 0u);
  EXPECT_TRUE(stored.NeedHelp());
  // 0x9B covers the three edited fields: 0x03 for the format, 0x18 for the TV system and 0x80 for
  // help. The other bits must keep their earlier values.
  EXPECT_EQ(stored.displayFlags & ~0x9Bu, 0xFFFFFF00u & ~0x9Bu);
  EXPECT_EQ(stored.menuColour, 2);
  EXPECT_EQ(stored.transparency, 8);
  EXPECT_EQ(stored.timeOffset, -5);
  form.needHelp = 0;
  form.screenFormat = 1;
  form.menuLanguage = -1;
  form.transparency = -1;
  // Applying on top of the previous result shows that set bits are also cleared: help goes from 1
  // to 0 while the format goes from 0 to 1.
  stored = ApplyOtherSettingForm(stored, form);
  EXPECT_FALSE(stored.NeedHelp());
  EXPECT_EQ(stored.ScreenFormat(), 1u);
  EXPECT_EQ(stored.menuLanguage, 255);
  EXPECT_EQ(stored.transparency, 255);
  EXPECT_EQ(stored.displayFlags & ~0x9Bu, 0xFFFFFF00u & ~0x9Bu);
}

}  // namespace
