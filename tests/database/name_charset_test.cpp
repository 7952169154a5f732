/*
 * Checks how service names convert between a stored one-byte character set and UTF-8, and the
 * letter folding and letter test that depend on the same set. SetNameCharset changes state that
 * the tests share, so a test picks its set before it converts and the fixture restores the default
 * afterwards. Tests that pick no set rely on that default, ISO-8859-1.
 */
#include "database/name_charset.h"

#include <gtest/gtest.h>

namespace {

using namespace chdb;

// Each test leaves the default set chosen for the next.
class NameCharsetTest : public testing::Test {
 protected:
  void TearDown() override { ASSERT_TRUE(SetNameCharset(kDefaultNameCharset)); }
};

struct RoundTrip {
  const char* set;
  std::string stored;  // bytes in the set
  std::string utf8;
};

TEST_F(NameCharsetTest, StoredBytesAndUtf8ConvertBothWaysInEveryOfferedSet) {
  // Hex escapes are the stored bytes. The 'd' of the ISO-8859-2 row is written \x64 because a
  // plain d after \xF3 would be read as part of that escape.
  const RoundTrip cases[] = {
      {"ISO-8859-1", "T\xFCrksat", "Türksat"},
      {"ISO-8859-1", "WDR M\xFCnster", "WDR Münster"},
      {"ISO-8859-2", "\xA3\xF3\x64\xBF", "Łódż"},
      {"ISO-8859-5", "\xC0\xDE\xE1\xE1\xD8\xEF", "Россия"},
      {"ISO-8859-6", "\xC7\xE4\xD9\xD1\xC8\xEA\xC9", "العربية"},
      {"ISO-8859-7", "\xC5\xEB\xEB\xDC\xE4\xE1", "Ελλάδα"},
      {"ISO-8859-9", "T\xDCRK\xDD\xDD\xF0\xFE", "TÜRKİİğş"},
      {"WINDOWS-1256", "\xDD\xC7\xD1\xD3\xED", "فارسي"},
      {"iso-8859-9", "\xFD", "ı"},  // ids match without regard to case
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_TRUE(SetNameCharset(c.set));
    EXPECT_EQ(NameToUtf8(c.stored), c.utf8);
    EXPECT_EQ(NameFromUtf8(c.utf8), c.stored);
  }
}

TEST_F(NameCharsetTest, TheSameBytesReadDifferentlyPerSet) {
  // No set is chosen yet, so this reads the byte in the default set.
  EXPECT_EQ(NameToUtf8("\xDD"), "Ý");
  ASSERT_TRUE(SetNameCharset("ISO-8859-9"));
  EXPECT_EQ(NameToUtf8("\xDD"), "İ");
  ASSERT_TRUE(SetNameCharset("ISO-8859-5"));
  EXPECT_EQ(NameToUtf8("\xDD"), "н");
  EXPECT_STREQ(CurrentNameCharset(), "ISO-8859-5");
}

TEST_F(NameCharsetTest, UnknownSetsAreRefusedAndChangeNothing) {
  // Starts from a set other than the default, so a refusal that fell back to the default would
  // show.
  ASSERT_TRUE(SetNameCharset("ISO-8859-7"));
  for (const char* id : {"", "UTF-8", "ISO-8859-15x", "KOI8-R"}) EXPECT_FALSE(SetNameCharset(id)) << id;
  EXPECT_STREQ(CurrentNameCharset(), "ISO-8859-7");
}

TEST_F(NameCharsetTest, CharactersTheSetLacksAndBrokenUtf8BecomeQuestionMarks) {
  // One question mark stands for one character the set lacks, though each of these letters takes
  // two bytes in UTF-8.
  EXPECT_EQ(NameFromUtf8("Россия 1"), "?????? 1");
  // The literal is split because "\xFFb" would be one longer escape. In broken UTF-8 each bad byte
  // gives its own question mark.
  EXPECT_EQ(NameFromUtf8("a\xFF" "b"), "a?b");         // not UTF-8 at all
  EXPECT_EQ(NameFromUtf8("a\xC3"), "a?");              // cut sequence
  EXPECT_EQ(NameFromUtf8("\xE2\x82"), "??");           // cut three-byte sequence
  EXPECT_EQ(NameFromUtf8("\xC0\xAF"), "??");           // overlong '/'
  EXPECT_EQ(NameFromUtf8("\xED\xA0\x80"), "???");      // surrogate
  // This four-byte sequence is valid, so it counts as one character and gives a single question
  // mark.
  EXPECT_EQ(NameFromUtf8("x\xF0\x9F\x93\xBAy"), "x?y");  // outside the BMP
  // An undefined byte of the set shows as the replacement character.
  ASSERT_TRUE(SetNameCharset("ISO-8859-6"));
  // The expected bytes are U+FFFD in UTF-8.
  EXPECT_EQ(NameToUtf8("\xA1"), "\xEF\xBF\xBD");
}

TEST_F(NameCharsetTest, CutsCountStoredBytesAndNeverSplitACharacter) {
  // The umlaut takes two bytes in UTF-8 but one when stored, so a limit of 2 keeps both T and the
  // umlaut.
  EXPECT_EQ(NameFromUtf8("Türksat 4A", 2), "T\xFC");
  EXPECT_EQ(NameFromUtf8("ééé", 2), "\xE9\xE9");
  EXPECT_EQ(NameFromUtf8("abc", 0), "");
  // Outside text may be UTF-8 or already in the set. Valid UTF-8 is converted and other bytes are
  // kept, with the limit applied in both cases.
  EXPECT_EQ(NameFromOutsideText("Türksat", 3), "T\xFCr");
  EXPECT_EQ(NameFromOutsideText("T\xFCrksat", 3), "T\xFCr");  // already the set's bytes
  EXPECT_EQ(NameFromOutsideText("T\xFCrksat"), "T\xFCrksat");
}

TEST_F(NameCharsetTest, Utf8Checks) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("Türksat 42.0°E"));
  EXPECT_FALSE(IsValidUtf8("T\xFCrksat"));
  // Counts characters, not bytes: the first text has 8 bytes and the second 12.
  EXPECT_EQ(Utf8Length("Türksat"), 7u);
  EXPECT_EQ(Utf8Length("Россия"), 6u);
}

// Which stored names and typed texts fold to the same letters.
TEST_F(NameCharsetTest, CaseFoldingFollowsTheSetTurkishPairsIWithDotlessI) {
  struct Case {
    const char* set;
    std::string stored;
    std::string storedOrTyped;  // stored bytes, or UTF-8 typed text when typed is set
    bool typed;
    bool same;
  } cases[] = {
      {"ISO-8859-9", "I", "\xFD", false, true},       // I and ı
      {"ISO-8859-9", "\xDD", "i", false, true},       // İ and i
      {"ISO-8859-9", "I", "i", false, false},
      {"ISO-8859-9", "\xDD", "\xFD", false, false},
      {"ISO-8859-9", "\xFD", "I", true, true},        // ı stored, I typed
      {"ISO-8859-9", "i", "İ", true, true},
      {"ISO-8859-9", "i", "I", true, false},
      {"ISO-8859-9", "\xFD", "ı", true, true},
      {"ISO-8859-1", "I", "i", false, true},
      {"ISO-8859-1", "i", "I", true, true},
      {"ISO-8859-5", "\xB0", "\xD0", false, true},   // А and а
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetNameCharset(c.set));
    const std::u32string other = c.typed ? FoldedText(c.storedOrTyped) : FoldedName(c.storedOrTyped);
    EXPECT_EQ(FoldedName(c.stored) == other, c.same) << c.set << " " << c.stored << " / " << c.storedOrTyped;
  }
}

TEST_F(NameCharsetTest, LettersAreTheSetsOwnLetters) {
  // The rows include non-letters among letters: 0xD7 is the multiplication sign in ISO-8859-1,
  // 0xAD the soft hyphen in ISO-8859-5, and 0xA1 is undefined in ISO-8859-6.
  struct Case {
    const char* set;
    unsigned char byte;
    bool letter;
  } cases[] = {
      {"ISO-8859-1", 'a', true},   {"ISO-8859-1", '1', false},  {"ISO-8859-1", 0xC0, true},
      {"ISO-8859-1", 0xD7, false}, {"ISO-8859-1", 0xBF, false}, {"ISO-8859-5", 0xA1, true},
      {"ISO-8859-5", 0xAD, false}, {"ISO-8859-5", 0xFD, false}, {"ISO-8859-7", 0xB6, true},
      {"ISO-8859-9", 0xDD, true},  {"ISO-8859-9", 0xFD, true},  {"ISO-8859-6", 0xA1, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetNameCharset(c.set));
    EXPECT_EQ(IsLetterOfSet(c.byte), c.letter) << c.set << " " << int(c.byte);
  }
  ASSERT_TRUE(SetNameCharset("ISO-8859-5"));
  // In ISO-8859-5 this range holds the capitals А to П, while in ISO-8859-1 its last byte is a
  // question mark turned upside down.
  for (int b = 0xB0; b <= 0xBF; ++b) EXPECT_TRUE(IsLetterOfSet(static_cast<unsigned char>(b))) << b;
}

}  // namespace
