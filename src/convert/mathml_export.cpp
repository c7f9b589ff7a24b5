#include "mathml_export.h"

#include <QSet>
#include <QStringList>

#include "markup/tables.h"
#include "markup/writer.h"
#include "mathml_constructs.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/kind_table.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"
#include "model/xml_escape.h"

namespace formulant::convert {

using namespace model;

namespace {

constexpr QStringView kBreak = u"\r\n";

// Text as XML character data, or as an attribute value in single quotes. A backslash goes as
// its reference: the import reads a document as markup is read, where a backslash before a
// brace would stand for something else.
void appendEscaped(QString& out, QStringView text, bool attribute = false) {
  const unsigned escapes = attribute ? kXmlGt | kXmlApos : kXmlGt;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(u'\\'); at >= 0; at = text.indexOf(u'\\', from)) {
    AppendXmlEscaped(out, text.mid(from, at - from), escapes);
    AppendCharacterReference(out, U'\\');
    from = at + 1;
  }
  AppendXmlEscaped(out, text.mid(from), escapes);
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

// A bracket as an attribute value: the character it shows; nothing for no bracket.
void appendBracket(QString& out, const Label* bracket) {
  if (!bracket || bracket->text().isEmpty()) return;
  if (const char32_t c = MathMLBracketCharacter(bracket->text().front().unicode())) {
    AppendCharacterReference(out, c);
  } else {
    appendEscaped(out, bracket->text(), true);
  }
}

// The MathML of the row in `slot` (nothing for an empty slot).
void appendRow(QString& out, const PEqBody& slot) {
  if (slot && slot.element()) appendElement(out, *slot);
}

void appendPlain(QString& out, const TEqbox& field) {
  const QString t = field.AText();
  // An operator field that is not italic says so, to come back as it was.
  const QStringView mo = field.AFontStyle().isItalicOnly()
                             ? QStringView(u"<mo>")
                             : QStringView(u"<mo mathvariant='normal'>");
  if (t.size() == 1) {
    switch (t.front().unicode()) {
      case u' ':
        out += mo;
        out += u"&InvisibleTimes;</mo>";
        return;
      case kFieldDash:
        out += mo;
        out += u"-</mo>";
        return;
      case u'+':
      case u'-':
      case u'=':
        out += mo;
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

// A Greek letter or symbol: the entity named after its markup command, declared in the
// document with the character it stands for. A character without a name (and the degree sign,
// whose name is a blank) is written as the reference to its character, and so is a sign of the
// sign font: some of their LaTeX names are other characters' names in MathML (&circ; is ˆ).
void appendSymbol(QString& out, const TEqbox& field) {
  const QString t = field.AText();
  const bool own = !t.isEmpty() && symbol::IsOwnSign(t.front().unicode());
  const QString name = own ? QString() : markup::SymbolCommand(t.left(1));
  out += u"<mo>";
  if (name == u"\\pm ") {
    out += u"&PlusMinus;";
  } else if (QStringView entity = QStringView(name).mid(1).trimmed(); !entity.isEmpty()) {
    out += u'&';
    out += entity;
    out += u';';
  } else if (const char32_t c = t.isEmpty() ? 0 : symbol::ToUnicode(t.front().unicode())) {
    AppendCharacterReference(out, c);
  } else {
    appendEscaped(out, t.left(1));
  }
  out += u"</mo>";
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
      if (e.Char) appendEscaped(out, e.Char->text());
      break;
    case TEbigop:  // its sign
      if (e.Char && !e.Char->text().isEmpty())
        AppendCharacterReference(out, e.Char->text().front().unicode());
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
    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow:
      break;  // no operator
  }
  out += u"</mo>";
  out += kBreak;
  appendRow(out, e.IndL);
  out += kBreak;
  if (e.FTemplate != TElim) {  // a limit has no upper row
    appendRow(out, e.IndH);
    out += kBreak;
  }
  closeTag(out, e.FTemplate);
  out += kBreak;
  // The operand follows the operator element instead of being inside it.
  appendRow(out, e.Body);
  out += kBreak;
}

void appendElement(QString& out, const TEqbody& e);

// The one character a row shows when it holds one sign, plain or Symbol, and nothing else; 0
// otherwise.
char32_t loneSign(const PEqBody& row) {
  const TEqbody* field = SoleCharacterField(row);
  if (!field) return 0;
  const QChar c = field->FInside->AText().front();
  // A bracket with a stroke through it is no sign of its own: it stays a struck row.
  if (QStringView(u"()[]{}|").contains(c)) return 0;
  return field->FTemplate == TEplain ? c.unicode() : symbol::ToUnicode(c.unicode());
}

void appendStretchy(QString& out, char16_t c) {
  out += u"<mo stretchy='true'>";
  AppendCharacterReference(out, c);
  out += u"</mo>";
}

// A mark over or under its body as a stretchy accent, an enclosure as menclose, a negated sign
// as the sign and the combining long solidus, a labelled brace as the label over (under) the
// braced body, an arrow with texts as the arrow under and over them.
void appendDecoration(QString& out, const TEqbody& e) {
  const model::Decoration* d = model::DecorationOf(e);
  if (!d) {  // a name the table lacks, or one of another kind: the rows alone
    for (Part row : KindOf(e.FTemplate).rows)
      if (const PEqBody* slot = ChildSlot(e, row)) {
        appendRow(out, *slot);
        out += kBreak;
      }
    return;
  }
  if (e.FTemplate == TExarrow) {
    out += u"<munderover>";
    appendStretchy(out, d->mathml);
    out += kBreak;
    appendRow(out, e.IndL);
    out += kBreak;
    appendRow(out, e.IndH);
    out += u"</munderover>";
    out += kBreak;
    return;
  }
  if (d->shape == model::MarkShape::Negation) {
    if (const char32_t sign = loneSign(e.Body)) {
      out += u"<mo>";
      AppendCharacterReference(out, sign);
      AppendCharacterReference(out, d->mathml);
      out += u"</mo>";
      out += kBreak;
      return;
    }
  }
  if (d->notation || d->shape == model::MarkShape::Negation) {
    out += u"<menclose notation='";
    // A negation over a row is the diagonal stroke other programs draw; its class tells it
    // from a cancelled row when the formula opens again.
    out += d->notation ? QStringView(d->notation) : QStringView(u"updiagonalstrike' class='not");
    out += u"'>";
    out += kBreak;
    appendRow(out, e.Body);
    out += u"</menclose>";
    out += kBreak;
    return;
  }
  const bool over = d->place == model::MarkPlace::Over;
  const PEqBody* label = model::DecorationLabel(e);
  const QString tag = over ? QStringLiteral("mover") : QStringLiteral("munder");
  if (label) out += u'<' + tag + u'>';
  out += over ? u"<mover accent='true'>" : u"<munder accentunder='true'>";
  out += kBreak;
  appendRow(out, e.Body);
  out += kBreak;
  appendStretchy(out, d->mathml);
  out += QStringLiteral("</") + tag + u'>';
  out += kBreak;
  if (label) {
    appendRow(out, *label);
    out += QStringLiteral("</") + tag + u'>';
    out += kBreak;
  }
}

void appendElement(QString& out, const TEqbody& e) {
  switch (e.FTemplate) {
    case TENone:
    case TEmore:
    case TEstackrel:
      return;
    case TEplain:
      if (e.FInside) appendPlain(out, *e.FInside);
      return;
    case TEint:
    case TEsum:
    case TEmult:
    case TEbigop:
    case TElim:
      appendOperator(out, e);
      return;
    case TEfrac:
    case TEover:
      // A stack is a fraction without a line.
      if (e.FTemplate == TEover) {
        out += u"<mfrac linethickness='0'>";
      } else {
        openTag(out, TEfrac);
      }
      out += kBreak;
      appendRow(out, e.IndH);
      out += kBreak;
      appendRow(out, e.IndL);
      closeTag(out, e.FTemplate);
      out += kBreak;
      return;
    case TEroot:
      // A square root (its degree one empty field) is <msqrt>, as other programs write it.
      if (HoldsOneEmptyField(e.IndH)) {
        out += u"<msqrt>";
        out += kBreak;
        appendRow(out, e.Body);
        out += kBreak;
        out += u"</msqrt>";
        out += kBreak;
        return;
      }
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
      appendBracket(out, e.CharL.get());
      out += u"' close='";
      appendBracket(out, e.CharR.get());
      out += u"'>";
      out += kBreak;
      appendRow(out, e.Body);
      closeTag(out, TEbrack);
      out += kBreak;
      return;
    case TEchoose:
      // The stack of its body's first element between parentheses.
      out += u"<mrow><mo>(</mo>";
      if (const TEqbody* stack = e.Body && e.Body.element() ? RowFirst(*e.Body) : nullptr;
          stack && stack->FTemplate == TEover)
        appendElement(out, *stack);
      out += u"<mo>)</mo></mrow>";
      out += kBreak;
      return;
    case TEtover:
      // A table of one column.
      openTag(out, TEtover);
      out += kBreak;
      for (const PEqBody* row : {&e.IndH, &e.Body, &e.IndL}) {
        out += u"<mtr><mtd>";
        appendRow(out, *row);
        out += u"</mtd></mtr>";
        out += kBreak;
      }
      closeTag(out, TEtover);
      out += kBreak;
      return;
    case TEfunc:
      // The name, and the operator that applies it.
      out += u"<mi>";
      if (e.FInside) appendEscaped(out, e.FInside->AText());
      out += u"</mi><mo>&ApplyFunction;</mo>";
      out += kBreak;
      return;
    case TEhat: {
      // The accent over its body.
      const char16_t accent = MathMLAccentCharacter(
          markup::AccentCommand(e.Char ? QStringView(e.Char->text()) : QStringView()));
      if (!accent) {
        appendRow(out, e.Body);
        out += kBreak;
        return;
      }
      out += u"<mover accent='true'>";
      out += kBreak;
      appendRow(out, e.Body);
      out += kBreak;
      out += u"<mo>";
      AppendCharacterReference(out, accent);
      out += u"</mo>";
      closeTag(out, TEhat);
      out += kBreak;
      return;
    }
    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow:
      appendDecoration(out, e);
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

// `text` with every character that Windows-1250 has no byte for written as its reference.
QString WithReferencesOutsideCp1250(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = cp1250::characterLength(text, i);
    if (length == 1 && cp1250::fromUnicode(text[i].unicode())) {
      out += text[i];
    } else {
      AppendCharacterReference(out, text.mid(i, length).toUcs4().value(0));
    }
    i += length;
  }
  return out;
}

// The character an entity of the export stands for.
char32_t EntityCharacter(QStringView name) {
  if (name == u"PlusMinus") return U'\u00B1';
  if (name == u"InvisibleTimes") return U'\u2062';
  if (name == u"ApplyFunction") return U'\u2061';
  return symbol::ToUnicode(markup::SymbolForName(u'\\' + name.toString()));
}

}  // namespace

QString EqToMathMLng(const TEqbody& element) {
  QString out;
  appendElement(out, element);
  if (!element.PDaddy) out = QStringLiteral("<math>") + out + QStringLiteral("</math>");
  return out;
}

QString MathMLDocument(const TEqbody& root, QStringView encoding) {
  QString body = EqToMathMLng(root);
  if (body.startsWith(u"<math>")) body = body.mid(6).chopped(7);
  if (encoding == u"windows-1250") body = WithReferencesOutsideCp1250(body);
  QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"");
  out += encoding;
  out += u"\"?>";
  out += kBreak;
  // Every entity the body names, declared with its character, so that any XML reader reads the
  // document.
  // Every "&" of the body begins a reference or one of those entities: texts are escaped.
  QStringList declared;
  QSet<QString> seen;
  for (qsizetype amp = body.indexOf(u'&'); amp >= 0; amp = body.indexOf(u'&', amp + 1)) {
    const qsizetype semicolon = body.indexOf(u';', amp);
    if (semicolon < 0) break;
    const QString name = body.mid(amp + 1, semicolon - amp - 1);
    if (name.isEmpty() || name.front() == u'#' || seen.contains(name)) continue;
    seen.insert(name);
    if (name == u"lt" || name == u"gt" || name == u"amp" || name == u"quot" || name == u"apos")
      continue;
    declared << name;
  }
  if (!declared.isEmpty()) {
    out += u"<!DOCTYPE math [";
    out += kBreak;
    for (const QString& name : declared) {
      out += u"<!ENTITY ";
      out += name;
      out += u" \"";
      if (const char32_t c = EntityCharacter(name)) AppendCharacterReference(out, c);
      out += u"\">";
      out += kBreak;
    }
    out += u"]>";
    out += kBreak;
  }
  out += u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";
  out += body;
  out += u"</math>";
  out += kBreak;
  return out;
}

}  // namespace formulant::convert
