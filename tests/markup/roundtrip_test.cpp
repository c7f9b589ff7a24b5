// Write, read, write again: a formula survives its own markup.

#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "tree_check.h"

namespace formulant::markup {
namespace {

using namespace model;
using testing::CheckLinks;
using testing::RowItems;

struct Doc {
  testing::FakeMeasurer m;
  Formula f{m};
  // Writes the root's markup alone. document() instead passes the root through DocumentMarkup, and
  // that is the form fed back to the reader below.
  QString markup() const { return EqToLaTeX(*f.root()); }
  QString document() const { return DocumentMarkup(*f.root()); }
};

// Writes `source`'s formula, reads it into a fresh formula, and returns both writings.
std::pair<QString, QString> twice(const QString& source) {
  Doc first;
  // The first formula is filled from the source; only its document form goes on to the second
  // read.
  LaTeXToEq(source, first.f.firstSlot());
  Doc second;
  // The second formula reads what the first one wrote, so anything DocumentMarkup adds or trims is
  // part of what must read back.
  LaTeXToEq(first.document(), second.f.firstSlot());
  // Links are checked on the formula that was read back. The caller then compares the two
  // writings.
  EXPECT_EQ(CheckLinks(second.f.root()), QStringList());
  return {first.document(), second.document()};
}

TEST(RoundTrip, EveryKindSurvives) {
  // Together the lines cover every template, several bracket pairs, symbols and functions,
  // accents, Polish letters in plain text, and unknown names inside commands that still have to
  // survive.
  const char16_t* kinds[] = {
      u"\\MFRMplain{x}\\MFRMnplain{12}\\MFRMnplain{ab}",
      u"\\MFRMint{0}{1}{x}\\MFRMsum{i}{n}{a}\\MFRMprod{k}{}{b}",
      u"\\MFRMfrac{a}{\\MFRMfrac{b}{c}}",
      u"\\MFRMroot{3}{x}\\MFRMroot{}{y}",
      u"\\MFRMbrackets{\\left(}{x}{\\right)}\\MFRMbrackets{\\left\\{}{x}{\\right.}"
      u"\\MFRMbrackets{\\left\\langle}{x}{\\right\\rfloor}",
      u"\\MFRMover{a}{b}\\MFRMtover{a}{b}{c}\\MFRMchoose{n}{k}",
      u"\\MFRMboth{i}{2}{x}\\MFRMhi{2}{y}\\MFRMlo{j}{z}",
      u"\\alpha \\Omega \\leq \\div \\angle \\ \\rightarrow \\foo ",
      u"\\sin \\log \\MFRMlim{\\lim}{n}{a}\\MFRMlim{\\liminf}{}{}",
      u"\\hat{x}\\vec{v}\\ddot{q}\\grave{e}\\acute{a}\\bar{z}\\tilde{n}\\check{c}\\breve{u}\\dot{"
      u"d}",
      u"\\MFRMplain{\u017C\u00F3\u0142\u0107 \u0179d\u017Ab\u0142o}",
      u"\\MFRMopoint{C}{}{f}\\MFRMdecor{\\boxed}{\\MFRMdecor{\\not}{=}}"
      u"\\MFRMdecorH{\\overbrace}{x}{k}\\MFRMdecorL{\\underbracket}{y}{}"
      u"\\MFRMxarrow{\\xrightarrow}{f}{}\\MFRMdecor{\\nosuchmark}{z}",
  };
  for (const char16_t* k : kinds) {
    const auto [once, again] = twice(QString::fromUtf16(k));
    EXPECT_EQ(once, again) << QString::fromUtf16(k).toStdString();
  }
}

TEST(RoundTrip, AnUnknownDecorationKeepsItsNameAndBody) {
  Doc d;
  LaTeXToEq(QStringLiteral("\\MFRMdecor{\\nosuchmark}{\\MFRMplain{z}}"), d.f.firstSlot());
  // The writer breaks its output with CR LF, so those pairs are removed before comparing.
  EXPECT_EQ(d.markup().remove(QStringLiteral("\r\n")),
            QStringLiteral("\\MFRMdecor{\\nosuchmark}{\\MFRMplain{z}}"));
}

TEST(RoundTrip, SymbolsAndBoldItalicComeBackAlteredADashedTextWhole) {
  Doc d;
  // Builds a three-item row by hand: a TEsymb element, a bold italic field, and a field whose text
  // begins with a dash. AddToList adds the next element, which is reached through List.
  TEqbody& symb = *d.f.firstSlot();
  symb.SetTemplate(TEsymb);
  symb.FInside->SetAText(QStringLiteral("\u0141"));
  symb.AddToList();
  symb.List->FInside->SetAFontStyle(TFontStyles{true, true});
  symb.List->FInside->SetAText(QStringLiteral("b"));
  symb.List->AddToList();
  symb.List->List->FInside->SetAText(QStringLiteral("\u2013x"));

  Doc back;
  // Reading the document back changes two of the three items on purpose, as the messages below
  // state.
  LaTeXToEq(d.document(), back.f.firstSlot());
  const auto items = RowItems(back.f.root());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->FTemplate, TEgreek) << "symbols come back as Greek elements";
  EXPECT_EQ(items[0]->FInside->AText(), u"\u0141");
  EXPECT_EQ(items[1]->FInside->AFontStyle(), TFontStyles::Upright())
      << "bold italic comes back upright";
  EXPECT_EQ(items[2]->FInside->FText, u"\u2013x") << "a text that begins with a dash, whole";
}

TEST(RoundTrip, DocumentsEndingInANameReadBack) {
  // Trimming a document removes the blank that ends its last name.
  const char16_t* endings[] = {
      u"\\alpha ",          u"\\sin ", u"\\div ",           u"\\angle ", u"\\ ",
      u"\\Leftrightarrow ", u"\\B ",   u"\\MFRMplain{x}\\ "};
  for (const char16_t* e : endings) {
    Doc d;
    LaTeXToEq(QString::fromUtf16(e), d.f.firstSlot());
    // The document must end on the last character of the trimmed ending, so the read-back below
    // tests a last name with no blank after it.
    ASSERT_EQ(d.document().back(), QStringView(e).trimmed().back());
    const auto [once, again] = twice(d.document());
    EXPECT_EQ(once, again) << QString::fromUtf16(e).toStdString();
  }
}

TEST(RoundTrip, BracesAndBackslashesInText) {
  // Texts full of braces and backslashes must be escaped so they open no group or command. The
  // "after" field behind each text catches an escape that swallows the next command.
  const char16_t* texts[] = {u"{",   u"}",  u"\\",     u"a{b",  u"f(x)}",   u"\\alpha",
                             u"x\\", u"}{", u"\\{\\}", u"/a\\", u"{\u0105}"};
  for (const char16_t* t : texts) {
    Doc d;
    d.f.firstSlot()->FInside->SetAText(QString::fromUtf16(t));
    d.f.firstSlot()->AddToList();
    d.f.firstSlot()->List->FInside->SetAText(QStringLiteral("after"));
    Doc back;
    LaTeXToEq(d.document(), back.f.firstSlot());
    const auto items = RowItems(back.f.root());
    ASSERT_EQ(items.size(), 2u) << QString::fromUtf16(t).toStdString();
    // Only the Polish escape changes anything: a /a in the text comes back as the letter it
    // escapes, so the expected text applies the same replacement.
    const QString expected =
        QString::fromUtf16(t).replace(QStringLiteral("/a"), QStringLiteral("\u0105"));
    EXPECT_EQ(items[0]->FInside->AText(), expected);
    EXPECT_EQ(items[1]->FInside->AText(), u"after");
  }
}

}  // namespace
}  // namespace formulant::markup
