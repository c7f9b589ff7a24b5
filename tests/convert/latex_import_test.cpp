/*
 * Tests RAWLaTeXToEq, which rewrites pasted LaTeX into the editor's markup text, in two ways: by
 * comparing the rewrite character for character, and by reading both the rewrite and a written
 * formula through testing::ReadBack so that only the built formula must match. The rewrite uses
 * its own script forms (\MFRMrhi, \MFRMtlo, \MFRMxboth, \MFRMuboth, \MFRMzint) that name the base
 * first; the reader turns them into the stored forms. Where a group is no argument, ImportText and
 * its parser are tested instead. Unbalanced, truncated and megabyte-long input must still give
 * text the reader accepts.
 */
#include "convert/latex_import.h"

#include <gtest/gtest.h>

#include "convert/import.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

// One row: a label printed on failure, the LaTeX input and the expected result.
struct Case {
  const char* name;
  const char16_t* input;
  const char16_t* expected;
};

// The comparison is exact, so blanks count: "\\int_0^1 x dx" must keep the blank before
// \MFRMplain{x} and the blank between x and d.
void expectRewrites(const Case& c) {
  EXPECT_EQ(RAWLaTeXToEq(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected)) << c.name;
}

TEST(LaTeXImport, RewritesScriptsFractionsIntegralsAndRootsExactly) {
  // Each digit becomes its own upright field ("12" → two \MFRMnplain), an integrand ends before
  // the next operator outside groups, and a no-break space passes through as a blank outside any
  // field while U+1F600, a surrogate pair, is one field.
  const Case cases[] = {
      {"superscript then sum", u"x^2+1",
       u"\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}\\MFRMplain{+}\\MFRMnplain{1}"},
      {"subscript group", u"a_{ij}", u"\\MFRMtlo{\\MFRMplain{a}}{\\MFRMplain{i}\\MFRMplain{j}}"},
      {"fraction", u"\\frac{a}{b}", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"integral with both limits", u"\\int_0^1 x dx",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{ \\MFRMplain{x} "
       u"\\MFRMplain{d}\\MFRMplain{x}}"},
      {"integrand ends at the operator", u"\\int x dx + 1",
       u"\\MFRMint{}{}{ \\MFRMplain{x} \\MFRMplain{d}\\MFRMplain{x} }\\MFRMplain{+} "
       u"\\MFRMnplain{1}"},
      {"square root", u"\\sqrt{x}", u"\\MFRMroot{}{\\MFRMplain{x}}"},
      {"root with degree", u"\\sqrt[3]{x}", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
      {"digits each their own field", u"12", u"\\MFRMnplain{1}\\MFRMnplain{2}"},
      {"backslash words stay", u"\\alpha+\\beta", u"\\alpha\\MFRMplain{+}\\beta"},
      {"backslash words and digit", u"\\alpha+\\beta+1",
       u"\\alpha\\MFRMplain{+}\\beta\\MFRMplain{+}\\MFRMnplain{1}"},
      {"plain letters", u"ab", u"\\MFRMplain{a}\\MFRMplain{b}"},
      {"escaped braces become fields holding the brace", u"\\{a\\}",
       u"\\MFRMplain{\\(}\\MFRMplain{a}\\MFRMplain{\\)}"},
      {"display style dropped", u"\\displaystyle x=-y",
       u" \\MFRMplain{x}\\MFRMplain{=}\\MFRMplain{-}\\MFRMplain{y}"},
      {"visible characters beyond ASCII are fields too, a surrogate pair one, blanks not",
       u"\u03b1\u017c\U0001F600\u00a0b",
       u"\\MFRMplain{\u03b1}\\MFRMplain{\u017c}\\MFRMplain{\U0001F600}\u00a0\\MFRMplain{b}"},
      {"windows line breaks dropped, leading blanks too", u"  x\r\n+\r\n1",
       u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// What people paste: the words that only size a bracket go and the bracket itself stays, as do
// bars, punctuation, escaped braces and the brackets named by words; words that merely begin
// like them are kept whole.
TEST(LaTeXImport, KeepsTheBracketsThatSizeWordsStandBefore) {
  // Sizing words go and the bracket after them stays as a plain field; after \left. only the blank
  // remains, and words that merely begin with left, right or big stay whole.
  const Case cases[] = {
      {"left and right", u"\\left(x+1\\right)",
       u"\\MFRMplain{(}\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}\\MFRMplain{)}"},
      {"bare parentheses", u"(a)", u"\\MFRMplain{(}\\MFRMplain{a}\\MFRMplain{)}"},
      {"sized square brackets", u"\\bigl[a\\Bigr]", u"\\MFRMplain{[}\\MFRMplain{a}\\MFRMplain{]}"},
      {"no bracket on one side", u"\\left. x \\right|", u" \\MFRMplain{x} \\MFRMplain{|}"},
      {"escaped braces", u"\\left\\{a\\right\\}",
       u"\\MFRMplain{\\(}\\MFRMplain{a}\\MFRMplain{\\)}"},
      {"arrows and operators that begin like them stay", u"\\leftarrow\\rightarrow\\bigcup",
       u"\\leftarrow\\rightarrow\\bigcup"},
      {"function call and absolute value", u"f(x)=|x|,",
       u"\\MFRMplain{f}\\MFRMplain{(}\\MFRMplain{x}\\MFRMplain{)}\\MFRMplain{=}\\MFRMplain{|}"
       u"\\MFRMplain{x}\\MFRMplain{|}\\MFRMplain{,}"},
      {"a root's degree is no bracket", u"\\sqrt[3]{x}",
       u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
  };
  for (const Case& c : cases) expectRewrites(c);

  // Brackets named by words: the Greek elements of the angle, ceiling and floor signs, bars as
  // fields; a script takes the word as a whole.
  const Case named[] = {
      {"angle brackets", u"\\left\\langle x \\right\\rangle", u"\\\u00E1 \\MFRMplain{x}\\\u0144 "},
      {"floor with a script, ceiling", u"\\lfloor x\\rfloor^2\\lceil y\\rceil",
       u"\\\u00EB \\MFRMplain{x}\\MFRMhi{\\MFRMnplain{2}}{\\\u0171 }\\\u00E9 \\MFRMplain{y}"
       u"\\\u016F "},
      {"bars", u"\\left\\lvert a\\right\\rvert\\|b\\Vert",
       u"\\MFRMplain{|}\\MFRMplain{a}\\MFRMplain{|}\\MFRMplain{||}\\MFRMplain{b}"
       u"\\MFRMplain{||}"},
  };
  for (const Case& c : named)
    EXPECT_EQ(testing::ReadBack(RAWLaTeXToEq(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name;

  // The reader takes the escaped braces for the text of their fields.
  EXPECT_EQ(testing::ReadBack(RAWLaTeXToEq(u"\\left\\{a\\right\\}")),
            QStringLiteral("\\MFRMplain\r\n{\\(}\r\n\\MFRMplain\r\n{a}\r\n\\MFRMplain\r\n{\\)}"));
}

TEST(LaTeXImport, PassesNativeMarkupAndMathMLUnchanged) {
  // Text that is already native markup, even after blanks with LaTeX before it, or that starts
  // like MathML, with or without a math element, is returned unchanged.
  const Case cases[] = {
      {"native document", u"\\MFRMplain{x}\r\n\\MFRMhi{2}{y}\r\n",
       u"\\MFRMplain{x}\r\n\\MFRMhi{2}{y}\r\n"},
      {"native markup after blanks", u"  x^2 \\MFRMplain{a}", u"  x^2 \\MFRMplain{a}"},
      {"MathML document", u"<math><mrow><mi>x</mi></mrow></math>",
       u"<math><mrow><mi>x</mi></mrow></math>"},
      {"MathML row without math element", u"<mrow><msup><mi>x</mi><mn>2</mn></msup></mrow>",
       u"<mrow><msup><mi>x</mi><mn>2</mn></msup></mrow>"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

TEST(LaTeXImport, ConvertsScripts) {
  // The order of the marks picks the form: x^2_1 becomes \MFRMxboth with the superscript first,
  // x_1^2 becomes \MFRMuboth with the subscript first. A missing base or script becomes a single
  // blank, a group as base keeps its whole content, and in a word only the last letter takes the
  // script.
  const Case cases[] = {
      {"every script up to the end", u"x^2+y^3",
       u"\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}\\MFRMplain{+}"
       u"\\MFRMrhi{\\MFRMplain{y}}{\\MFRMnplain{3}}"},
      {"superscript then subscript", u"x^2_1",
       u"\\MFRMxboth{\\MFRMplain{x}}{\\MFRMnplain{2}}{\\MFRMnplain{1}}"},
      {"subscript then superscript", u"x_1^2",
       u"\\MFRMuboth{\\MFRMplain{x}}{\\MFRMnplain{1}}{\\MFRMnplain{2}}"},
      {"group as base", u"{a+b}^2",
       u"\\MFRMrhi{\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}}{\\MFRMnplain{2}}"},
      {"script inside a script", u"e^{x^2}",
       u"\\MFRMrhi{\\MFRMplain{e}}{\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}}"},
      {"only the last letter of a word is the base", u"ab^2",
       u"\\MFRMplain{a}\\MFRMrhi{\\MFRMplain{b}}{\\MFRMnplain{2}}"},
      {"pairs of scripts inside a pair", u"a^{b^c_d}_e",
       u"\\MFRMxboth{\\MFRMplain{a}}{\\MFRMxboth{\\MFRMplain{b}}{\\MFRMplain{c}}"
       u"{\\MFRMplain{d}}}{\\MFRMplain{e}}"},
      {"chained superscripts", u"x^2^3",
       u"\\MFRMrhi{\\MFRMplain{x}}\\MFRMrhi{\\MFRMnplain{2}}{\\MFRMnplain{3}}"},
      {"script at the start has a blank base", u"^2", u"\\MFRMrhi{ }{\\MFRMnplain{2}}"},
      {"script at the end has a blank script", u"x_", u"\\MFRMtlo{\\MFRMplain{x}}{ }"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// A command name before or after a script mark moves as a whole: split, "\alpha^2" would read
// as the letters of \alph and a superscript on the letter a.
TEST(LaTeXImport, TakesACommandNameAsAWholeScriptOrBase) {
  // The name before or after a mark is taken whole; in "\\alpha2b^2" the digit ends the name, so
  // only b is the base.
  const Case cases[] = {
      {"name as base", u"\\alpha^2", u"\\MFRMrhi{\\alpha}{\\MFRMnplain{2}}"},
      {"name as script", u"x^\\alpha", u"\\MFRMrhi{\\MFRMplain{x}}{\\alpha}"},
      {"names on both sides", u"\\beta_\\gamma", u"\\MFRMtlo{\\beta}{\\gamma}"},
      {"name as limits", u"\\int_\\alpha^\\beta f", u"\\MFRMint{\\alpha}{\\beta}{ \\MFRMplain{f}}"},
      {"letters after a digit are no name", u"\\alpha2b^2",
       u"\\alpha\\MFRMnplain{2}\\MFRMrhi{\\MFRMplain{b}}{\\MFRMnplain{2}}"},
  };
  for (const Case& c : cases) expectRewrites(c);

  // Read back, \MFRMrhi{\alpha}{2} is the same formula as \MFRMhi{2}{\alpha }: the reader stores
  // the script first and the base last.
  EXPECT_EQ(testing::ReadBack(RAWLaTeXToEq(u"\\alpha^2")),
            testing::ReadBack("\\MFRMhi{\\MFRMnplain{2}}{\\alpha }"));
}

TEST(LaTeXImport, ConvertsIntegrals) {
  // \int^1_0 gives \MFRMzint with the upper limit first; a missing limit leaves an empty group,
  // and an integrand already in braces ends at its brace, so g stays outside. Nested integrals all
  // close at the same operator, inner first: "\\int_0^1\\int_0^2 f-g" leaves -g outside both.
  const Case cases[] = {
      {"upper limit first", u"\\int^1_0 f",
       u"\\MFRMzint{\\MFRMnplain{1}}{\\MFRMnplain{0}}{ \\MFRMplain{f}}"},
      {"lower limit only", u"\\int_0 f", u"\\MFRMint{\\MFRMnplain{0}}{}{ \\MFRMplain{f}}"},
      {"integrand already a group", u"\\int_0^1{f}g",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{f}}\\MFRMplain{g}"},
      {"empty integrand before an operator", u"\\int=1",
       u"\\MFRMint{}{}{}\\MFRMplain{=}\\MFRMnplain{1}"},
      {"nested integrals close inner first", u"\\int_0^1\\int_0^2 f-g",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMint{\\MFRMnplain{0}}"
       u"{\\MFRMnplain{2}}{ \\MFRMplain{f}}}\\MFRMplain{-}\\MFRMplain{g}"},
      {"nested integrals without limits", u"\\int\\int f",
       u"\\MFRMint{}{}{\\MFRMint{}{}{ \\MFRMplain{f}}}"},
      {"integral in a limit", u"\\int_{\\int x}^1 y",
       u"\\MFRMint{\\MFRMint{}{}{ \\MFRMplain{x}}}{\\MFRMnplain{1}}{ \\MFRMplain{y}}"},
      // The integrand stays inside the group that holds the integral...
      {"integral in a numerator", u"\\frac{\\int x}{2}",
       u"\\MFRMfrac{\\MFRMint{}{}{ \\MFRMplain{x}}}{\\MFRMnplain{2}}"},
      // ...and an operator inside a group of the integrand does not end it.
      {"operator inside a group of the integrand", u"\\int {a+b} dx",
       u"\\MFRMint{}{}{ {\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}} "
       u"\\MFRMplain{d}\\MFRMplain{x}}"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// The rewritten text, read, builds the elements each example stands for.
TEST(LaTeXImport, RewrittenTextBuildsTheMatchingElements) {
  // Reading removes the blanks the rewrite leaves in an integrand, so "{ \\MFRMplain{x}
  // \\MFRMplain{d}...}" matches the written integrand without them.
  const Case cases[] = {
      {"superscript", u"x^2+1",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMnplain{1}"},
      {"integral", u"\\int_0^1 x dx",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}"
       u"{\\MFRMplain{x}\\MFRMplain{d}\\MFRMplain{x}}"},
      {"integral ends at plus", u"\\int x dx + 1",
       u"\\MFRMint{}{}{\\MFRMplain{x}\\MFRMplain{d}\\MFRMplain{x}}\\MFRMplain{+}"
       u"\\MFRMnplain{1}"},
      {"root of degree 3", u"\\sqrt[3]{x}", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
      {"square root", u"\\sqrt{x}", u"\\MFRMroot{}{\\MFRMplain{x}}"},
      {"two upright digits", u"12", u"\\MFRMnplain{1}\\MFRMnplain{2}"},
      {"Greek letters keep their whole names", u"\\alpha+\\beta", u"\\alpha \\MFRMplain{+}\\beta "},
      {"Greek letters then a digit", u"\\alpha+\\beta+1",
       u"\\alpha \\MFRMplain{+}\\beta \\MFRMplain{+}\\MFRMnplain{1}"},
      {"two italic letters", u"ab", u"\\MFRMplain{a}\\MFRMplain{b}"},
      {"both scripts", u"x_1^2", u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
      {"fraction", u"\\frac{a}{b}", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ReadBack(RAWLaTeXToEq(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name;
  }
}

// A group that is no argument (after a letter, a function name, a sign, another argument) keeps
// its content: the reader would take it for an argument of what stands before and drop it, so
// such a text goes to the parser.
TEST(LaTeXImport, AGroupThatIsNoArgumentKeepsItsContent) {
  // These go through ImportText, because RAWLaTeXToEq alone would leave a group the reader takes
  // as an argument and drops: a{b}c must still read as three fields.
  const Case cases[] = {
      {"after a letter", u"a{b}c", u"\\MFRMplain{a}\\MFRMplain{b}\\MFRMplain{c}"},
      {"after a function name", u"\\sin{x}", u"\\sin \\MFRMplain{x}"},
      {"after a sign", u"\\alpha{x}", u"\\alpha \\MFRMplain{x}"},
      {"after a script", u"x^{2}{y}", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{y}"},
      {"after a fraction", u"\\frac{a}{b}{c}",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{c}"},
      {"after a root", u"\\sqrt[3]{x}{y}",
       u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}\\MFRMplain{y}"},
      {"inside brackets", u"({a})", u"\\MFRMplain{(}\\MFRMplain{a}\\MFRMplain{)}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testing::ReadBack(ImportText(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name;
}

// Braces and brackets that do not pair up: every text still gives some result, and what could
// not be rewritten is left as it was written rather than mangled.
TEST(LaTeXImport, LeavesUnbalancedTextReadable) {
  // The exact outputs show that the part which cannot be paired is left as LaTeX: in x^{2 the base
  // is wrapped in braces but ^{ stays written, and an unclosed degree leaves \sqrt and its [ as
  // text.
  const Case cases[] = {
      {"exponent group never closes", u"x^{2", u"{\\MFRMplain{x}}^{\\MFRMnplain{2}"},
      {"base group never opens", u"x}^2", u"\\MFRMplain{x}}^{\\MFRMnplain{2}}"},
      {"lower limit never closes", u"\\int_{0", u"{\\int}_{\\MFRMnplain{0}"},
      {"upper limit never closes", u"\\int^{1", u"{\\int}^{\\MFRMnplain{1}"},
      {"second limit never closes", u"\\int_{0}^{1 x",
       u"\\MFRMtlo{\\int}{\\MFRMnplain{0}}^{\\MFRMnplain{1} \\MFRMplain{x}"},
      {"degree without closing bracket", u"\\sqrt[3{x}",
       u"\\sqrt\\MFRMplain{[}\\MFRMnplain{3}{\\MFRMplain{x}}"},
      {"bracket after t without partner", u"t[a", u"\\MFRMplain{t}\\MFRMplain{[}\\MFRMplain{a}"},
      {"fraction never closes", u"\\frac{a}{b", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}"},
  };
  for (const Case& c : cases) expectRewrites(c);

  // Every input, the empty one included, must rewrite without XFRM in the result and read without
  // failing; the value ReadBack returns is not checked, only that it returns.
  const char16_t* finishes[] = {
      u"",         u"^",       u"_",         u"^^",         u"__x",       u"x^_",        u"{",
      u"}",        u"}{",      u"{^}",       u"{_}",        u"}^{",       u"]",          u"[",
      u"t[",       u"t]",      u"t[[]",      u"\\sqrt[",    u"\\",        u"\\\\",       u"\\int",
      u"\\int_",   u"\\int^",  u"\\int_{",   u"\\int^{}",   u"\\int_{}^", u"\\int{",     u"\\int}",
      u"\\int_}{", u"x^{y^{z", u"{x}^{y}_",  u"^{}_{}^{}_", u"\\frac{",   u"\\sqrt[3]]", u"\\#",
      u"\\~",      u"x^\\",    u"\\^",       u"\\alpha^",   u"^\\alpha",  u"{{{{",       u"}}}}",
      u"=+-",      u"\\int-}", u"\\int^{}_", u"\\int_{}^{", u"\\{x^{",    u"{}}^{}}_{}",
  };
  for (const char16_t* input : finishes) {
    const QString result = RAWLaTeXToEq(QString::fromUtf16(input));
    EXPECT_FALSE(result.contains(u"XFRM")) << QString::fromUtf16(input).toStdString();
    testing::ReadBack(result);
  }
}

// How long these take is measured in bench/import_bench.cpp.
TEST(LaTeXImport, RewritesAMegabyteOfRepeatedPieces) {
  // Each piece ends in an operator or in an unfinished construct, so repeating it gives long
  // chains of scripts and integrals, a million unclosed groups or a million unpaired brackets.
  const QString pieces[] = {
      QStringLiteral("x^2+y_{i}^{j}-\\frac{a}{b}="),
      QStringLiteral("\\int_0^1 x dx+"),
      QStringLiteral("\\int "),
      QStringLiteral("a^"),
      QStringLiteral("{"),
      QStringLiteral("\\sqrt[3]{x}t["),
  };
  for (const QString& piece : pieces) {
    // The count divides a million by the piece's length: "{" repeats 1,000,000 times, the
    // 14-character "\\int_0^1 x dx+" 71,428 times, 999,992 characters.
    const QString input = piece.repeated(1'000'000 / piece.size());
    const QString result = RAWLaTeXToEq(input);
    EXPECT_FALSE(result.contains(u"XFRM")) << piece.toStdString();
    // More than half the input must remain, so no large part of a long text is dropped.
    EXPECT_GT(result.size(), input.size() / 2);
  }
}

}  // namespace
}  // namespace formulant::convert
