#include "speech_text.h"

#include "convert/sign_names.h"
#include "markup/tables.h"
#include "model/decorations.h"
#include "model/language.h"
#include "model/symbol_unicode.h"

namespace formulant::convert {

using namespace model;

namespace {

// The spoken description, of the kinds it covers only or (for a screen reader) of every kind.
// The description is Polish; a screen reader's text is in the language of the interface: each
// phrase and name goes through the program's catalogue then.
class Describer {
 public:
  Describer(bool everyKind, bool english) : m_everyKind(everyKind), m_english(english) {}

  QString operator()(const TEqbody& e) const {
    switch (e.FTemplate) {
      case TEplain: {
        if (!e.FInside) return {};
        QString t = e.FInside->AText();
        if (t == u"+") return say(" plus ");
        // A screen reader's speech passes over a minus sign, and over the dash a lone one is
        // shown as.
        if (m_everyKind) {
          t.replace(u'\u2013', say(" minus "));
          t.replace(u'-', say(" minus "));
        }
        return t;
      }
      case TEfrac:
        return say("ułamek: w liczniku: ") + of(e.IndH) + say(", w mianowniku: ") + of(e.IndL) +
               say(", koniec ułamka");
      case TEroot: {
        const QString degree = of(e.IndH);
        const QString radicand = of(e.Body);
        if (degree.isEmpty())
          return say("pierwiastek z ") + radicand + say(", koniec pierwiastka, ");
        return say("pierwiastek stopnia: ") + degree +
               (m_everyKind ? say(" pod pierwiastkiem: ") : say(" pod pierwiaskiem: ")) + radicand +
               say(", koniec pierwiastka, ");
      }
      case TEindH: {
        const QString base = of(e.Body);
        return base + power(oneCharacter(e.Body, base), of(e.IndH));
      }
      case TEindL:
        return of(e.Body) + subscript(of(e.IndL));
      case TEindJ: {
        const QString base = of(e.Body);
        return base + subscript(of(e.IndL)) + power(oneCharacter(e.Body, base), of(e.IndH));
      }
      case TElist: {
        QString out;
        // Walked in a loop: a row may hold any number of elements.
        for (const TEqbody* item = RowFirst(e); item; item = item->List.element())
          // For a screen reader the elements are words apart ("2 ułamek", not "2ułamek").
          out += m_everyKind && !out.isEmpty() ? u' ' + (*this)(*item) : (*this)(*item);
        return out;
      }
      case TENone:
      case TEmore:
      case TEstackrel:
        return {};
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow:
        // Newer than the kinds speech passed over, and spoken in both.
        return decoration(e);
      case TEint:
      case TEsum:
      case TEmult:
      case TEbigop:
      case TEbrack:
      case TEover:
      case TEtover:
      case TEchoose:
      case TEgreek:
      case TEsymb:
      case TEfunc:
      case TElim:
      case TEhat:
        return m_everyKind ? beyondSpeech(e) : QString();
    }
    return {};
  }

 private:
  // A phrase or name of the description: in the catalogue's English for an English screen
  // reader (the blanks and commas around it kept), else as it is.
  QString say(const QString& polish) const {
    if (!m_english) return polish;
    qsizetype begin = 0, end = polish.size();
    const auto around = [](QChar c) { return c == u' ' || c == u','; };
    while (begin < end && around(polish[begin])) ++begin;
    while (end > begin && around(polish[end - 1])) --end;
    const QString english = model::EnglishOf(polish.mid(begin, end - begin));
    if (english.isEmpty()) return polish;
    return polish.left(begin) + english + polish.mid(end);
  }
  QString say(const char* polish) const { return say(QString::fromUtf8(polish)); }

  // A power: "squared" for a one-character base raised to 2, otherwise the exponent in words.
  QString power(bool oneCharacter, const QString& exponent) const {
    if (exponent == u"2" && oneCharacter) return say(" do kwadratu ");
    return say(" do potęgi: ") + exponent + say(" koniec potęgi, ");
  }

  QString subscript(const QString& index) const {
    return say(" z indeksem: ") + index + say(" koniec indeksu, ");
  }

  // Whether the base of a power is one character: its description is, or, for a screen reader,
  // its row holds one letter or sign (a Greek letter named by a word among them).
  bool oneCharacter(const PEqBody& row, const QString& described) const {
    if (!m_everyKind || !row || !row.element()) return described.size() == 1;
    return SoleCharacterField(row) != nullptr;
  }

  // The description of the row in `slot`; a screen reader passes over a hidden one (an
  // integral's missing upper limit).
  QString of(const PEqBody& slot) const {
    if (!slot || !slot.element() || (m_everyKind && !slot->Visible)) return {};
    return (*this)(*slot);
  }

  // A decoration by its name, with its body and its label or texts; a negation as "nie" and
  // the relation.
  QString decoration(const TEqbody& e) const {
    const model::Decoration* d = model::DecorationOf(e);
    if (d && d->shape == model::MarkShape::Negation) return say(" nie ") + of(e.Body) + u' ';
    const QString name = say(d ? d->spoken : "oznaczenie");
    if (e.FTemplate == TExarrow) {
      QString out = u' ' + name;
      if (!HoldsOneEmptyField(e.IndH)) out += say(", nad nią: ") + of(e.IndH);
      if (!HoldsOneEmptyField(e.IndL)) out += say(", pod nią: ") + of(e.IndL);
      return out + say(", koniec strzałki, ");
    }
    QString out = name + QStringLiteral(": ") + of(e.Body);
    if (const PEqBody* label = model::DecorationLabel(e)) out += say(", opis: ") + of(*label);
    return out + say(", koniec oznaczenia, ");
  }

  // The kinds the spoken description passes over, named for a screen reader.
  QString beyondSpeech(const TEqbody& e) const {
    switch (e.FTemplate) {
      case TEint:
        return bigOperator(e, "całka", "całki");
      case TEsum:
        return bigOperator(e, "suma", "sumy");
      case TEmult:
        return bigOperator(e, "iloczyn", "iloczynu");
      case TEbigop: {
        const char16_t c =
            e.Char && !e.Char->text().isEmpty() ? e.Char->text().front().unicode() : 0;
        const model::symbol::NarySign* sign = model::symbol::FindNarySign(c);
        const model::symbol::OwnSign* own = model::symbol::FindOwnSign(c);
        return sign && own ? bigOperator(e, own->spoken, sign->genitive) : QString();
      }
      case TElim: {
        const QString word = e.Char ? e.Char->text() : QString();
        const QString name = word == u"lim" ? say("granica") : word;
        return name + say(" przy: ") + of(e.IndL) + say(" z: ") + of(e.Body) +
               say(", koniec granicy, ");
      }
      case TEbrack:
        return say(BracketPairName(e.CharL ? QStringView(e.CharL->text()) : QStringView(),
                                   e.CharR ? QStringView(e.CharR->text()) : QStringView())) +
               QStringLiteral(": ") + of(e.Body) + say(", koniec nawiasu, ");
      case TEover:
        return say("dwa pola: ") + of(e.IndH) + say(", pod nim: ") + of(e.IndL) +
               say(", koniec pól, ");
      case TEtover:
        return say("trzy pola: ") + of(e.IndH) + say(", pod nim: ") + of(e.IndL) +
               say(", pod nim: ") + of(e.Body) + say(", koniec pól, ");
      case TEchoose: {
        // The two rows of the stack inside the parentheses.
        const TEqbody* stack = e.Body && e.Body.element() ? RowFirst(*e.Body) : nullptr;
        if (!stack) return say("symbol Newtona, ");
        return say("symbol Newtona: ") + of(stack->IndH) + say(" po ") + of(stack->IndL) +
               say(", koniec symbolu Newtona, ");
      }
      case TEgreek:
      case TEsymb: {
        if (!e.FInside) return {};
        QStringList names;
        for (QChar c : e.FInside->AText()) names << say(SignName(c));
        return u' ' + names.join(u' ') + u' ';
      }
      case TEfunc:
        return e.FInside ? QStringLiteral(" ") + e.FInside->AText() + QStringLiteral(" ")
                         : QString();
      case TEhat:
        return say(markup::AccentSpokenName(e.Char ? QStringView(e.Char->text()) : QStringView())) +
               say(" nad: ") + of(e.Body) + say(", koniec akcentu, ");
      case TENone:
      case TEplain:
      case TEfrac:
      case TEmore:
      case TEroot:
      case TEindJ:
      case TEindH:
      case TEindL:
      case TElist:
      case TEstackrel:
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow:
        return {};
    }
    return {};
  }

  // An integral, sum or product: its limits where they are given, then what it is taken of.
  QString bigOperator(const TEqbody& e, const char* name, const char* ofName) const {
    QString out = say(name);
    if (const QString from = of(e.IndL); !from.isEmpty()) out += say(" od: ") + from;
    if (const QString to = of(e.IndH); !to.isEmpty()) out += say(" do: ") + to;
    return out + say(" z: ") + of(e.Body) + QStringLiteral(", ") +
           say("koniec %1").arg(say(ofName)) + QStringLiteral(", ");
  }

  bool m_everyKind;
  bool m_english;
};

}  // namespace

QString EqSpeak(const TEqbody& e) {
  return Describer(false, false)(e);
}

QString ScreenReaderText(const TEqbody& e) {
  // The phrases end in blanks and commas, and so do the names of letters and signs.
  QString said = Describer(true, model::EnglishInUse())(e).simplified().replace(
      QStringLiteral(" ,"), QStringLiteral(","));
  if (said.endsWith(u',')) said.chop(1);
  return said;
}

}  // namespace formulant::convert
