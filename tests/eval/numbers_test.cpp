// Numbers as the evaluator carries and shows them: the 15-digit rounding against the text it
// stands for, reading in the locale format, and the result field's form.

#include "eval/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/numberrule.h"
#include "read_back.h"

namespace formulant::eval {
namespace {

// Round15 must give the same double as Round15ByText for each value and its negation: signed zero,
// the smallest subnormal, the largest double, ties at the 15th significant digit like 1e15 + 5,
// values past 15 digits, and decimals like 4.35 and 0.145 whose doubles lie off the halfway point.
TEST(Numbers, RoundingAgreesWithTheText) {
  const double special[] = {0.0,
                            -0.0,
                            1.0,
                            0.1 + 0.2,
                            1.0 / 3,
                            2.0 / 3,
                            1e15 + 5,
                            1e15 + 15,
                            999999999999999.5,
                            9999999999999995.0,
                            123456789012345678.0,
                            1e-8,
                            9.99999999999999e-9,
                            1e-300,
                            5e-324,
                            1.7976931348623157e308,
                            0.5,
                            2.5e-5,
                            1e22,
                            1e23,
                            4.35,
                            0.145,
                            1e14 - 0.5};
  for (double v : special) {
    EXPECT_EQ(Round15(v), Round15ByText(v)) << v;
    EXPECT_EQ(Round15(-v), Round15ByText(-v)) << -v;
  }
  // Random doubles of every decade, and short decimals that lie near halfway cases.
  std::mt19937_64 random(20261212);
  // A mantissa in [1, 10) times a power of ten from -40 to 40 spans about 1e-40 to 1e41.
  std::uniform_int_distribution<int> decade(-40, 40);
  std::uniform_real_distribution<double> mantissa(1, 10);
  // Integers of up to 16 digits are below 2^53 and so convert exactly; decade / 4 is integer
  // division, so their scale stays within 10^-10 to 10^10.
  std::uniform_int_distribution<long long> digits(0, 9999999999999999LL);
  for (int i = 0; i < 300000; ++i) {
    const double v = mantissa(random) * std::pow(10.0, decade(random));
    // hexfloat prints the exact bits of a failing double, and ASSERT ends the loop at the first
    // one.
    ASSERT_EQ(Round15(v), Round15ByText(v)) << std::hexfloat << v;
    const double w = double(digits(random)) * std::pow(10.0, decade(random) / 4);
    ASSERT_EQ(Round15(w), Round15ByText(w)) << std::hexfloat << w;
  }
}

// ReadFloat gives no value for text that is not one whole number in the given separator's format:
// a dot under a comma separator, empty text, a lone sign, a slash, trailing letters, an exponent
// with no digits before it, or overflow. Spaces around the number are allowed, and 1e-400
// underflows to 0 rather than failing.
TEST(Numbers, ReadsTheNumberRule) {
  struct Case {
    const char16_t* text;
    char16_t separator;
    std::optional<double> value;
  };
  const Case cases[] = {
      {u"12", u'.', 12},
      {u"-2,5", u',', -2.5},
      {u" 3.25 ", u'.', 3.25},
      {u"1e3", u'.', 1000},
      {u"1,5E-2", u',', 0.015},
      {u"0.1", u'.', 0.1},
      {u"12345678901234567890", u'.', 12345678901234567890.0},
      {u"0.30000000000000001665", u'.', 0.30000000000000001665},
      {u"1e400", u'.', std::nullopt},
      {u"1e-400", u'.', 0.0},
      {u"2.5", u',', std::nullopt},
      {u"", u'.', std::nullopt},
      {u"-", u'.', std::nullopt},
      {u"3.14159265358979323846264338", u'.', 3.141592653589793},
      {u"1234567890123456789012345.5", u'.', 1.2345678901234568e24},
      {u"-0,000000000000000000000000001234567890123456789e-3", u',', -1.234567890123456789e-30},
      {u"1/2", u'.', std::nullopt},
      {u"2x", u'.', std::nullopt},
      {u"e5", u'.', std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model::ReadFloat(QString::fromUtf16(c.text), QChar(c.separator)), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

// FormatResult rounds halves away from zero on the double's exact value (2.5 to 3, -1.5 to -2,
// 0.125 to 0,13), and a result that rounds to zero drops its minus. It keeps at most 18
// significant digits, padding with zeros, and shows 1e18 or 1e20 in E form whatever the places.
TEST(Numbers, ResultAsTheValueFieldShowsIt) {
  struct Case {
    double value;
    int places;
    char16_t separator;
    const char16_t* shown;
  };
  const Case cases[] = {
      {6, 2, u'.', u"6.00"},
      {6, 2, u',', u"6,00"},
      {-1.5, 0, u'.', u"-2"},
      {2.5, 0, u'.', u"3"},
      {0.125, 2, u',', u"0,13"},
      {0.145, 2, u'.', u"0.14"},  // the double lies below the halfway point
      {-0.001, 2, u'.', u"0.00"},
      {1.0 / 3, 5, u'.', u"0.33333"},
      {1.0 / 3, 18, u'.', u"0.333333333333333315"},
      {1.0 / 3, 20, u'.', u"0.333333333333333315"},
      {123.456, 18, u'.', u"123.456000000000003000"},
      {1e20, 2, u'.', u"1E20"},
      {-1.2345e25, 2, u',', u"-1,23449999999999997E25"},
      {999999999999999999.0, 2, u'.', u"1E18"},
      {0, 3, u'.', u"0.000"},
      {1 + 1.0 / 262144, 17, u'.', u"1.00000381469726563"},  // a tie beyond 16 digits
      {0.006, 2, u'.', u"0.01"},
      {-0.004, 2, u'.', u"0.00"},
  };
  // Tie example: 1 + 1/262144 is exactly 1.000003814697265625; at 17 places a lone 5 follows, so
  // it rounds up to 1.00000381469726563.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatResult(c.value, c.places, QChar(c.separator)), QString::fromUtf16(c.shown))
        << c.value << " with " << c.places << " places";
  }
}

}  // namespace
}  // namespace formulant::eval
