// The characters of the Symbol font in Unicode, both ways.

#include "model/symbol_unicode.h"

#include <gtest/gtest.h>

#include <QSet>

#include "model/cp1250.h"

namespace formulant::model::symbol {
namespace {

char16_t stored(unsigned char byte) {
  return cp1250::toUnicode(byte);
}

TEST(SymbolUnicode, NamesTheCharacterOfEachByte) {
  const struct {
    unsigned char byte;
    char32_t unicode;
  } cases[] = {
      {0x22, U'\u2200'}, {0x28, U'('},      {0x41, U'\u0391'}, {0x57, U'\u03A9'}, {0x61, U'\u03B1'},
      {0x6A, U'\u03D5'}, {0x7E, U'\u223C'}, {0xA3, U'\u2264'}, {0xB0, U'\u00B0'}, {0xB4, U'\u00D7'},
      {0xD7, U'\u22C5'}, {0xE1, U'\u27E8'}, {0xE5, U'\u2211'}, {0xF2, U'\u222B'}, {0xFE, U'\u23AD'},
      {0x60, 0},         {0x80, 0},         {0xF0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUnicode(stored(c.byte)), c.unicode) << int(c.byte);
}

TEST(SymbolUnicode, FindsEveryCharacterBackAndTheVariantsOtherProgramsWrite) {
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char32_t unicode = ToUnicode(stored(static_cast<unsigned char>(byte)));
    // ∴ stands where the markup cannot write it (the backslash): it is kept as its own sign.
    if (unicode && !IsOwnSign(unicode)) {
      EXPECT_EQ(FromUnicode(unicode), stored(static_cast<unsigned char>(byte))) << byte;
    }
  }
  EXPECT_EQ(FromUnicode(U'\u00B5'), stored(0x6D));  // micro sign: mu
  EXPECT_EQ(FromUnicode(U'\u2126'), stored(0x57));  // ohm sign: Omega
  EXPECT_EQ(FromUnicode(U'\u2329'), stored(0xE1));
  EXPECT_EQ(FromUnicode(U'\u4E00'), 0);
  EXPECT_EQ(FromUnicode(0), 0);
}

// A sign kept as its own character can be taken for nothing else: no Windows-1250 character,
// no Symbol-font character; each has one name, and the lookup finds every one.
TEST(SymbolUnicode, OwnSignsAreTheirOwn) {
  QSet<QString> names;
  for (const OwnSign& sign : OwnSigns()) {
    EXPECT_FALSE(cp1250::fromUnicode(sign.c).has_value()) << sign.spoken;
    EXPECT_EQ(FromUnicode(sign.c), 0) << sign.spoken;
    EXPECT_EQ(ToUnicode(sign.c), sign.c) << sign.spoken;
    EXPECT_EQ(FindOwnSign(sign.c), &sign) << sign.spoken;
    const QString command = QString::fromUtf16(sign.command);
    EXPECT_TRUE(command.startsWith(u'\\') && command.endsWith(u' ')) << sign.spoken;
    EXPECT_FALSE(names.contains(command)) << sign.spoken;
    names.insert(command);
  }
  EXPECT_EQ(FindOwnSign(U'a'), nullptr);
  EXPECT_EQ(FindOwnSign(U'\u2264'), nullptr) << "the Symbol font's";
}

}  // namespace
}  // namespace formulant::model::symbol
