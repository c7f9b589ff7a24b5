// The spoken description's phrases for each kind.

#include "convert/speech_text.h"

#include <gtest/gtest.h>

#include "read_back.h"

namespace formulant::convert {
namespace {

TEST(SpokenDescription, DescribesEachKind) {
  struct Case {
    const char* name;
    const char16_t* markup;
    const char16_t* spoken;
  };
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
  for (const Case& c : cases)
    EXPECT_EQ(EqSpeak(testing::Read(QString::fromUtf16(c.markup)).root()),
              QString::fromUtf16(c.spoken))
        << c.name;
}

// What a screen reader says names every kind, the ones the spoken description passes over too,
// in one line.
TEST(ScreenReaderText, NamesEveryKind) {
  struct Case {
    const char* name;
    const char16_t* markup;
    const char16_t* said;
  };
  const Case cases[] = {
      {"the spoken phrases, blanks made single", u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}",
       u"x plus 1"},
      {"Greek letters and signs by name", u"\\alpha \\leq \\Omega \\pm \\varphi ",
       u"alfa mniejsze lub równe wielka omega plus minus fi (odmiana)"},
      {"signs of the sign font by name", u"\\hbar \\Vert \\circ \\ll ",
       u"h kreślone podwójna kreska pionowa złożone z dużo mniejsze niż"},
      {"integral with its limits", u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       u"całka od: 0 do: 1 z: x, koniec całki"},
      {"sum without limits", u"\\MFRMsum{}{}{\\MFRMplain{a}}", u"suma z: a, koniec sumy"},
      {"a large operator by its sign's name", u"\\MFRMopbigcup{\\MFRMplain{i}}{}{\\MFRMplain{A}}",
       u"suma zbiorów od: i z: A, koniec sumy zbiorów"},
      {"signs beyond the Symbol font by name", u"\\leqslant \\hookrightarrow \\epsilon ",
       u"mniejsze lub równe strzałka z haczykiem w prawo epsilon"},
      {"brackets and what they hold, a power of them",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{+}"
       u"\\MFRMplain{b}}{\\right)}}",
       u"nawias okrągły: a plus b, koniec nawiasu, do potęgi: 2 koniec potęgi"},
      {"absolute value", u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{x}}{\\right\\|}",
       u"wartość bezwzględna: x, koniec nawiasu"},
      {"norm", u"\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{x}}{\\right\\Vert}",
       u"norma: x, koniec nawiasu"},
      {"a Greek letter inside a fraction", u"\\MFRMfrac{\\pi }{\\MFRMnplain{2}}",
       u"ułamek: w liczniku: pi, w mianowniku: 2, koniec ułamka"},
      {"limit", u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\infty }{\\MFRMplain{f}}",
       u"granica przy: x strzałka w prawo nieskończoność z: f, koniec granicy"},
      {"accent", u"\\hat{\\MFRMplain{a}}", u"daszek nad: a, koniec akcentu"},
      {"a brace with its label", u"\\MFRMdecorL{\\underbrace}{\\MFRMplain{x}}{\\MFRMplain{n}}",
       u"klamra pod: x, opis: n, koniec oznaczenia"},
      {"an arrow with a text above only",
       u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{\\MFRMplain{}}",
       u"strzałka w prawo, nad nią: f, koniec strzałki"},
      {"a negated relation", u"\\MFRMdecor{\\not}{\\prec }", u"nie poprzedza"},
      {"binomial", u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
       u"symbol Newtona: n po k, koniec symbolu Newtona"},
      {"function", u"\\sin \\MFRMplain{x}", u"sin x"},
      {"minus said, elements words apart",
       u"\\MFRMplain{x-1}\\MFRMnplain{2}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}",
       u"x minus 1 2 ułamek: w liczniku: 1, w mianowniku: 3, koniec ułamka"},
      {"a Greek letter squared", u"\\MFRMhi{\\MFRMnplain{2}}{\\alpha }", u"alfa do kwadratu"},
      {"root with a degree", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{a}}",
       u"pierwiastek stopnia: 3 pod pierwiastkiem: a, koniec pierwiastka"},
      {"empty formula", u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenReaderText(testing::Read(QString::fromUtf16(c.markup)).root()),
              QString::fromUtf16(c.said))
        << c.name;
}

}  // namespace
}  // namespace formulant::convert
