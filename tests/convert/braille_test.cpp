// The Braille text: each kind's signs, the two prefixes, and the fields it cannot translate.

#include "convert/braille.h"

#include <gtest/gtest.h>

#include "read_back.h"

namespace formulant::convert {
namespace {

using testing::Read;

// One table row: a label printed when the row fails, the markup read into a formula, and the exact
// Braille text EqToBraille must return for it.
struct Case {
  const char* name;
  const char16_t* markup;
  const char16_t* braille;
};

TEST(Braille, TranslatesEachKind) {
  // The whole Braille text is compared, so a changed sign fails only its own row; the last three
  // rows show kinds with no Braille form, which come out as MathML with Windows line breaks or as
  // their markup unchanged.
  const Case cases[] = {
      {"upright number", u"\\MFRMnplain{12}", u"#ab"},
      {"decimal comma", u"\\MFRMnplain{3,5}", u"#c,e"},
      {"small letter", u"\\MFRMplain{x}", u"'x"},
      {"capital letter", u"\\MFRMplain{X}", u"$X"},
      {"only the first letter", u"\\MFRMplain{xy}", u"'x"},
      {"fraction", u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", u"#a8#b"},
      {"operator at the top: blank before it", u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}",
       u"'x +#a"},
      {"operator in a fraction: quotation mark before it",
       u"\\MFRMfrac{\\MFRMplain{x}\\MFRMplain{-}\\MFRMnplain{1}}{\\MFRMnplain{2}}", u"'x\"-#a8#b"},
      {"every operator sign",
       u"\\MFRMplain{=}\\MFRMplain{*}\\MFRMplain{ }\\MFRMplain{:}\\MFRMplain{<}\\MFRMplain{>}"
       u"\\MFRMplain{'}\\MFRMplain{%}",
       u" = . . / 9. o,*#j)"},
      {"square", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}", u"'x0#b5"},
      {"subscript and both scripts",
       u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}"
       u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       u"'a1'i5'x1#a0#b5"},
      {"short square root", u"\\MFRMroot{}{\\MFRMplain{x}}", u"3'x5"},
      {"long square root in parenthesis signs", u"\\MFRMroot{}{\\MFRMnplain{123}}", u"32#abc@"},
      {"root with a degree", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}", u"\\#c3'x5"},
      {"vertical bars", u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\|}", u"\"l'a_"},
      {"parentheses, brackets, braces, angles",
       u"\\MFRMbrackets{\\left(}{}{\\right)}\\MFRMbrackets{\\left[}{}{\\right]}"
       u"\\MFRMbrackets{\\left\\{}{}{\\right\\}}\\MFRMbrackets{\\left\\langle}{}{\\right\\rangle}",
       u"2@[]9o[.']"},
      {"floor pieces write nothing",
       u"\\MFRMbrackets{\\left\\lfloor}{\\MFRMplain{a}}{\\right\\rfloor}", u"'a"},
      {"Greek letter as MathML", u"\\alpha ", u"<mo>&alpha;</mo>\r\n"},
      {"integral as MathML", u"\\MFRMint{}{}{\\MFRMplain{x}}",
       u"<munderover><mo>int</mo>\r\n<mrow>\r\n<mi></mi>\r\n</mrow>\r\n<mrow>\r\n<mi></mi>\r\n"
       u"</mrow>\r\n</munderover>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n"},
      {"function name as markup", u"\\sin ", u"\\sin "},
  };
  for (const Case& c : cases) {
    // The third argument true keeps the letter prefixes, so a small letter gets ' and a capital $,
    // as "x" → 'x and "X" → $X show.
    const auto text = EqToBraille(Read(QString::fromUtf16(c.markup)).root(), false, true);
    // ASSERT ends the test at the first untranslatable row, so the dereference below never reads
    // an empty result.
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(*text, QString::fromUtf16(c.braille)) << c.name;
  }
}

TEST(Braille, LetterPrefixCanBeLeftOut) {
  // With the third argument false, the small-letter prefix before x is dropped while the capital
  // sign $ before Y stays, and 8 stands between numerator and denominator.
  const Read formula(QStringLiteral("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{Y}}"));
  EXPECT_EQ(EqToBraille(formula.root(), false, false).value_or(QString()), u"x8$Y");
}

TEST(Braille, UprightTextOtherThanDigitsCannotBeTranslated) {
  // A decimal point, a word and a minus sign in upright text each fail, at the top level, in a
  // denominator and under a root.
  for (const char16_t* markup :
       {u"\\MFRMnplain{1.5}", u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{sin}}",
        u"\\MFRMroot{}{\\MFRMnplain{-2}}"}) {
    QString bad;
    // The fourth argument receives the text that could not be translated, so it must be filled
    // whenever the result is empty.
    EXPECT_FALSE(EqToBraille(Read(QString::fromUtf16(markup)).root(), false, true, &bad))
        << QString::fromUtf16(markup).toStdString();
    EXPECT_FALSE(bad.isEmpty());
  }
  QString bad;
  // BrailleDocument reports the whole upright field, x1, not only the letter that failed.
  EXPECT_FALSE(BrailleDocument(Read(QStringLiteral("\\MFRMnplain{x1}")).root(), &bad));
  EXPECT_EQ(bad, u"x1");
  // A translated document is the Braille text followed by a Windows line break.
  EXPECT_EQ(BrailleDocument(Read(QStringLiteral("\\MFRMnplain{12}")).root()).value_or(QString()),
            u"#ab\r\n");
}

}  // namespace
}  // namespace formulant::convert
