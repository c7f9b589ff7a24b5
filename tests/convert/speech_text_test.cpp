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
      {"empty formula", u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EqSpeak(testing::Read(QString::fromUtf16(c.markup)).root()),
              QString::fromUtf16(c.spoken))
        << c.name;
}

}  // namespace
}  // namespace formulant::convert
