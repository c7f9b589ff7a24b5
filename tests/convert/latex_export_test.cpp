// The LaTeX export: what each kind is written as, and that the import reads the export back as
// the same formula, for the samples and the corpus of real formulas.

#include "convert/latex_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "convert/import.h"
#include "convert/mathml_export.h"
#include "convert/mathml_import.h"
#include "convert/sign_names.h"
#include "markup/document.h"
#include "model/decorations.h"
#include "model/symbol_unicode.h"
#include "read_back.h"
#include "tree_check.h"

namespace formulant::convert {
namespace {

using testing::Read;
using testing::ReadBack;

// The formula the import makes of `text`, as markup.
QString Imported(const QString& text) {
  return ReadBack(ImportText(text));
}

// The export of the formula `markup` builds, imported again.
QString RoundTrip(const QString& markup) {
  return Imported(EqToTeX(Read(markup).root()));
}

QString Tex(const char16_t* markup) {
  return EqToTeX(Read(QString::fromUtf16(markup)).root());
}

TEST(LaTeXExport, WritesEachKindAsLaTeXIsWritten) {
  const struct {
    const char* name;
    const char16_t* markup;
    const char16_t* tex;
  } cases[] = {
      {"scripts",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}"
       u"\\MFRMboth{\\MFRMnplain{1}}{\\MFRMnplain{2}}{\\MFRMplain{x}}",
       u"{x}^{2}{a}_{i}{x}_{1}^{2}"},
      {"fraction and roots",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMroot{}{\\MFRMplain{x}}"
       u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}",
       u"\\frac{a}{b}\\sqrt{x}\\sqrt[3]{x}"},
      {"big operators: the limits they have, the operand in braces",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}\\MFRMint{}{}{\\MFRMplain{f}}"
       u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}"
       u"\\MFRMprod{\\MFRMplain{k}}{}{\\MFRMplain{b}}",
       u"\\int_{0}^{1}{x}\\int{f}\\sum_{i}^{n}{a}\\prod_{k}{b}"},
      {"limit words",
       u"\\MFRMlim{\\lim}{\\MFRMplain{n}\\rightarrow \\infty }{\\MFRMplain{a}}"
       u"\\MFRMlim{\\liminf}{\\MFRMplain{n}}{\\MFRMplain{a}}",
       u"\\lim_{n\\rightarrow\\infty}{a}\\liminf_{n}{a}"},
      {"brackets: the single bar as LaTeX writes it, an empty side as a dot",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}}{\\right)}"
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right.}"
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{a}}{\\right\\rangle}",
       u"\\left(a\\right)\\left|a\\right.\\left\\{a\\right\\rangle"},
      {"stacks top to bottom, binomial",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}"
       u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{c}}{\\MFRMplain{b}}"
       u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
       u"{{a}\\atop{b}}\\substack{a\\\\b\\\\c}\\binom{n}{k}"},
      {"functions, accents, Greek letters and signs by their names",
       u"\\sin \\MFRMplain{x}\\hat{\\MFRMplain{a}}\\vec{\\MFRMplain{v}}\\alpha \\leq \\pm \\infty ",
       u"\\sin x\\hat{a}\\vec{v}\\alpha\\leq\\pm\\infty"},
      {"upright words as text, italic words with blanks as text in italic",
       u"\\MFRMnplain{12}\\MFRMnplain{km}\\MFRMplain{x y}", u"12\\text{km}\\textit{x y}"},
      {"characters LaTeX reserves", u"\\MFRMplain{%}\\MFRMplain{_}\\MFRMplain{~}\\MFRMplain{&}",
       u"\\%\\_\\sim \\&"},
      {"the dash of a minus, a blank, an empty field",
       u"\\MFRMplain{\u2013}\\MFRMnplain{5}\\MFRMplain{ }\\MFRMplain{}", u"-5\\ "},
  };
  for (const auto& c : cases) EXPECT_EQ(Tex(c.markup), QString::fromUtf16(c.tex)) << c.name;
}

// A matrix column of any height is shown top to bottom, so its export lists its rows in order
// (three-row stacks keep their middle row last in the markup).
TEST(LaTeXExport, MatrixRowsComeOutInTheirOrderForEveryHeight) {
  for (int rows = 1; rows <= 9; ++rows) {
    QStringList cells;
    for (int r = 1; r <= rows; ++r) cells << QString::number(r);
    const QString matrix =
        QStringLiteral("\\begin{matrix}%1\\end{matrix}").arg(cells.join(QStringLiteral("\\\\")));
    const QString tex = EqToTeX(Read(Imported(matrix)).root());
    const QString digits = QString(tex).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_EQ(digits, cells.join(QString())) << rows << " rows: " << tex.toStdString();
  }
}

// The characters LaTeX writes by escapes or by name come back as themselves: an upright field
// exactly, and its LaTeX stays the same however often it is read and written again.
TEST(LaTeXExportRoundTrip, EscapedCharactersComeBackAsThemselves) {
  for (const char16_t* text :
       {u"a\\b", u"x^y", u"p~q", u"{k}", u"50%", u"a&b", u"#1", u"x_1", u"$5", u"a\\{b\\}"}) {
    const QString field = QString::fromUtf16(text);
    const QString upright = QStringLiteral("\\MFRMnplain{%1}").arg(field);
    const QString tex = EqToTeX(Read(upright).root());
    EXPECT_EQ(Imported(tex), ReadBack(upright)) << tex.toStdString();
    const QString again = EqToTeX(Read(Imported(tex)).root());
    EXPECT_EQ(again, tex);
  }
}

// A root's degree that holds a closing square bracket is a group, which the bracket cannot end.
TEST(LaTeXExportRoundTrip, ADegreeWithAClosingBracketComesBackWhole) {
  const struct {
    const char16_t* markup;
    const char16_t* tex;
  } cases[] = {
      {u"\\MFRMroot{\\MFRMplain{]}}{\\MFRMplain{x}}\\MFRMplain{y}", u"\\sqrt[{]}]{x}y"},
      {u"\\MFRMroot{\\MFRMbrackets{\\left(}{\\MFRMplain{n}}{\\right]}}{\\MFRMplain{x}}",
       u"\\sqrt[{\\left(n\\right]}]{x}"},
  };
  for (const auto& c : cases) {
    const QString markup = QString::fromUtf16(c.markup);
    EXPECT_EQ(Tex(c.markup), QString::fromUtf16(c.tex));
    EXPECT_EQ(Imported(Tex(c.markup)), ReadBack(markup)) << markup.toStdString();
  }
}

// Every sign a formula keeps as its own character comes back through LaTeX and MathML as itself,
// is found from its character as a paste finds it, and has a Polish name of its own.
TEST(LaTeXExportRoundTrip, EveryOwnSignComesBackAsItself) {
  for (const model::symbol::OwnSign& sign : model::symbol::OwnSigns()) {
    const QString markup = QString::fromUtf16(sign.command);
    const QString expected = ReadBack(markup);
    const QString tex = EqToTeX(Read(markup).root());
    // By its name; a negated relation LaTeX has no name for by \not and the relation; a lone
    // n-ary sign by its character (its name makes a large operator).
    if (!tex.startsWith(u"\\not\\") && !model::symbol::FindNarySign(sign.c)) {
      EXPECT_EQ(tex, markup.trimmed()) << sign.spoken;
    }
    EXPECT_EQ(Imported(tex), expected) << tex.toStdString();
    EXPECT_EQ(ReadBack(MathMLToEq(MathMLDocument(Read(markup).root(), u"UTF-8"))), expected)
        << tex.toStdString();
    EXPECT_EQ(Imported(QString(QChar(sign.c))), expected) << tex.toStdString();
    const QString spoken = SignName(QChar(sign.c));
    EXPECT_EQ(spoken, QString::fromUtf8(sign.spoken)) << tex.toStdString();
  }
}

// Every large operator (∮ ⋃ ⨁ ∐ ...) comes back through the markup, LaTeX and MathML as itself,
// and so does the MathML other programs write for it (scripts on the sign); a lone sign of a
// file of earlier versions stays a sign.
TEST(LaTeXExportRoundTrip, EveryLargeOperatorComesBackThroughEveryForm) {
  for (const model::symbol::NarySign& sign : model::symbol::NarySigns()) {
    const QString name = QString::fromUtf16(sign.name);
    const QString markup =
        QStringLiteral("\\MFRMop%1{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{x}}").arg(name);
    const QString expected = ReadBack(markup);
    ASSERT_TRUE(expected.startsWith(QStringLiteral("\\MFRMop") + name)) << expected.toStdString();
    const QString tex = EqToTeX(Read(markup).root());
    EXPECT_EQ(tex, QStringLiteral("\\%1_{i}^{n}{x}").arg(name));
    EXPECT_EQ(Imported(tex), expected) << tex.toStdString();
    EXPECT_EQ(ReadBack(MathMLToEq(MathMLDocument(Read(markup).root(), u"UTF-8"))), expected)
        << tex.toStdString();
    const QString scripted = QStringLiteral(
                                 "<math><msubsup><mo>%1</mo><mi>i</mi><mi>n</mi></msubsup>"
                                 "<mi>x</mi></math>")
                                 .arg(QChar(sign.c));
    EXPECT_EQ(ReadBack(MathMLToEq(scripted)), expected) << tex.toStdString();
    const QString over =
        QStringLiteral("<math><mover><mo>%1</mo><mi>n</mi></mover><mi>x</mi></math>")
            .arg(QChar(sign.c));
    EXPECT_EQ(ReadBack(MathMLToEq(over)),
              ReadBack(QStringLiteral("\\MFRMop%1{}{\\MFRMplain{n}}{\\MFRMplain{x}}").arg(name)))
        << tex.toStdString();
    const QString lone = QString::fromUtf16(model::symbol::FindOwnSign(sign.c)->command);
    EXPECT_EQ(Imported(EqToTeX(Read(lone).root())), ReadBack(lone)) << tex.toStdString();
  }
}

// Every decoration comes back through LaTeX as itself: a mark round its body, a brace with its
// label or without, an arrow with texts above and below or above only, and scripts on the whole.
TEST(LaTeXExportRoundTrip, EveryDecorationComesBackAsItself) {
  const QString body = QStringLiteral("{\\MFRMplain{a}\\MFRMplain{+}\\MFRMnplain{1}}");
  const QString text = QStringLiteral("{\\MFRMplain{k}}");
  for (const model::Decoration& d : model::Decorations()) {
    // "\MFRMdecor{\underline}"
    const QString head = model::CommandName(d.kind).toString() + QStringLiteral("{\\") +
                         QString::fromUtf16(d.name) + u'}';
    QStringList markups;
    switch (d.kind) {
      case model::TExarrow:
        markups << head + text + body << head + text + QStringLiteral("{}");
        break;
      case model::TEdecorH:
      case model::TEdecorL:
        markups << head + body + text << head + body + QStringLiteral("{}")
                << QStringLiteral("\\MFRMlo{\\MFRMplain{n}}{%1%2%3}\\MFRMplain{x}")
                       .arg(head, body, text);
        break;
      default:
        markups << head + body
                << QStringLiteral("\\MFRMhi{\\MFRMnplain{2}}{%1{\\MFRMplain{x}}}").arg(head);
    }
    for (const QString& markup : markups) {
      const QString tex = EqToTeX(Read(markup).root());
      EXPECT_EQ(Imported(tex), ReadBack(markup))
          << markup.toStdString() << "\n  tex: " << tex.toStdString();
    }
  }
}

// The samples: a document's fields are as the editor made them ("dx" one field), which LaTeX
// splits; once imported, the export reads back as that very formula.
// Only the table's names become commands: an unknown name, or one of another kind, leaves the
// rows, all of them, as groups.
TEST(LaTeXExport, ADecorationOfNoKnownNameWritesItsRows) {
  EXPECT_EQ(Tex(u"\\MFRMdecor{\\underline{\\input{/etc/passwd}}}{\\MFRMplain{x}}"), u"{x}");
  EXPECT_EQ(Tex(u"\\MFRMdecorH{\\underline}{\\MFRMplain{x}}{\\MFRMplain{y}}"), u"{x}{y}");
  EXPECT_EQ(Tex(u"\\MFRMxarrow{\\overbrace}{\\MFRMplain{a}}{\\MFRMplain{b}}"), u"{a}{b}");
}

TEST(LaTeXExportRoundTrip, TheSamplesComeBackOnceImported) {
  const QDir data(QStringLiteral(FORMULANT_TEST_DATA));
  const QStringList samples = data.entryList({QStringLiteral("*.tex")}, QDir::Files);
  ASSERT_FALSE(samples.isEmpty());
  for (const QString& name : samples) {
    const markup::DocumentText doc = markup::ReadDocumentText(data.filePath(name));
    ASSERT_EQ(doc.error, markup::OpenError::None) << name.toStdString();
    const QString once = RoundTrip(Imported(doc.text));
    EXPECT_EQ(testing::Compact(RoundTrip(once)), testing::Compact(once)) << name.toStdString();
  }
}

QStringList CorpusLines() {
  QStringList lines;
  const QDir corpus(QStringLiteral(FORMULANT_TEST_DATA "/corpus"));
  for (const QString& name : corpus.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    QFile file(corpus.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
      if (!line.trimmed().isEmpty() && !line.startsWith(u'%')) lines << line.trimmed();
  }
  return lines;
}

// Each formula of the corpus that the parser reads whole (none of it kept as the text of a
// command it does not know) is imported, exported and imported again as the same markup.
TEST(LaTeXExportRoundTrip, CorpusFormulasComeBackAsTheyWereRead) {
  const QStringList lines = CorpusLines();
  ASSERT_GT(lines.size(), 300);
  int read = 0;
  for (const QString& line : lines) {
    const QString first = Imported(line);
    if (first.contains(u"\\/")) continue;  // the markup of a backslash kept as text
    ++read;
    EXPECT_EQ(testing::Compact(RoundTrip(first)), testing::Compact(first))
        << line.toStdString() << "\n  tex: " << EqToTeX(Read(first).root()).toStdString();
  }
  EXPECT_GT(read, 250) << "the corpus is read whole";
}

}  // namespace
}  // namespace formulant::convert
