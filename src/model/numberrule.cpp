#include "numberrule.h"

#include <QLocale>

namespace formulant::model {
namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

bool ConvertsToFloat(QStringView text, QChar decimalSeparator) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  int digits = 0;
  while (i < n && isDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == decimalSeparator) {
    ++i;
    while (i < n && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    int expDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && text[i] == u' ') ++i;
  return i == n;
}

bool IsNumberText(QStringView text, QChar decimalSeparator) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first != u'+' && first != u'-' && !isDigit(first)) return false;
  if (ConvertsToFloat(text, decimalSeparator)) return true;
  return text.back() == u'!' && ConvertsToFloat(text.chopped(1), decimalSeparator);
}

bool IsNumberText(QStringView text) {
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
  return IsNumberText(text, separator);
}

}  // namespace formulant::model
