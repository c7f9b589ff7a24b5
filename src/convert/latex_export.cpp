#include "latex_export.h"

#include <unordered_map>

#include "convert/latex_parser.h"
#include "markup/tables.h"
#include "markup/writer.h"
#include "model/decorations.h"
#include "model/kind_table.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

namespace formulant::convert {

using namespace model;

namespace {

// What LaTeX reads as the character `c` of a field in math mode; empty: the character itself.
QStringView mathEscape(char16_t c) {
  switch (c) {
    case u'\\':
      return u"\\backslash ";
    case u'{':
      return u"\\{";
    case u'}':
      return u"\\}";
    case u'#':
      return u"\\#";
    case u'$':
      return u"\\$";
    case u'%':
      return u"\\%";
    case u'&':
      return u"\\&";
    case u'_':
      return u"\\_";
    case u'^':
      return u"\\text{\\textasciicircum}";
    case u'~':  // the import's tilde field
      return u"\\sim ";
    case kFieldDash:
      return u"-";
    default:
      return {};
  }
}

// The same in \text: three characters have text commands of their own.
QStringView textEscape(char16_t c) {
  switch (c) {
    case u'\\':
      return u"\\textbackslash{}";
    case u'^':
      return u"\\textasciicircum{}";
    case u'~':
      return u"\\textasciitilde{}";
    default:
      return mathEscape(c);
  }
}

// `text` with each character as `escape` has it.
void appendEscaped(QString& out, QStringView text, QStringView (*escape)(char16_t)) {
  for (QChar c : text) {
    const QStringView escaped = escape(c.unicode());
    if (escaped.isEmpty())
      out += c;
    else
      out += escaped;
  }
}

class Writer {
 public:
  QString take() { return std::move(m_out); }

  void element(const TEqbody& e);

 private:
  // A command ("\alpha", "\{"): a letter after a command word is kept apart from its name.
  void command(QStringView name) {
    m_out += name;
    m_afterCommand = !name.isEmpty() && name.back().isLetter();
  }
  void text(QStringView s) {
    if (s.isEmpty()) return;
    if (m_afterCommand && s.front().isLetter()) m_out += u' ';
    m_out += s;
    m_afterCommand = false;
  }
  // The row in `slot`, if it is set.
  void rowIn(const PEqBody& slot) {
    if (slot && slot.element()) element(*slot);
  }
  // "{" the row in `slot` "}".
  void group(const PEqBody& slot) {
    text(u"{");
    rowIn(slot);
    text(u"}");
  }
  // `name` "{" `argument` as text "}".
  void textArgument(QStringView name, QStringView argument) {
    command(name);
    text(u"{");
    appendEscaped(m_out, argument, textEscape);
    text(u"}");
  }
  void row(const TEqbody& list) {
    for (const TEqbody* item = RowFirst(list); item; item = item->List.element()) element(*item);
  }
  void plain(const TEqbox& field);
  void sign(const TEqbody& e);
  /// The command ("\\alpha") the import reads as the sign or function `e`; empty: none.
  const QString& nameOf(const TEqbody& e);
  void bracket(QStringView side, const Label* label);
  void bigOperator(QStringView name, const TEqbody& e);
  void decoration(const TEqbody& e);

  QString m_out;
  bool m_afterCommand = false;
  std::unordered_map<QString, QString> m_names;
};

bool allDigits(QStringView s) {
  for (QChar c : s)
    if (!c.isDigit() && c != u'.' && c != u',') return false;
  return !s.isEmpty();
}

void Writer::plain(const TEqbox& field) {
  const QString t = field.AText();
  // An empty field is what the import makes of an empty group.
  if (t.isEmpty()) return;
  if (t.front() == kFieldDash) {  // a minus sign, and nothing after it
    text(u"-");
    return;
  }
  if (t == u" ") {  // a blank the formula holds
    command(u"\\ ");
    return;
  }
  const bool upright = !field.AFontStyle().isItalicOnly();
  // Numbers are upright in LaTeX as they are here; upright words are text.
  if (upright && !allDigits(t)) return textArgument(u"\\text", t);
  // Words with blanks in italic stay one field of text; math mode would drop the blanks.
  if (t.contains(u' ')) return textArgument(u"\\textit", t);
  if (m_afterCommand && t.front().isLetter()) m_out += u' ';
  appendEscaped(m_out, t, mathEscape);
  m_afterCommand = false;
}

const QString& Writer::nameOf(const TEqbody& e) {
  // Looked up once for each sign or function of a formula: the import's name for its markup.
  QString key = e.FInside->AText();
  key += QChar(u'0' + e.FTemplate);
  const auto found = m_names.find(key);
  if (found != m_names.end()) return found->second;
  const QString name = LaTeXSignName(markup::EqToLaTeX(e));
  return m_names.emplace(std::move(key), name.isEmpty() ? name : u'\\' + name).first->second;
}

void Writer::sign(const TEqbody& e) {
  const QString stored = e.FInside->AText();
  // A lone n-ary sign (⋃ of a file of earlier versions) is its character: by its name the
  // import would make a large operator of it. Otherwise the name the import reads as this very
  // element.
  const bool nary = stored.size() == 1 && symbol::FindNarySign(stored.front().unicode());
  if (const QString& name = nary ? QString() : nameOf(e); !name.isEmpty()) {
    command(name);
    return;
  }
  // A sign without a name: the character it shows, which the import takes back.
  QString shown;
  for (QChar c : stored) {
    const char32_t u = symbol::ToUnicode(c.unicode());
    if (u) shown += QString::fromUcs4(&u, 1);
  }
  text(shown);
}

void Writer::bracket(QStringView side, const Label* label) {
  command(side);
  QString name = markup::BracketCommand(label ? QStringView(label->text()) : QStringView());
  if (name == u"\\|") name = QStringLiteral("|");  // the markup's name of the single bar
  if (name.startsWith(u'\\'))
    command(name);
  else
    text(name);
}

// \int_{lower}^{upper}{operand}: the limits only where they hold something.
void Writer::bigOperator(QStringView name, const TEqbody& e) {
  command(name);
  if (!HoldsOneEmptyField(e.IndL)) {
    text(u"_");
    group(e.IndL);
  }
  if (!HoldsOneEmptyField(e.IndH)) {
    text(u"^");
    group(e.IndH);
  }
  group(e.Body);
}

// \underline{body}, \overbrace{body}^{label}, \underbrace{body}_{label}, \not{=},
// \xrightarrow[below]{above} (the text below only where there is one). Only the decorations'
// own names are written as commands: a name the table lacks, or one of another kind, leaves
// its rows alone.
void Writer::decoration(const TEqbody& e) {
  const model::Decoration* d = model::DecorationOf(e);
  if (!d) {
    for (Part row : KindOf(e.FTemplate).rows)
      if (const PEqBody* slot = ChildSlot(e, row)) group(*slot);
    return;
  }
  command(u'\\' + QString::fromUtf16(d->name));
  if (e.FTemplate == TExarrow) {
    if (!HoldsOneEmptyField(e.IndL)) {
      text(u"[");
      group(e.IndL);
      text(u"]");
    }
    group(e.IndH);
    return;
  }
  group(e.Body);
  if (const PEqBody* label = model::DecorationLabel(e)) {
    text(e.FTemplate == TEdecorH ? u"^" : u"_");
    group(*label);
  }
}

void Writer::element(const TEqbody& e) {
  switch (e.FTemplate) {
    case TENone:
    case TEmore:
    case TEstackrel:
      return;
    case TElist:
      row(e);
      return;
    case TEplain:
      if (e.FInside) plain(*e.FInside);
      return;
    case TEgreek:
    case TEsymb:
      if (e.FInside) sign(e);
      return;
    case TEint:
      bigOperator(u"\\int", e);
      return;
    case TEsum:
      bigOperator(u"\\sum", e);
      return;
    case TEmult:
      bigOperator(u"\\prod", e);
      return;
    case TEbigop:
      if (const symbol::NarySign* sign =
              e.Char && !e.Char->text().isEmpty()
                  ? symbol::FindNarySign(e.Char->text().front().unicode())
                  : nullptr)
        bigOperator(u'\\' + QString::fromUtf16(sign->name), e);
      return;
    case TEfrac:
      command(u"\\frac");
      group(e.IndH);
      group(e.IndL);
      return;
    case TEroot:
      command(u"\\sqrt");
      if (!HoldsOneEmptyField(e.IndH) && e.IndH.element()) {
        // A "]" in the degree (a field's, a bracket's) would end it early: such a degree is a
        // group of its own.
        Writer degree;
        degree.element(*e.IndH);
        const QString written = degree.take();
        text(u"[");
        m_out += written.contains(u']') ? u'{' + written + u'}' : written;
        text(u"]");
      }
      group(e.Body);
      return;
    case TEbrack:
      bracket(u"\\left", e.CharL.get());
      rowIn(e.Body);
      bracket(u"\\right", e.CharR.get());
      return;
    case TEover:
      text(u"{");
      group(e.IndH);
      command(u"\\atop");
      group(e.IndL);
      text(u"}");
      return;
    case TEtover:
      // Top, middle, bottom.
      command(u"\\substack");
      text(u"{");
      rowIn(e.IndH);
      command(u"\\\\");
      rowIn(e.Body);
      command(u"\\\\");
      rowIn(e.IndL);
      text(u"}");
      return;
    case TEchoose: {
      const TEqbody* stack = e.Body ? RowFirst(*e.Body) : nullptr;
      command(u"\\binom");
      group(stack ? stack->IndH : PEqBody());
      group(stack ? stack->IndL : PEqBody());
      return;
    }
    case TEindJ:
      group(e.Body);
      text(u"_");
      group(e.IndL);
      text(u"^");
      group(e.IndH);
      return;
    case TEindH:
      group(e.Body);
      text(u"^");
      group(e.IndH);
      return;
    case TEindL:
      group(e.Body);
      text(u"_");
      group(e.IndL);
      return;
    case TEfunc:
      if (!e.FInside) return;
      // A function LaTeX knows by its command; any other by \operatorname.
      if (const QString& name = nameOf(e); !name.isEmpty())
        command(name);
      else
        textArgument(u"\\operatorname", e.FInside->AText());
      return;
    case TElim:
      command(QStringLiteral("\\") + (e.Char ? e.Char->text() : QStringLiteral("lim")));
      text(u"_");
      group(e.IndL);
      group(e.Body);
      return;
    case TEhat:
      command(
          QStringView(markup::AccentCommand(e.Char ? QStringView(e.Char->text()) : QStringView()))
              .trimmed());
      group(e.Body);
      return;
    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow:
      decoration(e);
      return;
  }
}

}  // namespace

QString EqToTeX(const TEqbody& element) {
  Writer writer;
  writer.element(element);
  return writer.take();
}

}  // namespace formulant::convert
