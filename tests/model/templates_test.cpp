// Building each kind from a plain field: heights, labels and links of the construction table.

#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "model/formula.h"
#include "model/kind_table.h"
#include "tree_check.h"

namespace formulant::model {
namespace {

using testing::CheckLinks;
using testing::FakeMeasurer;
using testing::RowItems;

// Built owns one formula over a FakeMeasurer, and the formula's callback records each (body, info)
// pair in notes. Members are initialised in declaration order, so measurer and notes exist before
// formula's initialiser uses them.
struct Built {
  FakeMeasurer measurer;
  std::vector<std::tuple<PEqBody, TInfo>> notes;
  Formula formula{measurer,
                  [this](PEqBody co, TInfo info, int, int) { notes.emplace_back(co, info); }};
  // This assumes a new formula already has a first field. firstSlot() is dereferenced without a
  // check.
  TEqbody& first() { return *formula.firstSlot(); }
};

// An unset slot gives -1, so the tables can tell "not set" from a real height of 0, such as a
// limit's hidden upper index.
int height(const PEqBody& slot) {
  return slot ? slot->Height : -1;
}

// One row of the table: the expected heights after SetTemplate(kind) on a fresh field 20 high.
struct KindCase {
  const char* name;
  TTemplate kind;
  int height, indH, indL, body;  // -1: slot not set
};

// With this, gtest prints a failing case by its name rather than as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class Construction : public ::testing::TestWithParam<KindCase> {};

TEST_P(Construction, HeightsFromAFieldTwentyHigh) {
  const KindCase& c = GetParam();
  Built b;
  TEqbody& e = b.first();
  ASSERT_EQ(e.Height, 20);
  e.SetTemplate(c.kind);
  EXPECT_EQ(e.FTemplate, c.kind);
  EXPECT_EQ(e.Height, c.height);
  EXPECT_EQ(height(e.IndH), c.indH);
  EXPECT_EQ(height(e.IndL), c.indL);
  EXPECT_EQ(height(e.Body), c.body);
  // CheckLinks returns the problems it finds in the tree's links. An empty list means every link
  // is consistent after the construction.
  EXPECT_EQ(CheckLinks(b.formula.root()), QStringList());
  // A label is as high as its font.
  if (e.Char) {
    EXPECT_EQ(e.Char->Height, e.Char->fontHeight());
  }
  if (e.CharL) {
    EXPECT_EQ(e.CharL->Height, e.CharL->fontHeight());
  }
}

// Each case's name becomes the test's name suffix, so names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Construction,
    ::testing::Values(
        // 33 x 0.5 = 16.5 rounds to the even 16.
        KindCase{"integral", TEint, 33, 16, 16, 20}, KindCase{"sum", TEsum, 33, 16, 16, 20},
        KindCase{"product", TEmult, 33, 16, 16, 20}, KindCase{"limit", TElim, 33, 0, 16, 20},
        KindCase{"fraction", TEfrac, 44, 20, 20, 1}, KindCase{"stack", TEover, 44, 20, 20, 1},
        KindCase{"root", TEroot, 30, 16, -1, 20}, KindCase{"brackets", TEbrack, 20, -1, -1, 20},
        KindCase{"binomial", TEchoose, 20, -1, -1, 20},
        KindCase{"three_rows", TEtover, 64, 20, 20, 20},
        KindCase{"both_indices", TEindJ, 20, 17, 17, 20},
        KindCase{"upper_index", TEindH, 20, 17, 0, 20},
        KindCase{"lower_index", TEindL, 20, 0, 17, 20}, KindCase{"accent", TEhat, 20, -1, -1, 20},
        KindCase{"greek", TEgreek, 20, -1, -1, -1}, KindCase{"function", TEfunc, 20, -1, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The field built here is a second item, appended after the first by AddToList. Its height is set
// to c.field, so every derived height must follow that value rather than 20.
TEST(Construction, HeightsScaleWithTheField) {
  struct Case {
    TTemplate kind;
    int field, height, indH, indL, body;
  };
  const Case cases[] = {
      {TEint, 30, 50, 25, 25, 30},
      {TEfrac, 30, 66, 30, 30, 1},
      {TEroot, 16, 24, 13, -1, 16},
      {TEindJ, 33, 33, 27, 27, 33},
      {TEtover, 17, 54, 17, 17, 17},
      {TElim, 12, 20, 0, 10, 12},
      // Round(109.5) = 110, then Round(110 x 0.55) = Round(60.5) = 60: a true half, to even.
      {TEroot, 73, 110, 60, -1, 73},
  };
  for (const Case& c : cases) {
    Built b;
    TEqbody& first = b.first();
    first.AddToList();
    // A field of another height, as in a smaller row.
    TEqbody& e = *first.List;
    // BaseHeight and Height are set together, so whichever one the construction reads, it sees
    // c.field.
    e.BaseHeight = e.Height = c.field;
    e.SetTemplate(c.kind);
    EXPECT_EQ(e.Height, c.height) << KindName(c.kind);
    EXPECT_EQ(height(e.IndH), c.indH) << KindName(c.kind);
    EXPECT_EQ(height(e.IndL), c.indL) << KindName(c.kind);
    EXPECT_EQ(height(e.Body), c.body) << KindName(c.kind);
  }
}

// Only the sign-bearing kinds and the accent get a Char label. The accent's label is empty text in
// Symbol at font height 10.
TEST(Construction, SignLabels) {
  struct Case {
    TTemplate kind;
    QString text;
    QString font;
    int fontHeight;
  };
  const Case cases[] = {
      {TEint, QStringLiteral("\u0148"), QStringLiteral("Symbol"), 34},  // Round(33 x 1.04)
      {TEsum, QStringLiteral("\u013A"), QStringLiteral("Symbol"), 34},
      {TEmult, QStringLiteral("\u0150"), QStringLiteral("Symbol"), 34},
      {TElim, QStringLiteral("lim"), QStringLiteral("Times New Roman"), 20},  // Round(33 x 0.6)
      {TEhat, QString(), QStringLiteral("Symbol"), 10},
  };
  for (const Case& c : cases) {
    Built b;
    b.first().SetTemplate(c.kind);
    ASSERT_TRUE(b.first().Char) << KindName(c.kind);
    EXPECT_EQ(b.first().Char->text(), c.text) << KindName(c.kind);
    EXPECT_EQ(b.first().Char->fontName(), c.font) << KindName(c.kind);
    EXPECT_EQ(b.first().Char->fontHeight(), c.fontHeight) << KindName(c.kind);
  }
}

// The brackets' labels come from Symbol at 34 with XWidth 10. The root is added as the next item
// of the same row, and its radical label scales with its own height of 30.
TEST(Construction, BracketAndRadicalLabels) {
  Built b;
  TEqbody& brackets = b.first();
  brackets.SetTemplate(TEbrack);
  EXPECT_EQ(brackets.CharL->text(), u"(");
  EXPECT_EQ(brackets.CharR->text(), u")");
  EXPECT_EQ(brackets.CharL->fontHeight(), 34);
  EXPECT_EQ(brackets.CharL->XWidth, 10);
  EXPECT_EQ(brackets.CharR->fontName(), u"Symbol");

  brackets.AddToList();
  TEqbody& root = *brackets.List;
  root.SetTemplate(TEroot);
  EXPECT_EQ(root.CharL->text(), u"\u00D6");
  EXPECT_EQ(root.CharL->fontHeight(), 9);  // Round(30 x 0.3)
  EXPECT_EQ(root.CharL->XWidth, 15);
}

// A fraction's body is a one-wide placeholder whose PSelf is its own slot, yet it is not attached;
// the numerator row and its first item are attached. A limit's upper index and an upper index's
// lower slot are invisible and zero wide.
TEST(Construction, PlaceholdersAndHandlers) {
  Built b;
  TEqbody& frac = b.first();
  frac.SetTemplate(TEfrac);
  EXPECT_EQ(frac.Body->FTemplate, TENone);
  EXPECT_EQ(frac.Body->Width, 1);
  EXPECT_EQ(frac.Body->PSelf, frac.Body.slot());
  EXPECT_FALSE(frac.Body->attached());
  EXPECT_TRUE(frac.IndH->attached());
  EXPECT_TRUE(RowFirst(*frac.IndH)->attached());

  frac.AddToList();
  TEqbody& lim = *frac.List;
  lim.SetTemplate(TElim);
  EXPECT_EQ(lim.IndH->FTemplate, TENone);
  EXPECT_FALSE(lim.IndH->Visible);
  EXPECT_EQ(lim.IndH->Width, 0);
  EXPECT_EQ(lim.IndH->PSelf, nullptr);
  EXPECT_FALSE(lim.IndH->attached());

  lim.AddToList();
  TEqbody& sup = *lim.List;
  sup.SetTemplate(TEindH);
  EXPECT_EQ(sup.IndL->FTemplate, TENone);
  EXPECT_FALSE(sup.IndL->Visible);
  EXPECT_EQ(sup.IndL->Width, 0);
}

// The binomial is built as brackets whose body row holds a single TEover item, with one item in
// each of that item's rows.
TEST(Construction, BinomialIsParenthesesAroundAStack) {
  Built b;
  TEqbody& e = b.first();
  e.SetTemplate(TEchoose);
  EXPECT_EQ(e.FTemplate, TEchoose);
  EXPECT_EQ(e.CharL->text(), u"(");
  EXPECT_EQ(e.CharR->text(), u")");
  const auto items = RowItems(e.Body);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->FTemplate, TEover);
  EXPECT_EQ(RowItems(items[0]->IndH).size(), 1u);
  EXPECT_EQ(RowItems(items[0]->IndL).size(), 1u);
}

// Greek and function kinds change the inner text's font rather than adding labels: Symbol for
// Greek, Times New Roman for functions, both upright.
TEST(Construction, TextKindsRestyleTheField) {
  Built b;
  TEqbody& greek = b.first();
  greek.SetTemplate(TEgreek);
  EXPECT_EQ(greek.FInside->FFontName, u"Symbol");
  EXPECT_EQ(greek.FInside->AFontStyle(), TFontStyles::Upright());
  greek.AddToList();
  TEqbody& func = *greek.List;
  func.SetTemplate(TEfunc);
  EXPECT_EQ(func.FInside->FFontName, u"Times New Roman");
  EXPECT_EQ(func.FInside->AFontStyle(), TFontStyles::Upright());
}

// SetTemplate only builds from TENone or TEplain. A second call on a fraction leaves its kind and
// its numerator slot as they were.
TEST(Construction, OnlyNoneAndPlainChange) {
  Built b;
  TEqbody& e = b.first();
  e.SetTemplate(TEfrac);
  const Slot* numerator = e.IndH.slot();
  e.SetTemplate(TEint);
  EXPECT_EQ(e.FTemplate, TEfrac);
  EXPECT_EQ(e.IndH.slot(), numerator);

  // A row whose head exists builds nothing a second time.
  TEqbody& numRow = *e.IndH;
  const Slot* head = numRow.List.slot();
  // The kind is forced back to TENone so that the guard lets TElist through. The row's existing
  // head must then be reused, leaving one item.
  numRow.FTemplate = TENone;
  numRow.SetTemplate(TElist);
  EXPECT_EQ(numRow.List.slot(), head);
  EXPECT_EQ(RowItems(e.IndH).size(), 1u);
}

// A new formula's root row is at least 60 wide. Its single item is a plain field 30 wide, with
// empty text in italic only.
TEST(Construction, NewRowsAreAtLeastSixtyWide) {
  Built b;
  EXPECT_GE(b.formula.root()->Width, 60);
  const auto items = RowItems(b.formula.root());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Width, 30);
  EXPECT_EQ(items[0]->FTemplate, TEplain);
  EXPECT_TRUE(items[0]->FInside->AText().isEmpty());
  EXPECT_TRUE(items[0]->FInside->AFontStyle().isItalicOnly());
}

}  // namespace
}  // namespace formulant::model
