// The formula as a screen reader's tree: one object per element and row, named by what it says,
// and objects of removed elements that answer as gone instead of reaching freed memory.

#include "app/paper_accessible.h"

#include <gtest/gtest.h>

#include "app/paper.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

PaperAccessible& paperOf(ShownWindow& shown) {
  auto* paper =
      dynamic_cast<PaperAccessible*>(QAccessible::queryAccessibleInterface(shown.window.paper()));
  EXPECT_NE(paper, nullptr);
  return *paper;
}

QStringList childNames(QAccessibleInterface& parent) {
  QStringList names;
  for (int i = 0; i < parent.childCount(); ++i) names << parent.child(i)->text(QAccessible::Name);
  return names;
}

TEST(PaperAccessible, TheFormulaAsATree) {
  ShownWindow shown;
  shown.window.session().rebuild(QStringLiteral(
      "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{+}\\MFRMplain{}\\alpha "));
  shown.window.paper()->refresh();
  PaperAccessible& paper = paperOf(shown);
  EXPECT_EQ(paper.role(), QAccessible::Client);
  EXPECT_EQ(
      paper.text(QAccessible::Name),
      QStringLiteral("Wzór: ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka plus alfa"));
  EXPECT_EQ(childNames(paper), (QStringList{"ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka",
                                            "plus", "puste pole", "alfa"}));
  // A template's rows, each named by its place, hold its elements; each knows its parent.
  QAccessibleInterface* fraction = paper.child(0);
  EXPECT_EQ(fraction->role(), QAccessible::ListItem);
  EXPECT_EQ(childNames(*fraction), (QStringList{"licznik: 1", "mianownik: 2"}));
  QAccessibleInterface* numerator = fraction->child(0);
  EXPECT_EQ(numerator->parent(), fraction);
  EXPECT_EQ(numerator->child(0)->parent(), numerator);
  EXPECT_EQ(fraction->parent(), &paper);
  EXPECT_EQ(paper.indexOfChild(paper.child(3)), 3);
  EXPECT_EQ(fraction->indexOfChild(numerator), 0);
  // The object of an element is made once and kept; it lies where the element is drawn.
  EXPECT_EQ(paper.child(0), fraction);
  EXPECT_TRUE(fraction->rect().isValid());
  EXPECT_EQ(paper.childAt(fraction->rect().center().x(), fraction->rect().center().y()), fraction);

  // The current element is selected, a plain field editable.
  shown.window.session().setActive(shown.window.session().formula().root()->List->List);
  EXPECT_TRUE(fraction->state().selected);
  EXPECT_FALSE(paper.child(1)->state().selected);
  EXPECT_TRUE(paper.child(1)->state().editable);
  EXPECT_FALSE(fraction->state().editable);
}

TEST(PaperAccessible, ObjectsOfRemovedElementsAnswerAsGone) {
  ShownWindow shown;
  edit::Session& session = shown.window.session();
  session.rebuild(QStringLiteral("\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{x}"));
  shown.window.paper()->refresh();
  PaperAccessible& paper = paperOf(shown);
  QAccessibleInterface* fraction = paper.child(0);
  QAccessibleInterface* one = fraction->child(0)->child(0);
  ASSERT_TRUE(one->isValid());
  // A new formula: every object of the old one is gone, and says nothing.
  session.newFormula();
  shown.window.paper()->refresh();
  for (QAccessibleInterface* gone : {fraction, one}) {
    EXPECT_FALSE(gone->isValid());
    EXPECT_TRUE(gone->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(gone->childCount(), 0);
    EXPECT_EQ(gone->parent(), nullptr);
    EXPECT_TRUE(gone->state().invalid);
  }
  EXPECT_EQ(childNames(paper), QStringList{"puste pole"});
  EXPECT_EQ(paper.text(QAccessible::Name), QStringLiteral("Wzór, pusty"));
}

}  // namespace
}  // namespace formulant::app
