#include "mathml_export.h"

#include "markup/tables.h"
#include "markup/writer.h"
#include "model/kind_table.h"
#include "model/symbol_codes.h"
#include "model/xml_escape.h"

namespace formulant::convert {

using namespace model;

namespace {

constexpr QStringView kBreak = u"\r\n";

// Text as XML character data, or as an attribute value in single quotes.
void appendEscaped(QString& out, QStringView text, bool attribute = false) {
  AppendXmlEscaped(out, text, attribute ? kXmlGt | kXmlApos : kXmlGt);
}

// The kind's MathML tag, opening or closing.
void openTag(QString& out, TTemplate kind) {
  out += u'<';
  out += QStringView(KindOf(kind).mathmlTag);
  out += u'>';
}
void closeTag(QString& out, TTemplate kind) {
  out += u"</";
  out += QStringView(KindOf(kind).mathmlTag);
  out += u'>';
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
      case kFieldDash:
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
  openTag(out, e.FTemplate);
  out += u"<mo>";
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
    case TElim:  // its word
      if (e.Char) out += e.Char->text();
      break;
    case TENone:
    case TEplain:
    case TEfrac:
    case TEroot:
    case TEmore:
    case TEbrack:
    case TEover:
    case TEtover:
    case TEchoose:
    case TEindJ:
    case TEindH:
    case TEindL:
    case TEgreek:
    case TEsymb:
    case TElist:
    case TEfunc:
    case TEhat:
    case TEstackrel:
      break;  // no operator
  }
  out += u"</mo>";
  out += kBreak;
  appendRow(out, e.IndL);
  out += kBreak;
  if (e.FTemplate == TElim) {
    // An empty row for the upper limit it has not.
    openTag(out, TElist);
    closeTag(out, TElist);
  } else {
    appendRow(out, e.IndH);
    out += kBreak;
  }
  closeTag(out, e.FTemplate);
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
      openTag(out, TEfrac);
      out += kBreak;
      appendRow(out, e.IndH);
      out += kBreak;
      appendRow(out, e.IndL);
      closeTag(out, TEfrac);
      out += kBreak;
      return;
    case TEroot:
      // The radicand first, then the degree.
      openTag(out, TEroot);
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.IndH);
      out += kBreak;
      closeTag(out, TEroot);
      out += kBreak;
      return;
    case TEbrack:
      // The tag's attributes on a line of their own.
      out += u'<';
      out += QStringView(KindOf(TEbrack).mathmlTag);
      out += u' ';
      out += kBreak;
      out += u"open='";
      if (e.CharL) appendEscaped(out, e.CharL->text(), true);
      out += u"' close='";
      if (e.CharR) appendEscaped(out, e.CharR->text(), true);
      out += u"'>";
      out += kBreak;
      appendRow(out, e.Body);
      closeTag(out, TEbrack);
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
      openTag(out, TEindJ);
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.IndL);
      out += kBreak;
      appendRow(out, e.IndH);
      closeTag(out, TEindJ);
      out += kBreak;
      return;
    case TEindH:
    case TEindL:
      openTag(out, e.FTemplate);
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      appendRow(out, e.FTemplate == TEindH ? e.IndH : e.IndL);
      closeTag(out, e.FTemplate);
      out += kBreak;
      return;
    case TEgreek:
    case TEsymb:
      if (e.FInside) appendSymbol(out, *e.FInside);
      return;
    case TElist:
      openTag(out, TElist);
      out += kBreak;
      // Walked in a loop: a row may hold any number of elements.
      for (const TEqbody* item = RowFirst(e); item; item = item->List.element())
        appendElement(out, *item);
      closeTag(out, TElist);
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
