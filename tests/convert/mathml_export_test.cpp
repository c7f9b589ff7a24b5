// The MathML export: the written text exactly, escaping for XML, and reading it back through
// the MathML import.

#include "convert/mathml_export.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <set>

#include "convert/mathml_import.h"
#include "markup/tables.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/kind_table.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

using testing::Read;
using testing::ReadBack;

// One row of the exact-output table: a name streamed into the failure message, the markup that
// Read turns into a formula, and the MathML expected between the fixed wrapper that the loop below
// adds.
struct Case {
  const char* name;
  const char16_t* markup;
  const char16_t* mathml;  // of the root row, without <math><mrow> CR LF ... </mrow></math>
};

// Pins the export's text character for character, CR LF breaks included, so a change to spacing or
// line breaks fails here even when the formula would still read back. The cases also pin element
// order. "x squared" is written in markup as exponent then base, yet msup holds the base row
// first. mroot holds the radicand before the degree. The three-row stack's markup gives top,
// bottom, middle, while its table lists the rows top, middle, bottom.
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
      {"entities of Greek letters and symbols, references of those without a name",
       u"\\alpha \\leq \\pm \\A \\ ",
       u"<mo>&alpha;</mo>\r\n<mo>&leq;</mo>\r\n<mo>&PlusMinus;</mo>\r\n<mo>&#x391;</mo>\r\n"
       u"<mo>&#xB0;</mo>\r\n"},
      {"integrand after the operator element",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       u"<munderover><mo>int</mo>\r\n<mrow>\r\n<mn>0</mn>\r\n</mrow>\r\n<mrow>\r\n<mn>1</mn>\r\n"
       u"</mrow>\r\n</munderover>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n"},
      {"limit: its word over the one row", u"\\MFRMlim{\\liminf}{\\MFRMplain{n}}{\\MFRMplain{a}}",
       u"<munder><mo>liminf</mo>\r\n<mrow>\r\n<mi>n</mi>\r\n</mrow>\r\n</munder>\r\n"
       u"<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n"},
      {"fraction", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}",
       u"<mfrac>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n<mrow>\r\n<mi>b</mi>\r\n</mrow></"
       u"mfrac>\r\n"},
      {"square root: its radicand alone, as other programs write it",
       u"\\MFRMroot{}{\\MFRMplain{x}}",
       u"<msqrt>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n</msqrt>\r\n"},
      {"root: the radicand, then the degree", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}",
       u"<mroot>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>\r\n<mn>3</mn>\r\n</mrow>\r\n"
       u"</mroot>\r\n"},
      {"brackets: ASCII ones as they are, the others by their characters",
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\rangle}",
       u"<mfenced \r\nopen='|' close='&#x27E9;'>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow></mfenced>\r\n"},
      {"both scripts", u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       u"<msubsup>\r\n<mrow>\r\n<mi>x</mi>\r\n</mrow>\r\n<mrow>\r\n<mn>1</mn>\r\n</mrow>\r\n"
       u"<mrow>\r\n<mn>2</mn>\r\n</mrow></msubsup>\r\n"},
      {"stack, function", u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}\\sin ",
       u"<mfrac linethickness='0'>\r\n<mrow>\r\n<mi>a</mi>\r\n</mrow>\r\n<mrow>\r\n<mi>b</mi>"
       u"\r\n</mrow></mfrac>\r\n<mi>sin</mi><mo>&ApplyFunction;</mo>\r\n"},
      {"binomial: the stack between parentheses", u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
       u"<mrow><mo>(</mo><mfrac linethickness='0'>\r\n<mrow>\r\n<mi>n</mi>\r\n</mrow>\r\n"
       u"<mrow>\r\n<mi>k</mi>\r\n</mrow></mfrac>\r\n<mo>)</mo></mrow>\r\n"},
      {"accent over its body", u"\\vec{\\MFRMplain{v}}",
       u"<mover accent='true'>\r\n<mrow>\r\n<mi>v</mi>\r\n</mrow>\r\n<mo>&#x2192;</mo></mover>"
       u"\r\n"},
      {"three-row stack: a table of one column, top to bottom",
       u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{c}}{\\MFRMplain{b}}",
       u"<mtable>\r\n<mtr><mtd><mrow>\r\n<mi>a</mi>\r\n</mrow></mtd></mtr>\r\n"
       u"<mtr><mtd><mrow>\r\n<mi>b</mi>\r\n</mrow></mtd></mtr>\r\n"
       u"<mtr><mtd><mrow>\r\n<mi>c</mi>\r\n</mrow></mtd></mtr>\r\n</mtable>\r\n"},
      {"field texts escaped for XML", u"\\MFRMplain{<}\\MFRMnplain{a&b>c}",
       u"<mi>&lt;</mi>\r\n<mn>a&amp;b&gt;c</mn>\r\n"},
  };
  // Each fragment gets the same opening and closing, so a table entry holds only what differs. The
  // opening ends with CR LF, but the closing starts straight with </mrow>. A fragment therefore
  // ends with a line break only where the export writes one, as the operators case shows by ending
  // right after InvisibleTimes.
  for (const Case& c : cases) {
    // For the fraction case the whole expected string is the opening, the mfrac fragment ending in
    // CR LF, then "</mrow></math>"; nothing follows the closing math tag.
    const QString expected = QStringLiteral("<math><mrow>\r\n") + QString::fromUtf16(c.mathml) +
                             QStringLiteral("</mrow></math>");
    // Read parses the markup and root() is its top row; the case name is streamed so a failure
    // points at one of the sixteen rows.
    EXPECT_EQ(EqToMathMLng(Read(QString::fromUtf16(c.markup)).root()), expected) << c.name;
  }
}

// Checks the export against the import rather than against fixed text. The exported MathML read
// back and the original markup are both rebuilt by ReadBack, so only the formulas they build must
// match, not their spelling. The samples reach cases the exact table leaves out: a root with both
// rows empty, an empty upright degree, a root inside a fraction under a root, a missing right
// bracket written "\right.", and reserved XML characters in token text.
TEST(MathMLExport, ReadsBackThroughTheImport) {
  const char16_t* samples[] = {
      u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}",
      u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}",
      u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
      u"\\MFRMfrac{\\MFRMplain{a}\\MFRMplain{+}\\MFRMnplain{1}}{\\MFRMplain{b}}",
      u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}",
      u"\\MFRMroot{}{\\MFRMplain{x}}",
      u"\\MFRMroot{}{}",
      u"\\MFRMroot{\\MFRMnplain{}}{\\MFRMplain{x}}",
      u"\\MFRMroot{}{\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMplain{b}}}}",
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
    // The same export call as in the exact test, so both tests cover one output; here the MathML
    // itself is streamed on failure to show which element was lost or changed.
    const QString mathml = EqToMathMLng(Read(markup).root());
    EXPECT_EQ(ReadBack(MathMLToEq(mathml)), ReadBack(markup)) << mathml.toStdString();
  }
}

// One formula of each kind the markup builds (the Greek letters and signs come back as one kind),
// with every limit word, bracket and accent, and Polish letters in the fields.
constexpr const char16_t* kEveryKind[] = {
    u"\\MFRMplain{x/z/o/l/c}",
    u"\\MFRMnplain{12,5}",
    u"\\MFRMplain{a;}",
    u"\\MFRMplain{\\(}\\MFRMplain{\\)}\\MFRMplain{\\/}\\MFRMplain{a\\/\\(b}",
    // Texts that hold words of the import's table, and operators that are not italic.
    u"\\MFRMplain{infinity}\\MFRMplain{PlusMinus}\\MFRMnplain{x@mfenced>open='('}",
    u"\\MFRMnplain{+}\\MFRMnplain{-}\\MFRMnplain{=}\\MFRMnplain{ }\\MFRMplain{+}",
    u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}",
    u"\\MFRMroot{}{\\MFRMplain{x}}",
    u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}",
    u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}",
    u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMprod{\\MFRMplain{i}}{}{\\MFRMplain{a}}",
    u"\\MFRMopbigcup{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{A}}",
    u"\\MFRMopoint{\\MFRMplain{C}}{}{\\MFRMplain{f}}",
    u"\\MFRMlim{\\lim}{\\MFRMplain{n}\\rightarrow \\infty }{\\MFRMplain{a}}",
    u"\\MFRMlim{\\liminf}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\limsup}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\inf}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\sup}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\max}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\min}{\\MFRMplain{n}}{\\MFRMplain{a}}",
    u"\\MFRMlim{\\argmax}{\\MFRMplain{n}}{\\MFRMplain{a}}",  // a word of a hand-written file
    u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}}{\\right)}",
    u"\\MFRMbrackets{\\left[}{\\MFRMplain{a}}{\\right]}",
    u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{a}}{\\right\\}}",
    u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\|}",
    u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{a}}{\\right\\rangle}",
    u"\\MFRMbrackets{\\left\\lceil}{\\MFRMplain{a}}{\\right\\rceil}",
    u"\\MFRMbrackets{\\left\\lfloor}{\\MFRMplain{a}}{\\right\\rfloor}",
    u"\\MFRMbrackets{\\left}{\\MFRMplain{a}}{\\right}",
    u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}",
    u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{c}}{\\MFRMplain{b}}",
    u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
    u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
    u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}",
    u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}",
    u"\\alpha \\Omega \\leq \\pm \\infty \\cdot \\A \\ ",
    u"\\sin \\arctan \\Pr ",
    u"\\hat{\\MFRMplain{x}}\\check{\\MFRMplain{x}}\\tilde{\\MFRMplain{x}}"
    u"\\breve{\\MFRMplain{x}}\\acute{\\MFRMplain{x}}\\grave{\\MFRMplain{x}}"
    u"\\vec{\\MFRMplain{x}}\\bar{\\MFRMplain{x}}\\dot{\\MFRMplain{x}}"
    u"\\ddot{\\MFRMplain{x}}",
    u"\\MFRMdecor{\\overrightarrow}{\\MFRMplain{A}\\MFRMplain{B}}"
    u"\\MFRMdecor{\\not}{\\perp }\\MFRMdecor{\\boxed}{\\MFRMplain{x}}",
    u"\\MFRMdecorH{\\overbrace}{\\MFRMplain{a}}{\\MFRMplain{k}}"
    u"\\MFRMdecorL{\\underbracket}{\\MFRMplain{b}}{\\MFRMnplain{n}}",
    u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{}\\MFRMxarrow{\\xlongequal}{}{\\MFRMplain{g}}",
};

// Adds to the set the template kind of every element reachable from e, so the test below can tell
// which kinds its samples built. A row is a chain linked through List, and each element may own up
// to three child rows in Body, IndH and IndL. The walk recurses into each one that is set, so its
// depth grows with the nesting of the formula.
void collectKinds(const model::TEqbody& e, std::set<model::TTemplate>& kinds) {
  // Follows the chain until element() gives null; the first element visited is e itself.
  for (const model::TEqbody* item = &e; item; item = item->List.element()) {
    kinds.insert(item->FTemplate);
    for (const model::PEqBody* slot : {&item->Body, &item->IndH, &item->IndL})
      if (*slot && slot->element()) collectKinds(*slot->element(), kinds);
  }
}

// Saved as a ".mml" file and opened again: the file's bytes are well-formed XML, and the formula
// is the same, alone and with a field on either side.
TEST(MathMLExport, EveryKindOpensAgainFromItsFile) {
  // Kinds seen over all samples; compared with the kind table only after every sample has been
  // written and read.
  std::set<model::TTemplate> kinds;
  for (const char16_t* sample : kEveryKind) {
    const QString kind = QString::fromUtf16(sample);
    collectKinds(Read(kind).root(), kinds);
    // Each sample is tried alone and between an italic and an upright field holding escaped
    // letters, so a kind must neither swallow nor drop the text on either side of its elements.
    for (const QString& markup : {kind, QStringLiteral("\\MFRMplain{/z/o}") + kind +
                                            QStringLiteral("\\MFRMnplain{/l/c}")}) {
      // The document is made for the named code page, and its text is encoded with that same code
      // page, giving the bytes a saved ".mml" file would hold. Encoding and decoding must agree,
      // or the read-back below compares different characters.
      const QByteArray file =
          model::cp1250::encode(MathMLDocument(Read(markup).root(), u"windows-1250"));
      // The reader reports errors only for what it has read, so it is run to the end before
      // hasError is asked; on failure the raw bytes are printed with the message.
      QXmlStreamReader xml(file);
      while (!xml.atEnd()) xml.readNext();
      EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << file.data();
      // The import gets the decoded text, as when the file is opened, and must build the same
      // formula as the markup.
      EXPECT_EQ(ReadBack(MathMLToEq(model::cp1250::decode(file))), ReadBack(markup)) << file.data();
    }
  }
  // Every kind in the kind table must have been built by some sample, so a kind added to the table
  // without a sample in kEveryKind fails here under its name.
  for (const model::KindInfo& info : model::kKindTable) {
    if (info.kind == model::TENone || info.kind == model::TEmore ||
        info.kind == model::TEstackrel || info.kind == model::TEsymb)
      continue;  // not built by markup, or read as a Greek letter
    EXPECT_TRUE(kinds.contains(info.kind)) << info.name;
  }
}

// Every decoration comes back as itself: the marks over a row of two fields, the negation over a
// sign (one that has a negated character too), the labelled ones and the arrows with texts.
TEST(MathMLExport, EveryDecorationReadsBack) {
  // Each decoration is written in the markup form its kind takes, exported, imported and compared
  // as a formula.
  for (const model::Decoration& d : model::Decorations()) {
    const QString name = QString::fromUtf16(d.name);
    // The negation's body is a sign command. Every other decoration covers a row of two fields, so
    // a mark read back over only the first field would fail.
    const QString body =
        name == u"not" ? QStringLiteral("\\prec ") : QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}");
    QString markup;
    switch (d.kind) {
      case model::TEdecorH:
      case model::TEdecorL:
        // Labelled kinds take a third argument, the label row; a decoration of kind TEdecorH named
        // n becomes "\MFRMdecorH{\n}{body}{\MFRMplain{k}}".
        markup = QStringLiteral("\\MFRM%1{\\%2}{%3}{\\MFRMplain{k}}")
                     .arg(d.kind == model::TEdecorH ? u"decorH" : u"decorL", name, body);
        break;
      case model::TExarrow:
        // Both texts of an arrow are filled, f and g, so losing either one, or swapping them,
        // changes the formula.
        markup = QStringLiteral("\\MFRMxarrow{\\%1}{\\MFRMplain{f}}{\\MFRMplain{g}}").arg(name);
        break;
      default:
        // Any other kind is a one-argument decoration over the body.
        markup = QStringLiteral("\\MFRMdecor{\\%1}{%2}").arg(name, body);
    }
    const QString mathml = EqToMathMLng(Read(markup).root());
    EXPECT_EQ(ReadBack(MathMLToEq(mathml)), ReadBack(markup)) << mathml.toStdString();
  }
}

// Marks round marks stay nested, a label stays a label, a struck bracket stays a bracket, an
// accent over a brace or an arrow stays an accent.
TEST(MathMLExport, NestedDecorationsReadBack) {
  const char16_t* cases[] = {
      u"\\vec{\\MFRMdecor{\\overbrace}{\\hom }}",
      u"\\tilde{\\rightharpoondown }\\check{\\mapsto }",
      u"\\MFRMdecor{\\overbrace}{\\MFRMdecor{\\overbrace}{\\MFRMplain{a}}}",
      u"\\MFRMdecor{\\overrightarrow}{\\MFRMdecor{\\overbrace}{\\MFRMplain{a}}}",
      u"\\MFRMdecor{\\underline}{\\MFRMdecor{\\underbrace}{\\MFRMplain{a}}}",
      u"\\MFRMdecorH{\\overbrace}{\\MFRMdecor{\\overbrace}{\\MFRMplain{a}}}{\\MFRMplain{k}}",
      u"\\MFRMdecor{\\not}{\\MFRMplain{)}}\\MFRMdecor{\\not}{\\MFRMplain{[}}",
  };
  for (const char16_t* c : cases) {
    const QString markup = QString::fromUtf16(c);
    const QString mathml = EqToMathMLng(Read(markup).root());
    // Only formulas are compared; the MathML is streamed so that a nesting read back flattened or
    // reordered can be seen.
    EXPECT_EQ(ReadBack(MathMLToEq(mathml)), ReadBack(markup)) << mathml.toStdString();
  }
}

// Every named Greek letter and sign is declared with its character and comes back as itself.
TEST(MathMLExport, DeclaresEveryNamedSymbol) {
  QString markup;
  // One markup holding every named symbol's command, then every further sign's command, in table
  // order, so their characters appear in that order in the text below.
  for (const markup::SymbolName& symbol : markup::SymbolNames()) markup += symbol.command;
  for (const markup::SymbolName& sign : markup::MoreSignNames()) markup += sign.command;
  // Made for UTF-8, so each symbol's character can be written as such in the document's
  // declarations.
  const QString document = MathMLDocument(Read(markup).root(), u"UTF-8");
  QXmlStreamReader xml(document);
  QString text;
  // Only character data is kept, trimmed, so the CR LF between elements vanishes and what remains
  // is the symbols' characters in order.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::Characters) text += xml.text().trimmed();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // One character per symbol; a symbol that exported as a word, or whose reference was not
  // resolved to a character, would make the count wrong.
  EXPECT_EQ(text.size(), markup::SymbolNames().size() + markup::MoreSignNames().size());
  // The last character must be the last further sign's own character, so the end of the second
  // table is written and mapped correctly.
  EXPECT_TRUE(text.endsWith(QChar(markup::MoreSignNames().back().character))) << text.toStdString();
  // The first three characters fix how the start of the first table is written and mapped.
  EXPECT_TRUE(text.startsWith(u"\u03B1\u03B2\u03C7")) << text.toStdString();
  // Besides being well-formed XML, the whole document must read back through the import as the
  // same formula.
  EXPECT_EQ(ReadBack(MathMLToEq(document)), ReadBack(markup));
}

TEST(MathMLExport, DocumentIsWellFormedXml) {
  // Puts XML's reserved characters in field texts and in a limit word, every place where the
  // export writes text the formula holds.
  const Read formula(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{<}}{\\MFRMnplain{a&b}}\\MFRMbrackets{\\left(}{"
                     "\\MFRMplain{x}}{\\right)}"
                     "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{>}}\\MFRMlim{\\a<b&c;}{}{}"));
  const QString document = MathMLDocument(formula.root(), u"windows-1250");
  // The document ends with </math> and a CR LF, unlike EqToMathMLng's output, which ends at
  // </math>.
  EXPECT_TRUE(document.endsWith(u"</math>\r\n"));
  QXmlStreamReader xml(document);
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    // Only character data is collected; the brackets give attributes, not text.
    if (xml.isCharacters()) text += xml.text().trimmed();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Traced: the fraction gives "<" and "a&b", the brackets give "x", the superscript gives its
  // base ">" before "2", and the limit gives its word "a<b&c;" with its empty rows adding nothing.
  // Escaped on writing, they come back unescaped in that order.
  EXPECT_EQ(text, u"<a&bx>2a<b&c;");
}

}  // namespace
}  // namespace formulant::convert
