// The substitute fonts: loaded from their files, cell heights turned into em sizes, every stored
// Symbol character reaching its glyph.

#include "render/fonts.h"

#include <gtest/gtest.h>

#include "markup/tables.h"
#include "model/measure.h"

namespace formulant::render {
namespace {

using model::TFontStyles;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");

TEST(Fonts, LoadedFromTheRightFiles) {
  const FontSet& fonts = FontSet::instance();
  const FontFace& serif = fonts.face(kTimes, TFontStyles::Upright());
  const FontFace& symbol = fonts.face(kSymbol, TFontStyles::Italic());
  EXPECT_EQ(serif.raw().familyName(), u"Liberation Serif");
  EXPECT_TRUE(serif.file().endsWith(u".ttf"));
  // (The font database names it with its foundry, as two files of the family are installed.)
  EXPECT_TRUE(symbol.raw().familyName().startsWith(u"Standard Symbols PS"))
      << symbol.raw().familyName().toStdString();
  EXPECT_TRUE(symbol.file().endsWith(u".otf")) << "the Type 1 copy maps characters the other way";
  EXPECT_EQ(fonts.face(kTimes, TFontStyles::Italic()).raw().style(), QFont::StyleItalic);
  EXPECT_EQ(fonts.face(QStringLiteral("MS Sans Serif"), TFontStyles::Upright()).file(),
            serif.file());
}

TEST(Fonts, CellHeightIsAscentPlusDescent) {
  const FontSet& fonts = FontSet::instance();
  const FontFace& serif = fonts.face(kTimes, TFontStyles::Upright());
  // Liberation Serif: (1825 + 443) / 2048 of the em is the cell.
  EXPECT_EQ(serif.winAscent() + serif.winDescent(), 2268);
  EXPECT_NEAR(serif.emSize(20), 20 * 2048.0 / 2268.0, 1e-9);
  // The Symbol substitute takes the cell of the font it stands for, 1005 + 220 units of 1000, so
  // that its signs sit in their labels where the layout expects them.
  const FontFace& symbol = fonts.face(kSymbol, TFontStyles::Upright());
  EXPECT_EQ(symbol.winAscent() + symbol.winDescent(), 1225);
  EXPECT_NEAR(symbol.emSize(34), 34 * 1000.0 / 1225.0, 1e-9);
}

TEST(Fonts, MeasuredWidths) {
  const FontMeasurer m;
  struct Case {
    QString font;
    int height;
    TFontStyles style;
    const char16_t* text;
    int width;
  };
  const Case cases[] = {
      // x is half an em of Liberation Serif: 20 / 2.2148 = 9.03.
      {kTimes, 20, TFontStyles::Upright(), u"x", 9},
      {kTimes, 100, TFontStyles::Upright(), u"xx", 90},
      // The stored "a" is the Symbol code of alpha, 631 units of 1000: 20 / 1.225 x 0.631.
      {kSymbol, 20, TFontStyles::Upright(), u"a", 10},
      // The integral sign, code 0xF2 stored as U+0148, is 274 units.
      {kSymbol, 34, TFontStyles::Upright(), u"\u0148", 8},
      // Greek italic draws the upright glyph slanted: same advance.
      {kSymbol, 20, TFontStyles::Italic(), u"a", 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.advance(c.font, c.height, c.style, QStringView(c.text)), c.width)
        << c.font.toStdString() << " " << QString::fromUtf16(c.text).toStdString();
}

TEST(Fonts, ItalicOverhangAddsToTheRealAdvance) {
  const FontMeasurer m;
  const int plain = m.advance(kTimes, 20, TFontStyles::Italic(), u"ad");
  EXPECT_EQ(model::LabelTextWidth(m, kTimes, 20, TFontStyles::Italic(), u"ad"), plain + 2);
  EXPECT_EQ(model::LabelTextWidth(m, kTimes, 20, TFontStyles::Italic(), u"af"),
            m.advance(kTimes, 20, TFontStyles::Italic(), u"af") + 5);
}

TEST(Fonts, EveryStoredSymbolCharacterHasItsGlyph) {
  const FontFace& symbol = FontSet::instance().face(kSymbol, TFontStyles::Upright());
  for (const markup::SymbolName& s : markup::SymbolNames())
    EXPECT_GT(symbol.designAdvance(s.character), 0) << QString::fromUtf16(s.command).toStdString();
  // The signs the drawing itself uses: operators, radical, brackets and bracket pieces.
  const char16_t drawn[] =
      u"\u0148\u013A\u0150\u00D6()[]{}|\u00E9\u00EB\u016F\u0171\u00E1\u0144"
      u"\u0106\u0107\u0119\u010D\u00F6\u00F7\u0159~\u00AE\u00D7\u00DA\u010C"
      u"\u016E\u02D8-";
  for (char16_t c : std::u16string_view(drawn))
    EXPECT_GT(symbol.designAdvance(c), 0) << "U+" << std::hex << int(c);
  // The signs the Symbol font lacks, each by its sign font.
  const FontFace& signs = FontSet::instance().face(QString::fromUtf16(model::symbol::kSignFont),
                                                   TFontStyles::Upright());
  EXPECT_TRUE(signs.file().endsWith(u"/DejaVuSans.ttf")) << signs.file().toStdString();
  const FontFace& wide = FontSet::instance().face(QString::fromUtf16(model::symbol::kWideSignFont),
                                                  TFontStyles::Upright());
  EXPECT_TRUE(wide.file().endsWith(u"/STIXGeneral-Regular.otf")) << wide.file().toStdString();
  for (const model::symbol::OwnSign& s : model::symbol::OwnSigns())
    EXPECT_GT(FontSet::instance()
                  .face(QString::fromUtf16(s.font), TFontStyles::Upright())
                  .designAdvance(s.c),
              0)
        << QString::fromUtf16(s.command).toStdString();
}

}  // namespace
}  // namespace formulant::render
