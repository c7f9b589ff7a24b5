// The spoken description's phrases for each kind.

#include "convert/speech_text.h"

#include <gtest/gtest.h>

#include "convert/sign_names.h"
#include "markup/tables.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/language.h"
#include "model/symbol_unicode.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

// Each case reads its markup through testing::Read and compares EqSpeak of the root with the exact
// expected phrase, stray blanks included. The phrases show how a power is chosen: x with exponent
// 2 gives "x do kwadratu ", while the longer base xy gives "xy do potęgi: 2 koniec potęgi, ". With
// both scripts, the index phrase ends in ", " and the square phrase begins with a blank, so two
// spaces meet between them.
TEST(SpokenDescription, DescribesEachKind) {
  // name labels a failing expectation, markup is the input text, and spoken is the expected result
  // compared character by character.
  struct Case {
    const char* name;
    const char16_t* markup;
    const char16_t* spoken;
  };
  // Brackets, integrals and Greek letters add nothing to EqSpeak, so a bracketed base leaves only
  // the power phrase with its leading blank, and the integral-plus-alpha case and the empty
  // formula both give an empty string.
  const Case cases[] = {
      {"square of one character", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}", u"x do kwadratu "},
      {"power of a longer base", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{xy}}",
       u"xy do potęgi: 2 koniec potęgi, "},
      {"fraction", u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       u"ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka"},
      {"square root", u"\\MFRMroot{}{\\MFRMplain{a}}", u"pierwiastek z a, koniec pierwiastka, "},
      {"root with a degree", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{a}}",
       u"pierwiastek stopnia: 3 pod pierwiaskiem: a, koniec pierwiastka, "},
      {"plus between fields", u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}", u"x plus 1"},
      {"minus as the dash", u"\\MFRMplain{-}", u"\u2013"},
      {"subscript", u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}",
       u"a z indeksem: i koniec indeksu, "},
      {"both scripts", u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMnplain{2}}{\\MFRMplain{a}}",
       u"a z indeksem: i koniec indeksu,  do kwadratu "},
      {"brackets say nothing, not even their contents",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{+}"
       u"\\MFRMplain{b}}{\\right)}}",
       u" do potęgi: 2 koniec potęgi, "},
      {"integral and Greek letter say nothing", u"\\MFRMint{}{}{\\MFRMplain{x}}\\alpha ", u""},
      {"a decoration says its name and its body", u"\\MFRMdecor{\\underline}{\\MFRMplain{x}}",
       u"podkreślenie: x, koniec oznaczenia, "},
      {"empty formula", u"", u""},
  };
  // EXPECT_EQ records a failure tagged with the case name and goes on, so a single run reports
  // every mismatching case.
  for (const Case& c : cases)
    EXPECT_EQ(EqSpeak(testing::Read(QString::fromUtf16(c.markup)).root()),
              QString::fromUtf16(c.spoken))
        << c.name;
}

// What a screen reader says names every kind, the ones the spoken description passes over too,
// in one line; in the language of the interface.
TEST(ScreenReaderText, NamesEveryKind) {
  // said is the expected text with the Polish interface, and english is the same formula's text
  // once UseEnglish(true) is set.
  struct Case {
    const char* name;
    const char16_t* markup;
    const char16_t* said;
    const char16_t* english;
  };
  // Unlike EqSpeak, these results have single blanks and no trailing ones, and they name brackets,
  // integrals and Greek letters. For example, the bracketed power gives "nawias okrągły: a plus b,
  // koniec nawiasu, do potęgi: 2 koniec potęgi" instead of " do potęgi: 2 koniec potęgi, ".
  const Case cases[] = {
      {"the spoken phrases, blanks made single", u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}",
       u"x plus 1", u"x plus 1"},
      {"Greek letters and signs by name", u"\\alpha \\leq \\Omega \\pm \\varphi ",
       u"alfa mniejsze lub równe wielka omega plus minus fi (odmiana)",
       u"alpha less than or equal to capital omega plus-minus phi (variant)"},
      {"signs of the sign font by name", u"\\hbar \\Vert \\circ \\ll ",
       u"h kreślone podwójna kreska pionowa złożone z dużo mniejsze niż",
       u"h bar double vertical bar composed with much less than"},
      {"integral with its limits", u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       u"całka od: 0 do: 1 z: x, koniec całki", u"integral from: 0 to: 1 of: x, end of integral"},
      {"sum without limits", u"\\MFRMsum{}{}{\\MFRMplain{a}}", u"suma z: a, koniec sumy",
       u"sum of: a, end of sum"},
      {"a large operator by its sign's name", u"\\MFRMopbigcup{\\MFRMplain{i}}{}{\\MFRMplain{A}}",
       u"suma zbiorów od: i z: A, koniec sumy zbiorów", u"union from: i of: A, end of union"},
      {"signs beyond the Symbol font by name", u"\\leqslant \\hookrightarrow \\epsilon ",
       u"mniejsze lub równe strzałka z haczykiem w prawo epsilon",
       u"less than or equal to right arrow with hook epsilon"},
      {"brackets and what they hold, a power of them",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{+}"
       u"\\MFRMplain{b}}{\\right)}}",
       u"nawias okrągły: a plus b, koniec nawiasu, do potęgi: 2 koniec potęgi",
       u"parenthesis: a plus b, end of bracket, to the power: 2 end of power"},
      {"absolute value", u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{x}}{\\right\\|}",
       u"wartość bezwzględna: x, koniec nawiasu", u"absolute value: x, end of bracket"},
      {"norm", u"\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{x}}{\\right\\Vert}",
       u"norma: x, koniec nawiasu", u"norm: x, end of bracket"},
      {"a Greek letter inside a fraction", u"\\MFRMfrac{\\pi }{\\MFRMnplain{2}}",
       u"ułamek: w liczniku: pi, w mianowniku: 2, koniec ułamka",
       u"fraction: numerator: pi, denominator: 2, end of fraction"},
      {"limit", u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\infty }{\\MFRMplain{f}}",
       u"granica przy: x strzałka w prawo nieskończoność z: f, koniec granicy",
       u"limit as: x right arrow infinity of: f, end of limit"},
      {"accent", u"\\hat{\\MFRMplain{a}}", u"daszek nad: a, koniec akcentu",
       u"hat over: a, end of accent"},
      {"a brace with its label", u"\\MFRMdecorL{\\underbrace}{\\MFRMplain{x}}{\\MFRMplain{n}}",
       u"klamra pod: x, opis: n, koniec oznaczenia", u"brace under: x, label: n, end of mark"},
      {"an arrow with a text above only",
       u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{\\MFRMplain{}}",
       u"strzałka w prawo, nad nią: f, koniec strzałki", u"right arrow, above it: f, end of arrow"},
      {"a negated relation", u"\\MFRMdecor{\\not}{\\prec }", u"nie poprzedza", u"not precedes"},
      {"binomial", u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
       u"symbol Newtona: n po k, koniec symbolu Newtona",
       u"binomial coefficient: n choose k, end of binomial coefficient"},
      {"function", u"\\sin \\MFRMplain{x}", u"sin x", u"sin x"},
      {"minus said, elements words apart",
       u"\\MFRMplain{x-1}\\MFRMnplain{2}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}",
       u"x minus 1 2 ułamek: w liczniku: 1, w mianowniku: 3, koniec ułamka",
       u"x minus 1 2 fraction: numerator: 1, denominator: 3, end of fraction"},
      {"a Greek letter squared", u"\\MFRMhi{\\MFRMnplain{2}}{\\alpha }", u"alfa do kwadratu",
       u"alpha squared"},
      {"root with a degree", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{a}}",
       u"pierwiastek stopnia: 3 pod pierwiastkiem: a, koniec pierwiastka",
       u"root of degree: 3 under the root: a, end of root"},
      {"empty formula", u"", u"", u""},
  };
  for (const Case& c : cases) {
    // The read result is kept in its own variable because root below is a reference obtained from
    // it, and both ScreenReaderText calls use that reference.
    const auto read = testing::Read(QString::fromUtf16(c.markup));
    const model::TEqbody& root = read.root();
    EXPECT_EQ(ScreenReaderText(root), QString::fromUtf16(c.said)) << c.name;
    // UseEnglish changes a language setting shared by the calls that follow. It is switched back
    // to false after each case, so the next case's Polish expectation and later tests see Polish.
    // An EXPECT failure does not stop the loop, so the reset still runs.
    model::UseEnglish(true);
    EXPECT_EQ(ScreenReaderText(root), QString::fromUtf16(c.english)) << c.name;
    model::UseEnglish(false);
  }
}

// Every name a screen reader can hear has its English: the signs by their commands and by every
// byte of the sign font, the brackets, the large operators, the decorations and the accents.
TEST(ScreenReaderText, EveryNameHasItsEnglish) {
  // Each missing translation is recorded as a nonfatal failure showing what was checked and the
  // Polish text, so one run lists them all.
  const auto english = [](const QString& polish, const std::string& what) {
    EXPECT_TRUE(model::HasEnglish(polish)) << what << ": \"" << polish.toStdString() << "\"";
  };
  // Both sign tables are walked, and each entry is named through SignName from its character and
  // labelled by its command.
  for (const auto& table : {markup::SymbolNames(), markup::MoreSignNames()})
    for (const markup::SymbolName& sign : table)
      english(SignName(QChar(sign.character)), QString::fromUtf16(sign.command).toStdString());
  // Every byte from 0x21 to 0xFF is decoded as cp1250 into one character. A name is checked only
  // when SignName returns something other than that character and longer than one character, so
  // characters spoken as themselves are skipped.
  for (int byte = 0x21; byte <= 0xFF; ++byte) {
    const QString stored = model::cp1250::decode(QByteArray(1, char(byte)));
    const QString name = SignName(stored[0]);
    if (name != stored && name.size() > 1) english(name, "byte " + std::to_string(byte));
    // The bracket name is built from the same character on both sides, and it is checked only when
    // it differs from the sign name already checked.
    const QString pair = BracketPairName(stored, stored);
    if (pair != name) english(pair, "brackets of byte " + std::to_string(byte));
  }
  // Own signs are checked by their spoken text, and large operators below by their genitive form.
  for (const model::symbol::OwnSign& sign : model::symbol::OwnSigns())
    english(QString::fromUtf8(sign.spoken), "own sign");
  for (const model::symbol::NarySign& sign : model::symbol::NarySigns())
    english(QString::fromUtf8(sign.genitive), "large operator");
  // Decorations of the Negation shape are left out of this check.
  for (const model::Decoration& d : model::Decorations())
    if (d.shape != model::MarkShape::Negation)
      english(QString::fromUtf8(d.spoken), QString::fromUtf16(d.name).toStdString());
  for (const QString& command : markup::AccentCommands()) {
    QString accent, font;
    // ASSERT_TRUE ends the test if an accent command cannot be resolved, so no name is looked up
    // from an unfilled accent.
    ASSERT_TRUE(markup::AccentForCommand(command, &accent, &font));
    english(markup::AccentSpokenName(accent), command.toStdString());
  }
}

}  // namespace
}  // namespace formulant::convert
