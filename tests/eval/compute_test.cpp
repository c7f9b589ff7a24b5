// The evaluator: each kind's value, the row with its operators, implied multiplication and
// mixed numbers, the 15-digit arithmetic, the functions, and the failures.

#include "eval/compute.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <optional>

#include "locale_scope.h"
#include "read_back.h"

namespace formulant::eval {
namespace {

using testing::Read;

using testing::LocaleScope;

// One table row: `markup` is parsed by Read into a formula tree, and `value` is the exact double
// that Compute must return; an empty `value` means Compute must throw EvalError.
struct Case {
  const char* name;
  const char16_t* markup;
  std::optional<double> value;  // nothing: the evaluation fails
};

// The variable tables that every Compute call here reads. A letter the constructor does not set
// holds zero.
class Values {
 public:
  // Both tables are zero-filled first, then four entries are set. The Greek table is indexed by a
  // Latin code: the test expects \xi to read 7, which is the Greek entry under 'x'. Cases depend
  // on these numbers, e.g. x = 4 and b = 4, so x times b is 16.
  Values() {
    latin.fill(0);
    greek.fill(0);
    Entry(latin, u'x') = 4;
    Entry(latin, u'a') = 3;
    Entry(latin, u'b') = 4;
    Entry(greek, u'x') = 7;  // ξ
  }
  // Passed to Compute by address. FailingLeavesTheTablesAsTheyWere checks that a throw leaves
  // `latin` unchanged.
  Arr latin, greek;
};

// Runs each row against one shared, const Values, so no row can see another row's values. A row
// that expects a value but throws is reported with the exception text and does not end the loop. A
// row that expects nothing must throw EvalError.
void expectCases(const Case* begin, const Case* end) {
  const Values v;
  for (const Case* c = begin; c != end; ++c) {
    const Read formula(QString::fromUtf16(c->markup));
    if (c->value) {
      try {
        // The comparison is exact, not approximate, so an expected value must carry the digits the
        // evaluator keeps. Three thirds are written as 0.999999999999999, not 1.
        EXPECT_EQ(Compute(formula.root(), &v.latin, &v.greek), *c->value) << c->name;
      } catch (const EvalError& e) {
        ADD_FAILURE() << c->name << ": " << e.what();
      }
    } else {
      // Only a throw of type EvalError passes here. A value, or another exception type, fails the
      // row.
      EXPECT_THROW(Compute(formula.root(), &v.latin, &v.greek), EvalError) << c->name;
    }
  }
}

// In the markup, the first group of \MFRMhi is the exponent and the second is the base, because
// hi{2}{-2} gives 4 and not 0.25. Likewise the first group of \MFRMroot is the degree and the
// first group of \MFRMlo is the base: lo{2} lg 8 gives 3.
TEST(Compute, ValuesOfEachKind) {
  // The C locale makes the point the decimal separator, as "0.5" and "1e300" need. Under Polish
  // rules the same point fails (see NumbersInTheLocaleFormat).
  const LocaleScope c(QLocale::c());
  // Range edges traced in these rows: 170! is about 7.26e306 and fits in a double, so 171! fails.
  // tanh 1000 gives 1 even though e^1000 overflows, which exp 1000 shows by failing. A 20-digit π
  // becomes 3.14159265358979, its first 15 digits.
  const Case cases[] = {
      {"Latin variable", u"\\MFRMplain{x}", 4},
      {"Greek variable reads the Greek table", u"\\xi ", 7},
      {"factorial", u"\\MFRMnplain{5!}", 120},
      {"factorials of 0 and 1", u"\\MFRMnplain{0!}\\MFRMplain{+}\\MFRMnplain{1!}", 2},
      {"171! fails", u"\\MFRMnplain{171!}", std::nullopt},
      {"a huge factorial fails at once", u"\\MFRMnplain{1e300!}", std::nullopt},
      {"a letter with ! is no number", u"\\MFRMplain{x!}", std::nullopt},
      {"fraction", u"\\MFRMfrac{\\MFRMnplain{3}}{\\MFRMnplain{4}}", 0.75},
      {"division by zero", u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{0}}", std::nullopt},
      {"root of degree 2", u"\\MFRMroot{\\MFRMnplain{2}}{\\MFRMnplain{9}}", 3},
      {"root of 0", u"\\MFRMroot{\\MFRMnplain{2}}{\\MFRMnplain{0}}", 0},
      {"odd root of a negative number", u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMnplain{-8}}",
       std::nullopt},
      {"root of a negative number without its degree",
       u"\\MFRMroot{\\MFRMplain{}}{\\MFRMplain{-}\\MFRMnplain{4}}", std::nullopt},
      {"whole power of a negative base",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{-}\\MFRMnplain{2}}", 4},
      {"power of a negative number field", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMnplain{-2}}", 4},
      {"half power of a negative base", u"\\MFRMhi{\\MFRMnplain{0.5}}{\\MFRMnplain{-2}}",
       std::nullopt},
      {"zero to a negative power", u"\\MFRMhi{\\MFRMnplain{-1}}{\\MFRMnplain{0}}", std::nullopt},
      {"logarithm to a base", u"\\MFRMlo{\\MFRMnplain{2}}{\\lg }\\MFRMnplain{8}", 3},
      {"lg without a base is no function", u"\\lg \\MFRMnplain{8}", 0},
      {"ln", u"\\ln \\MFRMnplain{1}", 0},
      {"log", u"\\log \\MFRMnplain{100}", 2},
      {"logarithm of zero", u"\\log \\MFRMnplain{0}", std::nullopt},
      {"arc sine outside its domain", u"\\arcsin \\MFRMnplain{2}", std::nullopt},
      {"cotangent of zero", u"\\ctg \\MFRMnplain{0}", std::nullopt},
      {"tanh beyond the double range of e^x", u"\\tanh \\MFRMnplain{1000}", 1},
      {"exp beyond the range", u"\\exp \\MFRMnplain{1000}", std::nullopt},
      {"a function at the end of a row", u"\\MFRMnplain{2}\\sin ", 0},
      {"absolute value", u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{-}\\MFRMnplain{3}}{\\right\\|}",
       3},
      {"parentheses", u"\\MFRMbrackets{\\left(}{\\MFRMplain{-}\\MFRMnplain{3}}{\\right)}", -3},
      {"the norm of a number",
       u"\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{-}\\MFRMnplain{3}}{\\right\\Vert}", 3},
      {"kinds without a value", u"\\MFRMsum{}{}{\\MFRMplain{x}}\\MFRMnplain{5}", 0},
      {"an empty field", u"\\MFRMplain{}", std::nullopt},
      {"an unknown function leaves its argument alone", u"\\lg \\MFRMplain{=}", 0},
      {"a chain of functions", u"\\sin \\cos \\MFRMnplain{0}", 0.841470984807897},
      {"a number whose 15 digits lie beyond the range", u"\\MFRMnplain{1.7976931348623157e308}",
       std::nullopt},
      {"a tiny power beyond the range", u"\\MFRMhi{\\MFRMnplain{-5000}}{\\MFRMnplain{10}}",
       std::nullopt},
      {"a number of many digits", u"\\MFRMnplain{3.14159265358979323846264338}", 3.14159265358979},
      {"an equation", u"\\MFRMplain{x}\\MFRMplain{=}\\MFRMnplain{1}", std::nullopt},
      {"a frame and a brace leave their body's value",
       u"\\MFRMdecor{\\boxed}{\\MFRMnplain{2}}\\MFRMplain{+}"
       u"\\MFRMdecorL{\\underbrace}{\\MFRMnplain{3}}{\\MFRMplain{n}}",
       5},
  };
  // All rows run even after a failure, and every message names its row.
  expectCases(std::begin(cases), std::end(cases));
}

// Operator order, traced with x = 4: 2+3x is 2+12 = 14, so multiplication binds first. Unary minus
// takes x before the plus: -4+1 = -3. 10-3-2 groups from the left to give 5, not 9.
TEST(Compute, RowsOfOperators) {
  const LocaleScope c(QLocale::c());
  // The mixed-number rule depends on the fraction. A number before a fraction of numbers adds: 3
  // and 1/2 is 3.5. Before a fraction of letters it multiplies: 2·(3/4) is 1.5.
  const Case cases[] = {
      {"unary minus", u"\\MFRMplain{-}\\MFRMnplain{3}", -3},
      {"subtraction", u"\\MFRMnplain{2}\\MFRMplain{-}\\MFRMnplain{3}", -1},
      {"a leading plus lacks an operand", u"\\MFRMplain{+}\\MFRMnplain{3}", std::nullopt},
      {"a leading star lacks an operand", u"\\MFRMplain{*}\\MFRMnplain{3}", std::nullopt},
      {"a trailing operator lacks an operand", u"\\MFRMnplain{2}\\MFRMplain{+}", std::nullopt},
      {"adjacent numbers multiply", u"\\MFRMnplain{2}\\MFRMnplain{3}", 6},
      {"a blank multiplies", u"\\MFRMnplain{2}\\MFRMplain{ }\\MFRMnplain{3}", 6},
      {"precedence", u"\\MFRMnplain{2}\\MFRMplain{+}\\MFRMnplain{3}\\MFRMplain{x}", 14},
      {"minus first, then plus", u"\\MFRMplain{-}\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}", -3},
      {"left to right",
       u"\\MFRMnplain{10}\\MFRMplain{-}\\MFRMnplain{3}\\MFRMplain{-}\\MFRMnplain{2}", 5},
      // sin 4 = -0.7568024953079282 enters the row as -0.756802495307928; times 4 is
      // -3.027209981231712, which the row keeps as -3.02720998123171.
      {"a function takes one element", u"\\sin \\MFRMplain{x}\\MFRMplain{b}", -3.02720998123171},
      {"dot operator", u"\\MFRMnplain{2}\\cdot \\MFRMnplain{3}", 6},
      {"times sign", u"\\MFRMnplain{2}\\times \\MFRMnplain{3}", 6},
      {"mixed number", u"\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", 3.5},
      {"number before a fraction of letters",
       u"\\MFRMnplain{2}\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}", 1.5},
      {"three thirds in 15 digits",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}\\MFRMplain{+}"
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}\\MFRMplain{+}"
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{3}}",
       0.999999999999999},
      {"no operand at all", u"\\MFRMplain{+}", std::nullopt},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Every operand of a row takes part in its value: a number with its sign multiplies what follows
// it, a mixed number with a minus is negative as a whole, and operands that nothing joins fail.
TEST(Compute, EveryOperandTakesPart) {
  // Traces with a = 3, b = 4, x = 4: a(-2)b = -24. -2 times x squared is -32. ln(+1) is 0, then ·x
  // gives 0, then +2 gives 2. lg2 lg2 x b applies each function to one element: lg2 4 = 2, lg2 2 =
  // 1, then 1·b = 4. A letter before a mixed number has nothing joining them, so it fails.
  const LocaleScope c(QLocale::c());
  const Case cases[] = {
      {"a negative number times a letter", u"\\MFRMnplain{-3}\\MFRMplain{x}", -12},
      {"a number with a plus times a letter", u"\\MFRMnplain{+5}\\MFRMplain{x}", 20},
      {"a negative mixed number", u"\\MFRMnplain{-3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       -3.5},
      {"a negative mixed number with blanks before it",
       u"\\MFRMnplain{ -3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", -3.5},
      {"a mixed number with blanks before it",
       u"\\MFRMnplain{  3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", 3.5},
      {"a mixed number with blanks before its numerator",
       u"\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{ 1}}{\\MFRMnplain{2}}", 3.5},
      {"a mixed number with a plus",
       u"\\MFRMnplain{+5}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", 5.5},
      {"minus zero and a half", u"\\MFRMnplain{-0}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       -0.5},
      {"a minus field before a mixed number",
       u"\\MFRMplain{-}\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", -3.5},
      {"a negative mixed number in a sum",
       u"\\MFRMnplain{2}\\MFRMplain{+}\\MFRMnplain{-3}"
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       -1.5},
      {"a negative number before a fraction of letters",
       u"\\MFRMnplain{-3}\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}", -2.25},
      {"a negative number before a root",
       u"\\MFRMnplain{-3}\\MFRMroot{\\MFRMnplain{3}}{\\MFRMnplain{8}}", -6},
      {"a negative number before brackets",
       u"\\MFRMnplain{-3}\\MFRMbrackets{\\left(}{\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}}{"
       u"\\right)}",
       -15},
      {"a negative number before a power",
       u"\\MFRMnplain{-2}\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}", -32},
      {"a function's signed argument times what follows",
       u"\\ln \\MFRMnplain{+1}\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{2}", 2},
      {"a number with blanks before it times a letter", u"\\MFRMnplain{ 3}\\MFRMplain{x}", 12},
      {"a signed number between letters", u"\\MFRMplain{a}\\MFRMnplain{-2}\\MFRMplain{b}", -24},
      {"a chain of logarithms times a letter",
       u"\\MFRMlo{\\MFRMnplain{2}}{\\lg }\\MFRMlo{\\MFRMnplain{2}}{\\lg "
       u"}\\MFRMplain{x}\\MFRMplain{b}",
       4},
      {"a function of a logarithm takes its argument once",
       u"\\ln \\MFRMlo{\\MFRMnplain{2}}{\\lg }\\MFRMplain{x}", 0.693147180559945},
      // Rows that computed before keep their values.
      {"a letter times a negative number", u"\\MFRMplain{x}\\MFRMnplain{-3}", -12},
      {"a number times letters", u"\\MFRMnplain{3}\\MFRMplain{a}\\MFRMplain{b}", 36},
      {"a letter times brackets",
       u"\\MFRMplain{x}\\MFRMbrackets{\\left(}{\\MFRMplain{x}\\MFRMplain{-}\\MFRMnplain{1}}{"
       u"\\right)}",
       12},
      {"a fraction times a letter", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{x}", 3},
      {"a mixed number times a letter",
       u"\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{x}", 14},
      {"a product with a mixed number",
       u"\\MFRMnplain{2}\\cdot \\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", 7},
      {"mixed numbers in a difference",
       u"\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{-}"
       u"\\MFRMnplain{1}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{4}}",
       2.25},
      {"a minus field before a negative number", u"\\MFRMplain{-}\\MFRMnplain{-3}", 3},
      {"a sum of signed numbers",
       u"\\MFRMnplain{-3}\\MFRMplain{+}\\MFRMnplain{+5}\\MFRMplain{-}\\MFRMnplain{-1}", 3},
      // Operands that nothing joins.
      {"a letter before a mixed number",
       u"\\MFRMplain{x}\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", std::nullopt},
      {"a number before a negative mixed number",
       u"\\MFRMnplain{2}\\MFRMnplain{-3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       std::nullopt},
      {"brackets before a mixed number",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right)}\\MFRMnplain{3}"
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{+}\\MFRMnplain{1}",
       std::nullopt},
      {"a function whose argument is an operator", u"\\cos \\times \\MFRMnplain{3}", std::nullopt},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// A root drawn without a degree is the square root.
TEST(Compute, SquareRoots) {
  // Three degree forms count as "no degree" and give a square root: a missing group, an empty
  // plain field and an empty upright field. A blank degree or a zero degree fails instead.
  const LocaleScope c(QLocale::c());
  // √2 = 1.41421356237310 in 15 digits. The trailing zero drops, so the expected literal is
  // 1.4142135623731. -3√9 multiplies, giving -9.
  const Case cases[] = {
      {"as written", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMnplain{9}}", 3},
      {"a missing degree group", u"\\MFRMroot{}{\\MFRMnplain{9}}", 3},
      {"an upright empty degree", u"\\MFRMroot{\\MFRMnplain{}}{\\MFRMnplain{9}}", 3},
      {"of zero", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMnplain{0}}", 0},
      {"of a letter", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMplain{x}}", 2},
      {"of a fraction", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMfrac{\\MFRMnplain{9}}{\\MFRMnplain{4}}}",
       1.5},
      {"in 15 digits", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMnplain{2}}", 1.4142135623731},
      {"of a square root", u"\\MFRMroot{}{\\MFRMroot{}{\\MFRMnplain{16}}}", 2},
      {"in a sum", u"\\MFRMroot{}{\\MFRMnplain{9}}\\MFRMplain{+}\\MFRMroot{}{\\MFRMnplain{16}}", 7},
      {"after a number", u"\\MFRMnplain{2}\\MFRMroot{}{\\MFRMnplain{9}}", 6},
      {"after a negative number", u"\\MFRMnplain{-3}\\MFRMroot{}{\\MFRMnplain{9}}", -9},
      {"of a negative number", u"\\MFRMroot{}{\\MFRMnplain{-4}}", std::nullopt},
      {"of an empty field", u"\\MFRMroot{}{}", std::nullopt},
      {"a degree of a blank is no square root", u"\\MFRMroot{\\MFRMplain{ }}{\\MFRMnplain{9}}",
       std::nullopt},
      {"a degree of zero", u"\\MFRMroot{\\MFRMnplain{0}}{\\MFRMnplain{9}}", std::nullopt},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(Compute, NumbersInTheLocaleFormat) {
  // Polish number rules: the comma separates decimals and the point is rejected. The factorial row
  // expects 5,5! to give 120, the same as 5!.
  const LocaleScope polish(QLocale(QLocale::Polish, QLocale::Poland));
  const Case cases[] = {
      {"decimal comma", u"\\MFRMnplain{2,5}", 2.5},
      {"factorial of a decimal", u"\\MFRMnplain{5,5!}", 120},
      {"a point is no separator here", u"\\MFRMnplain{2.5}", std::nullopt},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Documents write a minus as an en dash, and a field holding "-" shows one: a number that begins
// with it is negative, as with "-".
TEST(Compute, AnEnDashBeforeANumberIsAMinus) {
  // Only one dash at the start of the number counts as a sign, with blanks allowed before it. Two
  // dashes, a dash followed by a minus, or a dash after the digits all fail. A dash alone in a
  // plain field is subtraction, so 5 - (–3) is 8.
  const LocaleScope polish(QLocale(QLocale::Polish, QLocale::Poland));
  const Case cases[] = {
      {"a whole number", u"\\MFRMnplain{\u20133}", -3},
      {"a decimal", u"\\MFRMnplain{\u20133,5}", -3.5},
      {"blanks before it", u"\\MFRMnplain{ \u20132}", -2},
      {"an exponent", u"\\MFRMnplain{\u20132E3}", -2000},
      {"in brackets after a dot",
       u"\\MFRMnplain{2}\\cdot \\MFRMbrackets{\\left(}{\\MFRMnplain{\u20133}}{\\right)}", -6},
      {"after a plus", u"\\MFRMnplain{5}\\MFRMplain{+}\\MFRMnplain{\u20133}", 2},
      {"after a minus", u"\\MFRMnplain{5}\\MFRMplain{-}\\MFRMnplain{\u20133}", 8},
      {"times a letter", u"\\MFRMnplain{\u20133}\\MFRMplain{x}", -12},
      {"a negative mixed number",
       u"\\MFRMnplain{\u20133}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}", -3.5},
      {"a dash alone is the minus operator", u"\\MFRMnplain{2}\\MFRMplain{\u2013}\\MFRMnplain{3}",
       -1},
      {"two dashes", u"\\MFRMnplain{\u2013\u20133}", std::nullopt},
      {"a dash and a minus", u"\\MFRMnplain{\u2013-3}", std::nullopt},
      {"a dash after the number", u"\\MFRMnplain{3\u2013}", std::nullopt},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// The letters the value dialog puts first: those whose values the evaluator reads, in the
// formula's order, each once. Spelled here with a Greek letter after a backslash ("\\a" is α).
TEST(UsedLetters, ThoseTheValueReadsInTheFormulasOrder) {
  // Each expected letter list is written space-separated. A Greek letter is spelled as a backslash
  // followed by its code.
  struct LetterCase {
    const char* name;
    const char16_t* markup;
    const char16_t* letters;
  };
  // The order is that of a walk in writing order: numerator before denominator, degree before
  // radicand, logarithm base before argument. A letter appears only where the evaluator would read
  // it: not under a name that is no function, not in a sum's body, and not inside a
  // strike-through.
  const LetterCase cases[] = {
      {"a power and a sum",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMplain{y}", u"x y"},
      {"each once, where it first stands",
       u"\\MFRMplain{b}\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}\\MFRMplain{A}", u"b a A"},
      {"Greek and Latin of one code apart", u"\\MFRMplain{p}\\pi \\MFRMplain{x}\\alpha ",
       u"p \\p x \\a"},
      {"numerator before denominator", u"\\MFRMfrac{\\MFRMplain{b}}{\\MFRMplain{a}}", u"b a"},
      {"the degree before the radicand", u"\\MFRMroot{\\MFRMplain{n}}{\\MFRMplain{x}}", u"n x"},
      {"in brackets",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{a}\\MFRMplain{-}\\MFRMplain{B}}{\\right)}", u"a B"},
      {"a function's name is no letter, its argument's are", u"\\sin \\cos \\MFRMplain{t}", u"t"},
      {"a logarithm's base, then its argument", u"\\MFRMlo{\\MFRMplain{b}}{\\lg }\\MFRMplain{x}",
       u"b x"},
      {"not the argument of a name that is no function", u"\\lg \\MFRMplain{x}\\MFRMplain{y}",
       u"y"},
      {"not the body of a sum", u"\\MFRMsum{}{}{\\MFRMplain{x}}\\MFRMplain{y}", u"y"},
      {"a frame keeps its body's", u"\\MFRMdecor{\\boxed}{\\MFRMplain{z}}", u"z"},
      {"a strike-through has none", u"\\MFRMdecor{\\cancel}{\\MFRMplain{z}}", u""},
      {"operators and numbers are no letters",
       u"\\MFRMnplain{2}\\cdot \\MFRMnplain{3}\\MFRMplain{+}\\MFRMnplain{1}", u""},
  };
  for (const LetterCase& c : cases) {
    QStringList spelled;
    // Each Letter carries a `greek` flag and a code. The flag decides the backslash, so p and π
    // spell as "p" and "\p".
    for (const Letter& letter : UsedLetters(Read(QString::fromUtf16(c.markup)).root()))
      spelled << (letter.greek ? QStringLiteral("\\") : QString()) + QChar(letter.code);
    EXPECT_EQ(spelled.join(u' '), QString::fromUtf16(c.letters)) << c.name;
  }
}

// 170! is the largest factorial a double holds. The ratio is checked to 1e-15 instead of exactly,
// so the test does not fix the last bits of the product.
TEST(Compute, FactorialUpToTheDoubleRange) {
  const Values v;
  const double last =
      Compute(Read(QStringLiteral("\\MFRMnplain{170!}")).root(), &v.latin, &v.greek);
  EXPECT_NEAR(last / 7.257415615307994e306, 1, 1e-15);
}

// 100 000 nested sines, plus a second formula of 60 000 nested logarithms. The test expects both
// to evaluate, or fail, with a result or an exception rather than running out of stack.
TEST(Compute, LongChainsOfFunctionsKeepTheStack) {
  const LocaleScope c(QLocale::c());
  const Values v;
  // The expected value is √(3/100000), about 0.00548, with a tolerance of 0.0002.
  const Read sines(QStringLiteral("\\sin ").repeated(100000) + QStringLiteral("\\MFRMnplain{1}"));
  // Sines taken n times over come down like the square root of 3 / n.
  EXPECT_NEAR(Compute(sines.root(), &v.latin, &v.greek), std::sqrt(3.0 / 100000), 0.0002);
  // lg2 4 = 2, lg2 2 = 1 and lg2 1 = 0. The next logarithm, of 0, throws EMathError from deep
  // inside the nesting.
  const Read logarithms(QStringLiteral("\\MFRMlo{\\MFRMnplain{2}}{\\lg }").repeated(60000) +
                        QStringLiteral("\\MFRMnplain{4}"));
  EXPECT_THROW(Compute(logarithms.root(), &v.latin, &v.greek), EMathError)
      << "lg2 lg2 lg2 4 = lg2 1 = 0, whose logarithm fails";
}

// Each failure must carry exactly this reason text, compared byte for byte with what(). A root of
// a negative number reports the same reason as a negative base raised to a non-integer power.
TEST(Compute, FailuresSayWhyInPolish) {
  // The reason is shown after a Polish message: it is Polish too.
  const LocaleScope c(QLocale::c());
  const Values v;
  struct Failure {
    const char16_t* markup;
    const char* reason;
  };
  const Failure failures[] = {
      {u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{0}}", "dzielenie przez zero"},
      {u"\\log \\MFRMnplain{0}", "logarytm liczby niedodatniej"},
      {u"\\arcsin \\MFRMnplain{2}", "arcus sinus liczby spoza przedziału od -1 do 1"},
      {u"\\arccos \\MFRMnplain{2}", "arcus cosinus liczby spoza przedziału od -1 do 1"},
      {u"\\MFRMnplain{1e300!}", "silnia poza zakresem liczb zmiennoprzecinkowych"},
      {u"\\exp \\MFRMnplain{1000}", "wynik poza zakresem liczb zmiennoprzecinkowych"},
      {u"\\MFRMhi{\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}}{\\MFRMplain{-}\\MFRMnplain{8}}",
       "liczba ujemna podniesiona do potęgi niecałkowitej"},
      {u"\\MFRMplain{}", "puste pole"},
      {u"\\MFRMplain{x}\\MFRMplain{=}\\MFRMnplain{1}", "tekst, który nie jest liczbą"},
      {u"\\MFRMplain{+}\\MFRMnplain{3}", "działanie bez obu argumentów"},
      {u"\\MFRMroot{}{\\MFRMnplain{-4}}", "liczba ujemna podniesiona do potęgi niecałkowitej"},
      {u"\\MFRMplain{x}\\MFRMnplain{3}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}",
       "argumenty bez działania między nimi"},
      {u"\\MFRMdecor{\\cancel}{\\MFRMnplain{2}}", "„przekreślenie” nie ma wartości liczbowej"},
      {u"\\MFRMxarrow{\\xrightarrow}{}{}", "„strzałka w prawo” nie ma wartości liczbowej"},
  };
  // A Compute call that returns is recorded as a failure, and the loop goes on to the next
  // formula.
  for (const Failure& f : failures) {
    try {
      Compute(Read(QString::fromUtf16(f.markup)).root(), &v.latin, &v.greek);
      ADD_FAILURE() << f.reason << ": no failure";
    } catch (const EvalError& e) {
      EXPECT_STREQ(e.what(), f.reason);
    }
  }
}

// The formula reads x first, then fails on 1/0. Comparing the Latin table with its earlier copy
// checks that the failed evaluation did not change it.
TEST(Compute, FailingLeavesTheTablesAsTheyWere) {
  const Values v;
  // Copied by value before the call, so the comparison below sees the table as it was.
  const Arr before = v.latin;
  const Read formula(
      QStringLiteral("\\MFRMplain{x}\\MFRMplain{+}\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{0}}"));
  EXPECT_THROW(Compute(formula.root(), &v.latin, &v.greek), EMathError);
  EXPECT_EQ(v.latin, before);
}

}  // namespace
}  // namespace formulant::eval
