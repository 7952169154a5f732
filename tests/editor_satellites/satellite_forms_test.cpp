/*
 * Checks the way from stored satellite and transponder records to the edit dialogs and back, and
 * the texts shown for them in the tree and lists. A record is opened into a form of strings and
 * selection indexes, the form is checked, and applying it to the record gives a new record. The
 * tests change form fields between opening and applying, then look at what was stored and at what
 * had to be carried over because the form cannot show it. One test switches the locale of the
 * whole process and sets it back at its end.
 */
#include "editor/document/dialog_fields.h"
#include "editor/satellites/satellite_forms.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "editor/satellites/satellite_ops.h"
#include "editor/satellites/satellite_texts.h"
#include "satellite_fixtures.h"
#include "tests/support/german_locale.h"

namespace {

using namespace veltrin;
using namespace sattest;

// Only the three LNB values and the name are set; the rest of the record stays zero.
chdb::SatelliteRecord WithLnb(bool universal, uint16_t low, uint16_t high) {
  chdb::SatelliteRecord sat = Satellite("S");
  sat.SetUniversal(universal);
  sat.lnbLow = low;
  sat.lnbHigh = high;
  return sat;
}

// The selection is an index into kLnbTypes, or -1 when no entry fits the stored values.
struct LnbCase {
  bool universal;
  uint16_t low, high;
  int selection;
  const char* typeText;
};

TEST(LnbType, OpeningSelectsByStoredValuesAndTextFollowsTheSameRule) {
  // With the universal flag, a high value of 10600 selects entry 0 even beside a low of 5150, and
  // the other highs here select entry 1. Without the flag the low value decides and the high one
  // is ignored, as 5750 with 0 shows. A low of 10000 fits no entry, yet the text still gives the
  // number, padded to five digits like "05150".
  const LnbCase cases[] = {
      {true, 9750, 10600, 0, "Universal"},   {true, 9750, 10750, 1, "9750/10750"},
      {true, 9750, 11300, 1, "9750/10750"},  {true, 5150, 10600, 0, "Universal"},
      {false, 5150, 5150, 2, "05150"},       {false, 5750, 0, 3, "05750"},
      {false, 9750, 9750, 4, "09750"},       {false, 11475, 11475, 9, "11475"},
      {false, 10000, 10000, -1, "10000"},
  };
  for (const auto& c : cases) {
    auto sat = WithLnb(c.universal, c.low, c.high);
    EXPECT_EQ(LnbTypeSelection(sat), c.selection) << c.low << "/" << c.high;
    EXPECT_EQ(LnbTypeText(sat), c.typeText);
  }
}

TEST(LnbType, ConfirmingStoresTheEntrysValues) {
  auto db = NewDatabase();
  // universal with 11300 opens as "9750/10750" and confirming stores 9750/10750.
  auto sat = WithLnb(true, 9750, 11300);
  SatelliteForm form = OpenSatelliteForm(*db, 0, sat);
  auto stored = ApplySatelliteForm(sat, form);
  EXPECT_TRUE(stored.Universal());
  EXPECT_EQ(stored.lnbLow, 9750);
  EXPECT_EQ(stored.lnbHigh, 10750);
  // Each entry is stored over the same record and read back, so the table, the selection rule and
  // the text rule must agree. Two entries that the rules could not tell apart would fail here.
  for (std::size_t entry = 0; entry < kLnbTypes.size(); ++entry) {
    form.lnbSelection = static_cast<int>(entry);
    auto s = ApplySatelliteForm(sat, form);
    EXPECT_EQ(s.Universal(), kLnbTypes[entry].universal);
    EXPECT_EQ(s.lnbLow, kLnbTypes[entry].lnbLow);
    EXPECT_EQ(s.lnbHigh, kLnbTypes[entry].lnbHigh);
    EXPECT_EQ(LnbTypeSelection(s), static_cast<int>(entry));
    EXPECT_EQ(LnbTypeText(s), kLnbTypes[entry].text);
  }
  // No entry matched: confirming without a selection keeps what was stored.
  auto odd = WithLnb(false, 10000, 12345);
  auto kept = ApplySatelliteForm(odd, OpenSatelliteForm(*db, 0, odd));
  EXPECT_EQ(kept.lnbLow, 10000);
  EXPECT_EQ(kept.lnbHigh, 12345);
}

// Angles are stored in tenths of a degree, so 192 stands for 19.2.
struct AngleCase {
  const char* text;
  uint32_t tenths;
};

TEST(SatelliteAngle, TenthsTruncatedBothWays) {
  EXPECT_EQ(AngleText(192), "19.2");
  EXPECT_EQ(AngleText(0), "0");
  EXPECT_EQ(AngleText(1800), "180");
  EXPECT_EQ(AngleText(5), "0.5");
  // Further digits are cut off, not rounded: "19.29" gives 192. Values such as 4.1 have no exact
  // binary form, so the cut must not turn 41 into 40. Blanks around the number and exponents are
  // accepted, "1e1" being 10 degrees or 100 tenths.
  const AngleCase cases[] = {{"19.2", 192}, {"19.29", 192}, {"4.1", 41}, {"0.3", 3}, {"180", 1800},
                             {"  7 ", 70},  {"0", 0},       {"1e1", 100}, {"33.3", 333}};
  for (const auto& c : cases) EXPECT_EQ(AngleTenthsOfText(c.text), c.tenths) << c.text;
  // Opening and confirming a dialog must not shift an angle, so each tenth from 0 to 180 degrees
  // has to survive the way to text and back. ASSERT stops at the first one that does not.
  for (uint32_t tenths = 0; tenths <= 1800; ++tenths) ASSERT_EQ(AngleTenthsOfText(AngleText(tenths)), tenths);
}

TEST(SatelliteForm, OpeningMapsEveryField) {
  auto db = NewDatabase();
  // This table record only gives satellite 0 a place for its two transponders. The form is opened
  // from the separate record below, which is why its name is "Hot Bird" and not "Sat".
  AddSat(*db, "Sat");
  AddTp(*db, 0, 11000, 0, 0);
  AddTp(*db, 0, 12000, 1, 1);
  chdb::SatelliteRecord sat = WithLnb(false, 5150, 5150);
  chdb::SetFieldText(sat.name, sizeof sat.name, "Hot Bird");
  sat.SetTone22k(2);
  sat.SetSwitch12v(1);
  sat.SetMotor(3);
  sat.SetDiseqc(7);
  sat.SetAngle(130);
  sat.SetWestward(1);
  // The list has entries 0 and 1, so 255 opens without a selection. Further down, 1 is the last
  // index that selects an entry and 2 the first that does not.
  sat.SetSelectedTpIndex(255);
  SatelliteForm form = OpenSatelliteForm(*db, 0, sat);
  SatelliteForm expected;
  expected.name = expected.openedName = "Hot Bird";
  expected.transponderEntries = {"| 0 | 11000 | HOR | 27500 |", "| 1 | 12000 | VER | 27500 |"};
  expected.transponderSelection = -1;
  expected.lnbSelection = 2;
  expected.tone22kSelection = 2;
  expected.switch12vSelection = 1;
  expected.motorSelection = 0;  // a stored 3 opens as "None"
  expected.diseqcSelection = 7;
  // 130 tenths open as "13": a whole number of degrees is shown without a decimal part.
  expected.angleText = "13";
  expected.directionSelection = 1;
  EXPECT_EQ(form, expected);
  sat.SetSelectedTpIndex(1);
  EXPECT_EQ(OpenSatelliteForm(*db, 0, sat).transponderSelection, 1);
  sat.SetSelectedTpIndex(2);
  EXPECT_EQ(OpenSatelliteForm(*db, 0, sat).transponderSelection, -1);
  // Tone code 3 leaves its box without a selection, unlike motor code 3, which falls back to entry
  // 0.
  sat.SetTone22k(3);
  EXPECT_EQ(OpenSatelliteForm(*db, 0, sat).tone22kSelection, -1);
}

TEST(SatelliteForm, OkStoresFieldsAndKeepsCarriedBits) {
  auto db = NewDatabase();
  chdb::SatelliteRecord sat = NewSatelliteDefaults();
  // The angle takes the low 11 bits, which hold up to 2047 and so have room for 1800. The bits
  // above must come back unchanged.
  sat.position = 0xFFFFF800u;  // carried bits above the angle
  sat.lnbFlags = 0xFFFFFFFFu;  // every field at its highest code, every carried bit set
  // The mask covers bits 0 to 6, 16 to 18 and 22 to 29. The other bits of lnbFlags belong to no
  // form field, and confirming must leave them as they were.
  const uint32_t fieldBits = 0x7Fu | 0x70000u | 0x3FC00000u;
  SatelliteForm form = OpenSatelliteForm(*db, 0, sat);
  form.tone22kSelection = -1;  // none stores 0
  form.switch12vSelection = 1;
  form.motorSelection = 2;
  // This stores 455, which replaces the low 11 bits of position only.
  form.angleText = "45.5";
  auto stored = ApplySatelliteForm(sat, form);
  EXPECT_EQ(stored.Tone22k(), 0u);
  EXPECT_EQ(stored.Switch12v(), 1u);
  EXPECT_EQ(stored.Motor(), 2u);
  EXPECT_EQ(stored.Angle(), 455u);
  EXPECT_EQ(stored.position & 0xFFFFF800u, 0xFFFFF800u);
  EXPECT_EQ(stored.lnbFlags & ~fieldBits, ~fieldBits);
  // These fields were not touched in the form and keep their highest codes. The database has no
  // transponders, so the form opens with no transponder selected, and still 255 is what ends up
  // stored.
  EXPECT_EQ(stored.Diseqc(), 7u);
  EXPECT_EQ(stored.Westward(), 1u);
  EXPECT_EQ(stored.SelectedTpIndex(), 255u);
}

// An empty message means that the form is accepted.
struct CheckCase {
  const char* name;
  const char* angle;
  std::optional<std::string> message;
};

TEST(SatelliteForm, ChecksGiveTheDialogsMessages) {
  // Fifteen characters pass and sixteen do not. A number outside the range and a text that is not
  // wholly a number get different messages: "180.1" is out of range, while "12x", the empty text
  // and "nan" count as no number at all.
  const CheckCase cases[] = {
      {"Fifteen chars..", "0", std::nullopt},
      {"Sixteen chars...", "0", "Please enter no more than 15 characters."},
      {"S", "180", std::nullopt},
      {"S", "180.1", "Please enter a number between 0 and 180."},
      {"S", "-1", "Please enter a number between 0 and 180."},
      {"S", "abc", "Please enter a number."},
      {"S", "", "Please enter a number."},
      {"S", "12x", "Please enter a number."},
      {"S", "nan", "Please enter a number."},
  };
  for (const auto& c : cases) {
    SatelliteForm form;
    form.name = c.name;
    form.angleText = c.angle;
    EXPECT_EQ(CheckSatelliteForm(form), c.message) << c.name << " / " << c.angle;
  }
}

TEST(TransponderForm, OpensOnRecordAndChecksRanges) {
  chdb::TransponderRecord tp = Transponder(3, 11747, 1, 27500, 5, 42);
  // Bits 5 and 31 belong to no field of the form. They are set here so that the last check can
  // show that applying keeps them.
  tp.tpFlags |= 0x80000020u;
  EXPECT_EQ(OpenTransponderForm(tp), (TransponderForm{"11747", 1, "27500", 5}));
  // Both ranges include their ends. A number too long for a 64-bit integer still gets the range
  // message, not the one for text that is no integer. Blanks around the digits and a leading plus
  // sign are accepted.
  struct {
    const char* frequency;
    const char* rate;
    std::optional<std::string> message;
  } cases[] = {
      {"1", "2000", std::nullopt},
      {"20000", "45000", std::nullopt},
      {"0", "27500", "Please enter an integer between 1 and 20000."},
      {"20001", "27500", "Please enter an integer between 1 and 20000."},
      {"11747", "1999", "Please enter an integer between 2000 and 45000."},
      {"11747", "45001", "Please enter an integer between 2000 and 45000."},
      {"11.5", "27500", "Please enter an integer."},
      {"11747", "", "Please enter an integer."},
      {"99999999999999999999", "27500", "Please enter an integer between 1 and 20000."},
      {" 11747 ", "+27500", std::nullopt},
  };
  for (const auto& c : cases) {
    // Both selections stay at 0, so a message can only come from the two number texts.
    TransponderForm form{c.frequency, 0, c.rate, 0};
    EXPECT_EQ(CheckTransponderForm(form), c.message) << c.frequency << " / " << c.rate;
  }
  // The form has no field for the ID or the satellite, so 42 and 3 must come from the record it is
  // applied to.
  TransponderForm edited{"12603", 0, "22000", 2};
  auto stored = ApplyTransponderForm(tp, edited);
  EXPECT_EQ(stored.frequency, 12603);
  EXPECT_EQ(stored.symbolRate, 22000);
  EXPECT_EQ(stored.Polarisation(), 0u);
  EXPECT_EQ(stored.Fec(), 2u);
  EXPECT_EQ(stored.TpId(), 42u);
  EXPECT_EQ(stored.Satellite(), 3u);
  EXPECT_EQ(stored.tpFlags & 0x80000020u, 0x80000020u);
}

TEST(TreeTexts, SatelliteNodes) {
  // Motor codes 1 and 2 add a further column and a trailing blank, while codes 0 and 3 add
  // nothing. The number in front is passed in by the caller and is not read from the record.
  struct {
    bool universal;
    uint16_t low, high;
    uint32_t diseqc, motor;
    int number;
    const char* text;
  } cases[] = {
      {true, 9750, 10600, 0, 0, 1, "| 1 | New SAT | Universal | None |"},
      {true, 9750, 10750, 5, 1, 2, "| 2 | New SAT | 9750/10750 | Burst A | Motor | "},
      {false, 5150, 5150, 7, 2, 10, "| 10 | New SAT | 05150 | Auto | Usal | "},
      {false, 5150, 5150, 1, 3, 3, "| 3 | New SAT | 05150 | LNB1 |"},
  };
  for (const auto& c : cases) {
    auto sat = WithLnb(c.universal, c.low, c.high);
    chdb::SetFieldText(sat.name, sizeof sat.name, "New SAT");
    sat.SetDiseqc(c.diseqc);
    sat.SetMotor(c.motor);
    EXPECT_EQ(SatelliteNodeText(sat, c.number), c.text);
  }
  // A 16-byte name without terminator stops at 16 characters.
  chdb::SatelliteRecord full = WithLnb(true, 9750, 10600);
  std::memcpy(full.name, "C_ABCDEFGHIJKLMN", 16);
  EXPECT_EQ(SatelliteNodeText(full, 1), "| 1 | C_ABCDEFGHIJKLMN | Universal | None |");
}

// The tree line prints the frequency as it is, while the list line pads it to five digits, so 3800
// becomes "03800". Polarisation codes 2 and 3 and FEC codes 6 and 7 have no text and show as "?".
TEST(TreeTexts, TransponderNodesAndCodesWithoutText) {
  EXPECT_EQ(TransponderNodeText(Transponder(0, 11747, 1, 27500, 3), 2), "2 | 11747 | VER | 27500 | 3/4");
  EXPECT_EQ(TransponderNodeText(Transponder(0, 3800, 0, 2000, 0), 1), "1 | 3800 | HOR | 2000 | Auto");
  EXPECT_EQ(TransponderNodeText(Transponder(0, 3800, 2, 2000, 7), 1), "1 | 3800 | ? | 2000 | ?");
  EXPECT_EQ(TransponderListLine(Transponder(0, 3800, 3, 2000, 6), 12), "12    03800    ?     02000   ?");
  auto db = NewDatabase();
  EXPECT_EQ(FavGroupNodeText(*db, 0), "Movie");
  // Group indexes start at 0 but the names count from 1, so index 7 is "FAV8". Index 8 is past the
  // last group and gives an empty text.
  EXPECT_EQ(FavGroupNodeText(*db, 7), "FAV8");
  EXPECT_EQ(FavGroupNodeText(*db, 8), "");
  EXPECT_EQ(std::string(kTreeRootTexts[1]), "Antenna");
}

}  // namespace

namespace {

// Angles are read and written with "." whatever the user's locale says.
TEST(SatelliteAngle, NumbersIgnoreTheLocalesDecimalComma) {
  // The locale may not exist on the machine running the tests, in which case the test is skipped
  // and does not fail.
  if (!UseGermanLocale()) GTEST_SKIP() << "no German locale could be made (localedef missing)";
  char buffer[16];
  // The C library's own output proves the switch. Without this check the test could pass while
  // still running under the "C" locale.
  std::snprintf(buffer, sizeof buffer, "%g", 19.5);
  EXPECT_STREQ(buffer, "19,5");  // the locale is really in force
  EXPECT_EQ(CheckNumberText("19.5", 0.0, 180.0), std::nullopt);
  EXPECT_EQ(AngleTenthsOfText("19.5"), 195u);
  EXPECT_EQ(AngleText(192), "19.2");
  EXPECT_EQ(CheckNumberText("19,5", 0.0, 180.0), std::nullopt);  // the comma typed as the locale has it
  EXPECT_EQ(AngleTenthsOfText("19,5"), 195u);
  // Only one decimal separator is allowed, whichever of the two it is.
  EXPECT_EQ(CheckNumberText("19,5.1", 0.0, 180.0), "Please enter a number.");
  // The upper limit has a fraction here to show that the message, too, writes it with a point.
  EXPECT_EQ(CheckNumberText("181", 0.0, 180.5), "Please enter a number between 0 and 180.5.");
  auto db = NewDatabase();
  chdb::SatelliteRecord sat = Satellite("S");
  // The same rule is followed through the whole dialog: 235 opens as "23.5", and "30.1" is stored
  // as 301.
  sat.SetAngle(235);
  SatelliteForm form = OpenSatelliteForm(*db, 0, sat);
  EXPECT_EQ(form.angleText, "23.5");
  form.angleText = "30.1";
  EXPECT_EQ(ApplySatelliteForm(sat, form).Angle(), 301u);
  // The locale holds for the whole process, so later tests would inherit the decimal comma without
  // this. The checks above are EXPECTs, which carry on after a failure, so this line is still
  // reached.
  std::setlocale(LC_ALL, "C");
}

// An imported name fills all 16 bytes of the field; confirming the dialog keeps it whole,
// while a typed name longer than 15 characters is refused.
TEST(SatelliteName, AStoredSixteenByteNameSurvivesConfirmingButATypedOneIsRefused) {
  auto db = NewDatabase();
  chdb::SatelliteRecord sat = Satellite("");
  // The sixteen characters fill the field completely and leave no room for a terminator.
  std::memcpy(sat.name, "C_Example Sat 2B", 16);
  SatelliteForm form = OpenSatelliteForm(*db, 0, sat);
  EXPECT_EQ(form.name, "C_Example Sat 2B");
  // The name is one character over the limit for typed names, but it is accepted because it is
  // still the one the form was opened with.
  EXPECT_EQ(CheckSatelliteForm(form), std::nullopt);
  chdb::SatelliteRecord kept = ApplySatelliteForm(sat, form);
  EXPECT_EQ(std::memcmp(kept.name, sat.name, sizeof sat.name), 0);

  // Only the last character differs, so the length is the same as before, but the name now counts
  // as typed.
  form.name = "C_Example Sat 2C";
  EXPECT_EQ(CheckSatelliteForm(form), "Please enter no more than 15 characters.");
  // Even when the form is applied in spite of the refusal, the stored name keeps its bytes and is
  // not cut to fit.
  EXPECT_EQ(std::memcmp(ApplySatelliteForm(sat, form).name, sat.name, sizeof sat.name), 0);
  form.name = "Renamed";
  EXPECT_EQ(ApplySatelliteForm(sat, form).Name(), "Renamed");
}

}  // namespace
