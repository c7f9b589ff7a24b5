// Reading markup into a formula: placement, every command, tolerated variants and bad input.

#include "markup/reader.h"

#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "tree_check.h"

namespace formulant::markup {
namespace {

using namespace model;
using testing::CheckLinks;
using testing::Compact;
using testing::RowItems;

// Each test builds its own Doc, so every read starts from a fresh formula. The measurer is
// declared before the formula because members are constructed in declaration order, and the
// formula is built from it.
struct Doc {
  testing::FakeMeasurer m;
  Formula f{m};
  // Reads text at the formula's first slot and passes back the reader's status. Only some tests
  // check that status; the rest look at the tree the read left behind.
  ReadStatus read(const QString& text) { return LaTeXToEq(text, f.firstSlot()); }
  // Writes the whole formula and passes it through Compact, so the expected strings in these tests
  // carry no line breaks.
  QString compact() const { return Compact(EqToLaTeX(*f.root())); }
  // Lists the elements of the root row in order. Tests index into it to see where a read put each
  // command.
  std::vector<TEqbody*> items() const { return RowItems(f.root()); }
};

// One case of the parameterized suite: name labels the generated test, and source is what the
// reader is given.
struct Case {
  const char* name;
  const char16_t* source;
  const char16_t* written;  // what the formula then writes, without line breaks
};

// Lets gtest print a failing parameter by its short name instead of dumping the raw bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ReadBack : public ::testing::TestWithParam<Case> {};

// Each case must read with status Ok, write back to its expected compact form, and leave a tree
// whose links CheckLinks accepts, which here means it returns an empty list.
TEST_P(ReadBack, WritesAs) {
  Doc d;
  ASSERT_EQ(d.read(QString::fromUtf16(GetParam().source)), ReadStatus::Ok);
  EXPECT_EQ(d.compact(), QString::fromUtf16(GetParam().written));
  EXPECT_EQ(CheckLinks(d.f.root()), QStringList());
}

// The cases show what the reader normalizes. Bare text inside a group becomes a plain field, and
// digits come back as the upright nplain command. The base-first variants (rhi, tlo, uboth, xboth,
// zint, rroot, rbrackets) are rewritten in the writer's group order. A bare \left or an unknown
// bracket name becomes no bracket. Groups that are missing become empty plain fields, and any text
// lying between commands is dropped. The lambda names each generated test after Case::name.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReadBack,
    ::testing::Values(
        Case{"empty_plain", u"\\MFRMplain{}", u"\\MFRMplain{}"},
        Case{"line_breaks_and_leading_blanks", u"  \r\n\\MFRMplain\r\n{x}\r\n", u"\\MFRMplain{x}"},
        Case{"bare_text_in_groups", u"\\frac{a}{b}", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
        Case{"upright_number", u"\\MFRMplain{12}", u"\\MFRMnplain{12}"},
        Case{"superscript", u"\\MFRMhi{2}{x}", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
        Case{"superscript_base_first", u"\\MFRMrhi{x}{2}",
             u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
        Case{"subscript_base_first", u"\\MFRMtlo{a}{i}",
             u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{a}}"},
        Case{"both_base_sub_sup", u"\\MFRMuboth{x}{i}{2}",
             u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
        Case{"both_base_sup_sub", u"\\MFRMxboth{x}{2}{i}",
             u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMnplain{2}}{\\MFRMplain{x}}"},
        Case{"integral_upper_first", u"\\MFRMzint{1}{0}{x}",
             u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{x}}"},
        Case{"root_radicand_first", u"\\MFRMrroot{x}{3}",
             u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{x}}"},
        Case{"brackets_body_last", u"\\MFRMrbrackets{\\left[}{\\right]}{x}",
             u"\\MFRMbrackets{\\left[}{\\MFRMplain{x}}{\\right]}"},
        Case{"brace_names_swap_sides", u"\\MFRMbrackets{\\left\\}}{x}{\\right\\{}",
             u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{x}}{\\right\\}}"},
        Case{"right_angle_ceiling_floor",
             u"\\MFRMbrackets{\\left\\langle}{}{\\right\\rangle}"
             u"\\MFRMbrackets{\\left\\lceil}{}{\\right\\rceil}"
             u"\\MFRMbrackets{\\left\\lfloor}{}{\\right\\rfloor}",
             u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{}}{\\right\\rangle}"
             u"\\MFRMbrackets{\\left\\lceil}{\\MFRMplain{}}{\\right\\rceil}"
             u"\\MFRMbrackets{\\left\\lfloor}{\\MFRMplain{}}{\\right\\rfloor}"},
        Case{"bare_left_is_no_bracket", u"\\MFRMbrackets{\\left}{x}{\\right\\foo}",
             u"\\MFRMbrackets{\\left.}{\\MFRMplain{x}}{\\right.}"},
        Case{"binomial", u"\\MFRMchoose{n}{k}", u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"},
        Case{"limit_word", u"\\MFRMlim{\\limsup}{n}{a}",
             u"\\MFRMlim{\\limsup}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
        Case{"limit_without_word", u"\\MFRMlim{}{n}{a}",
             u"\\MFRMlim{\\lim}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
        Case{"functions", u"\\sin \\Pr \\arctan ", u"\\sin \\Pr \\arctan "},
        Case{"accents", u"\\hat{x}\\grave{y}\\ddot{z}",
             u"\\hat{\\MFRMplain{x}}\\grave{\\MFRMplain{y}}\\ddot{\\MFRMplain{z}}"},
        Case{"greek_and_symbols", u"\\alpha \\leq \\infty ", u"\\alpha \\leq \\infty "},
        Case{"single_letter_command", u"\\A ", u"\\A "},
        Case{"trailer_ignored", u"\\MFRMplain{x}\\MFRMinfo{   123}", u"\\MFRMplain{x}"},
        Case{"text_between_commands_ignored", u"junk\\MFRMplain{a}more\\MFRMplain{b}tail",
             u"\\MFRMplain{a}\\MFRMplain{b}"},
        Case{"missing_groups_are_empty_rows", u"\\MFRMfrac{a}",
             u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{}}"},
        Case{"fourth_group_replaces_third", u"\\MFRMtover{a}{b}{c}{d}\\MFRMplain{e}",
             u"\\MFRMtover{\\MFRMplain{a}}{\\MFRMplain{b}}{\\MFRMplain{c}}\\MFRMplain{e}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reader, OnlyTheFirstCommandReusesAnEmptyField) {
  // A row that starts with an empty field keeps it when it is read back.
  Doc d;
  // Only the first empty plain command takes over the starting field. The third one still becomes
  // an item of its own instead of merging into an existing empty field, so the row holds three
  // items.
  d.read(QStringLiteral("\\MFRMplain{}\\MFRMplain{x}\\MFRMplain{}"));
  ASSERT_EQ(d.items().size(), 3u);
  EXPECT_EQ(d.compact(), u"\\MFRMplain{}\\MFRMplain{x}\\MFRMplain{}");
  Doc e;
  // The info trailer places nothing, so the fraction is the first command that places anything. It
  // takes over the starting field, which leaves one item, not two.
  e.read(QStringLiteral("\\MFRMinfo{ 1}\\MFRMfrac{}{}"));  // the trailer places nothing
  EXPECT_EQ(e.items().size(), 1u);
}

TEST(Reader, ReusesAnEmptyFirstFieldAndAppendsAfterAFilledOne) {
  Doc d;
  d.read(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
  ASSERT_EQ(d.items().size(), 2u);
  EXPECT_EQ(d.items()[0]->FInside->AText(), u"a");
  // A paste after a filled field goes after it, in order.
  LaTeXToEq(QStringLiteral("\\MFRMplain{c}\\MFRMplain{d}"), d.f.firstSlot());
  // The second read went in right after the first field, a, and ahead of b, keeping its own order,
  // so the row reads a, c, d, b.
  QString order;
  for (TEqbody* e : d.items()) order += e->FInside->AText();
  EXPECT_EQ(order, u"acdb");
}

TEST(Reader, StructuresReplaceAnEmptyFirstField) {
  Doc d;
  // Keeps the starting field's address so the test can show that a structure command turns this
  // same element into a fraction instead of adding a new element.
  const TEqbody* field = d.f.firstSlot().element();
  d.read(QStringLiteral("\\MFRMfrac{a}{b}"));
  ASSERT_EQ(d.items().size(), 1u);
  EXPECT_EQ(d.items()[0], field);
  // The template change lands on the very element held since before the read.
  EXPECT_EQ(field->FTemplate, TEfrac);
}

TEST(Reader, PlainCommandKeepsTheFieldsStyle) {
  Doc d;
  d.read(QStringLiteral("\\MFRMplain{}"));
  ASSERT_EQ(d.items().size(), 1u);
  // An empty plain command leaves the starting field as it was: italic only, with empty text.
  EXPECT_TRUE(d.items()[0]->FInside->AFontStyle().isItalicOnly());
  EXPECT_TRUE(d.items()[0]->FInside->AText().isEmpty());
  // The field is still empty, so this read takes it over as well, and items()[0] is now upright.
  d.read(QStringLiteral("\\MFRMnplain{x}"));
  EXPECT_EQ(d.items()[0]->FInside->AFontStyle(), TFontStyles::Upright());
}

TEST(Reader, IntoARowOrOutsideAnyRowChangesNothing) {
  Doc d;
  // The root is the row itself, not a slot within it, so reading there places nothing and the
  // formula still writes its lone empty field.
  LaTeXToEq(QStringLiteral("\\MFRMplain{x}"), d.f.root());
  EXPECT_EQ(d.compact(), u"\\MFRMplain{}");
  // A fraction's placeholder stands in no row: there is nowhere to put what is read.
  d.read(QStringLiteral("\\MFRMfrac{a}{b}"));
  // Reading into the fraction's Body places nothing either. The fraction read just before is
  // written unchanged, and its links stay sound.
  LaTeXToEq(QStringLiteral("\\MFRMplain{x}\\MFRMplain{y}"), d.items()[0]->Body);
  EXPECT_EQ(d.compact(), u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}");
  EXPECT_EQ(CheckLinks(d.f.root()), QStringList());
}

TEST(Reader, TextDetails) {
  struct Case {
    const char* name;
    const char16_t* source;
    const char16_t* written;
  };
  // Leading blanks inside a group are dropped, and a stray closing brace ends a command name. Lone
  // line feeds and carriage returns are kept as text; only CR LF pairs are removed.
  const Case cases[] = {
      {"leading_blanks_of_a_group_go", u"\\frac{ a}{b}",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"stray_brace_ends_a_command", u"\\alpha}\\beta ", u"\\alpha \\beta "},
      {"inner_blank_is_part_of_the_name", u"\\alpha x\\beta ", u"\\alpha \\beta "},
      {"lone_line_feed_and_return_survive", u"\\MFRMplain{a\nb\rc}", u"\\MFRMplain{a\nb\rc}"},
  };
  for (const Case& c : cases) {
    Doc d;
    d.read(QString::fromUtf16(c.source));
    EXPECT_EQ(d.compact(), QString::fromUtf16(c.written)) << c.name;
  }
  // The name runs on past the blank up to the next backslash. The first item's text is therefore
  // "alpha x", even though the compact form above shows only \alpha.
  Doc d;
  d.read(QStringLiteral("\\alpha x\\beta "));
  EXPECT_EQ(d.items()[0]->FInside->AText(), u"alpha x");
}

TEST(Reader, AllFunctionNamesAndAccentFonts) {
  const QString functions = QStringLiteral(
      "\\sin \\arcsin \\sinh \\cos \\arccos \\cosh \\tg \\tgh \\ctg \\ctgh \\tan \\arctan \\tanh "
      "\\cot \\coth \\lg \\ln \\log \\deg \\dim \\gcd \\ker \\sec \\csc \\det \\exp \\hom \\Pr ");
  Doc d;
  d.read(functions);
  // Each of the 28 names becomes its own TEfunc item, and the whole list writes back unchanged,
  // trailing blanks included.
  ASSERT_EQ(d.items().size(), 28u);
  for (TEqbody* e : d.items()) EXPECT_EQ(e->FTemplate, TEfunc) << e->FInside->AText().toStdString();
  EXPECT_EQ(d.compact(), functions);

  struct Accent {
    const char16_t* command;
    const char16_t* text;
    const char16_t* font;
  };
  // Each accent command should give a TEhat item whose Char holds the listed text in the listed
  // font. Only grave uses a different font from the others.
  const Accent accents[] = {
      {u"\\hat", u"\u016E", u"Symbol"},   {u"\\check", u"\u00DA", u"Symbol"},
      {u"\\tilde", u"~", u"Symbol"},      {u"\\breve", u"\u010C", u"Symbol"},
      {u"\\acute", u"\u02D8", u"Symbol"}, {u"\\grave", u"`", u"Times New Roman"},
      {u"\\vec", u"\u00AE", u"Symbol"},   {u"\\bar", u"-", u"Symbol"},
      {u"\\dot", u"\u00D7", u"Symbol"},   {u"\\ddot", u"\u00D7\u00D7", u"Symbol"},
  };
  for (const Accent& a : accents) {
    Doc e;
    e.read(QString::fromUtf16(a.command) + QStringLiteral("{x}"));
    ASSERT_EQ(e.items()[0]->FTemplate, TEhat);
    EXPECT_EQ(e.items()[0]->Char->text(), QString::fromUtf16(a.text));
    EXPECT_EQ(e.items()[0]->Char->fontName(), QString::fromUtf16(a.font));
  }
}

TEST(Reader, BareTextBecomesTheFieldsText) {
  Doc d;
  // Bare text outside any command fills the starting field. A slash followed by a letter is
  // unescaped as a Polish letter, so ab/c becomes "ab" plus one character.
  d.read(QStringLiteral("ab/c"));
  EXPECT_EQ(d.items()[0]->FInside->AText(), u"ab\u0107");
  // The plain command goes after the filled first field, so it is the second item, and its /a is
  // unescaped as well.
  d.read(QStringLiteral("\\MFRMplain{1/a}"));
  EXPECT_EQ(d.items()[1]->FInside->AText(), u"1\u0105");
}

TEST(Reader, UnknownCommandsAreGreekElementsShowingTheirNames) {
  Doc d;
  // An unrecognized command becomes a TEgreek element whose text is the name without its
  // backslash, shown in the Symbol font. This holds even when the name begins with MFRM.
  d.read(QStringLiteral("\\foo \\MFRMbar{x}"));
  // Only two items come out: the {x} group after the unknown MFRM name adds no field of its own.
  ASSERT_EQ(d.items().size(), 2u);
  EXPECT_EQ(d.items()[0]->FTemplate, TEgreek);
  EXPECT_EQ(d.items()[0]->FInside->AText(), u"foo");
  EXPECT_EQ(d.items()[0]->FInside->FFontName, u"Symbol");
  EXPECT_EQ(d.items()[1]->FInside->AText(), u"MFRMbar");
}

TEST(Reader, UnclosedCommandIsSkipped) {
  Doc d;
  // The starting field is filled first, so the test can show that an unclosed command neither
  // takes it over nor adds anything.
  d.items()[0]->FInside->SetAText(QStringLiteral("keep"));
  d.read(QStringLiteral("\\MFRMfrac{a}{b"));
  ASSERT_EQ(d.items().size(), 1u);
  EXPECT_EQ(d.items()[0]->FInside->AText(), u"keep");
  // Commands inside the open group are read as if they stood outside it.
  Doc e;
  // The fraction's first group never closes, so the fraction is skipped and the plain commands
  // inside it are read at the top row.
  e.read(QStringLiteral("\\MFRMfrac{\\MFRMplain{a}\\MFRMplain{b}"));
  EXPECT_EQ(e.compact(), u"\\MFRMplain{a}\\MFRMplain{b}");
}

TEST(Reader, CommandEndingTheTextKeepsItsWholeName) {
  struct Case {
    const char16_t* source;
    const char16_t* text;
  };
  const Case cases[] = {
      {u"\\alpha", u"a"},                // not "alph"
      {u"\\MFRMplain{+}\\beta", u"b"},   // the last of several
      {u"\\div", u"\u00B8"},             // a document ending in a symbol, trimmed
      {u"\\MFRMplain{x}\\", u"\u00B0"},  // the degree sign whose blank was trimmed
      {u"\\\\", u"\u00B0"},              // degree, then a lone backslash: degree again
  };
  // Each case checks the last item, because earlier commands in the source may have placed items
  // before it.
  for (const Case& c : cases) {
    Doc d;
    d.read(QString::fromUtf16(c.source));
    EXPECT_EQ(d.items().back()->FInside->AText(), QString::fromUtf16(c.text))
        << QString::fromUtf16(c.source).toStdString();
  }
  Doc f;
  // A function name that ends the text still comes back as TEfunc, not as an unknown Greek
  // element.
  f.read(QStringLiteral("\\sin"));
  EXPECT_EQ(f.items()[0]->FTemplate, TEfunc);
  EXPECT_EQ(f.items()[0]->FInside->AText(), u"sin");
}

TEST(Reader, NormalizeAndSplit) {
  QString s = QStringLiteral(" \t\r\n\\left\\{x\\}\r\ny");
  // Blanks, tabs and CR LF pairs are removed everywhere, and both escaped braces turn into \#.
  NormalizeMarkup(s);
  EXPECT_EQ(s, u"\\left\\#x\\#y");

  // SplitCommand skips leading blanks and takes the name up to the first brace. It counts nested
  // braces, so b{c} stays one group, and a fourth group overwrites the third, leaving g3 as e. The
  // trailing lone backslash is ignored.
  const SplitParts a = SplitCommand(u" \\MFRMfrac {a}{b{c}}{d}{e}\\");
  EXPECT_EQ(a.name, u"\\MFRMfrac");
  EXPECT_EQ(a.g1, u"a");
  EXPECT_EQ(a.g2, u"b{c}");
  EXPECT_EQ(a.g3, u"e");
  const SplitParts b = SplitCommand(u"\\alpha ");
  EXPECT_EQ(b.name, u"\\alpha");
  // A name with no groups leaves every group empty.
  EXPECT_TRUE(b.g1.isEmpty());
  // A backslash right after the name ends the name without joining it.
  EXPECT_EQ(SplitCommand(u"\\alpha\\").name, u"\\alpha");
}

TEST(Reader, BadInputNeverBreaksTheTree) {
  // The inputs cover lone and unbalanced braces, unclosed nested commands, runs of backslashes,
  // names made of a blank, a command with no groups, and control characters.
  const char16_t* inputs[] = {
      u"\\",
      u"{",
      u"}",
      u"}}}\\MFRMplain{x}",
      u"{{{{",
      u"\\{\\}",
      u"\\MFRMfrac{",
      u"\\MFRMfrac}{a}{b}",
      u"\\MFRMhi{}}}{x}",
      u"\\MFRMbrackets{\\left(}{\\MFRMbrackets{",
      u"\\\\\\\\\\",
      u"\\ \\ \\ ",
      u"\\MFRMlim",
      u"\\MFRMchoose{\\MFRMchoose{}{}}{\\MFRMplain{}",
      u"\x01\x02\\\x03",
  };
  for (const char16_t* input : inputs) {
    Doc d;
    d.read(QString::fromUtf16(input));
    // Whatever the input, the links must stay sound and the root row must keep at least one item.
    EXPECT_EQ(CheckLinks(d.f.root()), QStringList()) << QString::fromUtf16(input).toStdString();
    EXPECT_FALSE(d.items().empty());
  }
}

TEST(Reader, DeepNestingReadsOrIsRefusedWhole) {
  // `depth` fractions, each in the numerator of the one before, around `core`.
  auto nested = [](int depth, const QString& core) {
    return QStringLiteral("\\MFRMfrac{").repeated(depth) + core +
           QStringLiteral("}{}").repeated(depth);
  };
  const QString field = QStringLiteral("\\MFRMplain{x}");
  {
    Doc d;
    ASSERT_EQ(d.read(nested(1000, field)), ReadStatus::Ok);
    // All thousand fractions are read and written back: the written markup holds exactly 1000
    // fraction commands.
    EXPECT_EQ(EqToLaTeX(*d.f.root()).count(QStringLiteral("\\MFRMfrac")), 1000);
  }
  // At the limit, whatever was read is read again once written, though the writer wraps the
  // innermost bare text in a group of its own.
  for (const QString& core : {field, QStringLiteral("x")}) {
    Doc d;
    ASSERT_EQ(d.read(nested(kMaxNesting, core)), ReadStatus::Ok);
    const QString written = EqToLaTeX(*d.f.root());
    Doc again;
    ASSERT_EQ(again.read(written), ReadStatus::Ok);
    EXPECT_EQ(EqToLaTeX(*again.f.root()), written);
  }
  {
    Doc d;
    d.items()[0]->FInside->SetAText(QStringLiteral("kept"));
    // The field is filled and the live elements are counted, so the refused read can be shown to
    // neither change the formula nor leave elements alive.
    const long before = TEqbody::liveCount();
    // One level past the limit refuses the whole text with TooDeep.
    EXPECT_EQ(d.read(nested(kMaxNesting + 1, field)), ReadStatus::TooDeep);
    EXPECT_EQ(d.compact(), u"\\MFRMplain{kept}");
    EXPECT_EQ(TEqbody::liveCount(), before) << "the trial read leaves nothing behind";
  }
  // Deep braces alone are no reason to refuse: only rows count.
  Doc d;
  // Three times the limit in opening braces still reads Ok, because braces alone add no rows.
  EXPECT_EQ(d.read(QStringLiteral("{").repeated(3 * kMaxNesting) + field), ReadStatus::Ok);
  EXPECT_EQ(d.compact(), u"\\MFRMplain{x}");
}

TEST(Reader, LongRowReadsAndWrites) {
  QString source;
  // A hundred thousand commands in one flat row: each must become its own item, and writing must
  // keep them all in order.
  for (int i = 0; i < 100000; ++i) source += QStringLiteral("\\MFRMplain{a}");
  Doc d;
  d.read(source);
  EXPECT_EQ(d.items().size(), 100000u);
  EXPECT_EQ(d.compact(), source);
}

}  // namespace
}  // namespace formulant::markup
