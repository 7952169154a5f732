/*
 * Tests the texts of the code without Qt: filling the numbered markers of a pattern, and looking a
 * text up through a translator function that can be installed and removed. Arg fills the lowest
 * marker wherever it stands, while Args fills several by number in a single pass.
 */
#include "common/ui_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

TEST(UiText, PatternsAreFilledAsTheEnglishWasBuilt) {
  const struct {
    std::string pattern;
    std::string value;
    std::string filled;
  } cases[] = {
      {"The file %1 could not be read.", "/tmp/a.sdx", "The file /tmp/a.sdx could not be read."},
      {"%1 and %1 again", "x", "x and x again"},
      {"%2 before %1", "first", "%2 before first"},  // the lowest marker
      {"no marker", "x", "no marker"},
      {"100% sure: %1", "yes", "100% sure: yes"},  // a lone % stays
      {"%1", "%2 stays", "%2 stays"},              // what is put in is not read again
  };
  for (const auto& test : cases) EXPECT_EQ(uitext::Arg(test.pattern, test.value), test.filled) << test.pattern;
}

TEST(UiText, SeveralPartsAreFilledInOnePass) {
  EXPECT_EQ(uitext::Args("%1 (the earlier %2 is kept as %3)", {"a.sdx", "b.sdx", "c.sdx"}),
            "a.sdx (the earlier b.sdx is kept as c.sdx)");
  EXPECT_EQ(uitext::Args("%2 comes first, then %1", {"one", "two"}), "two comes first, then one");
  // A file name holding a marker of its own stays as it is.
  EXPECT_EQ(uitext::Args("Cannot read %1: %2.", {"/tmp/100%2.sdx", "is a folder"}),
            "Cannot read /tmp/100%2.sdx: is a folder.");
  // A marker with no value for its number stays in the text.
  EXPECT_EQ(uitext::Args("%1 and %3", {"a"}), "a and %3");
}

std::string Shouting(const char* context, const char* text) {
  std::string out = std::string(context) + ":" + text;
  // toupper() is defined only for unsigned char values and EOF, so a negative char has to be
  // converted first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

TEST(UiText, TextsAreEnglishUntilATranslatorIsInstalled) {
  EXPECT_EQ(uitext::Tr("Texts", "Out of Range"), "Out of Range");
  uitext::SetTranslator(&Shouting);
  EXPECT_EQ(uitext::Tr("Texts", "Out of Range"), "TEXTS:OUT OF RANGE");
  // The translator stays installed beyond this test unless it is removed, and later tests expect
  // English.
  uitext::SetTranslator(nullptr);
  EXPECT_EQ(uitext::Tr("Texts", "Out of Range"), "Out of Range");
  // The marker is the text itself.
  EXPECT_STREQ(UI_TEXT_NOOP("Texts", "Lock"), "Lock");
}

}  // namespace
