// The MathML export: the written text exactly, escaping for XML, and reading it back through
// the MathML import.

#include "convert/mathml_export.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "convert/mathml_import.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

using testing::Read;
using testing::ReadBack;

struct Case {
  const char* name;
  const char16_t* markup;
  const char16_t* mathml;  // of the root row, without <math><mrow> CR LF ... </mrow></math>
};

TEST(MathMLExport, WritesEachKindExactly) {
  const Case cases[] = {
      {"x squared, each row an mrow", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       u"<msup>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>\r\n<mn>2</mn>\r\n</mrow></msup>\r\n"},
      {"operators: minus and blank without a line break",
       u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}\\MFRMplain{-}\\MFRMplain{=}\\MFRMplain{ }",
       u"<mi>x</mi>\r\n<mo>+</mo>\r\n<mn>1</mn>\r\n<mo>-</mo><mo>=</mo>\r\n"
       u"<mo>&InvisibleTimes;</mo>"},
      {"a text of several characters is not split", u"\\MFRMplain{x+1}\\MFRMnplain{sin}",
       u"<mi>x+1</mi>\r\n<mn>sin</mn>\r\n"},
      {"entities of Greek letters and symbols", u"\\alpha \\leq \\pm \\A ",
       u"<mo>&alpha;</mo>\r\n<mo>&leq;</mo>\r\n<mo>&PlusMinus;</mo>\r\n<mo>&A;</mo>\r\n"},
      {"integrand after the operator element",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       u"<munderover><mo>int</mo>\r\n<mrow>\r\n<mn>0</mn>\r\n</mrow>\r\n<mrow>\r\n<mn>1</mn>\r\n"
       u"</mrow>\r\n</munderover>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n"},
      {"limit with an empty upper row", u"\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}}",
       u"<munderover><mo>lim</mo>\r\n<mrow>\r\n<mi>n</mi>\r\n</mrow>\r\n<mrow></mrow>"
       u"</munderover>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n"},
      {"fraction", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}",
       u"<mfrac>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n<mrow>\r\n<mi>b</mi>\r\n</mrow></"
       u"mfrac>\r\n"},
      {"square root: radicand, then an empty degree", u"\\MFRMroot{}{\\MFRMplain{x}}",
       u"<mroot>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>\r\n<mi></mi>\r\n</mrow>\r\n"
       u"</mroot>\r\n"},
      {"brackets with their stored characters",
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\rangle}",
       u"<mfenced \r\nopen='|' close='\u0144'>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow></mfenced>\r\n"},
      {"both scripts", u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       u"<msubsup>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>\r\n<mn>1</mn>\r\n</mrow>\r\n"
       u"<mrow>\r\n<mn>2</mn>\r\n</mrow></msubsup>\r\n"},
      {"kinds without a counterpart in native markup",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}\\sin ",
       u"\\MFRMover\r\n{\\MFRMplain\r\n{a}\r\n}\r\n{\\MFRMplain\r\n{b}\r\n}\r\n\\sin "},
      {"a three-row stack writes nothing",
       u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{b}}{\\MFRMplain{c}}", u""},
      {"field texts escaped for XML", u"\\MFRMplain{<}\\MFRMnplain{a&b>c}",
       u"<mi>&lt;</mi>\r\n<mn>a&amp;b&gt;c</mn>\r\n"},
  };
  for (const Case& c : cases) {
    const QString expected = QStringLiteral("<math><mrow>\r\n") + QString::fromUtf16(c.mathml) +
                             QStringLiteral("</mrow></math>");
    EXPECT_EQ(EqToMathMLng(Read(QString::fromUtf16(c.markup)).root()), expected) << c.name;
  }
}

TEST(MathMLExport, ReadsBackThroughTheImport) {
  const char16_t* samples[] = {
      u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}",
      u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}",
      u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
      u"\\MFRMfrac{\\MFRMplain{a}\\MFRMplain{+}\\MFRMnplain{1}}{\\MFRMplain{b}}",
      u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}",
      u"\\MFRMroot{}{\\MFRMplain{x}}",
      u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
      u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}",
      u"\\MFRMprod{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}",
      u"\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}}",
      u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}}{\\right)}",
      u"\\MFRMbrackets{\\left[}{\\MFRMplain{a}}{\\right]}",
      u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{a}}{\\right\\}}",
      u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\|}",
      u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{a}}{\\right.}",
      u"\\MFRMbrackets{\\left\\lfloor}{\\MFRMplain{a}}{\\right\\rceil}",
      u"\\alpha \\leq \\pm \\infty ",
      u"\\MFRMplain{x}\\MFRMplain{-}\\MFRMnplain{1}\\MFRMplain{=}\\MFRMplain{ }",
      u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
      u"\\sin \\hat{\\MFRMplain{a}}",
      // Characters that XML reserves, in token text.
      u"\\MFRMplain{<}\\MFRMnplain{a&b>c}\\MFRMplain{'}\\MFRMplain{\"}\\MFRMplain{&amp}",
  };
  for (const char16_t* sample : samples) {
    const QString markup = QString::fromUtf16(sample);
    const QString mathml = EqToMathMLng(Read(markup).root());
    EXPECT_EQ(ReadBack(MathMLToEq(mathml)), ReadBack(markup)) << mathml.toStdString();
  }
}

TEST(MathMLExport, DocumentIsWellFormedXml) {
  const Read formula(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{<}}{\\MFRMnplain{a&b}}\\MFRMbrackets{\\left(}{"
                     "\\MFRMplain{x}}{\\right)}"
                     "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{>}}"));
  const QString document = MathMLDocument(formula.root());
  EXPECT_TRUE(document.endsWith(u"</math>\r\n"));
  QXmlStreamReader xml(document);
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) text += xml.text().trimmed();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(text, u"<a&bx>2");
}

}  // namespace
}  // namespace formulant::convert
