#include "mymath.h"

#include <cfloat>
#include <cmath>

#include "model/language.h"

namespace formulant::eval::MyMath {
namespace {

[[noreturn]] void fail(const QString& what) {
  throw EMathError(what);
}

long double divide(long double a, long double b) {
  if (b == 0) fail(model::Tr("dzielenie przez zero"));
  return a / b;
}

long double log2Of(long double x) {
  if (x <= 0) fail(model::Tr("logarytm liczby niedodatniej"));
  return std::log2(x);
}

}  // namespace

long double IntPower(long double base, long long n) {
  // Taking 0ULL minus the unsigned n gives |n| even for the smallest long long, whose signed
  // negation would overflow.
  unsigned long long count = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : n;
  long double result = 1;
  while (count > 0) {
    // Squares base once for each factor of two in count, so an odd count multiplies it into
    // result. For n = 5: result = b, then base becomes b² and then b⁴, and result ends as b⁵.
    while (count % 2 == 0) {
      count /= 2;
      base *= base;
    }
    --count;
    result *= base;
  }
  // For a negative n, 1 divided by an infinite result would give 0 with no error, so the overflow
  // is reported here.
  if (n < 0 && std::isinf(result))
    fail(model::Tr("wynik poza zakresem liczb zmiennoprzecinkowych"));
  return n < 0 ? divide(1, result) : result;
}

long double Power(long double base, long double exponent) {
  if (exponent == 0) return 1;
  // Whole exponents reach IntPower before the base < 0 check, so (-2)^3 gives -8 rather than
  // EInvalidArgument.
  if (std::trunc(exponent) == exponent && std::fabs(exponent) < 2147483647.0L)
    return IntPower(base, static_cast<long long>(exponent));
  if (base < 0) throw EInvalidArgument();
  if (base == 0) {
    if (exponent > 0) return 0;
    fail(model::Tr("dzielenie przez zero"));  // e^(exponent × ln 0)
  }
  return std::exp(exponent * std::log(base));
}

long double LogN(long double base, long double x) {
  return divide(log2Of(x), log2Of(base));
}

long double Log10(long double x) {
  if (x <= 0) fail(model::Tr("logarytm liczby niedodatniej"));
  return std::log10(x);
}

long double Tan(long double x) {
  return divide(std::sin(x), std::cos(x));
}

long double Cotan(long double x) {
  return divide(std::cos(x), std::sin(x));
}

long double ArcSin(long double x) {
  if (std::fabs(x) > 1) fail(model::Tr("arcus sinus liczby spoza przedziału od -1 do 1"));
  return std::asin(x);
}

long double ArcCos(long double x) {
  if (std::fabs(x) > 1) fail(model::Tr("arcus cosinus liczby spoza przedziału od -1 do 1"));
  return std::acos(x);
}

long double Sinh(long double x) {
  const long double half = std::exp(x) / 2;
  // 0.25 / (e^x / 2) equals e^-x / 2, so this is (e^x − e^-x) / 2.
  return half - divide(0.25L, half);
}

long double Cosh(long double x) {
  const long double half = std::exp(x) / 2;
  return half + divide(0.25L, half);
}

long double Tanh(long double x) {
  constexpr long double kLimit = 5678.22249441322L;
  if (x > kLimit) return 1;
  if (x < -kLimit) return -1;
  const long double a = std::exp(x);
  return (a * a - 1) / (a * a + 1);
}

long double Factorial(long double x) {
  long double product = 1;
  // i steps by whole numbers, so x = 4.5 gives 2 × 3 × 4 = 24.
  for (long double i = 2; i <= x; ++i) {
    product *= i;
    // Past 170! nothing fits a double; a huge argument stops here rather than counting on.
    if (product > DBL_MAX) fail(model::Tr("silnia poza zakresem liczb zmiennoprzecinkowych"));
  }
  return product;
}

double ToDouble(long double value) {
  // A long double can be finite yet larger than any double, which the magnitude test catches.
  if (!std::isfinite(value) || std::fabs(value) > DBL_MAX)
    fail(model::Tr("wynik poza zakresem liczb zmiennoprzecinkowych"));
  return static_cast<double>(value);
}

}  // namespace formulant::eval::MyMath
