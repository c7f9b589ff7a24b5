#include "braille.h"

#include "convert/mathml_export.h"
#include "markup/writer.h"
#include "model/symbol_codes.h"

namespace formulant::convert {

using namespace model;

namespace {

// Braille digits are the letters a to j after the number sign.
constexpr char16_t kDigits[] = u"jabcdefghi";  // 0, 1, ..., 9

// The sign of a single-character operator field, or nothing when the character is no operator.
// `prefix` goes before the signs that take one.
std::optional<QString> operatorSign(char16_t c, QChar prefix) {
  const auto prefixed = [prefix](QStringView sign) { return prefix + sign.toString(); };
  switch (c) {
    case u'+':
      return prefixed(u"+");
    case u'-':
    case kFieldDash:
      return prefixed(u"-");
    case u'=':
      return prefixed(u"=");
    case u'*':
    case u' ':
      return prefixed(u".");
    case u':':
      return prefixed(u"/");
    case u'<':
      return prefixed(u"9.");
    case u'>':
      return prefixed(u"o,");
    case u'\'':
      return QStringLiteral("*");
    case u'%':
      return QStringLiteral("#j)");
    default:
      return std::nullopt;
  }
}

// The sign of a bracket character; the vertical bar differs on either side.
QString bracketSign(const model::Label* label, bool left) {
  if (!label || label->text().isEmpty()) return {};
  switch (label->text().front().unicode()) {
    case u'(':
      return QStringLiteral("2");
    case u')':
      return QStringLiteral("@");
    case u'[':
      return QStringLiteral("[");
    case u']':
      return QStringLiteral("]");
    case u'{':
      return QStringLiteral("9");
    case u'}':
      return QStringLiteral("o");
    case u'|':
      return left ? QStringLiteral("\"l") : QStringLiteral("_");
    case symbol::kLeftAngle:
      return QStringLiteral("[.");
    case symbol::kRightAngle:
      return QStringLiteral("']");
    default:  // ceiling and floor pieces
      return {};
  }
}

class Translator {
 public:
  explicit Translator(bool znml) : m_znml(znml) {}

  // False once a field could not be translated.
  bool failed() const { return m_failed; }
  const QString& badText() const { return m_badText; }

  QString element(const TEqbody& e, bool znc) {
    if (m_failed) return {};
    switch (e.FTemplate) {
      case TENone:
      case TEmore:
      case TEtover:
      case TEstackrel:
        return {};
      case TEplain:
        return e.FInside ? plain(*e.FInside, znc) : QString();
      case TEint:
      case TEsum:
      case TEmult:
      case TEbigop:
      case TElim:
      case TEgreek:
      case TEsymb:
        return EqToMathMLng(e);
      case TEover:
      case TEchoose:
      case TEfunc:
      case TEhat:
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow:
        return markup::EqToLaTeX(e);
      case TEfrac:
        return row(e.IndH, true) + u'8' + row(e.IndL, true);
      case TEroot: {
        const QString degree = row(e.IndH, znc);
        const QString radicand = row(e.Body, znc);
        QString out = degree.isEmpty() ? QString() : u'\\' + degree;
        // A radicand of more than two cells is enclosed in the parenthesis signs.
        if (radicand.size() > 2) return out + QStringLiteral("32") + radicand + u'@';
        return out + u'3' + radicand + u'5';
      }
      case TEbrack:
        // The norm's double bar has no sign of its own here: its markup, as an accent's.
        if ((e.CharL && e.CharL->text() == u"\u2016") || (e.CharR && e.CharR->text() == u"\u2016"))
          return markup::EqToLaTeX(e);
        return bracketSign(e.CharL.get(), true) + row(e.Body, znc) +
               bracketSign(e.CharR.get(), false);
      case TEindJ:
        return row(e.Body, true) + u'1' + row(e.IndL, true) + u'0' + row(e.IndH, true) + u'5';
      case TEindH:
        return row(e.Body, true) + u'0' + row(e.IndH, true) + u'5';
      case TEindL:
        return row(e.Body, true) + u'1' + row(e.IndL, true) + u'5';
      case TElist: {
        QString out;
        // Walked in a loop: a row may hold any number of elements.
        for (const TEqbody* item = RowFirst(e); item && !m_failed; item = item->List.element())
          out += element(*item, znc);
        return out;
      }
    }
    return {};
  }

 private:
  QString row(const PEqBody& slot, bool znc) {
    return slot && slot.element() ? element(*slot, znc) : QString();
  }

  QString plain(const TEqbox& field, bool znc) {
    const QString t = field.AText();
    if (t.size() == 1)
      if (auto sign = operatorSign(t.front().unicode(), znc ? u'"' : u' ')) return *sign;
    if (t.isEmpty()) return {};
    if (field.AFontStyle().isItalicOnly()) {
      // A letter field: only its first character is written.
      const QChar c = t.front();
      if (c >= u'A' && c <= u'Z') return QStringLiteral("$") + c;
      return m_znml ? QStringLiteral("'") + c : QString(c);
    }
    // An upright field is a number.
    QString out = QStringLiteral("#");
    for (QChar c : t) {
      if (c == u',') {
        out += c;
      } else if (c >= u'0' && c <= u'9') {
        out += kDigits[c.unicode() - u'0'];
      } else {
        m_failed = true;
        m_badText = t;
        return {};
      }
    }
    return out;
  }

  bool m_znml;
  bool m_failed = false;
  QString m_badText;
};

}  // namespace

std::optional<QString> EqToBraille(const TEqbody& element, bool znc, bool znml, QString* badText) {
  Translator translator(znml);
  QString text = translator.element(element, znc);
  if (translator.failed()) {
    if (badText) *badText = translator.badText();
    return std::nullopt;
  }
  return text;
}

std::optional<QString> BrailleDocument(const TEqbody& root, QString* badText) {
  auto text = EqToBraille(root, false, true, badText);
  if (text) *text += QStringLiteral("\r\n");
  return text;
}

}  // namespace formulant::convert
