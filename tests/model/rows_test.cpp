// Growing and shrinking rows, removing elements, and the setters that walk the tree.

#include <gtest/gtest.h>

#include <functional>

#include "fake_measurer.h"
#include "model/formula.h"
#include "model/kind_table.h"
#include "tree_check.h"

namespace formulant::model {
namespace {

using testing::CheckLinks;
using testing::FakeMeasurer;
using testing::RowItems;

// Records each maintain event as the slot it names and its info, so a test can check what a field
// reported.
struct Notes {
  std::vector<std::pair<Slot*, TInfo>> seen;
  TMaintainEvent handler() {
    // The handler captures this, so the Notes must outlive the formula that calls it; each test
    // declares it first.
    return [this](PEqBody co, TInfo info, int, int) { seen.emplace_back(co.slot(), info); };
  }
};

// A field added after a fraction takes the plain height of 20, not the 44 of the fraction beside
// it.
TEST(Rows, NewFieldTakesTheHeadsHeightNotItsNeighbours) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& a = *f.firstSlot();
  a.AddToList();
  TEqbody& frac = *a.List;
  frac.SetTemplate(TEfrac);
  frac.AddToList();
  TEqbody& third = *frac.List;
  third.AddToList();
  EXPECT_EQ(frac.Height, 44);
  EXPECT_EQ(third.List->Height, 20);
  EXPECT_EQ(third.List->FTemplate, TEplain);
  // An empty list from CheckLinks means no broken link was found in the tree.
  EXPECT_EQ(CheckLinks(f.root()), QStringList());
}

TEST(Rows, AddingLeftAndRightKeepsTheOrder) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& b = *f.firstSlot();
  b.FInside->SetAText(QStringLiteral("b"));
  // AddToListLeft puts a new element before b and AddToList puts one after it, giving three items
  // in row order.
  b.AddToListLeft();
  b.AddToList();
  auto items = RowItems(f.root());
  ASSERT_EQ(items.size(), 3u);
  items[0]->FInside->SetAText(QStringLiteral("a"));
  items[2]->FInside->SetAText(QStringLiteral("c"));
  QString order;
  for (TEqbody* e : RowItems(f.root())) order += e->FInside->AText();
  EXPECT_EQ(order, u"abc");
  EXPECT_EQ(CheckLinks(f.root()), QStringList());
}

// The root stands in no row, so adding beside it leaves one item; the fraction's Body placeholder
// likewise takes no neighbour.
TEST(Rows, AddingOutsideARowDoesNothing) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& root = *f.root();
  root.AddToList();
  root.AddToListLeft();
  EXPECT_EQ(RowItems(f.root()).size(), 1u);

  TEqbody& frac = *f.firstSlot();
  frac.SetTemplate(TEfrac);
  frac.Body->AddToList();  // the placeholder stands in no row
  EXPECT_FALSE(frac.Body->List);
}

// Removing the only element of a row puts a fresh empty plain field in its place, so the row never
// becomes empty.
TEST(Rows, RemovingTheOnlyElementLeavesOneFreshField) {
  FakeMeasurer m;
  Notes notes;
  Formula f(m, notes.handler());
  PEqBody only = f.firstSlot();
  only->FInside->SetAText(QStringLiteral("x"));
  // The PEqBody held here keeps the removed element readable after mydestroy.
  only->mydestroy();
  const auto items = RowItems(f.root());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NE(items[0], only.element());
  EXPECT_EQ(items[0]->FTemplate, TEplain);
  EXPECT_TRUE(items[0]->FInside->AText().isEmpty());
  EXPECT_EQ(CheckLinks(f.root()), QStringList());
  // The removed element stays readable through its slot: unlinked, disabled, empty.
  EXPECT_EQ(only->FTemplate, TENone);
  EXPECT_FALSE(only->Enabled);
  EXPECT_FALSE(only->FInside);
  EXPECT_FALSE(only->List);
  EXPECT_EQ(only->PrevList, nullptr);
  // Its field reported the end of editing, with no element.
  ASSERT_FALSE(notes.seen.empty());
  // The last event names no slot and carries infoEditFinished.
  EXPECT_EQ(notes.seen.back(), std::make_pair(static_cast<Slot*>(nullptr), infoEditFinished));
}

TEST(Rows, RemovingOneOfTwoRelinksBothWays) {
  FakeMeasurer m;
  Formula f(m);
  // Runs twice, removing the second element and then the first, to check relinking from either
  // side.
  for (int keep : {0, 1}) {
    TEqbody& a = *f.firstSlot();
    a.FInside->SetAText(QStringLiteral("a"));
    a.AddToList();
    a.List->FInside->SetAText(QStringLiteral("b"));
    // With keep 0 the index is 1, removing "b"; with keep 1 it is 0, removing "a".
    RowItems(f.root())[1 - keep]->mydestroy();
    const auto items = RowItems(f.root());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->FInside->AText(), keep == 0 ? u"a" : u"b");
    EXPECT_EQ(CheckLinks(f.root()), QStringList());
  }
}

// liveCount counts existing TEqbody objects; once the formula goes out of scope it must be back at
// its start, so nothing built leaked.
TEST(Rows, RemovingAStructureFreesEverythingInIt) {
  FakeMeasurer m;
  const long before = TEqbody::liveCount();
  {
    Formula f(m);
    TEqbody& a = *f.firstSlot();
    a.AddToList();
    TEqbody& integral = *a.List;
    integral.SetTemplate(TEint);
    RowFirst(*integral.Body)->SetTemplate(TEfrac);
    const long built = TEqbody::liveCount();
    // Removing the integral must free its rows and the fraction nested in its body, so the count
    // falls below the built total.
    integral.mydestroy();
    EXPECT_LT(TEqbody::liveCount(), built);
    EXPECT_EQ(RowItems(f.root()).size(), 1u);
    EXPECT_EQ(CheckLinks(f.root()), QStringList());
  }
  EXPECT_EQ(TEqbody::liveCount(), before);
}

// 2000 rounds alternating fraction and binomial; each mydestroy leaves a fresh field in the first
// slot, which the next round reuses.
TEST(Rows, RepeatedBuildAndRemoveDoesNotGrow) {
  FakeMeasurer m;
  Formula f(m);
  const long start = TEqbody::liveCount();
  for (int round = 0; round < 2000; ++round) {
    TEqbody& e = *f.firstSlot();
    e.SetTemplate(round % 2 ? TEfrac : TEchoose);
    e.mydestroy();
  }
  EXPECT_EQ(TEqbody::liveCount(), start);
}

// A hundred thousand added elements in one row and as many in a numerator; removing them and
// destroying the formula must free every element, walking each row in a loop.
TEST(Rows, LongRowsNeitherRecurseNorLeak) {
  FakeMeasurer m;
  const long before = TEqbody::liveCount();
  {
    Formula f(m);
    TEqbody* last = f.firstSlot().element();
    for (int i = 0; i < 100000; ++i) {
      last->AddToList();
      last = last->List.element();
    }
    EXPECT_EQ(RowItems(f.root()).size(), 100001u);
    // Removing the row as a whole walks it in a loop.
    TEqbody* frac = f.firstSlot().element();
    frac->SetTemplate(TEfrac);
    TEqbody* numeratorField = RowFirst(*frac->IndH);
    // AddToList on the same field inserts right after it each time, so the numerator row grows to
    // 100001 items.
    for (int i = 0; i < 100000; ++i) numeratorField->AddToList();
    frac->mydestroy();
  }
  EXPECT_EQ(TEqbody::liveCount(), before);
}

// Elements held past their formula's end: links to the gone row and parent are cleared, while what
// each element holds stays linked.
TEST(Rows, AHeldElementOutlivesItsFormulaSafely) {
  FakeMeasurer m;
  PEqBody inRow, numeratorRow, inNumerator;
  {
    Formula f(m);
    TEqbody& frac = *f.firstSlot();
    frac.SetTemplate(TEfrac);
    frac.AddToList();
    inRow = frac.List;
    numeratorRow = frac.IndH;
    inNumerator = RowFirstSlot(numeratorRow);
  }
  // Their row and their parent are gone: nothing points at freed memory.
  EXPECT_EQ(inRow->PrevList, nullptr);
  EXPECT_EQ(inRow->PDaddy, nullptr);
  EXPECT_EQ(numeratorRow->PDaddy, nullptr);
  // What they hold is intact.
  EXPECT_EQ(inNumerator->PDaddy, numeratorRow.slot());
  EXPECT_EQ(CheckLinks(numeratorRow), QStringList());
  // Standing in no row, the held element takes no neighbours; removing works as anywhere.
  inRow->AddToList();
  inRow->AddToListLeft();
  EXPECT_FALSE(inRow->List);
  // mydestroy on a detached element still empties it to TENone.
  inRow->mydestroy();
  EXPECT_EQ(inRow->FTemplate, TENone);
  // Removing the only element of the held numerator row leaves one fresh field, as in any row.
  inNumerator->mydestroy();
  EXPECT_EQ(RowItems(numeratorRow).size(), 1u);
  numeratorRow->mydestroy();
}

// The head is the root row's List: mydestroy leaves it a plain field, and adding to its left adds
// no item, so the row keeps one item.
TEST(Rows, AHeadGoesOnlyWithItsRow) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& head = *f.root()->List;
  head.mydestroy();
  head.AddToListLeft();
  EXPECT_EQ(head.FTemplate, TEplain);
  EXPECT_EQ(RowItems(f.root()).size(), 1u);
  EXPECT_EQ(CheckLinks(f.root()), QStringList());
}

TEST(Setters, GreekStyleAndColourReachEveryRowOfEveryKind) {
  // Every kind's rows are visited; placeholders and the hidden row of a limit are not
  // Greek-styled; heads are never visited.
  const TTemplate kinds[] = {TEint,   TEsum,    TEmult,  TElim,  TEfrac, TEover, TEroot,
                             TEbrack, TEchoose, TEtover, TEindJ, TEindH, TEindL, TEhat};
  FakeMeasurer m;
  Formula f(m);
  TEqbody* last = f.firstSlot().element();
  // Each kind is set on the last element, then a new field is appended, so the row ends with a
  // plain field after the fourteen structures.
  for (TTemplate kind : kinds) {
    last->SetTemplate(kind);
    last->AddToList();
    last = last->List.element();
  }
  f.root()->SetGreekItalic(false);
  f.root()->SetColor(clWhite);
  // Walks every slot and row item: a head must keep Greek italics and black, a placeholder keeps
  // Greek italics, and every other element must have both switched.
  std::function<void(const TEqbody&, bool)> check = [&](const TEqbody& e, bool isHead) {
    const bool placeholder = e.FTemplate == TENone;
    EXPECT_EQ(e.FGreekItalic, isHead || placeholder) << KindName(e.FTemplate);
    EXPECT_EQ(e.FColor, isHead ? clBlack : clWhite) << KindName(e.FTemplate);
    for (const PEqBody* c : {&e.Body, &e.IndH, &e.IndL})
      if (*c) check(**c, false);
    if (e.FTemplate == TElist) {
      check(*e.List, true);
      // Row items follow the row's first item through List until a null link.
      for (TEqbody* i = RowFirst(e); i; i = i->List.element()) check(*i, false);
    }
  };
  check(*f.root(), false);
}

TEST(Setters, GreekItalicAndColourReachEveryElementButTheHeads) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& frac = *f.firstSlot();
  frac.SetTemplate(TEfrac);
  TEqbody& num = *RowFirst(*frac.IndH);
  num.SetTemplate(TEgreek);
  frac.AddToList();
  frac.List->SetTemplate(TEindJ);

  f.root()->SetGreekItalic(false);
  f.root()->SetColor(clWhite);
  EXPECT_FALSE(frac.FGreekItalic);
  EXPECT_FALSE(num.FGreekItalic);
  EXPECT_FALSE(frac.IndH->FGreekItalic);
  EXPECT_FALSE(RowFirst(*frac.List->IndL)->FGreekItalic);
  // The numerator row's head keeps true and black while the row and its items change.
  EXPECT_TRUE(frac.IndH->List->FGreekItalic) << "the head is not visited";
  EXPECT_EQ(num.FColor, clWhite);
  EXPECT_EQ(num.FInside->FColor, clWhite);
  EXPECT_EQ(RowFirst(*frac.List->Body)->FInside->FColor, clWhite);
  EXPECT_EQ(frac.IndH->List->FColor, clBlack) << "the head is not visited";

  // New children copy their parent's Greek style.
  frac.List->AddToList();
  frac.List->List->SetTemplate(TEsum);
  // The sum's body field is already non-italic, copied from its parent when the sum was built.
  EXPECT_FALSE(RowFirst(*frac.List->List->Body)->FGreekItalic);
}

// Empty names fall back to "sin" and "lim"; setters on a kind that does not use them change
// nothing, so a limit gets no CharL from SetBrackets.
TEST(Setters, NamesBracketsAndAccents) {
  FakeMeasurer m;
  Formula f(m);
  TEqbody& func = *f.firstSlot();
  func.SetTemplate(TEfunc);
  func.SetFuncName(QString());
  EXPECT_EQ(func.FInside->AText(), u"sin");
  func.SetFuncName(QStringLiteral("arctan"));
  EXPECT_EQ(func.FInside->AText(), u"arctan");

  func.AddToList();
  TEqbody& lim = *func.List;
  lim.SetTemplate(TElim);
  lim.SetLimName(QString());
  EXPECT_EQ(lim.Char->text(), u"lim");
  lim.SetLimName(QStringLiteral("limsup"));
  EXPECT_EQ(lim.Char->text(), u"limsup");
  lim.SetFuncName(QStringLiteral("cos"));  // not a function: nothing
  lim.SetBrackets(QStringLiteral("["), QStringLiteral("]"));
  EXPECT_FALSE(lim.CharL);

  lim.AddToList();
  TEqbody& hat = *lim.List;
  hat.SetTemplate(TEhat);
  hat.SetHat(QStringLiteral("\u00AE"), QStringLiteral("Symbol"));
  EXPECT_EQ(hat.Char->text(), u"\u00AE");
  EXPECT_EQ(hat.Char->fontHeight(), 16);  // Round(10 x 1.6)
  EXPECT_EQ(hat.Char->Width, 4);          // one Symbol character of the fake: 16 / 4

  hat.AddToList();
  TEqbody& brackets = *hat.List;
  brackets.SetTemplate(TEbrack);
  // The bracket labels hold the given characters as they are.
  brackets.SetBrackets(QStringLiteral("\u00E9"), QStringLiteral("\u016F"));
  EXPECT_EQ(brackets.CharL->text(), u"\u00E9");
  EXPECT_EQ(brackets.CharR->text(), u"\u016F");
}

}  // namespace
}  // namespace formulant::model
