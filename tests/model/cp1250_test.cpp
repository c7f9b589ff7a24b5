/*
 * Tests the Windows-1250 code page both ways: decode and encode over whole byte arrays, and
 * toUnicode and fromUnicode for single characters. fromUnicode's result tests false for a
 * character outside the page, and encode writes such characters as '?'. The encodable checks say
 * whether a whole string fits. encodablePart keeps only the characters that do and can list each
 * dropped character once in a LeftOut, counting a surrogate pair as one character.
 */
#include "model/cp1250.h"

#include <gtest/gtest.h>

namespace formulant::model {
namespace {

// All 256 byte values must come back unchanged, so decode has to give each byte, assigned or not,
// a character that encode maps back to it.
TEST(Cp1250, EveryByteSurvivesAReadAndAWrite) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(cp1250::encode(cp1250::decode(all)), all);
}

TEST(Cp1250, PolishAndSymbolCharacters) {
  struct Case {
    unsigned char byte;
    char16_t character;
  };
  const Case cases[] = {
      {0xA3, 0x0141}, {0xB9, 0x0105}, {0xF2, 0x0148}, {0xE5, 0x013A}, {0xD5, 0x0150},
      {0xD6, 0x00D6}, {0xF1, 0x0144}, {0xA5, 0x0104}, {0x8C, 0x015A}, {0x9F, 0x017A},
      {0xBF, 0x017C}, {0xB3, 0x0142}, {0x96, 0x2013}, {0xA2, 0x02D8}, {0x81, 0x0081},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1250::toUnicode(c.byte), c.character) << int(c.byte);
    EXPECT_EQ(cp1250::fromUnicode(c.character), c.byte) << int(c.byte);
  }
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(cp1250::encode(u"a\u03B1\u222Bb"), QByteArray("a??b"));
  EXPECT_FALSE(cp1250::fromUnicode(0x00E0));  // à is not in the Central European code page
}

TEST(Cp1250, TheEncodablePartAndWhatWasLeftOut) {
  EXPECT_TRUE(cp1250::encodable(u"za\u017c\u00f3\u0142\u0107 \u20ac\u2013"));
  EXPECT_FALSE(cp1250::encodable(u"a\u03b1"));
  cp1250::LeftOut leftOut;
  // An emoji is one character of two units; each character left out is named once.
  EXPECT_EQ(cp1250::encodablePart(u"a\U0001F600\u20ac\u6f22b\u6f22\U0001F600", &leftOut),
            u"a\u20acb");
  EXPECT_EQ(leftOut.characters(),
            QStringList({QStringLiteral("\U0001F600"), QStringLiteral("\u6f22")}));
  EXPECT_EQ(cp1250::encodablePart(u"\xD83D"
                                  u"x"),
            u"x")
      << "a lone surrogate has no byte";
  // characterLength gives the UTF-16 units taken by the character at the index: 2 for a surrogate
  // pair, 1 for a lone high surrogate.
  EXPECT_EQ(cp1250::characterLength(u"\U0001F600", 0), 2);
  EXPECT_EQ(cp1250::characterLength(u"\xD83D"
                                    u"x",
                                    0),
            1);
}

}  // namespace
}  // namespace formulant::model
