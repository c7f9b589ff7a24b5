#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/numberrule.h"
#include "model/symbol_codes.h"

namespace formulant::eval {
namespace {

// The exact decimal digits of a nonzero finite |value| (no double has more than 767 significant
// digits) and the power of ten of the first: value = d.ddd… × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;

  explicit Decimal(double value) {
    char text[800];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                   std::chars_format::scientific, 770);
    const char* mark = std::find(text, end.ptr, 'e');
    for (const char* p = text; p < mark; ++p)
      if (*p != '.') digits += *p;
    std::from_chars(mark + 1 + (mark[1] == '+'), end.ptr, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  }

  // Keeps `count` significant digits, halves rounded away from zero (the digits are exact, so
  // a 5 in the first dropped place means half or more). `count` may be 0 or less: the value then
  // rounds to zero or to one unit in the place above its first digit.
  void round(int count) {
    if (count >= int(digits.size())) return;
    const bool up = count >= 0 && digits[size_t(count)] >= '5';
    if (count <= 0) {
      digits.assign(up ? 1 : 0, '1');
      if (up) exponent += 1 - count;
      return;
    }
    digits.resize(size_t(count));
    if (!up) return;
    int i = count - 1;
    while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[size_t(i)];
    }
  }
};

// 10^-22 to 10^22: 10^0 to 10^22 are exact doubles; below 10^0 they only bracket the decades.
constexpr double kPowers[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                              1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                              1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                              1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                              1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr double power(int e) {
  return kPowers[e + 22];
}

}  // namespace

double Round15ByText(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double back = 0;
  // Near the top of the range the 15 digits may name a number beyond it: it reads as infinite.
  if (std::from_chars(text, end.ptr, back).ec == std::errc::result_out_of_range && value != 0 &&
      std::fabs(value) > 1)
    return std::copysign(HUGE_VAL, value);
  return back;
}

namespace {

// Round15 of `value` (its magnitude `a`, its decade e or one below, 12 < e <= 36): the digits
// are a divided by an exact power of ten, and the result their product with it.
double largeRound15(double value, double a, int e) {
  if (e < 22 && a >= power(e + 1)) ++e;
  const double divisor = e >= 14 ? power(e - 14) : 1;
  const double multiplier = e >= 14 ? 1 : power(14 - e);
  const double scaled = a * multiplier / divisor;  // one of the two is 1: one rounding
  constexpr double kWhole = 4503599627370496.0;
  double digits = (scaled + kWhole) - kWhole;
  if (std::fabs(scaled - digits) == 0.5) {
    const double rest = e >= 14 ? -std::fma(scaled, divisor, -a) : std::fma(a, multiplier, -scaled);
    if (rest != 0) digits = rest > 0 ? std::ceil(scaled) : std::floor(scaled);
  }
  if (digits < 1e14 || digits > 1e15) return Round15ByText(value);
  return std::copysign(digits * divisor / multiplier, value);
}

}  // namespace

double Round15(double value) {
  const double a = std::fabs(value);
  if (!(a > 0) || !(a < HUGE_VAL)) return value;  // zero, infinity, no number
  // A whole number of up to 15 digits is its own text.
  if (a < 1e15 && a == double(static_cast<long long>(a))) return value;
  // The decade of a, 10^e <= a < 10^(e + 1), from the binary exponent (the floor of its product
  // with log10 2, in fixed point): e or one below it. Numbers from 10^-8 to below 10^13 are
  // done here, larger ones up to 10^36 by largeRound15, the rest, rare in formulas, by the text.
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int binary = int(bits >> 52) - 1023;  // a subnormal lands far below the range taken here
  const int e = (binary * 78913) >> 18;
  if (e > 12 && e <= 36) return largeRound15(value, a, e);
  if (e < -8 || e > 12) return Round15ByText(value);
  // a × 10^(14 - e) holds the 15 digits before the point, or 10^(13 - e) when the decade is one
  // higher: both scales are looked up at once and a comparison chooses.
  const double scale = a >= power(e + 1) ? power(13 - e) : power(14 - e);
  const double scaled = a * scale;
  // Below 2^52, adding and taking away 2^52 rounds to a whole number, halves to even. Where the
  // product lands exactly on one half, what its rounding left over (found exactly) decides.
  constexpr double kWhole = 4503599627370496.0;
  double digits = (scaled + kWhole) - kWhole;
  if (std::fabs(scaled - digits) == 0.5) {
    const double rest = std::fma(a, scale, -scaled);
    if (rest != 0) digits = rest > 0 ? std::ceil(scaled) : std::floor(scaled);
  }
  // Digits and scale are exact: one correctly rounded division is the nearest double. (1e15 is
  // a value rounded up into the next decade, which is still the right value.)
  if (digits < 1e14 || digits > 1e15) return Round15ByText(value);
  return std::copysign(digits / scale, value);
}

std::optional<double> ReadNumber(QStringView text, QChar separator) {
  // The sign stands after the blanks the reader skips, as "-" may.
  qsizetype sign = 0;
  while (sign < text.size() && text[sign] == u' ') ++sign;
  if (sign == text.size() || text[sign] != model::kFieldDash)
    return model::ReadFloat(text, separator);
  QString minus = text.toString();
  minus[sign] = u'-';
  return model::ReadFloat(minus, separator);
}

QString FormatResult(double value, int places, QChar separator) {
  places = std::clamp(places, 0, 18);
  std::string out;
  if (value != 0 && std::isfinite(value)) {
    Decimal d(value);
    if (d.exponent + 1 > 18) {
      // More than 18 digits before the point: scientific, 18 significant digits at most.
      d.round(18);
      while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
      out += d.digits[0];
      if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
      out += 'E' + std::to_string(d.exponent);
    } else {
      // 18 significant digits at most, rounded at the last place; places beyond them are zeros.
      d.round(std::min(18, d.exponent + 1 + places));
      for (int p = std::max(d.exponent, 0); p >= -places; --p) {
        const int index = d.exponent - p;  // where 10^p stands among the digits
        out += index >= 0 && index < int(d.digits.size()) ? d.digits[size_t(index)] : '0';
        if (p == 0 && places > 0) out += '.';
      }
    }
    // A value that rounds to zero shows no sign.
    if (value < 0 && out.find_first_of("123456789") != std::string::npos) out.insert(0, 1, '-');
  } else {
    out = '0';
    if (places > 0) out += '.' + std::string(size_t(places), '0');
  }
  QString result = QString::fromLatin1(out.data(), qsizetype(out.size()));
  result.replace(u'.', separator);
  return result;
}

}  // namespace formulant::eval
