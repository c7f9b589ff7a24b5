#include "mathml_export.h"

#include "markup/tables.h"
#include "markup/writer.h"

namespace formulant::convert {

using namespace model;

namespace {

constexpr QStringView kBreak = u"\r\n";

// Text as XML character data, or as an attribute value in single quotes.
void appendEscaped(QString& out, QStringView text, bool attribute = false) {
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'\'':
        if (attribute) {
          out += u"&apos;";
          break;
        }
        [[fallthrough]];
      default:
        out += c;
    }
  }
}

void appendElement(QString& out, const TEqbody& e);

// The MathML of the row in `slot` (nothing for an empty slot).
void appendRow(QString& out, const PEqBody& slot) {
  if (slot && slot.element()) appendElement(out, *slot);
}

void appendPlain(QString& out, const TEqbox& field) {
  const QString t = field.AText();
  if (t.size() == 1) {
    switch (t.front().unicode()) {
      case u' ':
        out += u"<mo>&InvisibleTimes;</mo>";
        return;
      case u'\u2013':  // how a field holding "-" gives its text
        out += u"<mo>-</mo>";
        return;
      case u'+':
      case u'-':
      case u'=':
        out += u"<mo>";
        out += t;
        out += u"</mo>";
        out += kBreak;
        return;
      default:
        break;
    }
  }
  // Every text that is not italic, upright words included, is written as a number.
  const bool identifier = field.AFontStyle().isItalicOnly();
  out += identifier ? u"<mi>" : u"<mn>";
  appendEscaped(out, t);
  out += identifier ? u"</mi>" : u"</mn>";
  out += kBreak;
}

// A Greek letter or symbol as the entity named after its markup command.
void appendSymbol(QString& out, const TEqbox& field) {
  const QString t = field.AText();
  QString name = markup::SymbolCommand(t.left(1));
  if (name.isEmpty()) name = QStringLiteral(" ") + t.left(1);
  if (name == u"\\pm ") name = QStringLiteral("\\PlusMinus");
  out += u"<mo>&";
  out += QStringView(name).mid(1).trimmed();
  out += u";</mo>";
  out += kBreak;
}

void appendOperator(QString& out, const TEqbody& e) {
  out += u"<munderover><mo>";
  switch (e.FTemplate) {
    case TEint:
      out += u"int";
      break;
    case TEsum:
      out += u"sum";
      break;
    case TEmult:
      out += u"prod";
      break;
    default:  // a limit: its word
      if (e.Char) out += e.Char->text();
      break;
  }
  out += u"</mo>";
  out += kBreak;
  appendRow(out, e.IndL);
  out += kBreak;
  if (e.FTemplate == TElim) {
    out += u"<mrow></mrow>";
  } else {
    appendRow(out, e.IndH);
    out += kBreak;
  }
  out += u"</munderover>";
  out += kBreak;
  // The operand follows the operator element instead of being inside it.
  appendRow(out, e.Body);
  out += kBreak;
}

void appendElement(QString& out, const TEqbody& e) {
  switch (e.FTemplate) {
    case TENone:
    case TEmore:
    case TEtover:
    case TEstackrel:
      return;
    case TEplain:
      if (e.FInside) appendPlain(out, *e.FInside);
      return;
    case TEint:
    case TEsum:
    case TEmult:
    case TElim:
      appendOperator(out, e);
      return;
    case TEfrac:
      out += u"<mfrac>";
      out += kBreak;
      appendRow(out, e.IndH);
      out += kBreak;
      appendRow(out, e.IndL);
      out += u"</mfrac>";
      out += kBreak;
      return;
    case TEroot:
      // The radicand first, then the degree.
      out += u"<mroot>";
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.IndH);
      out += kBreak;
      out += u"</mroot>";
      out += kBreak;
      return;
    case TEbrack:
      out += u"<mfenced ";
      out += kBreak;
      out += u"open='";
      if (e.CharL) appendEscaped(out, e.CharL->text(), true);
      out += u"' close='";
      if (e.CharR) appendEscaped(out, e.CharR->text(), true);
      out += u"'>";
      out += kBreak;
      appendRow(out, e.Body);
      out += u"</mfenced>";
      out += kBreak;
      return;
    case TEover:
    case TEchoose:
    case TEfunc:
    case TEhat:
      // No MathML counterpart: the native markup stands in the MathML.
      markup::AppendMarkup(out, e);
      return;
    case TEindJ:
      out += u"<msubsup>";
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.IndL);
      out += kBreak;
      appendRow(out, e.IndH);
      out += u"</msubsup>";
      out += kBreak;
      return;
    case TEindH:
    case TEindL:
      out += e.FTemplate == TEindH ? u"<msup>" : u"<msub>";
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.FTemplate == TEindH ? e.IndH : e.IndL);
      out += e.FTemplate == TEindH ? u"</msup>" : u"</msub>";
      out += kBreak;
      return;
    case TEgreek:
    case TEsymb:
      if (e.FInside) appendSymbol(out, *e.FInside);
      return;
    case TElist:
      out += u"<mrow>";
      out += kBreak;
      // Walked in a loop: a row may hold any number of elements.
      for (const TEqbody* item = RowFirst(e); item; item = item->List.element())
        appendElement(out, *item);
      out += u"</mrow>";
      return;
  }
}

}  // namespace

QString EqToMathMLng(const TEqbody& element) {
  QString out;
  appendElement(out, element);
  if (!element.PDaddy) out = QStringLiteral("<math>") + out + QStringLiteral("</math>");
  return out;
}

QString MathMLDocument(const TEqbody& root) {
  return EqToMathMLng(root) + QStringLiteral("\r\n");
}

}  // namespace formulant::convert
