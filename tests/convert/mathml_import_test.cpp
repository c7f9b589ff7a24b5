/*
 * Tests the MathML import, MathMLToEq, which rewrites MathML text into the program's markup. A few
 * tests pin the raw rewrite: text without a lowercase math element is only normalized, and
 * elements map to an intermediate markup of braces and commands. Most tests compare instead the
 * formula that testing::ReadBack builds from the rewrite with the one built from the expected
 * markup. Others send the text through ImportText, the whole import chain, read files from the
 * test data directory, cover namespace prefixes, other programs' output, decorations and token
 * texts, and check that malformed or megabyte inputs finish.
 */
#include "convert/mathml_import.h"

#include <gtest/gtest.h>

#include <QFile>

#include "convert/import.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

// An input and what it should become: the raw rewrite for expectRewrites, or markup building the
// same formula for expectReadsAs.
struct Case {
  const char* name;
  const char16_t* input;
  const char16_t* expected;
};

// Compares MathMLToEq's text as it stands, so it pins the intermediate form, with its brace pairs
// and \MFRMr commands, rather than the formula.
void expectRewrites(const Case& c) {
  EXPECT_EQ(MathMLToEq(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected)) << c.name;
}

// The formula the rewritten text builds is the one `c.expected` builds.
void expectReadsAs(const Case& c) {
  // Both sides go through ReadBack, so two spellings of one formula compare equal.
  EXPECT_EQ(testing::ReadBack(MathMLToEq(QString::fromUtf16(c.input))),
            testing::ReadBack(QString::fromUtf16(c.expected)))
      << c.name;
}

// Text without a lowercase math element is returned with leading blanks and line breaks dropped
// but otherwise left alone: "x<mi>" keeps its tag, and an upper-case MATH element is not taken for
// MathML. Escaped braces are the one change shown; "\{" and "\}" both become "\#".
TEST(MathMLImport, OnlyNormalizesTextWithoutMathML) {
  const Case cases[] = {
      {"native markup", u"\\MFRMplain{x}\r\n\\MFRMhi{2}{y}\r\n", u"\\MFRMplain{x}\\MFRMhi{2}{y}"},
      {"plain text with blanks in front", u" \t x<mi>", u"x<mi>"},
      {"escaped braces", u"\\{a\\}", u"\\#a\\#"},
      {"upper-case math element", u"<MATH><mi>x</mi></MATH>", u"<MATH><mi>x</mi></MATH>"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// Pins the intermediate text. A row becomes a brace pair, and a token becomes its field command
// followed by two empty pairs. msup becomes \MFRMrhi with an empty third pair. mfenced becomes
// \MFRMrbrackets, its bracket commands, a ">" and the contents. Known bracket values become
// commands, in single quotes or in double quotes that hold no single quote; others, such as
// open='ab', stay as written. A missing close becomes "\right)". Attributes of other tags are
// dropped, and line breaks between tags vanish.
TEST(MathMLImport, RewritesByTheTable) {
  const Case cases[] = {
      {"identifier in a row", u"<math><mrow><mi>x</mi></mrow></math>",
       u"<math>{{\\MFRMplain{x}{}{}}}</math>"},
      {"superscript", u"<math><msup><mi>x</mi><mn>2</mn></msup></math>",
       u"<math>{\\MFRMrhi{\\MFRMplain{x}{}{}}{\\MFRMnplain{2}{}{}}{}}</math>"},
      {"fraction", u"<math><mfrac><mi>a</mi><mi>b</mi></mfrac></math>",
       u"<math>{\\frac{\\MFRMplain{a}{}{}}{\\MFRMplain{b}{}{}}{}}</math>"},
      {"square brackets", u"<math><mfenced open='[' close=']'><mi>x</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets {\\left[ }{\\right]}>{\\MFRMplain{x}{}{}}}</math>"},
      {"fence without attributes", u"<math><mfenced><mi>x</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets {\\left( }{\\right)}>{\\MFRMplain{x}{}{}}}</math>"},
      {"attributes of other tags dropped", u"<math><mi mathvariant='normal'>x</mi></math>",
       u"<math>{\\MFRMplain{x}{}{}}</math>"},
      {"entities become command names", u"<mrow><mi>&alpha;</mi><mo>&PlusMinus;</mo></mrow>",
       u"{{{\\alpha}}{{\\pm}{}{}}}"},
      {"infinity and invisible times", u"<mrow><mo>&infin;</mo><mo>&InvisibleTimes;</mo></mrow>",
       u"{{{\\infty}{}{}}{{\\MFRMplain{ }}{}{}}}"},
      // Every bracket that the export writes is converted, a missing one too; only the
      // single-quoted forms are.
      {"vertical bars", u"<math><mfenced open='|' close='|'><mi>x</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets {\\left\\| }{\\right\\|}>{\\MFRMplain{x}{}{}}}</math>"},
      {"angle bracket and none",
       u"<math><mfenced open='\u00E1' close=''><mi>x</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets {\\left\\langle }{\\right.}>{\\MFRMplain{x}{}{}}}</math>"},
      {"other attribute values stay",
       u"<math><mfenced open='ab' close='x'><mi>x</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets open='ab' close='x'>{\\MFRMplain{x}{}{}}}</math>"},
      // Other programs quote attributes in double quotes: read as single ones (before, the
      // brackets' markup was broken and the contents lost). A missing bracket is MathML's
      // default; other attributes (separators) go, as they broke the brackets' markup too.
      {"double quotes are read as single ones, unless they hold one",
       u"<math><mfenced open=\"(\" close=\")\" separators=\"\"><mi>x</mi></mfenced>"
       u"<mfenced open=\"'\"><mi>y</mi></mfenced></math>",
       u"<math>{\\MFRMrbrackets {\\left( }{\\right)}>{\\MFRMplain{x}{}{}}}{\\MFRMrbrackets "
       u"open=\"'\" }{\\right)}>{\\MFRMplain{y}{}{}}}</math>"},
      {"upper-case tags are left", u"<math><MI>x</MI></math>", u"<math><MI>x</MI></math>"},
      {"line breaks of a saved file", u"<math><mrow>\r\n<mi>x</mi>\r\n</mrow></math>",
       u"<math>{{\\MFRMplain{x}{}{}}}</math>"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// Each entry is applied to its own results too, before the next entry is looked at.
TEST(MathMLImport, ReplacesOccurrencesThatReplacementsForm) {
  // Removing an empty row can leave a new empty row around it, so three nested empty rows vanish
  // entirely, and empty rows around "x" leave only the outer row's braces, "{x}".
  const Case cases[] = {
      {"nested empty rows", u"<mrow><mrow><mrow></mrow></mrow></mrow>", u""},
      {"empty rows around text", u"<mrow><mrow></mrow>x<mrow></mrow></mrow>", u"{x}"},
  };
  for (const Case& c : cases) expectRewrites(c);
}

// The rewritten text, read, builds the elements each example stands for.
TEST(MathMLImport, RewrittenTextBuildsTheMatchingElements) {
  // The first group pins the basic elements. The rest pin the exact forms the export writes, CR LF
  // breaks included, so a saved formula reads back as its own kind. In mroot the radicand row
  // comes first yet fills the second argument of \MFRMroot. In msubsup the subscript fills the
  // first argument of \MFRMboth. A munderover with "lim" and an empty upper row becomes the
  // two-row \MFRMlim. Parenthesis operators become a bracket, while stretchy='false' brackets and
  // a lone ")" stay signs.
  const Case cases[] = {
      {"single italic field", u"<math><mrow><mi>x</mi></mrow></math>", u"\\MFRMplain{x}"},
      {"x with upright superscript", u"<math><msup><mi>x</mi><mn>2</mn></msup></math>",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
      {"fraction", u"<math><mfrac><mi>a</mi><mi>b</mi></mfrac></math>",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"square brackets", u"<math><mfenced open='[' close=']'><mi>x</mi></mfenced></math>",
       u"\\MFRMbrackets{\\left[}{\\MFRMplain{x}}{\\right]}"},
      {"parentheses by default", u"<math><mfenced><mi>x</mi></mfenced></math>",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right)}"},
      {"braces", u"<math><mfenced open='{' close='}'><mi>x</mi></mfenced></math>",
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{x}}{\\right\\}}"},
      // Parenthesis operators hold what stands between them (a closing one was lost and the
      // bracket held the first child only); those that do not stretch and a closing one that
      // closes none are signs.
      {"parenthesis operators hold what stands between them",
       u"<math><mrow><mo>(</mo><mi>a</mi><mo>+</mo><mi>b</mi><mo>)</mo></mrow></math>",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}}{\\right)}"},
      {"brackets that do not stretch are signs",
       u"<math><mo stretchy='false'>[</mo><mn>0</mn><mo>,</mo><mn>1</mn>"
       u"<mo stretchy=\"false\">)</mo><mo>)</mo><mo><mo>}</mo></mo></math>",
       u"\\MFRMplain{[}\\MFRMnplain{0}\\MFRMplain{,}\\MFRMnplain{1}\\MFRMplain{)}\\MFRMplain{)}"
       u"\\MFRMplain{\\)}"},
      {"Greek letter and symbol", u"<math><mrow><mo>&alpha;</mo><mo>&PlusMinus;</mo></mrow></math>",
       u"\\alpha \\pm "},
      {"entities named as other signs in LaTeX are MathML's characters",
       u"<math><mrow><mo>&asymp;</mo><mi>&epsilon;</mi></mrow></math>", u"\\approx \\varepsilon "},
      // The forms that the MathML export writes, line breaks included.
      {"exported square",
       u"<math><mrow>\r\n<msup>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>"
       u"\r\n<mn>2</mn>\r\n</mrow></msup>\r\n</mrow></math>",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
      {"exported integral",
       u"<math><mrow>\r\n<munderover><mo>int</mo>\r\n<mrow>\r\n<mn>0</mn>\r\n</mrow>\r\n"
       u"<mrow>\r\n<mn>1</mn>\r\n</mrow>\r\n</munderover>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n"
       u"</mrow></math>",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}"},
      {"exported sum",
       u"<math><mrow><munderover><mo>sum</mo><mrow><mi>i</mi></mrow><mrow><mi>n</mi></mrow>"
       u"</munderover><mrow><mi>a</mi></mrow></mrow></math>",
       u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
      {"exported product",
       u"<math><mrow><munderover><mo>prod</mo><mrow><mi>i</mi></mrow><mrow><mi>n</mi></mrow>"
       u"</munderover><mrow><mi>a</mi></mrow></mrow></math>",
       u"\\MFRMprod{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
      {"exported limit",
       u"<math><mrow><munderover><mo>lim</mo><mrow><mi>n</mi></mrow><mrow></mrow>"
       u"</munderover><mrow><mi>a</mi></mrow></mrow></math>",
       u"\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
      {"exported root, radicand first",
       u"<math><mrow><mroot><mrow><mi>x</mi></mrow><mrow><mn>3</mn></mrow></mroot></mrow></math>",
       u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
      {"square root", u"<math><msqrt><mi>x</mi></msqrt></math>", u"\\MFRMroot{}{\\MFRMplain{x}}"},
      {"both scripts, subscript first",
       u"<math><msubsup><mi>x</mi><mn>1</mn><mn>2</mn></msubsup></math>",
       u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
      {"exported brackets with line break",
       u"<math><mrow><mfenced \r\nopen='[' close=']'>\r\n<mrow><mi>x</mi></mrow></mfenced>"
       u"</mrow></math>",
       u"\\MFRMbrackets{\\left[}{\\MFRMplain{x}}{\\right]}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ReadBack(MathMLToEq(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name;
  }
}

// Files and pastes go through the LaTeX import first, which must leave MathML alone.
TEST(MathMLImport, ReadsThroughTheWholeImportChain) {
  // The second case has no math element, so the chain must recognise MathML from a bare row alone
  // and still build the three fields.
  const Case cases[] = {
      {"superscript", u"<math><msup><mi>x</mi><mn>2</mn></msup></math>",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
      {"row without math element", u"<mrow><mi>a</mi><mo>=</mo><mn>1</mn></mrow>",
       u"\\MFRMplain{a}\\MFRMplain{=}\\MFRMnplain{1}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ReadBack(ImportText(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name;
  }
}

TEST(MathMLImport, FinishesOnMalformedMathML) {
  // Each input is cut off, unbalanced or wrongly nested. Nothing is expected of the result; the
  // test passes when MathMLToEq and ReadBack both return, and a crash or a loop that never ends
  // fails it.
  const char16_t* inputs[] = {
      u"<math",
      u"<math><mrow>",
      u"<math></mrow></mrow>",
      u"<math><mi",
      u"<math><mi>&;",
      u"<math><mo>&</mo>",
      u"<math><<<>>>",
      u"<math <mi x>",
      u"<mrow>@mfenced",
      u"<math>open='(' close=')'",
      u"<math></msup></mfrac>{}}",
      u"<math><mfenced open='('><mi>x</mi>",
      // Decorations that lack a part or nest wrongly.
      u"<math><menclose notation='box'>",
      u"<math><menclose notation='box'></menclose><menclose notation='up",
      u"<math><mover><mover accent='true'><mo>&#x23DE;</mo></mover></mover>",
      u"<math><munder><munder><mi>x</mi><mo>&#x23DF;</mo></munder></munder></mover>",
      u"<math><munderover><mo>&#x2192;</mo></munderover><mover><mo>&#x2192;</mo>",
      u"<math><mo>&#x338;</mo><mo>&#x338;&#x338;</mo><mi>{&#x338;</mi><mo>&#x2192;&#x338;",
      u"<math><semantics><annotation>\\frac{</annotation",
  };
  // ReadBack is called as well, so the partial rewrite must also be markup the reader gets
  // through.
  for (const char16_t* input : inputs) testing::ReadBack(MathMLToEq(QString::fromUtf16(input)));
}

// How long these take is measured in bench/import_bench.cpp.
TEST(MathMLImport, RewritesAMegabyteOfRepeatedPieces) {
  // Each piece is repeated to about a million characters after a math element. Most are
  // unbalanced, so the rewrite meets a great many unclosed rows, fences, operators or tables at
  // once.
  const QString pieces[] = {
      QStringLiteral("<mrow><mi>x</mi><mo>+</mo><msup><mn>2</mn><mi mathvariant='a'>y</mi></msup>"),
      QStringLiteral("<mrow><mo>(</mo><mi>&alpha;</mi><mo>)</mo></mrow>"),
      QStringLiteral("<mfenced><mo>}</mo>"),
      QStringLiteral("<mfenced open='|'><mi>a</mi>"),
      QStringLiteral("<mrow>"),
      QStringLiteral("</mrow>"),
      // Fences, operators and tables that others write, unclosed and nested.
      QStringLiteral("<mrow><mo fence='true'>(</mo><mi>x</mi>"),
      QStringLiteral("<mo fence='true'>)</mo><mo stretchy='true'>|</mo>"),
      QStringLiteral("<mrow><msubsup><mo>\u222B</mo><mn>0</mn><mn>1</mn></msubsup><mi>x</mi>"),
      QStringLiteral("<mo>\u2211</mo><mi>x</mi><mo>=</mo>"),
      QStringLiteral("<mrow><munder><mrow><mi>lim</mi><mo>\u2061</mo></mrow><mi>n</mi></munder>"),
      QStringLiteral("<mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd>"),
      QStringLiteral("<mtr><mtd><mi>a</mi></mtd><mtd><mn>1</mn></mtd></mtr>"),
  };
  for (const QString& piece : pieces) {
    // The count is a million divided by the piece's length, rounded down: "<mrow>" has six
    // characters and is repeated 166,666 times, 999,996 characters in all.
    const QString input = QStringLiteral("<math>") + piece.repeated(1'000'000 / piece.size());
    const QString result = MathMLToEq(input);
    // No "<mrow>" may survive, so every row must be rewritten, closed or not.
    EXPECT_FALSE(result.contains(u"<mrow>")) << piece.toStdString();
  }
  // Every row empty: each replacement forms the next occurrence around it.
  const QString nested =
      QStringLiteral("<mrow>").repeated(100'000) + QStringLiteral("</mrow>").repeated(100'000);
  // Removing one empty row forms the next, and the whole text must come out empty, not stop after
  // a fixed number of passes.
  EXPECT_EQ(MathMLToEq(nested), QString());
  // A huge table, and tables nested in the cells of tables.
  const QString table =
      QStringLiteral("<math><mtable>") +
      QStringLiteral("<mtr><mtd><mi>a</mi></mtd><mtd><mn>1</mn></mtd></mtr>").repeated(20'000) +
      QStringLiteral("</mtable></math>");
  // Twenty thousand rows of two cells; only the presence of a stack is checked, not its shape.
  EXPECT_TRUE(MathMLToEq(table).contains(u"\\MFRMover"));
  // Each repeat of open starts a table whose second row's cell holds the next one, so 2,000
  // repeats nest 2,000 tables. Then 60,000 identifiers fill the innermost cell before close ends
  // them all; finishing is the whole check.
  const QString open = QStringLiteral("<mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd>");
  const QString close = QStringLiteral("</mtd></mtr></mtable>");
  MathMLToEq(QStringLiteral("<math>") + open.repeated(2000) +
             QStringLiteral("<mi>x</mi>").repeated(60'000) + close.repeated(2000));
  // One wide row over many empty ones: every place of the full table counts against the budget,
  // so that the matrix it would make is not written (it would be rows times columns).
  const QString sparse = QStringLiteral("<math><mtable><mtr>") +
                         QStringLiteral("<mtd><mi>a</mi></mtd>").repeated(30'000) +
                         QStringLiteral("</mtr>") + QStringLiteral("<mtr></mtr>").repeated(30'000) +
                         QStringLiteral("</mtable></math>");
  // The first row has 30,000 cells and 30,000 empty rows follow. A full matrix would have 30,001
  // by 30,000 places, about 900 million, but the result must stay under four times the input's
  // length.
  EXPECT_LT(MathMLToEq(sparse).size(), 4 * sparse.size());
  // Closing fences after many operators' bodies and no opening fence.
  MathMLToEq(QStringLiteral("<math><mrow>") + QStringLiteral("<mo>\u2211</mo>").repeated(60'000) +
             QStringLiteral("<mo fence='true'>)</mo>").repeated(40'000));
}

// What files of earlier versions hold and what other programs write for the kinds without a
// plain MathML element reads as those kinds, and nothing after them is lost.
TEST(MathMLImport, ReadsFunctionsAccentsStacksAndLimits) {
  // Earlier versions' files mix native markup into rows, with CR LF even inside commands, and the
  // field after it must survive. Worked cases: mover of x over y gives \MFRMover{y}{x}, the top
  // row first; munderover with 1 under and 2 over x gives \MFRMtover{2}{1}{x}. A word under which
  // a row stands becomes a subscript. linethickness "0" or "0px" makes a stack, "2" a fraction.
  // ApplyFunction after a name that is no function shows nothing.
  const Case cases[] = {
      {"function of an earlier version, then a field",
       u"<math><mrow>\r\n\\sin <mi>x</mi>\r\n</mrow></math>", u"\\sin \\MFRMplain{x}"},
      {"accent of an earlier version, then a field",
       u"<math><mrow>\r\n\\hat{\r\n\\MFRMplain\r\n{x}\r\n}\r\n<mi>y</mi>\r\n</mrow></math>",
       u"\\hat{\\MFRMplain{x}}\\MFRMplain{y}"},
      {"stack and binomial of an earlier version, then a field",
       u"<math><mrow>\r\n\\MFRMover\r\n{\\MFRMplain\r\n{a}\r\n}\r\n{\\MFRMplain\r\n{b}\r\n}\r\n"
       u"\\MFRMchoose\r\n{\\MFRMplain\r\n{n}\r\n}\r\n{\\MFRMplain\r\n{k}\r\n}\r\n<mi>y</mi>\r\n"
       u"</mrow></math>",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"
       u"\\MFRMplain{y}"},
      {"native markup of an earlier version holding a \"<\"",
       u"<math><mrow>\r\n\\MFRMover\r\n{\\MFRMplain\r\n{a<b}\r\n}\r\n{\\MFRMplain\r\n{c}\r\n}\r\n"
       u"<mi>y</mi>\r\n</mrow></math>",
       u"\\MFRMover{\\MFRMplain{a<b}}{\\MFRMplain{c}}\\MFRMplain{y}"},
      {"limit word of an earlier version",
       u"<math><mrow>\r\n<munderover><mo>limsup</mo>\r\n<mrow>\r\n<mi>n</mi>\r\n</mrow>\r\n"
       u"<mrow></mrow></munderover>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n</mrow></math>",
       u"\\MFRMlim{\\limsup}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
      {"degree sign of an earlier version, a field ending in a semicolon",
       u"<math><mrow>\r\n<mo>&;</mo>\r\n<mi>a;</mi>\r\n</mrow></math>", u"\\ \\MFRMplain{a;}"},
      {"function applied by its character", u"<math><mi>sin</mi><mo>&#x2061;</mo><mi>x</mi></math>",
       u"\\sin \\MFRMplain{x}"},
      {"application after no function name shows nothing",
       u"<math><mi>f</mi><mo>&ApplyFunction;</mo><mi>x</mi></math>",
       u"\\MFRMplain{f}\\MFRMplain{x}"},
      {"accents in their spacing and combining forms",
       u"<math><mover><mi>x</mi><mo>^</mo></mover><mover accent=\"true\"><mi>v</mi>"
       u"<mo>&#x20D7;</mo></mover><mover><mi>y</mi><mo>\u00AF</mo></mover></math>",
       u"\\hat{\\MFRMplain{x}}\\vec{\\MFRMplain{v}}\\bar{\\MFRMplain{y}}"},
      {"something over, under, or under and over a base that is no accent: a stack, as "
       "\\overset is read; a word with a row under it: a subscript, as \\operatorname*",
       u"<math><mover><mi>x</mi><mi>y</mi></mover><munder><mi>x</mi><mn>1</mn></munder>"
       u"<munderover><mi>x</mi><mn>1</mn><mn>2</mn></munderover><munder><mrow>"
       u"<mi mathvariant='normal'>arg&#x2009;min</mi><mo>&#x2061;</mo></mrow><mi>x</mi></munder>"
       u"</math>",
       u"\\MFRMover{\\MFRMplain{y}}{\\MFRMplain{x}}\\MFRMover{\\MFRMplain{x}}{\\MFRMnplain{1}}"
       u"\\MFRMtover{\\MFRMnplain{2}}{\\MFRMnplain{1}}{\\MFRMplain{x}}"
       u"\\MFRMlo{\\MFRMplain{x}}{\\MFRMplain{arg min}}"},
      {"stack with a unit, binomial in double quotes",
       u"<math><mfrac linethickness=\"0px\"><mi>a</mi><mi>b</mi></mfrac><mrow><mo>(</mo>"
       u"<mfrac linethickness=\"0\"><mi>n</mi><mi>k</mi></mfrac><mo>)</mo></mrow></math>",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"},
      {"a fraction with a line stays one",
       u"<math><mfrac linethickness='2'><mi>a</mi><mi>b</mi></mfrac></math>",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"limit as munder, its operand after it",
       u"<math><munder><mo>lim</mo><mrow><mi>x</mi><mo>\u2192</mo><mn>0</mn></mrow></munder>"
       u"<mi>f</mi></math>",
       u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\MFRMnplain{0}}{\\MFRMplain{f}}"},
      {"brackets by their characters",
       u"<math><mfenced open='&#x2329;' close='&#x230B;'><mi>a</mi></mfenced></math>",
       u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{a}}{\\right\\rfloor}"},
      {"three rows of one cell",
       u"<math><mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi>"
       u"</mtd></mtr><mtr><mtd><mi>c</mi></mtd></mtr></mtable></math>",
       u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{c}}{\\MFRMplain{b}}"},
  };
  for (const Case& c : cases) expectReadsAs(c);
}

// Large operators, limits, tables, fences and signs as other programs write them.
// Word processors and XHTML pages write the elements with a namespace prefix.
TEST(MathMLImport, ElementsWithANamespacePrefix) {
  // Two prefixed forms, one declaring its namespace with attributes and one with a bare "m:"
  // prefix; each must be detected as MathML and read as the same fraction through the whole chain
  // and through MathMLToEq alone.
  for (const char16_t* prefixed :
       {u"<mml:math xmlns:mml=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
        u"<mml:mfrac><mml:mi>a</mml:mi><mml:mi>b</mml:mi></mml:mfrac></mml:math>",
        u"<m:math><m:mfrac><m:mi>a</m:mi><m:mi>b</m:mi></m:mfrac></m:math>"}) {
    const QString text = QString::fromUtf16(prefixed);
    EXPECT_EQ(DialectOf(text), Dialect::MathML);
    for (const QString& read : {ImportText(text), MathMLToEq(text)})
      EXPECT_EQ(testing::ReadBack(read),
                testing::ReadBack(QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}")))
          << "the import alone too (formulant-cli import-mathml did not read them)";
  }
  // The prefix is removed only from element tags; "a:math b" has no tag, so it comes back
  // unchanged.
  EXPECT_EQ(WithoutMathMLPrefix(u"a:math b"), u"a:math b") << "no element, no prefix";
}

TEST(MathMLImport, ReadsWhatOtherProgramsWrite) {
  // Worth tracing: a large operator's body runs past the row that follows it until a relation such
  // as "=" or a tilde, or until its row ends. A two-by-two table becomes one stack per column, a
  // over c then b over d. Three one-cell rows make \MFRMtover, and four make stacks of stacks. A
  // labelled row's label cell is dropped. An empty row as a script's base stays an empty base. An
  // unknown named reference stays as its text.
  const Case cases[] = {
      {"HTML's named references as their signs; the markup's own names keep their meaning",
       u"<math><mi>x</mi><mo>&le;</mo><mi>&Ropf;</mi><mo>&rarr;</mo><mi>&alpha;</mi></math>",
       u"\\MFRMplain{x}\\leq \\MFRMnplain{R}\\rightarrow \\alpha "},
      {"another program's operand runs on past a row after its operator; a root's children are a "
       "row; a bar inside braces is a sign",
       u"<math><mrow><msubsup><mo>\u222B</mo><mn>0</mn><mn>1</mn></msubsup><mrow>"
       u"<mo fence=\"true\">(</mo><mi>f</mi><mo fence=\"true\">)</mo></mrow><mi>d</mi>"
       u"<mi>x</mi></mrow><msqrt><munder><mo>\u2211</mo><mi>i</mi></munder><mi>a</mi></msqrt>"
       u"<mrow><mo fence=\"true\">{</mo><mi>a</mi><mo fence=\"true\">|</mo><mi>b</mi>"
       u"<mo fence=\"true\">}</mo></mrow></math>",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMbrackets{\\left(}{\\MFRMplain{f}}"
       u"{\\right)}\\MFRMplain{d}\\MFRMplain{x}}\\MFRMroot{}{\\MFRMsum{\\MFRMplain{i}}{}"
       u"{\\MFRMplain{a}}}\\MFRMbrackets{\\left\\{}{\\MFRMplain{a}\\MFRMplain{|}\\MFRMplain{b}}"
       u"{\\right\\}}"},
      {"integral with limits: its body ends at a relation",
       u"<math><mrow><msubsup><mo>\u222B</mo><mn>0</mn><mn>1</mn></msubsup><mi>x</mi><mi>d</mi>"
       u"<mi>x</mi><mo>=</mo><mn>1</mn></mrow></math>",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}\\MFRMplain{d}\\MFRMplain{x}}"
       u"\\MFRMplain{=}\\MFRMnplain{1}"},
      {"sum in a row of its own, a product sign alone, each body up to its end",
       u"<math><mrow><mrow><munderover><mo movablelimits=\"false\">\u2211</mo><mi>i</mi>"
       u"<mi>n</mi></munderover></mrow><mi>a</mi><mo>+</mo><mo>&#x220F;</mo><mi>b</mi><mi>c</mi>"
       u"</mrow></math>",
       u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}\\MFRMplain{+}"
       u"\\MFRMprod{}{}{\\MFRMplain{b}\\MFRMplain{c}}"},
      {"limit words applied as functions, one with a blank, in rows under which limits stand",
       u"<math><mrow><munder><mrow><mi>lim</mi><mo>\u2061</mo></mrow><mrow><mi>n</mi></mrow>"
       u"</munder><mi>a</mi><mi>b</mi><mo>\u2264</mo><munder><mrow>"
       u"<mi mathvariant=\"normal\">lim sup</mi><mo>\u2061</mo></mrow><mi>k</mi></munder><mi>c</mi>"
       u"</mrow></math>",
       u"\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}\\MFRMplain{b}}\\leq "
       u"\\MFRMlim{\\limsup}{\\MFRMplain{k}}{\\MFRMplain{c}}"},
      {"matrix between fences, its cells in styles",
       u"<math><mrow><mo fence=\"true\">(</mo><mtable><mtr><mtd><mstyle><mi>a</mi></mstyle></mtd>"
       u"<mtd><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr>"
       u"</mtable><mo fence=\"true\">)</mo></mrow></math>",
       u"\\MFRMbrackets{\\left(}{\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{c}}"
       u"\\MFRMover{\\MFRMplain{b}}{\\MFRMplain{d}}}{\\right)}"},
      {"cases with an empty closing fence; three rows and four, a row's label left out",
       u"<math><mrow data-mjx-texclass=\"INNER\"><mo data-mjx-texclass=\"OPEN\">{</mo><mtable>"
       u"<mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi>"
       u"</mtd></mtr></mtable><mo data-mjx-texclass=\"CLOSE\" fence=\"true\" stretchy=\"true\">"
       u"</mo></mrow><mtable><mlabeledtr><mtd><mtext>(1)</mtext></mtd><mtd><mi>a</mi></mtd>"
       u"</mlabeledtr><mtr><mtd><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi></mtd></mtr><mtr><mtd>"
       u"<mi>d</mi></mtd></mtr></mtable></math>",
       u"\\MFRMbrackets{\\left\\{}{\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{c}}{\\MFRMplain{b}}}"
       u"{\\right.}\\MFRMover{\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}}"
       u"{\\MFRMover{\\MFRMplain{c}}{\\MFRMplain{d}}}"},
      {"bars and a bracket with no closing fence, an operator's body inside a bracket",
       u"<math><mrow><mo fence=\"true\" stretchy=\"true\">\u2223</mo><mi>x</mi>"
       u"<mo fence=\"true\" stretchy=\"true\">\u2223</mo><mrow><mo stretchy=\"true\">[</mo>"
       u"<mo>\u222B</mo><mi>y</mi><mo stretchy=\"true\">]</mo><mi>z</mi></mrow>"
       u"<mrow><mo fence=\"true\">\u27E8</mo><mi>v</mi></mrow></mrow></math>",
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{x}}{\\right\\|}\\MFRMbrackets{\\left[}"
       u"{\\MFRMint{}{}{\\MFRMplain{y}}}{\\right]}\\MFRMplain{z}"
       u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{v}}{\\right.}"},
      {"binomials between fences and between rows holding the parentheses",
       u"<math><mrow><mo fence=\"true\">(</mo><mfrac linethickness=\"0px\"><mi>n</mi><mi>k</mi>"
       u"</mfrac><mo fence=\"true\">)</mo></mrow><mrow><mrow><mo>(</mo></mrow>"
       u"<mfrac linethickness=\"0\"><mi>m</mi><mi>j</mi></mfrac><mrow><mo>)</mo></mrow></mrow>"
       u"</math>",
       u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}\\MFRMchoose{\\MFRMplain{m}}{\\MFRMplain{j}}"},
      {"primes after their base, the divides bar, the centred ellipsis, phi and its variant",
       u"<math><msup><mi>f</mi><mo>\u2032</mo></msup><msup><mi>g</mi><mrow><mo>\u2032</mo>"
       u"<mo>\u2032</mo></mrow></msup><mi mathvariant=\"normal\">\u2223</mi><mo>\u22EF</mo>"
       u"<mi>\u03C6</mi><mi>\u03D5</mi></math>",
       u"\\MFRMplain{f}\\MFRMplain{'}\\MFRMplain{g}\\MFRMplain{'}\\MFRMplain{'}\\MFRMplain{|}"
       u"\\MFRMplain{\u2026}\\varphi \\phi "},
      {"styled letters upright, a root of several children",
       u"<math><mi>\u211D</mi><mi>\U0001D431</mi><mi mathvariant=\"double-struck\">N</mi>"
       u"<msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt></math>",
       u"\\MFRMnplain{R}\\MFRMnplain{x}\\MFRMnplain{N}"
       u"\\MFRMroot{}{\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}}"},
      {"tokens holding elements are rows (KaTeX's \\ddddot); dots over a base in a text",
       u"<math><mi><mover><mo><mi>x</mi></mo><mpadded><mstyle><mtext>....</mtext></mstyle>"
       u"</mpadded></mover></mi><mover><mi>y</mi><mo>\u2026</mo></mover><mo><mover><mo><mo>=</mo>"
       u"</mo><mtext>def</mtext></mover></mo></math>",
       u"\\MFRMdecor{\\ddddot}{\\MFRMplain{x}}\\MFRMdecor{\\dddot}{\\MFRMplain{y}}"
       u"\\MFRMover{\\MFRMnplain{def}}{\\MFRMplain{=}}"},
      // ∝ ℘ ♠ are kept as the Windows-1250 characters of their Symbol-font bytes.
      {"the Symbol font's signs without names; what shows nothing goes; the shapes MathJax "
       "writes small; a ring as a superscript is the degree sign",
       u"<math><mo>\u221D</mo><mi>\u2118</mi><mo>\u2660</mo><mtext> \u2063</mtext><mo></mo>"
       u"<mo>\u2265\uFE00</mo><mi>\u25FB</mi><mo>\u27C2</mo><mi>\u2300</mi>"
       u"<msup><mn>90</mn><mo>\u2218</mo></msup></math>",
       u"\\\xB5 \\\u0102 \\\u015E \\geq \\square \\perp \\emptyset "
       u"\\MFRMnplain{90}\\MFRMplain{\xB0}"},
      {"a closing fence that closes none (KaTeX's rcases) ends a bracket opened at its row's "
       "start; MathJax's sized brackets in rows of their class pair up",
       u"<math><mrow><mi>a</mi><mi>b</mi><mo fence=\"true\">}</mo></mrow><mo>=</mo>"
       u"<mrow data-mjx-texclass=\"OPEN\"><mo minsize=\"2em\">\u27E8</mo></mrow><mi>c</mi>"
       u"<mrow data-mjx-texclass=\"CLOSE\"> <mo minsize=\"2em\">\u27E9</mo> </mrow></math>",
       u"\\MFRMbrackets{\\left.}{\\MFRMplain{a}\\MFRMplain{b}}{\\right\\}}\\MFRMplain{=}"
       u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{c}}{\\right\\rangle}"},
      {"phantoms are not read, a root of nothing but room is the radical sign; a colon and an "
       "equals sign in a row of their own are one sign; a box open below is a bracket over",
       u"<math><msqrt><mpadded width=\"0.1px\"><mphantom><mi>|</mi><mphantom><mi>y</mi>"
       u"</mphantom></mphantom></mpadded></msqrt><mn>2</mn><mrow><mpadded><mo>:</mo></mpadded>"
       u"<mo>=</mo></mrow><mover accent=\"true\"><mrow><mi>a</mi></mrow>"
       u"<mpadded style=\"border: 0.1em solid; border-bottom: none\"><mphantom><mi>a</mi>"
       u"</mphantom></mpadded></mover></math>",
       u"\\\xD6 \\MFRMnplain{2}\\coloneqq \\MFRMdecor{\\overbracket}{\\MFRMplain{a}}"},
      {"a fenced row of several children holds them all, with their separators (it held the "
       "first alone)",
       u"<math><mfenced><mi>a</mi><mi>b</mi><mi>c</mi></mfenced><mfenced open=\"[\" "
       u"separators=\"; |\"><mi>a</mi><mi>b</mi><mi>c</mi><mi>d</mi></mfenced><mi>z</mi></math>",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{,}\\MFRMplain{b}\\MFRMplain{,}"
       u"\\MFRMplain{c}}{\\right)}\\MFRMbrackets{\\left[}{\\MFRMplain{a}\\MFRMplain{;}"
       u"\\MFRMplain{b}\\MFRMplain{|}\\MFRMplain{c}\\MFRMplain{|}\\MFRMplain{d}}{\\right)}"
       u"\\MFRMplain{z}"},
      {"a tilde operator ends a sum's body, as \\sim does (it stayed in the body)",
       u"<math><munder><mo>\u2211</mo><mi>i</mi></munder><mi>a</mi><mo>\u223C</mo><mi>b</mi>"
       u"</math>",
       u"\\MFRMsum{\\MFRMplain{i}}{}{\\MFRMplain{a}}\\MFRMplain{~}\\MFRMplain{b}"},
      {"an empty row as a script's base stays the base (the scripts took its place)",
       u"<math><msubsup><mrow></mrow><mn>6</mn><mn>14</mn></msubsup><mi>C</mi></math>",
       u"\\MFRMboth{\\MFRMnplain{6}}{\\MFRMnplain{14}}{}\\MFRMplain{C}"},
      {"a name no one knows is shown as it is written (it was read as a letter of the Symbol "
       "font); the markup's names keep their signs",
       u"<math><mo>&foo;</mo><mi>&alpha;</mi><mi>&infinfin;</mi></math>",
       u"\\MFRMplain{&foo;}\\alpha \\MFRMplain{&infinfin;}"},
      {"an operator in a row of its own, then a script holding a row (the row's count of open "
       "rows went wrong and the script took what followed it)",
       u"<math><mrow><munder><mo>\u2211</mo><mi>n</mi></munder></mrow><mi>b</mi><msub>"
       u"<mo>\u2211</mo><mrow><mi>k</mi></mrow></msub><mi>a</mi></math>",
       u"\\MFRMsum{\\MFRMplain{n}}{}{\\MFRMplain{b}\\MFRMsum{\\MFRMplain{k}}{}"
       u"{\\MFRMplain{a}}}"},
  };
  for (const Case& c : cases) expectReadsAs(c);
}

// Decorations as other programs write them: marks over and under a base, enclosures, labelled
// braces, arrows carrying texts and struck-through signs; and what only looks like them.
TEST(MathMLImport, ReadsDecorations) {
  // Arrows over a base: stretchy='true' makes the arrow decoration even with accent='true'.
  // Without the attribute, a left arrow over the two-field row PQ becomes one. A right arrow
  // marked accent over cd, or alone over e, stays \vec. Enclosure words may come in any order with
  // extra blanks; circle and a missing notation keep only the contents. For arrows with texts the
  // first argument is the text over and the second the text under: "f" over gives {f}{}, and b
  // under with a over gives {a}{b}. A combining stroke after a sign gives \not over it.
  const Case cases[] = {
      {"stretchy arrows over a base, one long body without the attribute",
       u"<math><mover accent=\"true\"><mi>v</mi><mo stretchy=\"true\">\u2192</mo></mover>"
       u"<mover><mrow><mi>P</mi><mi>Q</mi></mrow><mo>&#x2190;</mo></mover>"
       u"<mover accent=\"true\"><mi>w</mi><mo stretchy=\"true\">\u21BC</mo></mover></math>",
       u"\\MFRMdecor{\\overrightarrow}{\\MFRMplain{v}}"
       u"\\MFRMdecor{\\overleftarrow}{\\MFRMplain{P}\\MFRMplain{Q}}"
       u"\\MFRMdecor{\\overleftharpoon}{\\MFRMplain{w}}"},
      {"an arrow that does not stretch, or is an accent, stays the vector accent",
       u"<math><mover><mrow><mi>a</mi><mi>b</mi></mrow><mo stretchy=\"false\">\u2192</mo></mover>"
       u"<mover accent='true'><mrow><mi>c</mi><mi>d</mi></mrow><mo>&#x2192;</mo></mover>"
       u"<mover><mi>e</mi><mo>\u2192</mo></mover></math>",
       u"\\vec{\\MFRMplain{a}\\MFRMplain{b}}\\vec{\\MFRMplain{c}\\MFRMplain{d}}"
       u"\\vec{\\MFRMplain{e}}"},
      {"underlines and overlines in their several characters",
       u"<math><munder accentunder=\"true\"><mi>a</mi><mo stretchy=\"true\">\u203E</mo></munder>"
       u"<munder><mi>b</mi><mo accent=\"true\">&#x2015;</mo></munder>"
       u"<munder><mi>c</mi><mo>&#x332;</mo></munder><munder><mi>d</mi><mo>_</mo></munder>"
       u"<menclose notation=\"bottom\"><mi>e</mi></menclose>"
       u"<mover><mi>f</mi><mo accent=\"true\">&#x2015;</mo></mover>"
       u"<menclose notation=\"top\"><mi>g</mi></menclose></math>",
       u"\\MFRMdecor{\\underline}{\\MFRMplain{a}}\\MFRMdecor{\\underline}{\\MFRMplain{b}}"
       u"\\MFRMdecor{\\underline}{\\MFRMplain{c}}\\MFRMdecor{\\underline}{\\MFRMplain{d}}"
       u"\\MFRMdecor{\\underline}{\\MFRMplain{e}}\\bar{\\MFRMplain{f}}\\bar{\\MFRMplain{g}}"},
      {"enclosures, in any order of their words; an unknown one keeps its contents",
       u"<math><menclose notation=\"box\"><mstyle><mi>E</mi><mo>=</mo></mstyle></menclose>"
       u"<menclose notation=\" downdiagonalstrike  updiagonalstrike\"><mn>6</mn></menclose>"
       u"<menclose notation=\"horizontalstrike\"><mi>s</mi></menclose>"
       u"<menclose notation=\"circle\"><mi>c</mi></menclose><menclose><mi>d</mi></menclose>"
       u"</math>",
       u"\\MFRMdecor{\\boxed}{\\MFRMplain{E}\\MFRMplain{=}}\\MFRMdecor{\\xcancel}{\\MFRMnplain{6}}"
       u"\\MFRMdecor{\\sout}{\\MFRMplain{s}}\\MFRMplain{c}\\MFRMplain{d}"},
      {"labelled braces, also inside a row of their own, and a text label",
       u"<math><munder><munder><mrow><mn>1</mn><mo>+</mo><mn>1</mn></mrow>"
       u"<mo stretchy=\"true\">\u23DF</mo></munder><mrow><mi>n</mi><mtext>&#xA0;times</mtext>"
       u"</mrow></munder><mover><mrow data-mjx-texclass=\"OP\"><mover><mi>x</mi>"
       u"<mo>&#x23DE;</mo></mover></mrow><mi>k</mi></mover><mover><mover><mi>a</mi>"
       u"<mo stretchy=\"true\">\u23B4</mo></mover><mtext>sum</mtext></mover></math>",
       u"\\MFRMdecorL{\\underbrace}{\\MFRMnplain{1}\\MFRMplain{+}\\MFRMnplain{1}}"
       u"{\\MFRMplain{n}\\MFRMnplain{ times}}\\MFRMdecorH{\\overbrace}{\\MFRMplain{x}}"
       u"{\\MFRMplain{k}}\\MFRMdecorH{\\overbracket}{\\MFRMplain{a}}{\\MFRMnplain{sum}}"},
      {"arrows with texts: over, under, both, padding for a missing text, the arrow in a style",
       u"<math><mover><mo stretchy=\"true\" minsize=\"3.0em\">\u2192</mo><mpadded width=\"+0.6em\">"
       u"<mi>f</mi></mpadded></mover><munder accent=\"false\"><mo stretchy=\"true\">\u21D0</mo>"
       u"<mtext>by</mtext></munder><munderover><mo>\u21D4</mo><mi>x</mi><mpadded> <mspace/> "
       u"</mpadded></munderover><munderover><mstyle scriptlevel=\"0\"><mo>&#x21AA;</mo>"
       u"</mstyle><mpadded><mi>b</mi></mpadded><mpadded><mi>a</mi></mpadded></munderover>"
       u"<mover><mo stretchy=\"true\">=</mo><mi>d</mi></mover></math>",
       u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{}\\MFRMxarrow{\\xLeftarrow}{}"
       u"{\\MFRMnplain{by}}\\MFRMxarrow{\\xLeftrightarrow}{}{\\MFRMplain{x}}"
       u"\\MFRMxarrow{\\xhookrightarrow}{\\MFRMplain{a}}{\\MFRMplain{b}}"
       u"\\MFRMxarrow{\\xlongequal}{\\MFRMplain{d}}{}"},
      {"a lone arrow, a text over an equals sign, a large operator with an arrow under it",
       u"<math><mo>\u2192</mo><mover><mo>=</mo><mtext>def</mtext></mover><munder><mo>\u22C3</mo>"
       u"<mo>\u2192</mo></munder><mi>a</mi></math>",
       u"\\rightarrow \\MFRMover{\\MFRMnplain{def}}{\\MFRMplain{=}}\\MFRMopbigcup{\\rightarrow "
       u"}{}{\\MFRMplain{a}}"},
      {"struck-through signs: the sign under a negation; a negated sign is its own character",
       u"<math><mo>=&#x338;</mo><mi>&lt;\u0338</mi><mo>\u22A5\u0338</mo><mo>a&#x338;</mo>"
       u"<mo>\u2260</mo><mo>&#x2209;</mo></math>",
       u"\\MFRMdecor{\\not}{\\MFRMplain{=}}\\MFRMdecor{\\not}{\\MFRMplain{<}}"
       u"\\MFRMdecor{\\not}{\\perp }\\MFRMdecor{\\not}{\\MFRMplain{a}}\\neq \\notin "},
  };
  for (const Case& c : cases) expectReadsAs(c);
}

// Token texts: references, characters the Symbol font shows, and characters the table or the
// markup would otherwise take for their own.
TEST(MathMLImport, ReadsTokenTextsAsTheyStand) {
  // References in decimal or hexadecimal and bare characters map to the same commands. A code-page
  // character in an identifier stays field text, and a brace or backslash in a token takes the
  // markup's escapes shown. The XML declaration, a document type with an internal entity and
  // comments are skipped, leaving only "y".
  const Case cases[] = {
      {"Greek letters and signs as characters and references",
       u"<math><mi>\u03B1</mi><mo>\u2264</mo><mo>&#xB0;</mo><mi>&#x3A9;</mi><mo>&#8734;</mo></"
       u"math>",
       u"\\alpha \\leq \\ \\Omega \\infty "},
      {"a character of the code page in an identifier stays text",
       u"<math><mi>\u00D7</mi><mi>\u017C\u00F3\u0142w</mi></math>",
       u"\\MFRMplain{\u00D7}\\MFRMplain{/z/o/lw}"},
      {"XML's entities, braces and backslashes",
       u"<math><mi>a&lt;b&amp;c</mi><mi>{</mi><mn>\\</mn></math>",
       u"\\MFRMplain{a<b&c}\\MFRMplain{\\(}\\MFRMnplain{\\/}"},
      {"semicolons and attribute-like text", u"<math><mi>x;</mi><mi>open='('</mi></math>",
       u"\\MFRMplain{x;}\\MFRMplain{open='('}"},
      {"declaration, document type and comments",
       u"<?xml version=\"1.0\"?><!DOCTYPE math [<!ENTITY a \"&#x3B1;\">]><!-- x --><math><mi>y</mi>"
       u"</math>",
       u"\\MFRMplain{y}"},
  };
  for (const Case& c : cases) expectReadsAs(c);
}

// What LibreOffice Math writes (tests/data/libreoffice, made by scripts/libreoffice-mathml.sh):
// pretty-printed, with line breaks inside tokens (the over- and underline's marks were read as
// blank fields), scripts before a base in mmultiscripts (they were flattened), and its fences,
// accents, limits and texts.
TEST(MathMLImport, ReadsWhatLibreOfficeMathWrites) {
  // A file name under the test data directory's libreoffice folder and the markup its contents
  // must read as.
  struct File {
    const char* name;
    const char16_t* markup;
  };
  // Worked cases: prescripts before a base read as \MFRMboth with an empty base field, then the C
  // after it. Parentheses that are not fences stay signs. A double integral with one limit gets an
  // empty upper field.
  const File files[] = {
      {"accents.mml",
       u"\\hat{\\MFRMplain{a}}\\MFRMplain{+}\\vec{\\MFRMplain{v}}\\MFRMplain{+}\\bar{"
       u"\\MFRMplain{x}}\\MFRMplain{+}\\dot{\\MFRMplain{y}}\\MFRMplain{+}\\ddot{"
       u"\\MFRMplain{z}}\\MFRMplain{+}\\tilde{\\MFRMplain{n}}\\MFRMplain{+}\\bar{"
       u"\\MFRMplain{AB}}\\MFRMplain{+}\\MFRMdecor{\\underline}{\\MFRMplain{c}}"},
      {"sub_superscripts.mml",
       u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMboth{"
       u"\\MFRMplain{n}\\MFRMplain{+}\\MFRMnplain{1}}{\\MFRMplain{k}}{\\MFRMplain{a}}"
       u"\\MFRMplain{+}\\MFRMhi{\\MFRMplain{-}\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}}{"
       u"\\MFRMplain{e}}\\MFRMplain{+}\\MFRMboth{\\MFRMnplain{6}}{\\MFRMnplain{14}}{"
       u"\\MFRMplain{}}\\MFRMplain{C}"},
      {"braces.mml",
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{a}\\MFRMplain{,}\\MFRMplain{b}}{\\right\\}}"
       u"\\MFRMplain{+}\\MFRMplain{\\(}\\MFRMplain{x}\\MFRMplain{\\)}\\MFRMplain{+}"
       u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{u}}{\\right\\rangle}\\MFRMplain{+}"
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{z}}{\\right\\|}"},
      {"parentheses.mml",
       u"\\MFRMbrackets{\\left(}{\\MFRMfrac{\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}}{"
       u"\\MFRMnplain{2}}}{\\right)}\\cdot \\MFRMplain{(}\\MFRMplain{a}\\MFRMplain{-}"
       u"\\MFRMplain{b}\\MFRMplain{)}\\MFRMplain{+}\\MFRMbrackets{\\left[}{"
       u"\\MFRMplain{x}}{\\right]}"},
      {"overbrace_underbrace.mml",
       u"\\MFRMdecorH{\\overbrace}{\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}\\MFRMplain{+}"
       u"\\MFRMplain{c}}{\\MFRMnplain{3}}\\MFRMplain{+}\\MFRMdecorL{\\underbrace}{"
       u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMplain{y}}{\\MFRMplain{n}}"},
      {"text_and_spaces.mml",
       u"\\MFRMnplain{area}\\MFRMplain{=}\\pi \\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{r}}"
       u"\\MFRMnplain{for all}\\MFRMplain{r}\\geq \\MFRMnplain{0}"},
      {"sum_limits.mml",
       u"\\MFRMsum{\\MFRMplain{i}\\MFRMplain{=}\\MFRMnplain{1}}{\\MFRMplain{n}}{\\MFRMhi{"
       u"\\MFRMnplain{2}}{\\MFRMplain{i}}}\\MFRMplain{+}\\MFRMprod{\\MFRMplain{k}"
       u"\\MFRMplain{=}\\MFRMnplain{1}}{\\MFRMplain{m}}{\\MFRMlo{\\MFRMplain{k}}{"
       u"\\MFRMplain{a}}}"},
      {"integral_limits.mml",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMhi{\\MFRMnplain{2}}{"
       u"\\MFRMplain{x}}}\\MFRMplain{dx}\\MFRMplain{+}\\MFRMopiint{\\MFRMplain{D}}{"
       u"\\MFRMplain{}}{\\MFRMplain{f}}\\MFRMplain{(}\\MFRMplain{x}\\MFRMplain{,}"
       u"\\MFRMplain{y}\\MFRMplain{)}\\MFRMplain{dx}\\MFRMplain{dy}"},
      {"limit.mml",
       u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\MFRMnplain{0}}{\\MFRMfrac{"
       u"\\MFRMplain{sin}\\MFRMplain{x}}{\\MFRMplain{x}}}\\MFRMplain{=}\\MFRMnplain{1}"
       u"\\MFRMplain{+}\\MFRMfrac{\\MFRMlim{\\lim}{\\MFRMplain{n}\\rightarrow \\infty }{"
       u"\\MFRMnplain{1}}}{\\MFRMplain{n}}"},
      {"roots.mml",
       u"\\MFRMroot{\\MFRMplain{}}{\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}"
       u"\\MFRMnplain{1}}\\MFRMplain{+}\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}"
       u"\\MFRMplain{+}\\MFRMplain{y}}"},
  };
  // Each file goes through the whole import chain, as an opened file would.
  for (const File& f : files) {
    // FORMULANT_TEST_DATA must expand to a string literal, since it is joined to "/libreoffice/"
    // by literal concatenation.
    QFile file(QStringLiteral(FORMULANT_TEST_DATA "/libreoffice/") + QString::fromUtf8(f.name));
    // ASSERT ends the test at a missing file rather than comparing an empty import with the
    // expected markup.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.name;
    // The bytes are decoded as UTF-8 before import, and both sides are compared as formulas; the
    // file name is streamed on failure.
    EXPECT_EQ(testing::ReadBack(ImportText(QString::fromUtf8(file.readAll()))),
              testing::ReadBack(QString::fromUtf16(f.markup)))
        << f.name;
  }
}

}  // namespace
}  // namespace formulant::convert
