#include "writer.h"

#include "tables.h"

namespace formulant::markup {

using namespace model;

namespace {

constexpr QStringView kBreak = u"\r\n";

// "{" markup of the row in `slot` "}" line break.
void appendGroup(QString& out, const PEqBody& slot) {
  out += u'{';
  if (slot && slot.element()) AppendMarkup(out, *slot);
  out += u'}';
  out += kBreak;
}

void appendCommand(QString& out, QStringView command) {
  out += command;
  out += kBreak;
}

void appendPlain(QString& out, const TEqbox& field) {
  const QString text = field.AText();
  if (!text.isEmpty() && text.front() == u'\u2013') {
    // A dash stands for a minus sign; whatever follows it is not written.
    appendCommand(out, u"\\MFRMplain");
    out += u"{-}";
    out += kBreak;
    return;
  }
  appendCommand(out, field.AFontStyle().isItalicOnly() ? u"\\MFRMplain" : u"\\MFRMnplain");
  out += u'{';
  AppendPlainText(out, text);
  out += u'}';
  out += kBreak;
}

void appendSymbol(QString& out, const TEqbox& field) {
  const QString text = field.AText();
  const QString name = SymbolCommand(text);
  if (!name.isEmpty()) {
    out += name;
    return;
  }
  out += u'\\';
  if (!text.isEmpty()) out += text.front();
  out += u' ';
}

}  // namespace

void AppendMarkup(QString& out, const TEqbody& e) {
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
      appendCommand(out, e.FTemplate == TEint   ? u"\\MFRMint"
                         : e.FTemplate == TEsum ? u"\\MFRMsum"
                                                : u"\\MFRMprod");
      appendGroup(out, e.IndL);
      appendGroup(out, e.IndH);
      appendGroup(out, e.Body);
      return;
    case TEfrac:
    case TEover:
      appendCommand(out, e.FTemplate == TEfrac ? u"\\MFRMfrac" : u"\\MFRMover");
      appendGroup(out, e.IndH);
      appendGroup(out, e.IndL);
      return;
    case TEroot:
      appendCommand(out, u"\\MFRMroot");
      appendGroup(out, e.IndH);
      appendGroup(out, e.Body);
      return;
    case TEbrack:
      appendCommand(out, u"\\MFRMbrackets");
      out += u"{\\left";
      out += BracketCommand(e.CharL ? QStringView(e.CharL->text()) : QStringView());
      out += u'}';
      out += kBreak;
      appendGroup(out, e.Body);
      out += u"{\\right";
      out += BracketCommand(e.CharR ? QStringView(e.CharR->text()) : QStringView());
      out += u'}';
      out += kBreak;
      return;
    case TEtover:
      appendCommand(out, u"\\MFRMtover");
      appendGroup(out, e.IndH);
      appendGroup(out, e.IndL);
      appendGroup(out, e.Body);
      return;
    case TEchoose: {
      // Only the two rows of the inner stack are written; the parentheses are implied.
      const TEqbody* stack = e.Body ? RowFirst(*e.Body) : nullptr;
      appendCommand(out, u"\\MFRMchoose");
      appendGroup(out, stack ? stack->IndH : PEqBody());
      appendGroup(out, stack ? stack->IndL : PEqBody());
      return;
    }
    case TEindJ:
      appendCommand(out, u"\\MFRMboth");
      appendGroup(out, e.IndL);
      appendGroup(out, e.IndH);
      appendGroup(out, e.Body);
      return;
    case TEindH:
      appendCommand(out, u"\\MFRMhi");
      appendGroup(out, e.IndH);
      appendGroup(out, e.Body);
      return;
    case TEindL:
      appendCommand(out, u"\\MFRMlo");
      appendGroup(out, e.IndL);
      appendGroup(out, e.Body);
      return;
    case TEgreek:
    case TEsymb:
      if (e.FInside) appendSymbol(out, *e.FInside);
      return;
    case TElist:
      // Walked in a loop: a row may hold any number of elements.
      for (const TEqbody* item = RowFirst(e); item; item = item->List.element())
        AppendMarkup(out, *item);
      return;
    case TEfunc:
      out += u'\\';
      if (e.FInside) out += e.FInside->AText();
      out += u' ';
      return;
    case TElim:
      appendCommand(out, u"\\MFRMlim");
      out += u"{\\";
      if (e.Char) out += e.Char->text();
      out += u'}';
      out += kBreak;
      appendGroup(out, e.IndL);
      appendGroup(out, e.Body);
      return;
    case TEhat:
      out += AccentCommand(e.Char ? QStringView(e.Char->text()) : QStringView());
      out += u'{';
      out += kBreak;
      if (e.Body && e.Body.element()) AppendMarkup(out, *e.Body);
      out += u'}';
      out += kBreak;
      return;
  }
}

QString EqToLaTeX(const TEqbody& element) {
  QString out;
  AppendMarkup(out, element);
  return out;
}

QStringView TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ') --end;
  return text.mid(begin, end - begin);
}

QString DocumentMarkup(const TEqbody& root) {
  const QString markup = EqToLaTeX(root);
  return TrimBlanks(markup).toString();
}

}  // namespace formulant::markup
