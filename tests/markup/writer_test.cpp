// The markup written for every kind.

#include "markup/writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_measurer.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "tree_check.h"

namespace formulant::markup {
namespace {

using namespace model;
using testing::Compact;

// A formula measured by the fake; first() is the element in the formula's first slot, and markup()
// writes the whole tree from its root.
struct Doc {
  testing::FakeMeasurer m;
  Formula f{m};
  TEqbody& first() { return *f.firstSlot(); }
  QString markup() const { return EqToLaTeX(*f.root()); }
};

// Appends a new element after e in its row and returns it, so a case can build a row from left to
// right.
TEqbody& next(TEqbody& e) {
  e.AddToList();
  return *e.List;
}

// The style is set before the text; with the default italic a letter writes as \MFRMplain, while a
// number still comes out as \MFRMnplain because a field holding a number is kept upright.
void text(TEqbody& e, const QString& t, TFontStyles style = TFontStyles::Italic()) {
  e.FInside->SetAFontStyle(style);
  e.FInside->SetAText(t);
}

// The first element inside a row slot (IndH, IndL or Body) of a structure.
TEqbody& inRow(const PEqBody& row) {
  return *RowFirst(*row);
}

// The full form shows the layout: the kind name and each field name end in CRLF, each field's
// braced text ends in CRLF, and the numerator is written before the denominator, each in its own
// braces.
TEST(Writer, FractionOfItalicXOverUprightTwo) {
  Doc d;
  TEqbody& frac = d.first();
  frac.SetTemplate(TEfrac);
  text(inRow(frac.IndH), QStringLiteral("x"));
  text(inRow(frac.IndL), QStringLiteral("2"));
  EXPECT_EQ(d.markup(), u"\\MFRMfrac\r\n{\\MFRMplain\r\n{x}\r\n}\r\n{\\MFRMnplain\r\n{2}\r\n}\r\n");
}

// A new formula is one empty plain field; after turning it into a fraction, the empty numerator
// still writes its name and empty braces.
TEST(Writer, EmptyRowAndEmptyNumerator) {
  Doc d;
  EXPECT_EQ(d.markup(), u"\\MFRMplain\r\n{}\r\n");
  d.first().SetTemplate(TEfrac);
  EXPECT_TRUE(d.markup().contains(u"{\\MFRMplain\r\n{}\r\n}"));
}

// One row of the parameterised suite: a test name, a builder applied to the formula's first
// element, and the expected markup.
struct Case {
  const char* name;
  std::function<void(TEqbody&)> build;
  const char16_t* compact;  // the markup without its line breaks
};

// Lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class WriterKinds : public ::testing::TestWithParam<Case> {};

TEST_P(WriterKinds, Compact) {
  Doc d;
  GetParam().build(d.first());
  EXPECT_EQ(Compact(d.markup()), QString::fromUtf16(GetParam().compact));
}

// Each case's name becomes its test name through the generator at the end, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, WriterKinds,
    ::testing::Values(
        Case{"dash_whatever_the_style", [](TEqbody& e) { text(e, "-", TFontStyles::Upright()); },
             u"\\MFRMplain{-}"},
        Case{"dash_alone", [](TEqbody& e) { text(e, QStringLiteral("\u2013")); },
             u"\\MFRMplain{-}"},
        Case{"dash_then_letters_kept_whole",
             [](TEqbody& e) { text(e, QStringLiteral("\u2013ab")); }, u"\\MFRMplain{\u2013ab}"},
        Case{"bold_italic_is_upright",
             [](TEqbody& e) {
               // Bold together with italic writes as the upright field, so only italic alone gives
               // \MFRMplain.
               text(e, "x", TFontStyles{true, true});
             },
             u"\\MFRMnplain{x}"},
        Case{"polish_letters",
             [](TEqbody& e) { text(e, QStringLiteral("\u017C\u00F3\u0142\u0107")); },
             u"\\MFRMplain{/z/o/l/c}"},
        Case{"slash_unchanged", [](TEqbody& e) { text(e, "a/b"); }, u"\\MFRMplain{a/b}"},
        Case{"braces_and_backslash_escaped", [](TEqbody& e) { text(e, "f{x}\\"); },
             u"\\MFRMplain{f\\(x\\)\\/}"},
        Case{"greek_first_character_only",
             [](TEqbody& e) { e.SetTemplate(TEgreek), e.FInside->SetAText("ab"); }, u"\\alpha "},
        Case{"symbol_without_name",
             [](TEqbody& e) { e.SetTemplate(TEsymb), e.FInside->SetAText("B"); }, u"\\B "},
        Case{"division_sign",
             [](TEqbody& e) { e.SetTemplate(TEsymb), e.FInside->SetAText("\u00B8"); }, u"\\div "},
        Case{"degree_then_next",
             [](TEqbody& e) {
               // The expected markup shows the degree element as a backslash and a space, with the
               // following field written right after it.
               e.SetTemplate(TEsymb), e.FInside->SetAText("\u00B0");
               text(next(e), "C");
             },
             u"\\ \\MFRMplain{C}"},
        Case{"function", [](TEqbody& e) { e.SetTemplate(TEfunc), e.SetFuncName("ln"); }, u"\\ln "},
        Case{"integral_lower_first",
             [](TEqbody& e) {
               e.SetTemplate(TEint);
               // The limits are set lower first, but the writer's own order gives IndL, then IndH,
               // then Body.
               text(inRow(e.IndL), "0"), text(inRow(e.IndH), "1"), text(inRow(e.Body), "x");
             },
             u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}"},
        Case{"sum_and_product",
             [](TEqbody& e) {
               // next(e) puts the product after the sum in the same row; even empty, each
               // structure writes all three slots as empty \MFRMplain fields.
               e.SetTemplate(TEsum);
               next(e).SetTemplate(TEmult);
             },
             u"\\MFRMsum{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{}}"
             u"\\MFRMprod{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{}}"},
        Case{"root_degree_then_radicand",
             [](TEqbody& e) {
               // The root writes its degree (IndH) before its radicand (Body).
               e.SetTemplate(TEroot);
               text(inRow(e.IndH), "3"), text(inRow(e.Body), "x");
             },
             u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
        Case{"vertical_bars",
             [](TEqbody& e) {
               // A vertical bar is written as "\|" after both \left and \right.
               e.SetTemplate(TEbrack), e.SetBrackets("|", "|");
               text(inRow(e.Body), "x");
             },
             u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{x}}{\\right\\|}"},
        Case{"only_a_right_bracket",
             [](TEqbody& e) { e.SetTemplate(TEbrack), e.SetBrackets("", ")"); },
             u"\\MFRMbrackets{\\left.}{\\MFRMplain{}}{\\right)}"},
        Case{"no_bracket_sign",
             [](TEqbody& e) { e.SetTemplate(TEbrack), e.SetBrackets("\u0106", "\u0144"); },
             u"\\MFRMbrackets{\\left}{\\MFRMplain{}}{\\right\\rangle}"},
        Case{"stacks",
             [](TEqbody& e) {
               // The over kind writes two slots and tover three, in the order IndH, IndL, Body.
               e.SetTemplate(TEover), text(inRow(e.IndH), "a"), text(inRow(e.IndL), "b");
               TEqbody& t = next(e);
               t.SetTemplate(TEtover), text(inRow(t.IndH), "u"), text(inRow(t.IndL), "d"),
                   text(inRow(t.Body), "m");
             },
             u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}"
             u"\\MFRMtover{\\MFRMplain{u}}{\\MFRMplain{d}}{\\MFRMplain{m}}"},
        Case{"binomial_writes_the_stack_rows",
             [](TEqbody& e) {
               e.SetTemplate(TEchoose);
               // The binomial's Body holds a stack element; its two rows are written as the
               // binomial's arguments, with no name of the stack's own.
               TEqbody& stack = inRow(e.Body);
               text(inRow(stack.IndH), "n"), text(inRow(stack.IndL), "k");
             },
             u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"},
        Case{"indices",
             [](TEqbody& e) {
               // The three index kinds write as \MFRMboth, \MFRMhi and \MFRMlo; both puts the
               // lower index first, and the number 2 comes out upright.
               e.SetTemplate(TEindJ);
               text(inRow(e.IndL), "i"), text(inRow(e.IndH), "2"), text(inRow(e.Body), "x");
               TEqbody& h = next(e);
               h.SetTemplate(TEindH), text(inRow(h.IndH), "n"), text(inRow(h.Body), "y");
               TEqbody& l = next(h);
               l.SetTemplate(TEindL), text(inRow(l.IndL), "k"), text(inRow(l.Body), "z");
             },
             u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMnplain{2}}{\\MFRMplain{x}}"
             u"\\MFRMhi{\\MFRMplain{n}}{\\MFRMplain{y}}\\MFRMlo{\\MFRMplain{k}}{\\MFRMplain{z}}"},
        Case{"limit",
             [](TEqbody& e) {
               // The limit's name is written as a command in its own braces, before the lower row
               // and the body.
               e.SetTemplate(TElim), e.SetLimName("limsup");
               text(inRow(e.IndL), "n"), text(inRow(e.Body), "a");
             },
             u"\\MFRMlim{\\limsup}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
        Case{"accent_double_dot",
             [](TEqbody& e) {
               // This accent string with the Symbol font is written as \ddot around the body's
               // field.
               e.SetTemplate(TEhat), e.SetHat("\u00D7\u00D7", "Symbol");
               text(inRow(e.Body), "x");
             },
             u"\\ddot{\\MFRMplain{x}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads markup back with LaTeXToEq and writes it again. Every kind name and every closing brace is
// followed by CRLF, bare text comes back as \MFRMplain fields, and \sin ends with a space and no
// break.
TEST(Writer, LineBreaksFollowNamesAndEveryClosingBrace) {
  Doc d;
  LaTeXToEq(QStringLiteral(
                "\\MFRMint{a}{b}{c}\\MFRMbrackets{\\left(}{x}{\\right.}\\MFRMlim{\\lim}{n}{a}"
                "\\MFRMchoose{n}{k}\\MFRMtover{a}{b}{c}\\MFRMboth{i}{j}{x}\\MFRMlo{i}{x}\\sin "),
            d.f.firstSlot());
  // One field as written: its name, CRLF, its text in braces, CRLF.
  const auto field = [](const char* t) {
    return QStringLiteral("\\MFRMplain\r\n{") + QLatin1String(t) + QStringLiteral("}\r\n");
  };
  // One slot: a field wrapped in braces, the closing brace again followed by CRLF.
  const auto group = [&](const char* t) { return u'{' + field(t) + QStringLiteral("}\r\n"); };
  const QString expected =
      QStringLiteral("\\MFRMint\r\n") + group("a") + group("b") + group("c") +
      QStringLiteral("\\MFRMbrackets\r\n{\\left(}\r\n") + group("x") +
      QStringLiteral("{\\right.}\r\n") + QStringLiteral("\\MFRMlim\r\n{\\lim}\r\n") + group("n") +
      group("a") + QStringLiteral("\\MFRMchoose\r\n") + group("n") + group("k") +
      QStringLiteral("\\MFRMtover\r\n") + group("a") + group("b") + group("c") +
      QStringLiteral("\\MFRMboth\r\n") + group("i") + group("j") + group("x") +
      QStringLiteral("\\MFRMlo\r\n") + group("i") + group("x") + QStringLiteral("\\sin ");
  EXPECT_EQ(d.markup(), expected);
}

// Unlike the kinds above, the vector arrow breaks right after its opening brace, before the field
// inside.
TEST(Writer, VectorArrowBreaksAfterTheOpeningBrace) {
  Doc d;
  TEqbody& hat = d.first();
  hat.SetTemplate(TEhat);
  hat.SetHat(QStringLiteral("\u00AE"), QStringLiteral("Symbol"));
  text(inRow(hat.Body), QStringLiteral("v"));
  EXPECT_EQ(d.markup(), u"\\vec{\r\n\\MFRMplain\r\n{v}\r\n}\r\n");
}

// markup() ends a Greek letter with a space; DocumentMarkup gives the same text trimmed.
TEST(Writer, DocumentIsTrimmed) {
  Doc d;
  d.first().SetTemplate(TEgreek);
  d.first().FInside->SetAText(QStringLiteral("p"));
  EXPECT_EQ(d.markup(), u"\\pi ");
  EXPECT_EQ(DocumentMarkup(*d.f.root()), u"\\pi");
}

}  // namespace
}  // namespace formulant::markup
