#include "numberrule.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace formulant::model {
namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

namespace {

// A number as the rule reads it: the digits of its mantissa without the separator and leading
// zeros, the power of ten they are scaled by, and the sign.
struct Scanned {
  bool negative = false;
  char digits[24];       // the first significant digits
  int count = 0;         // how many of them are kept in `digits`
  bool dropped = false;  // nonzero digits beyond those kept
  long long exponent = 0;
};

bool scan(QStringView text, QChar decimalSeparator, Scanned* out) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) out->negative = text[i++] == u'-';
  int digits = 0;
  // The value is the kept digits times 10^exponent: a kept digit after the separator (or a
  // leading zero there) takes the exponent down, a whole-number digit beyond those kept up.
  auto digit = [&](QChar c, bool fraction) {
    ++digits;
    if (out->count == 0 && c == u'0') {
      out->exponent -= fraction;
    } else if (out->count < int(sizeof out->digits)) {
      out->digits[out->count++] = char(c.unicode());
      out->exponent -= fraction;
    } else {
      out->exponent += !fraction;
      if (c != u'0') out->dropped = true;
    }
  };
  while (i < n && isDigit(text[i])) digit(text[i++], false);
  if (i < n && text[i] == decimalSeparator) {
    ++i;
    while (i < n && isDigit(text[i])) digit(text[i++], true);
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    int expDigits = 0;
    long long e = 0;
    while (i < n && isDigit(text[i])) {
      if (e < 100000) e = e * 10 + (text[i].unicode() - u'0');
      ++i, ++expDigits;
    }
    if (expDigits == 0) return false;
    out->exponent += negative ? -e : e;
  }
  while (i < n && text[i] == u' ') ++i;
  return i == n;
}

// Exact powers of ten: every one up to 10^22 is a double.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

bool ConvertsToFloat(QStringView text, QChar decimalSeparator) {
  Scanned scanned;
  return scan(text, decimalSeparator, &scanned);
}

std::optional<double> ReadFloat(QStringView text, QChar decimalSeparator) {
  // The common short whole number, read at once.
  if (!text.isEmpty() && text.size() <= 9) {
    int whole = 0;
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i])) whole = whole * 10 + (text[i++].unicode() - u'0');
    if (i == text.size()) return double(whole);
  }
  Scanned s;
  if (!scan(text, decimalSeparator, &s)) return std::nullopt;
  double value = 0;
  if (s.count == 0) {
    value = 0;
  } else if (s.count <= 15 && !s.dropped && std::abs(s.exponent) <= 22) {
    // Up to 15 digits are an exact double, and so is the power of ten: one correctly rounded
    // operation gives the nearest double.
    long long mantissa = 0;
    for (int i = 0; i < s.count; ++i) mantissa = mantissa * 10 + (s.digits[i] - '0');
    value = s.exponent < 0 ? double(mantissa) / kExactPowers[-s.exponent]
                           : double(mantissa) * kExactPowers[s.exponent];
  } else {
    // The text itself, as the C locale writes numbers, read whole and correctly rounded.
    std::string ascii;
    ascii.reserve(size_t(text.size()));
    for (QChar c : text) {
      if (c == u' ' || c == u'+' || c == u'-') continue;  // the sign is applied below
      ascii += c == decimalSeparator ? '.' : char(c.unicode());
    }
    // An exponent's own sign was dropped with the blanks: put it back.
    for (qsizetype i = 1; i < text.size(); ++i)
      if (text[i] == u'-' && (text[i - 1] == u'e' || text[i - 1] == u'E'))
        ascii.insert(ascii.find_first_of("eE") + 1, 1, '-');
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc()) {
      if (result.ec != std::errc::result_out_of_range) return std::nullopt;
      // Beyond the range: too large is no number; too small is zero.
      if (s.exponent + s.count > 0) return std::nullopt;
      value = 0;
    }
  }
  return s.negative ? -value : value;
}

bool IsNumberText(QStringView text, QChar decimalSeparator) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first != u'+' && first != u'-' && !isDigit(first)) return false;
  if (ConvertsToFloat(text, decimalSeparator)) return true;
  return text.back() == u'!' && ConvertsToFloat(text.chopped(1), decimalSeparator);
}

QChar LocaleDecimalSeparator() {
  // Every text field asks this at every layout; the locale's separator is looked up again only
  // when the locale has changed.
  thread_local QLocale known;
  thread_local QChar separator = [] {
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QChar(u'.') : s.front();
  }();
  const QLocale now;
  if (!(now == known)) {
    known = now;
    const QString s = now.decimalPoint();
    separator = s.isEmpty() ? QChar(u'.') : s.front();
  }
  return separator;
}

bool IsNumberText(QStringView text) {
  return IsNumberText(text, LocaleDecimalSeparator());
}

}  // namespace formulant::model
