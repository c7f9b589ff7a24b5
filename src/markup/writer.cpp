#include "writer.h"

#include "model/kind_table.h"
#include "model/symbol_codes.h"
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
  const auto& commands = KindOf(TEplain).commands;  // italic, upright
  if (text.size() == 1 && text.front() == kFieldDash) {
    // A dash alone stands for a minus sign. (Files of earlier versions wrote only the minus of a
    // text that began with the dash, losing the rest: such a text is written whole.)
    appendCommand(out, commands[0].name);
    out += u"{-}";
    out += kBreak;
    return;
  }
  appendCommand(out, commands[field.AFontStyle().isItalicOnly() ? 0 : 1].name);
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

// "{\left(}" or "{\right)}": the side, then the name of the bracket `label` shows.
void appendBracket(QString& out, QStringView side, const Label* label) {
  out += u'{';
  out += side;
  out += BracketCommand(label ? QStringView(label->text()) : QStringView());
  out += u'}';
  out += kBreak;
}

// The group of one part of a command, the rows taken from `holder` (none: empty groups).
void appendPart(QString& out, const TEqbody& e, const TEqbody* holder, Part part) {
  static const PEqBody kNoRow;
  switch (part) {
    case Part::None:
    case Part::Text:
      return;
    case Part::Body:
      appendGroup(out, holder ? holder->Body : kNoRow);
      return;
    case Part::IndH:
      appendGroup(out, holder ? holder->IndH : kNoRow);
      return;
    case Part::IndL:
      appendGroup(out, holder ? holder->IndL : kNoRow);
      return;
    case Part::LeftBracket:
      appendBracket(out, u"\\left", e.CharL.get());
      return;
    case Part::RightBracket:
      appendBracket(out, u"\\right", e.CharR.get());
      return;
    case Part::LimitWord:
      out += u"{\\";
      if (e.Char) out += e.Char->text();
      out += u'}';
      out += kBreak;
      return;
  }
}

// The kind's written command, then its groups.
void appendKindCommand(QString& out, const TEqbody& e, const TEqbody* holder) {
  const KindCommand& command = KindOf(e.FTemplate).commands[0];
  appendCommand(out, command.name);
  for (Part part : command.groups) appendPart(out, e, holder, part);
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
    case TEfrac:
    case TEover:
    case TEroot:
    case TEbrack:
    case TEtover:
    case TEindJ:
    case TEindH:
    case TEindL:
    case TElim:
    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow:
      appendKindCommand(out, e, &e);
      return;
    case TEbigop: {
      // "\MFRMop" and the sign's LaTeX name, then the groups.
      const QString name = BigOperatorCommandName(
          e.Char && !e.Char->text().isEmpty() ? e.Char->text().front().unicode() : u'\0');
      if (name.isEmpty()) return;
      appendCommand(out, name);
      for (Part part : BigOperatorCommand().groups) appendPart(out, e, &e, part);
      return;
    }
    case TEchoose:
      // Only the two rows of the inner stack are written; the parentheses are implied.
      appendKindCommand(out, e, e.Body ? RowFirst(*e.Body) : nullptr);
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
