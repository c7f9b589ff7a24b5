#include "speech_text.h"

namespace formulant::convert {

using namespace model;

namespace {

QString describe(const PEqBody& slot) {
  return slot && slot.element() ? EqSpeak(*slot) : QString();
}

// A power: "squared" for a one-character base raised to 2, otherwise the exponent in words.
QString power(const QString& base, const QString& exponent) {
  if (exponent == u"2" && base.size() == 1) return QStringLiteral(" do kwadratu ");
  return QStringLiteral(" do potęgi: ") + exponent + QStringLiteral(" koniec potęgi, ");
}

QString subscript(const QString& index) {
  return QStringLiteral(" z indeksem: ") + index + QStringLiteral(" koniec indeksu, ");
}

}  // namespace

QString EqSpeak(const TEqbody& e) {
  switch (e.FTemplate) {
    case TEplain: {
      if (!e.FInside) return {};
      const QString t = e.FInside->AText();
      return t == u"+" ? QStringLiteral(" plus ") : t;
    }
    case TEfrac:
      return QStringLiteral("ułamek: w liczniku: ") + describe(e.IndH) +
             QStringLiteral(", w mianowniku: ") + describe(e.IndL) +
             QStringLiteral(", koniec ułamka");
    case TEroot: {
      const QString degree = describe(e.IndH);
      const QString radicand = describe(e.Body);
      if (degree.isEmpty())
        return QStringLiteral("pierwiastek z ") + radicand +
               QStringLiteral(", koniec pierwiastka, ");
      return QStringLiteral("pierwiastek stopnia: ") + degree +
             QStringLiteral(" pod pierwiaskiem: ") + radicand +
             QStringLiteral(", koniec pierwiastka, ");
    }
    case TEindH: {
      const QString base = describe(e.Body);
      return base + power(base, describe(e.IndH));
    }
    case TEindL:
      return describe(e.Body) + subscript(describe(e.IndL));
    case TEindJ: {
      const QString base = describe(e.Body);
      return base + subscript(describe(e.IndL)) + power(base, describe(e.IndH));
    }
    case TElist: {
      QString out;
      // Walked in a loop: a row may hold any number of elements.
      for (const TEqbody* item = RowFirst(e); item; item = item->List.element())
        out += EqSpeak(*item);
      return out;
    }
    case TENone:
    case TEint:
    case TEsum:
    case TEmult:
    case TEmore:
    case TEbrack:
    case TEover:
    case TEtover:
    case TEchoose:
    case TEgreek:
    case TEsymb:
    case TEfunc:
    case TElim:
    case TEhat:
    case TEstackrel:
      return {};
  }
  return {};
}

}  // namespace formulant::convert
