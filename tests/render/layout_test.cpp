// Layout: the measuring and placing rules of every kind, pinned with exact numbers, and the
// properties that hold for any formula (a fixed point; zoom without drift; long rows).

#include "render/layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_measurer.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "model/kind_table.h"
#include "model/round.h"
#include "render/marks.h"
#include "tree_check.h"

namespace formulant::render {
namespace {

using namespace model;
using testing::FakeMeasurer;
using testing::RowItems;

// A formula read from markup and laid out. The fake measurer makes a "Times New Roman" character
// h/2 wide and a "Symbol" character h/4, h being the font height.
struct Laid {
  // Reads the markup into the formula's first slot, then calls repaint on the root, so each test
  // reads geometry computed only after the whole tree is built.
  explicit Laid(const QString& markup) {
    markup::LaTeXToEq(markup, f.firstSlot());
    repaint(*f.root());
  }
  // The i-th element of the root row, in the order RowItems lists them; item(0) is the first
  // element the markup produced.
  TEqbody& item(int i) { return *RowItems(f.root())[i]; }
  // Declared before f, so it is constructed first and already exists when f is built with a
  // reference to it.
  FakeMeasurer m;
  Formula f{m};
};

// The first element of a row held by a PEqBody, such as the one field inside a bracket's body.
TEqbody& first(const PEqBody& row) {
  return *RowFirst(*row);
}

// A control's four geometry numbers, compared field by field through the defaulted ==; a mismatch
// prints through operator<< as {left, top, width, height}.
struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}
Box box(const TControl& c) {
  return {c.Left, c.Top, c.Width, c.Height};
}

// The fake measurer makes "ab" 2 x 20/2 = 20 wide and "xyz" 30; the row starts at 10, 10, so the
// second field sits at 10 + 20 + 1 = 31, and the row's width of 52 counts one pixel after each of
// the two items.
TEST(Layout, RowOfTwoFields) {
  Laid l(QStringLiteral("\\MFRMplain{ab}\\MFRMplain{xyz}"));
  const TEqbody& row = *l.f.root();
  EXPECT_EQ(box(row), (Box{10, 10, 20 + 30 + 2, 20}));
  EXPECT_DOUBLE_EQ(row.Baseline, 0.5);
  EXPECT_EQ(box(l.item(1)), (Box{10 + 20 + 1, 10, 30, 20}));
  EXPECT_EQ(box(*l.item(1).FInside), (Box{31, 10, 30, 20}));
  EXPECT_FALSE(row.List->Visible) << "the head is hidden";
}

// The numerator "abce" is 4 x 10 + 1 = 41 wide and the denominator "xy" 21; the height of 45 is
// two rows of 20 and a gap of 5, with the bar 22 down, which gives the baseline 22 / 45.
TEST(Layout, FractionOfOneFieldRows) {
  Laid l(QStringLiteral("\\MFRMfrac{\\MFRMplain{abce}}{\\MFRMplain{xy}}"));
  const TEqbody& frac = l.item(0);
  EXPECT_EQ(frac.Height, 45);
  EXPECT_EQ(frac.Width, 41 - 1) << "the wider row (40 + 1), less one";
  EXPECT_DOUBLE_EQ(frac.Baseline, 22.0 / 45);
  EXPECT_EQ(FractionBarOffset(frac), 22);
  EXPECT_EQ(box(*frac.IndL), (Box{10 + 20 - 10, 10 + 25, 21, 20})) << "the narrower row is centred";
  EXPECT_EQ(box(*frac.IndH), (Box{10, 10, 41, 20}));
  EXPECT_FALSE(frac.FInside->Visible);
}

TEST(Layout, ThreeRowStack) {
  // Rows of Round(64 x 0.32) = 20; the middle one the widest.
  Laid l(QStringLiteral("\\MFRMtover{\\MFRMplain{ab}}{\\MFRMplain{x}}{\\MFRMplain{abce}}"));
  const TEqbody& t = l.item(0);
  // 70 in all: three rows of 20 and two gaps of 5.
  EXPECT_EQ(t.Height, 20 + 20 + 5 + 20 + 5);
  EXPECT_EQ(t.IndBody, 41) << "the middle row's width";
  EXPECT_EQ(t.Width, 40);
  EXPECT_DOUBLE_EQ(t.Baseline, (0.5 * 20 + 20 + 2) / 70) << "half the middle row below the bar";
  EXPECT_EQ(box(*t.Body), (Box{10, 10 + 20 + 5, 41, 20}));
  EXPECT_EQ(box(*t.IndH), (Box{10 + 20 - 10, 10, 21, 20}));
  EXPECT_EQ(box(*t.IndL), (Box{10 + 20 - 5, 10 + 50, 11, 20}));
}

// For each height, the bar's width on screen and in a picture; at 200 the two differ, 3 against 4,
// and a height of 10 still gets 1.
TEST(Layout, FractionBarWidth) {
  struct Case {
    int height, screen, picture;
  };
  for (const Case& c : {Case{50, 1, 1}, Case{100, 2, 2}, Case{200, 3, 4}, Case{10, 1, 1}}) {
    // A free-standing element with no parent and only its Height set, so the width found depends
    // on that height alone.
    TEqbody frac(nullptr);
    frac.Height = c.height;
    EXPECT_EQ(FractionBarWidth(frac, false), c.screen) << c.height;
    EXPECT_EQ(FractionBarWidth(frac, true), c.picture) << c.height;
  }
}

// Brackets around a body row of the height `body` (one field), with the bracket characters given.
struct BracketCase {
  const char* name;
  int body;
  const char16_t* left;
  const char16_t* right;
  int labelHeight, labelFont, labelTop;  // of the left label, relative to the element's top
  // The element's height, and its body's top relative to the element's top.
  int height, bodyTop;
};

TEST(Layout, Brackets) {
  const BracketCase cases[] = {
      // D = 20: labels Round(34), top T - Round(8.5) = T - 8, height Round(25.5) = 26, body at T
      // + 3.
      {"parentheses", 20, u"(", u")", 34, 34, -8, 26, 3},
      // D = 16: the offset 0.34 and a font one pixel smaller than the label would be.
      {"d16", 16, u"(", u")", 26, 26, -5, 20, 2},
      // D = 14 and 18 (a row of fields always gives an even D) use 0.425 and the label's height.
      {"d14", 14, u"(", u")", 24, 24, -6, 18, 2},
      {"d18", 18, u"(", u")", 31, 31, -8, 23, 2},
      // Ceiling corners on both sides: labels Round(D x 1.5), the element Round(m x 1.1 x 0.75).
      {"ceiling", 20, u"\u00E9", u"\u016F", 30, 30, -2, 25, 2},
      // One corner only: the smaller factor wins.
      {"one_floor", 20, u"\u00EB", u")", 30, 30, -2, 26, 3},
  };
  // Each case builds a fresh measurer and formula, so no case sees what an earlier one laid out.
  for (const BracketCase& c : cases) {
    FakeMeasurer m;
    Formula f(m);
    TEqbody& e = *f.firstSlot();
    // Both heights are given before SetTemplate, and that is how the case's body height D reaches
    // the bracket.
    e.BaseHeight = e.Height = c.body;
    e.SetTemplate(TEbrack);
    e.SetBrackets(QString::fromUtf16(c.left), QString::fromUtf16(c.right));
    // The body's field gets one character, so the body row is not empty when it is measured.
    first(e.Body).FInside->SetAText(QStringLiteral("x"));
    repaint(*f.root());
    EXPECT_EQ(e.CharL->Height, c.labelHeight) << c.name;
    EXPECT_EQ(e.CharL->fontHeight(), c.labelFont) << c.name;
    EXPECT_EQ(e.CharL->Top - e.Top, c.labelTop) << c.name;
    EXPECT_EQ(e.Height, c.height) << c.name;
    EXPECT_EQ(e.Body->Top - e.Top, c.bodyTop) << c.name;
    // Ten pixels before the body, where Body->Left is checked below, and nine after it, where the
    // right label stands.
    EXPECT_EQ(e.Width, 10 + 9 + e.Body->Width) << c.name;
    EXPECT_EQ(e.CharL->Left, e.Left - 1) << c.name;
    EXPECT_EQ(e.Body->Left, e.Left + 10) << c.name;
  }
}

TEST(Layout, BracketBaselineAndRightOffsets) {
  Laid l(QStringLiteral(
      "\\MFRMbrackets{\\left\\|}{x}{\\right\\|}\\MFRMbrackets{\\left(}{x}{\\right\\rceil}"
      "\\MFRMbrackets{\\left(}{x}{\\right)}"));
  const TEqbody& bars = l.item(0);
  // The baseline 13 / 26 traced: the body starts 3 down and its single field's middle lies 10
  // lower, in an element 26 high.
  EXPECT_DOUBLE_EQ(bars.Baseline, 13.0 / 26) << "(10 + 3) / 26";
  EXPECT_EQ(bars.CharR->Left, bars.Left + bars.Width - 9 + 3)
      << "a bar stands 3 pixels further out";
  EXPECT_EQ(l.item(1).CharR->Left, l.item(1).Left + l.item(1).Width - 9 - 1) << "a corner 1 in";
  EXPECT_EQ(l.item(2).CharR->Left, l.item(2).Left + l.item(2).Width - 9);
}

// The left character given becomes a blank label, while the right parenthesis is kept as it was.
TEST(Layout, NoBracketBecomesABlankForGood) {
  Laid l{QString()};
  TEqbody& e = l.item(0);
  e.SetTemplate(TEbrack);
  e.SetBrackets(QStringLiteral("\u0106"), QStringLiteral(")"));
  repaint(*l.f.root());
  EXPECT_EQ(e.CharL->text(), u" ");
  EXPECT_EQ(e.CharR->text(), u")");
}

TEST(Layout, RootWithNarrowAndWideDegrees) {
  // The radicand row holds one field 20 high: the radical is Round(34) high.
  Laid narrow(QStringLiteral("\\MFRMroot{}{\\MFRMplain{x}}"));
  const TEqbody& r = narrow.item(0);
  // The degree row is Round(30 x 0.55) = 16 high, its empty field 10 wide (< 13).
  EXPECT_EQ(r.CharL->Height, 34);
  EXPECT_EQ(r.CharL->Width, 18);
  EXPECT_EQ(r.IndBody, 18);
  EXPECT_EQ(r.IndH->Left, r.Left + 13 - 11);
  EXPECT_EQ(r.CharL->Left, r.Left);
  // The degree (16) is higher than Round(34 x 0.3) = 10: everything moves down by 6.
  EXPECT_EQ(r.Height, Round(34 * 0.8) + 6);
  EXPECT_EQ(r.IndH->Top, r.Top);
  EXPECT_EQ(r.Body->Top, r.Top + 4 + 6);
  EXPECT_EQ(r.CharL->Top, r.Top - 2 + 6);
  // The width is 18 for the radical, 11 for the "x" row and the shift of 6.
  EXPECT_EQ(r.Width, 18 + 11 + 6);
  EXPECT_EQ(r.Body->Left, r.Left + 18 + 3);
  // The body's top is 4 + 6 = 10 down, and half of its 20 adds 10, so the baseline is 20 over the
  // height of Round(27.2) + 6 = 33.
  EXPECT_DOUBLE_EQ(r.Baseline, (10 + 0.5 * 20) / r.Height);
  // The overbar runs from 15 to 35 and lies 6 down, moved by the same shift as the rest of the
  // element.
  const RootBar bar = RootOverbar(r);
  EXPECT_EQ(bar.from, 18 - 3);
  EXPECT_EQ(bar.to, 18 + 6 + 11);
  EXPECT_EQ(bar.y, 6);

  Laid wide(QStringLiteral("\\MFRMroot{\\MFRMnplain{123}}{\\MFRMplain{x}}"));
  const TEqbody& w = wide.item(0);
  const int degree = w.IndH->Width;  // three characters of 8 plus 1
  ASSERT_GE(degree, 13);
  // With a degree of 25, the radical starts 25 - 13 = 12 to the right, and the body 5 past the
  // degree's right edge.
  EXPECT_EQ(w.IndBody, 5 + degree);
  EXPECT_EQ(w.IndH->Left, w.Left);
  EXPECT_EQ(w.CharL->Left, w.Left + degree - 13);
}

TEST(Layout, LowDegreeLeavesTheRootAtItsTop) {
  // A tall radicand makes the radical tall enough that the degree fits above its hook.
  Laid l(QStringLiteral("\\MFRMroot{}{\\MFRMfrac{\\MFRMfrac{a}{b}}{c}}"));
  const TEqbody& r = l.item(0);
  // The room above the radical's hook; a degree lower than this needs no shift.
  const int room = Round(r.CharL->Height * 0.3);
  ASSERT_LT(r.IndH->Height, room);
  EXPECT_EQ(r.Height, Round(r.CharL->Height * 0.8));
  // The degree stands on the hook: its bottom edge is at the room's bottom.
  EXPECT_EQ(r.IndH->Top, r.Top + room - r.IndH->Height);
  EXPECT_EQ(RootOverbar(r).y, 0);
}

TEST(Layout, IndexOverlaps) {
  struct Case {
    const char* name;
    const char16_t* markup;
    int height;
  };
  // A body 20 high overlaps Round(8) with each index 17 high.
  const Case cases[] = {
      {"both", u"\\MFRMboth{i}{j}{x}", 17 + 17 + 20 - 8 - 8},
      {"upper_only", u"\\MFRMhi{j}{x}", 17 + 20 - 8},
      {"lower_only", u"\\MFRMlo{i}{x}", 17 + 20 - 8},
  };
  for (const Case& c : cases) {
    Laid l(QString::fromUtf16(c.markup));
    const TEqbody& e = l.item(0);
    EXPECT_EQ(e.Height, c.height) << c.name;
    // The wider index, the body and 2 pixels between them.
    EXPECT_EQ(e.Width, std::max(e.IndH->Width, e.IndL->Width) + e.Body->Width + 2) << c.name;
    EXPECT_EQ(e.IndH->Left, e.Left + e.Body->Width + 2) << c.name;
    // The overlap of 8 applies only where an upper index exists; in the lower_only case IndH is 0
    // high and the body starts at the top.
    EXPECT_EQ(e.Body->Top, e.Top + e.IndH->Height - (e.IndH->Height ? 8 : 0)) << c.name;
  }
  // A body 30 high overlaps 10 (not Round(12)); an index lower than that overlaps 40 % of itself.
  FakeMeasurer m;
  Formula f(m);
  TEqbody& e = *f.firstSlot();
  // Setting the heights before SetTemplate makes the body 30 high, as checked next.
  e.BaseHeight = e.Height = 30;
  e.SetTemplate(TEindJ);
  repaint(*f.root());
  EXPECT_EQ(e.Body->Height, 30);
  EXPECT_EQ(e.Body->Top, e.Top + e.IndH->Height - 10);
  // The forced height is used by LayoutElement when it places e, so the overlap becomes Round(3.2)
  // = 3 and the body starts 5 down.
  e.IndH->Height = 8;  // as if the upper index were tiny
  LayoutElement(e);
  EXPECT_EQ(e.Body->Top, e.Top + 8 - Round(8 * 0.4));
}

TEST(Layout, OperatorsCentreTheirSignAndLimits) {
  Laid l(
      QStringLiteral("\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{ab}}"
                     "\\MFRMint{}{}{x}\\MFRMlim{\\lim}{\\MFRMplain{nabc}}{a}"));
  const TEqbody& sum = l.item(0);
  const Label& sg = *sum.Char;
  // Sign: font Round(33 x 1.04) = 34, one Symbol character of 8, plus 2.
  EXPECT_EQ(sg.Width, 34 / 4 + 2);
  EXPECT_EQ(sum.IndBody, 10) << "wider than the limits (8 each)";
  EXPECT_EQ(sum.Width, sum.Body->Width + 10);
  // Sign and column are both 10 wide, so centring leaves the sign at the column's left.
  EXPECT_EQ(sg.Left, sum.Left + 5 - 5);
  const int a = Ascent(*sum.Body);
  // The element moves down only when the upper limit and half the sign rise above the body's
  // ascent; the max clamps the shift at 0.
  const int s = std::max(sum.IndH->Height + 34 / 2 - a, 0);
  EXPECT_EQ(sum.Body->Top, sum.Top + s);
  // Round(3.4) = 3 pixels of raise.
  EXPECT_EQ(sg.Top, sum.Top + a - 17 + s - Round(34 * 0.1)) << "raised by a tenth of its font";
  // The sign spans 17 above and 17 below the body's ascent line, and the limits touch it from
  // below and above.
  EXPECT_EQ(sum.IndL->Top, sum.Top + a + 17 + s);
  EXPECT_EQ(sum.IndH->Top + sum.IndH->Height, sum.Top + a - 17 + s);

  const TEqbody& integral = l.item(1);
  // The integral follows the same rule as the sum, with the same half-sign of 17.
  EXPECT_EQ(integral.Char->Top,
            integral.Top + Ascent(*integral.Body) - 17 +
                std::max(integral.IndH->Height + 17 - Ascent(*integral.Body), 0));

  const TEqbody& lim = l.item(2);
  // The lim word's column, the body and 3 pixels.
  EXPECT_EQ(lim.Width, lim.Body->Width + lim.IndBody + 3);
  EXPECT_EQ(lim.IndBody, lim.IndL->Width) << "the row under the word is wider than the word";
  EXPECT_EQ(lim.IndH->Height, 0);
  // The word's middle sits on the body's ascent line.
  EXPECT_EQ(lim.Char->Top, lim.Top + Ascent(*lim.Body) - lim.Char->Height / 2);
}

TEST(Layout, AccentOverItsBody) {
  Laid l(QStringLiteral("\\vec{\\MFRMplain{abcd}}\\vec{\\MFRMplain{}}"));
  const TEqbody& wide = l.item(0);
  const Label& ac = *wide.Char;
  EXPECT_EQ(ac.fontHeight(), 16);
  // Round(13.6) = 14; the element is 14 + 20 = 34 high, and its baseline is (10 + 14) / 34.
  EXPECT_EQ(ac.Height, Round(16 * 0.85));
  EXPECT_EQ(wide.Body->Top, wide.Top + ac.Height);
  EXPECT_EQ(wide.Height, ac.Height + 20);
  EXPECT_EQ(ac.Left, wide.Left + (wide.Body->Width - ac.Width) / 2);
  EXPECT_DOUBLE_EQ(wide.Baseline, (10.0 + ac.Height) / wide.Height);
}

TEST(Layout, MatrixColumnsStandAnEmApart) {
  Laid l(QStringLiteral("\\MFRMover{a}{c}\\MFRMover{b}{d}\\MFRMtover{1}{2}{3}\\MFRMplain{x}"));
  const TEqbody &a = l.item(0), &b = l.item(1), &t = l.item(2), &x = l.item(3);
  // The gap is three quarters of the first column's upper-row height; columns stand 1 + gap apart,
  // and a plain field after them only 1.
  const int gap = MulRound(a.IndH->Height, 3, 4);
  EXPECT_GT(gap, 10);
  EXPECT_EQ(b.Left, a.Left + a.Width + 1 + gap);
  EXPECT_EQ(t.Left, b.Left + b.Width + 1 + ColumnGap(b, t));
  EXPECT_EQ(x.Left, t.Left + t.Width + 1) << "a field after a column takes the row's gap";
}

// A labelled decoration under a name the table lacks (a file may hold one) draws no mark, but
// its label stays within it, on its side (it was put below the element, over what follows).
TEST(Layout, AnUnknownLabelledDecorationKeepsItsLabelInside) {
  Laid l(
      QStringLiteral("\\MFRMdecorH{\\foo}{\\MFRMplain{ab}}{\\MFRMplain{k}}"
                     "\\MFRMdecorL{\\foo}{\\MFRMplain{ab}}{\\MFRMplain{k}}"));
  const TEqbody &over = l.item(0), &under = l.item(1);
  // No table entry exists for \foo, so no mark is drawn; the label and body still stack with
  // nothing between them.
  EXPECT_EQ(DecorationOf(over), nullptr);
  EXPECT_EQ(over.IndH->Top, over.Top);
  EXPECT_EQ(over.Body->Top, over.Top + over.IndH->Height);
  EXPECT_EQ(over.Height, over.IndH->Height + over.Body->Height);
  EXPECT_EQ(under.Body->Top, under.Top);
  EXPECT_EQ(under.IndL->Top, under.Top + under.Body->Height);
  EXPECT_EQ(under.Height, under.Body->Height + under.IndL->Height);
}

TEST(Layout, DecorationsTakeTheRoomOfTheirMarks) {
  Laid l(QStringLiteral(
      "\\MFRMdecor{\\underline}{\\MFRMplain{abcd}}\\MFRMdecor{\\overrightarrow}{\\MFRMplain{a}}"
      "\\MFRMdecor{\\boxed}{\\MFRMplain{ab}}\\MFRMdecor{\\cancel}{\\MFRMplain{ab}}"
      "\\MFRMdecorH{\\overbrace}{\\MFRMplain{abcd}}{\\MFRMplain{k}}"
      "\\MFRMdecorL{\\underbrace}{\\MFRMplain{a}}{\\MFRMplain{kkkkkk}}"
      "\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{\\MFRMplain{onto}}"));
  // The room MarkRoom gives the i-th element's decoration at its label's font height.
  const auto room = [&](int i) {
    const TEqbody& e = l.item(i);
    return MarkRoom(*DecorationOf(e), e.Char->fontHeight());
  };
  // Every body keeps its middle on the row's line.
  const TEqbody& row = *l.f.root();
  // The row's line in pixels; each of the first six bodies is checked to have its own line there,
  // and the seventh, the arrow with labels, is checked against its arrow below.
  const int line = row.Top + Round(row.Height * row.Baseline);
  for (int i = 0; i < 6; ++i) {
    const TEqbody& b = *l.item(i).Body;
    EXPECT_EQ(b.Top + Round(b.Height * b.Baseline), line) << i;
    EXPECT_NE(DecorationOf(l.item(i)), nullptr) << i;
  }

  const TEqbody& under = l.item(0);
  EXPECT_EQ(box(*under.Body), (Box{under.Left, under.Top, under.Width, 20}));
  EXPECT_EQ(under.Height, 20 + room(0));
  // The underline's band lies right under the 20-high body, across the full width and exactly the
  // room tall.
  EXPECT_EQ(MarkBand(under, *DecorationOf(under)),
            QRect(under.Left, under.Top + 20, under.Width, room(0)));

  const TEqbody& arrow = l.item(1);
  EXPECT_GE(arrow.Width, ShortestArrow(*DecorationOf(arrow), arrow.Char->fontHeight()));
  EXPECT_GT(arrow.Width, arrow.Body->Width) << "a short body gets the shortest arrow";
  EXPECT_EQ(arrow.Body->Top, arrow.Top + room(1));

  const TEqbody& boxed = l.item(2);
  const int pad = FramePadding(boxed.Char->fontHeight());
  const int side = SideMargin(boxed.Char->fontHeight());
  const int w = boxed.Body->Width;
  // Padding goes all round the body and a side margin on left and right; the band leaves the
  // margins out, so the frame does not reach the neighbouring elements.
  EXPECT_EQ(box(boxed), (Box{boxed.Left, boxed.Top, w + 2 * (pad + side), 20 + 2 * pad}));
  EXPECT_EQ(box(*boxed.Body), (Box{boxed.Left + side + pad, boxed.Top + pad, w, 20}));
  EXPECT_EQ(MarkBand(boxed, *DecorationOf(boxed)),
            QRect(boxed.Left + side, boxed.Top, w + 2 * pad, 20 + 2 * pad))
      << "the frame keeps clear of its neighbours";
  const TEqbody& struck = l.item(3);
  EXPECT_EQ(box(struck), box(*struck.Body)) << "a strike-through takes no room";

  const TEqbody& over = l.item(4);
  const TEqbody& label = *over.IndH;
  EXPECT_EQ(label.Top, over.Top);
  EXPECT_EQ(over.Body->Top, label.Top + label.Height + room(4));
  // The label's middle and the element's middle agree with both halves taken as integer division.
  EXPECT_EQ(label.Left + label.Width / 2, over.Left + over.Width / 2);
  EXPECT_FALSE(over.IndL->Visible) << "no row below";

  const TEqbody& brace = l.item(5);
  EXPECT_EQ(brace.Width, brace.IndL->Width) << "as wide as its wider label";
  EXPECT_EQ(brace.IndL->Top, brace.Body->Top + brace.Body->Height + room(5));
  EXPECT_EQ(MarkBand(brace, *DecorationOf(brace)).width(), brace.Body->Width)
      << "the brace spans the body only";

  const TEqbody& x = l.item(6);
  EXPECT_GT(x.Width, x.IndL->Width);
  const QRect shaft = MarkBand(x, *DecorationOf(x));
  EXPECT_GT(shaft.left(), x.Left) << "an arrow keeps clear of its neighbours";
  EXPECT_LT(shaft.right(), x.Left + x.Width - 1);
  EXPECT_GE(shaft.width(), x.IndL->Width);
  EXPECT_EQ(x.IndL->Top, x.IndH->Top + x.IndH->Height + room(6));
  // The arrow's middle is the band's middle, half its room under the upper label, to within half a
  // pixel.
  EXPECT_NEAR(x.Top + x.Height * x.Baseline, x.IndH->Top + x.IndH->Height + room(6) / 2.0, 0.5)
      << "the arrow lies on the row's line";
}

TEST(Layout, GreekItalics) {
  struct Case {
    const char16_t* letter;
    bool greekItalic;
    bool italic;
  };
  // With GreekItalic off nothing is italic; with it on, "a", "J" and "V" turn italic, while "A"
  // and the last character stay upright.
  const Case cases[] = {
      {u"a", true, true}, {u"A", true, false},  {u"J", true, true},
      {u"V", true, true}, {u"a", false, false}, {u"\u0141", true, false},
  };
  for (const Case& c : cases) {
    FakeMeasurer m;
    Formula f(m);
    TEqbody& e = *f.firstSlot();
    e.SetTemplate(TEgreek);
    e.FInside->SetAText(QString::fromUtf16(c.letter));
    f.root()->SetGreekItalic(c.greekItalic);
    repaint(*f.root());
    EXPECT_EQ(e.FInside->AFontStyle().italic, c.italic)
        << QString::fromUtf16(c.letter).toStdString();
  }
}

// Everything layout writes, in tree order.
std::vector<int> geometry(const TEqbody& root) {
  // Every number the layout writes, flattened into one vector in a fixed order so that two layouts
  // compare with ==.
  std::vector<int> g;
  auto add = [&](const TControl& c) { g.insert(g.end(), {c.Left, c.Top, c.Width, c.Height}); };
  std::function<void(const TEqbody&)> walk = [&](const TEqbody& e) {
    add(e);
    g.push_back(e.IndBody);
    // The baseline is kept as millionths truncated to int, so it can be compared with the
    // integers.
    g.push_back(int(e.Baseline * 1e6));
    if (e.FInside) add(*e.FInside);
    for (const Label* label :
         {static_cast<const Label*>(e.Char.get()), static_cast<const Label*>(e.CharL.get()),
          static_cast<const Label*>(e.CharR.get())})
      if (label) add(*label), g.push_back(label->fontHeight());
    // Children go in the order upper, lower, body, and then a list's row items, so a given
    // position always holds the same number.
    for (const PEqBody* c : {&e.IndH, &e.IndL, &e.Body})
      if (*c) walk(**c);
    if (e.FTemplate == TElist)
      for (const TEqbody* i = RowFirst(e); i; i = i->List.element()) walk(*i);
  };
  walk(root);
  return g;
}

// One of nearly every kind, some nested, so the properties below are checked over each placing
// rule.
const QString kEveryKind = QStringLiteral(
    "\\MFRMplain{x}\\MFRMint{0}{1}{\\MFRMfrac{a}{\\MFRMroot{3}{b}}}\\MFRMsum{i}{n}{a}"
    "\\MFRMprod{k}{}{b}\\MFRMbrackets{\\left(}{\\MFRMhi{2}{\\MFRMover{a}{b}}}{\\right\\rceil}"
    "\\MFRMchoose{n}{k}\\MFRMtover{a}{b}{c}\\MFRMboth{i}{j}{x}\\MFRMlo{i}{\\alpha }\\sin "
    "\\MFRMlim{\\lim}{n}{a}\\hat{\\MFRMbrackets{\\left\\|}{\\MFRMfrac{1}{2}}{\\right\\|}}\\leq ");

TEST(Layout, LayingOutAgainChangesNothing) {
  Laid l(kEveryKind);
  const std::vector<int> once = geometry(*l.f.root());
  repaint(*l.f.root());
  EXPECT_EQ(geometry(*l.f.root()), once);
  // Any single element laid out on its own, in any order, keeps its place and size.
  std::function<void(TEqbody&)> each = [&](TEqbody& e) {
    // Each element is laid out again on its own, before its children, and must land where the full
    // repaint put it.
    LayoutElement(e);
    for (const PEqBody* c : {&e.IndH, &e.IndL, &e.Body})
      if (*c) each(**c);
    if (e.FTemplate == TElist)
      for (TEqbody* i = RowFirst(e); i; i = i->List.element()) each(*i);
  };
  each(*l.f.root());
  EXPECT_EQ(geometry(*l.f.root()), once);
}

TEST(Layout, ZoomingBackAndForthDoesNotDrift) {
  Laid l(kEveryKind);
  const std::vector<int> at100 = geometry(*l.f.root());
  l.f.setZoom(150);
  repaint(*l.f.root());
  const std::vector<int> at150 = geometry(*l.f.root());
  // At 150 % the root's left of 10 becomes 15 and a 20-high field becomes 30.
  EXPECT_EQ(l.f.root()->Left, 15);
  EXPECT_EQ(l.item(0).Height, 30);
  EXPECT_EQ(l.item(0).FInside->Height, 30);
  EXPECT_EQ(l.item(2).Char->fontHeight(), Round(34 * 1.5)) << "the sum's sign font";
  // A hundred round trips; ASSERT stops at the first round that drifts and reports its number.
  for (int i = 0; i < 100; ++i) {
    l.f.setZoom(100);
    repaint(*l.f.root());
    ASSERT_EQ(geometry(*l.f.root()), at100) << "round " << i;
    l.f.setZoom(150);
    repaint(*l.f.root());
    ASSERT_EQ(geometry(*l.f.root()), at150) << "round " << i;
  }
  // Building at another zoom gives what building at 100 % and zooming gives.
  Laid z{QString()};
  z.f.setZoom(150);
  markup::LaTeXToEq(kEveryKind, z.f.firstSlot());
  repaint(*z.f.root());
  const std::vector<int> built = geometry(*z.f.root());
  ASSERT_EQ(built.size(), at150.size());
  for (std::size_t i = 0; i < built.size(); ++i) ASSERT_EQ(built[i], at150[i]) << "at " << i;
}

TEST(Layout, TrueHalvesGoToTheEvenNeighbour) {
  // Corner brackets 180 high: Round(180 x 1.1 x 0.75) = Round(148.5) = 148, though 1.1 in binary
  // is a hair above it.
  Laid l{QString()};
  TEqbody& e = l.item(0);
  e.SetTemplate(TEbrack);
  e.SetBrackets(QStringLiteral("\u00E9"), QStringLiteral("\u016F"));
  TEqbody& body = *e.Body;
  body.Height = 120;
  // D = 120, so the labels are 120 x 1.5 = 180, and the element is Round(148.5) = 148.
  body.Baseline = 0.5;  // D = 120, labels Round(180)
  LayoutElement(e);
  ASSERT_EQ(e.CharL->Height, 180);
  EXPECT_EQ(e.Height, 148);
  // Ties go to the even neighbour: 60.5 gives 60, 10.5 gives 10 and -1.5 gives -2.
  EXPECT_EQ(MulRound(55, 11, 10), 60);
  EXPECT_EQ(MulRound(150, 7, 100), 10);
  EXPECT_EQ(MulRound(-72, 1, 48), -2) << "-1.5";
}

TEST(Layout, ZeroHighElementsKeepAFiniteBaseline) {
  // A field 1 pixel high at 100 % is 0 high at 25 %: every kind built on it stays sound.
  const TTemplate kinds[] = {TEint,    TEsum,   TElim,  TEfrac, TEroot, TEbrack,
                             TEchoose, TEtover, TEindJ, TEindH, TEhat};
  for (TTemplate kind : kinds) {
    FakeMeasurer m;
    Formula f(m);
    TEqbody& e = *f.firstSlot();
    e.BaseHeight = e.Height = 1;
    e.SetTemplate(kind);
    // The zoom is set after the template is built, so the 1-pixel field is scaled to 25 % and
    // rounds to 0.
    f.setZoom(25);
    repaint(*f.root());
    std::function<void(const TEqbody&)> check = [&](const TEqbody& x) {
      // A NaN fails both comparisons, so a baseline found by dividing by a zero height is caught
      // here as well.
      EXPECT_TRUE(x.Baseline >= 0 && x.Baseline <= 1) << KindName(kind) << " " << x.Baseline;
      EXPECT_GT(x.Top, -1000) << KindName(kind);
      for (const PEqBody* c : {&x.IndH, &x.IndL, &x.Body})
        if (*c) check(**c);
      if (x.FTemplate == TElist)
        for (const TEqbody* i = RowFirst(x); i; i = i->List.element()) check(*i);
    };
    check(*f.root());
  }
}

TEST(Layout, DeeplyNestedBracketsAndRootsStayWithinBounds) {
  // Every level is about a third taller than the one inside it: 150 levels would pass any int.
  for (const char* open : {"\\MFRMbrackets{\\left(}{", "\\MFRMroot{}{"}) {
    const QString markup =
        QString::fromLatin1(open).repeated(150) + QStringLiteral("x") +
        (open[6] == 'b' ? QStringLiteral("}{\\right)}") : QStringLiteral("}")).repeated(150);
    Laid l(markup);
    const TEqbody& outer = l.item(0);
    // Over a million high yet no more than 2^26 = 67,108,864, so the growth is held in bound.
    EXPECT_GT(outer.Height, 1000000) << open;
    EXPECT_LE(outer.Height, 1 << 26) << open;
    EXPECT_TRUE(outer.Baseline >= 0 && outer.Baseline <= 1) << open;
    EXPECT_LE(l.f.root()->Height, 1 << 26) << open;
  }
}

TEST(Layout, LongRowsAreWalkedInLoops) {
  QString source = QStringLiteral("\\MFRMplain{a}").repeated(100000);
  Laid l(source);
  // Each "a" is 10 wide plus 1, so 100,000 of them make 1,100,000, and the last one starts at 10 +
  // 99,999 x 11 = 1,099,999.
  EXPECT_EQ(l.f.root()->Width, 100000 * (10 + 1));
  EXPECT_EQ(l.item(99999).Left, 10 + 99999 * 11);
}

}  // namespace
}  // namespace formulant::render
