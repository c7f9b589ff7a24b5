// The value dialog: the values typed for the letters, kept for the run; e and π set anew at each
// opening; the result in the locale's format with the places chosen; the two warnings; the menu
// entry that opens it.

#include "app/value_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/paper.h"
#include "locale_scope.h"
#include "message_boxes.h"
#include "model/numberrule.h"
#include "read_back.h"
#include "shown_window.h"
#include "tree_check.h"

namespace formulant::app {
namespace {

using testing::LocaleScope;

using Boxes = testing::AnsweredBoxes;

// The value cell of `letter` in `grid`.
QTableWidgetItem* Cell(ValueGrid* grid, char16_t letter) {
  return grid->valueCell(letter);
}

// The dialog over a formula read from markup, shown (which fills its grids).
class Shown {
 public:
  explicit Shown(const char16_t* markup)
      : formula(QString::fromUtf16(markup)), dialog([this] { return &formula.root(); }) {
    dialog.show();
  }
  testing::Read formula;
  ValueDialog dialog;
};

const QLocale kPolish(QLocale::Polish, QLocale::Poland);

TEST(ValueDialog, ComputesWithTheValuesTypedAndTellsWhatItCannot) {
  const LocaleScope polish(kPolish);
  struct Case {
    const char* name;
    const char16_t* markup;
    std::vector<std::pair<char16_t, const char16_t*>> latin, greek;  // cells typed
    int places;
    const char16_t* result;  // the result field afterwards
    const char16_t* box;     // the main instruction of the box shown, if one is
  };
  const char16_t* const kConstants = u"Błędny zapis jednej ze stałych!";
  const char16_t* const kFormula = u"Zapis wzoru uniemożliwia obliczenie wartości!";
  const Case cases[] = {
      {"2x with x = 3", u"\\MFRMnplain{2}\\MFRMplain{x}", {{u'x', u"3"}}, {}, 2, u"6,00", nullptr},
      {"five places", u"\\MFRMnplain{2}\\MFRMplain{x}", {{u'x', u"3"}}, {}, 5, u"6,00000", nullptr},
      {"a decimal typed",
       u"\\MFRMnplain{2}\\MFRMplain{x}",
       {{u'x', u"1,25"}},
       {},
       2,
       u"2,50",
       nullptr},
      {"no places", u"\\MFRMnplain{2}\\MFRMplain{x}", {{u'x', u"-1,5"}}, {}, 0, u"-3", nullptr},
      {"a minus written as an en dash",
       u"\\MFRMnplain{2}\\MFRMplain{x}",
       {{u'x', u"\u20131,5"}},
       {},
       2,
       u"-3,00",
       nullptr},
      {"a Greek letter", u"\\MFRMnplain{2}\\alpha", {}, {{u'a', u"4"}}, 1, u"8,0", nullptr},
      {"e as shown", u"\\MFRMplain{e}", {}, {}, 16, u"2,7182818284590500", nullptr},
      {"π as shown", u"\\MFRMnplain{2}\\pi", {}, {}, 4, u"6,2832", nullptr},
      {"an empty cell", u"\\MFRMnplain{2}\\MFRMplain{x}", {{u'y', u""}}, {}, 2, u"", kConstants},
      {"a letter in a cell",
       u"\\MFRMnplain{2}\\MFRMplain{x}",
       {{u'x', u"a"}},
       {},
       2,
       u"",
       kConstants},
      {"a Greek cell with a point",
       u"\\MFRMnplain{2}\\MFRMplain{x}",
       {},
       {{u'w', u"1.5"}},
       2,
       u"",
       kConstants},
      {"an equation",
       u"\\MFRMnplain{2}\\MFRMplain{x}\\MFRMplain{=}\\MFRMnplain{1}",
       {},
       {},
       2,
       u"",
       kFormula},
      {"a zero denominator",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{0}}",
       {},
       {},
       2,
       u"",
       kFormula},
  };
  for (const Case& c : cases) {
    Shown shown(c.markup);
    ValueDialog& d = shown.dialog;
    // A result left from before goes when a warning comes.
    d.result()->setText(QStringLiteral("1,00"));
    for (const auto& [letter, text] : c.latin)
      Cell(d.latinGrid(), letter)->setText(QString::fromUtf16(text));
    for (const auto& [letter, text] : c.greek)
      Cell(d.greekGrid(), letter)->setText(QString::fromUtf16(text));
    {
      const QSignalBlocker quiet(d.places());
      d.places()->setValue(c.places);
    }
    Boxes boxes;
    QTest::mouseClick(d.computeButton(), Qt::LeftButton);
    EXPECT_EQ(d.result()->text(), QString::fromUtf16(c.result)) << c.name;
    EXPECT_EQ(boxes.instructions, c.box ? QStringList{QString::fromUtf16(c.box)} : QStringList{})
        << c.name;
    if (c.box) {
      EXPECT_EQ(boxes.titles.value(0),
                c.box == kConstants ? u"Formulant 2014 - Ostrzeżenie" : u"Formulant 2014 - Błąd")
          << c.name;
    }
    EXPECT_TRUE(d.isVisible()) << c.name << ": the dialog stays open";
    if (c.box == kConstants) {
      // The cell at fault is the current one, on the page shown.
      ValueGrid* grid = c.latin.empty() ? d.greekGrid() : d.latinGrid();
      const char16_t letter = c.latin.empty() ? c.greek[0].first : c.latin[0].first;
      EXPECT_EQ(grid->currentItem(), Cell(grid, letter)) << c.name;
      EXPECT_TRUE(grid->isVisible()) << c.name;
    }
    // Mend the cells for the cases after this one.
    for (const auto& [letter, text] : c.latin)
      Cell(d.latinGrid(), letter)->setText(QStringLiteral("0"));
    for (const auto& [letter, text] : c.greek)
      Cell(d.greekGrid(), letter)->setText(QStringLiteral("0"));
    d.compute();
  }
}

TEST(ValueDialog, KeepsTheValuesComputedAndSetsEAndPiAnewAtEachOpening) {
  const LocaleScope polish(kPolish);
  Shown shown(u"\\MFRMnplain{2}\\MFRMplain{x}");
  ValueDialog& d = shown.dialog;
  // Typed into the cell as the user types: x, the formula's letter, is current as the dialog
  // opens; the digits, each to the widget that has the focus by then; then "Oblicz".
  QApplication::setActiveWindow(&d);
  for (const char key : {'1', '0', '0'}) QTest::keyClick(QApplication::focusWidget(), key);
  Cell(d.latinGrid(), u'e')->setText(QStringLiteral("5"));
  Cell(d.greekGrid(), u'p')->setText(QStringLiteral("7"));
  QTest::mouseClick(d.computeButton(), Qt::LeftButton);
  EXPECT_EQ(d.result()->text(), u"200,00");
  EXPECT_EQ(eval::Entry(LatinValues(), u'e'), 5);
  // Typed and not computed: dropped when the dialog closes.
  Cell(d.latinGrid(), u'y')->setText(QStringLiteral("9"));
  QTest::mouseClick(d.closeButton(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());

  d.show();
  EXPECT_EQ(Cell(d.latinGrid(), u'x')->text(), u"100");
  EXPECT_EQ(Cell(d.latinGrid(), u'y')->text(), u"0");
  EXPECT_EQ(Cell(d.latinGrid(), u'e')->text(), u"2,71828182845905");
  EXPECT_EQ(Cell(d.greekGrid(), u'p')->text(), u"3,14159265358979");
  EXPECT_EQ(Cell(d.greekGrid(), u'x')->text(), u"0");
  EXPECT_EQ(d.result()->text(), u"") << "a new opening shows no result";
  Cell(d.latinGrid(), u'x')->setText(QStringLiteral("0"));
  d.compute();
}

// The letters the element uses stand out in bold in their rows (the rows keep their order, A to
// z), the first current for a number to be typed.
TEST(ValueDialog, MarksTheLettersOfTheElementAndTheFirstReadyToType) {
  const LocaleScope polish(kPolish);
  const auto bold = [](const ValueGrid* grid) {
    QString letters;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->item(row, 0)->font().bold()) letters += grid->item(row, 0)->text();
    return letters;
  };
  // x² + y·α, then B alone, then nothing but numbers, then a Greek letter before a Latin one.
  const testing::Read power(QStringLiteral(
      "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMplain{y}\\alpha "));
  const testing::Read single(QStringLiteral("\\MFRMplain{B}"));
  const testing::Read numbers(QStringLiteral("\\MFRMnplain{2}\\MFRMplain{+}\\MFRMnplain{3}"));
  const testing::Read greekFirst(QStringLiteral("\\omega \\MFRMplain{t}"));
  const testing::Read* formula = &power;
  ValueDialog d([&formula] { return &formula->root(); });
  eval::Entry(LatinValues(), u'x') = 7;

  d.show();
  QApplication::setActiveWindow(&d);
  EXPECT_EQ(d.latinGrid()->item(0, 0)->text(), u"A") << "the rows keep their order";
  EXPECT_EQ(bold(d.latinGrid()), u"xy");
  EXPECT_EQ(bold(d.greekGrid()), u"a");
  EXPECT_EQ(Cell(d.latinGrid(), u'x')->text(), u"7");
  EXPECT_TRUE(d.latinGrid()->isVisible());
  EXPECT_EQ(d.latinGrid()->currentItem(), Cell(d.latinGrid(), u'x'));
  EXPECT_EQ(d.greekGrid()->currentItem(), Cell(d.greekGrid(), u'a'));
  ASSERT_EQ(QApplication::focusWidget(), d.latinGrid());
  // What is typed replaces the value shown.
  QTest::keyClicks(d.latinGrid(), QStringLiteral("5"));
  Cell(d.latinGrid(), u'y')->setText(QStringLiteral("2"));
  Cell(d.greekGrid(), u'a')->setText(QStringLiteral("3"));
  QTest::mouseClick(d.computeButton(), Qt::LeftButton);
  EXPECT_EQ(d.result()->text(), u"31,00");
  EXPECT_EQ(eval::Entry(LatinValues(), u'x'), 5);
  EXPECT_EQ(eval::Entry(LatinValues(), u'B'), 0);
  d.reject();

  formula = &single;
  d.show();
  EXPECT_EQ(bold(d.latinGrid()), u"B");
  EXPECT_EQ(bold(d.greekGrid()), u"");
  EXPECT_EQ(Cell(d.latinGrid(), u'x')->text(), u"5");
  EXPECT_EQ(d.latinGrid()->currentItem(), Cell(d.latinGrid(), u'B'));
  d.reject();

  // No letters: nothing marked.
  formula = &numbers;
  d.show();
  EXPECT_EQ(bold(d.latinGrid()), u"");
  EXPECT_EQ(bold(d.greekGrid()), u"");
  d.reject();

  formula = &greekFirst;
  d.show();
  QApplication::setActiveWindow(&d);
  EXPECT_EQ(bold(d.greekGrid()), u"w");
  EXPECT_EQ(bold(d.latinGrid()), u"t");
  EXPECT_TRUE(d.greekGrid()->isVisible()) << "the page of the first letter";
  EXPECT_EQ(d.greekGrid()->currentItem(), Cell(d.greekGrid(), u'w'));
  EXPECT_EQ(QApplication::focusWidget(), d.greekGrid());
  d.reject();

  for (const auto& [table, letter] :
       {std::pair{&LatinValues(), u'x'}, {&LatinValues(), u'y'}, {&GreekValues(), u'a'}})
    eval::Entry(*table, letter) = 0;
}

TEST(ValueDialog, EachChangeOfThePlacesComputesAgain) {
  const LocaleScope polish(kPolish);
  Shown shown(u"\\MFRMnplain{2}\\MFRMplain{x}");
  ValueDialog& d = shown.dialog;
  Cell(d.latinGrid(), u'x')->setText(QStringLiteral("3"));
  EXPECT_EQ(d.places()->value(), 2);
  EXPECT_EQ(d.closeButton()->text(), u"Anuluj");
  const std::pair<int, const char16_t*> steps[] = {
      {1, u"6,000"}, {1, u"6,0000"}, {1, u"6,00000"}, {-5, u"6"}, {20, u"6,000000000000000000"}};
  for (const auto& [step, shown] : steps) {
    d.places()->stepBy(step);
    EXPECT_EQ(d.result()->text(), QString::fromUtf16(shown)) << d.places()->value();
  }
  EXPECT_EQ(d.places()->value(), 20) << "0 to 20";
  EXPECT_TRUE(d.places()->findChild<QLineEdit*>()->isReadOnly()) << "only the arrows change it";
  EXPECT_EQ(d.closeButton()->text(), u"Zamknij");
  // The button keeps its new caption, and the number of places stays, from one opening to the
  // next.
  d.reject();
  d.show();
  EXPECT_EQ(d.closeButton()->text(), u"Zamknij");
  EXPECT_EQ(d.places()->value(), 20);
  Cell(d.latinGrid(), u'x')->setText(QStringLiteral("0"));
  d.compute();
}

TEST(ValueDialog, CellTextsShowFifteenDigits) {
  const std::pair<double, const char16_t*> cases[] = {
      {0, u"0"},
      {2.718281828459045, u"2,71828182845905"},
      {-0.5, u"-0,5"},
      {0.1 + 0.2, u"0,3"},
      {0.00001, u"0,00001"},
      {0.000001, u"1E-6"},
      {123456789012345, u"123456789012345"},
      {1e15, u"1E15"},
      {-2.5e20, u"-2,5E20"},
      {1.7976931348623157e308, u"1,79769313486231E308"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ValueCellText(value, u','), QString::fromUtf16(text)) << value;
    // What a cell shows reads back as a number, the value rounded to 15 digits.
    EXPECT_TRUE(model::ReadFloat(ValueCellText(value, u','), u',')) << value;
  }
}

TEST(ValueDialog, OpensFromTheEditMenuWhenAnElementIsCurrentAndNoFieldIsEdited) {
  const LocaleScope polish(kPolish);
  ShownWindow w;
  MainWindow& m = w.window;
  m.session().paste(QStringLiteral("\\MFRMnplain{2}\\MFRMplain{x}"));
  m.action(QStringLiteral("Zaznaczwzr1"))->trigger();
  QAction* entry = m.action(QStringLiteral("EditDerive"));
  ASSERT_TRUE(m.session().active());
  ASSERT_FALSE(m.session().editedField());
  EXPECT_TRUE(entry->isEnabled());
  const model::TEqbody* before = m.session().active();

  // The dialog computes the current element; the keys typed in it stay in it.
  QString result;
  QTimer::singleShot(0, [&result] {
    auto* d = qobject_cast<ValueDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    Cell(d->latinGrid(), u'x')->setText(QStringLiteral("3"));
    d->latinGrid()->setCurrentItem(Cell(d->latinGrid(), u'a'));
    QTest::keyClick(d->latinGrid(), Qt::Key_Right);
    QTest::keyClick(d->latinGrid(), Qt::Key_Down);
    d->compute();
    result = d->result()->text();
    Cell(d->latinGrid(), u'x')->setText(QStringLiteral("0"));
    d->compute();
    d->reject();
  });
  entry->trigger();
  EXPECT_EQ(result, u"6,00");
  EXPECT_EQ(m.session().active(), before) << "the formula's selection did not move";

  // A field being edited: the entry waits.
  const model::TEqbox& field = *testing::RowItems(m.session().formula().root())[1]->FInside;
  QTest::mouseClick(
      m.paper(), Qt::LeftButton, {},
      Paper::kPaperOrigin + QPoint(field.Left + field.Width / 2, field.Top + field.Height / 2));
  ASSERT_TRUE(m.session().editedField());
  EXPECT_FALSE(entry->isEnabled());
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
  ASSERT_FALSE(m.session().editedField());
  EXPECT_TRUE(entry->isEnabled());
}

}  // namespace
}  // namespace formulant::app
