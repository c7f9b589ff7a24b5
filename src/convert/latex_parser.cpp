#include "latex_parser.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "markup/tables.h"
#include "model/cp1250.h"
#include "model/function_names.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

namespace formulant::convert {

namespace {

using Name = std::u16string_view;

bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}

template <std::size_t N>
bool oneOf(Name name, const Name (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// ------------------------------------------------------------------------------------ tokens

enum class Tok : unsigned char { Char, Command, Open, Close, Sup, Sub, Amp, End };

struct Token {
  Tok kind;
  unsigned begin;  // in the source
  unsigned end;
  Name text;  // a command's name without the backslash, a character (a surrogate pair whole)
};

// TeX's reading of math: blanks, "$" and "~" separate nothing and are dropped, "%" starts a
// comment to the end of the line, "\" starts a command (a run of letters, or one other
// character).
std::vector<Token> tokenize(Name s) {
  std::vector<Token> out;
  out.reserve(s.size() / 2 + 1);
  std::size_t i = 0;
  while (i < s.size()) {
    const char16_t c = s[i];
    const auto begin = unsigned(i);
    if (isBlank(c) || c == u'$' || c == u'~') {
      ++i;
      continue;
    }
    if (c == u'%') {
      while (i < s.size() && s[i] != u'\n') ++i;
      continue;
    }
    Tok kind = Tok::Char;
    std::size_t nameFrom = i;
    if (c == u'\\') {
      kind = Tok::Command;
      nameFrom = ++i;
      if (i < s.size() && isAsciiLetter(s[i])) {
        while (i < s.size() && isAsciiLetter(s[i])) ++i;
      } else if (i < s.size()) {
        ++i;
      }
    } else {
      if (c == u'{') kind = Tok::Open;
      if (c == u'}') kind = Tok::Close;
      if (c == u'^') kind = Tok::Sup;
      if (c == u'_') kind = Tok::Sub;
      if (c == u'&') kind = Tok::Amp;
      ++i;
      if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i])) ++i;
    }
    out.push_back({kind, begin, unsigned(i), s.substr(nameFrom, i - nameFrom)});
  }
  out.push_back({Tok::End, unsigned(s.size()), unsigned(s.size()), {}});
  return out;
}

// ------------------------------------------------------------------------------------ tables

// LaTeX names of signs the symbol table knows under another name, or only by their character.
struct NamedSign {
  Name name;
  char32_t sign;
};
constexpr NamedSign kSigns[] = {
    {u"epsilon", U'\u03B5'},
    {u"omicron", U'\u03BF'},
    {u"varrho", U'\u03C1'},
    {u"varkappa", U'\u03BA'},
    {u"le", U'\u2264'},
    {u"leqslant", U'\u2264'},
    {u"ge", U'\u2265'},
    {u"geqslant", U'\u2265'},
    {u"ne", U'\u2260'},
    {u"lt", U'<'},
    {u"gt", U'>'},
    {u"sim", U'\u223C'},
    {u"propto", U'\u221D'},
    {u"mid", U'|'},
    {u"vert", U'|'},
    {u"lvert", U'|'},
    {u"rvert", U'|'},
    {u"to", U'\u2192'},
    {u"gets", U'\u2190'},
    {u"longrightarrow", U'\u2192'},
    {u"longleftarrow", U'\u2190'},
    {u"implies", U'\u21D2'},
    {u"Longrightarrow", U'\u21D2'},
    {u"impliedby", U'\u21D0'},
    {u"Longleftarrow", U'\u21D0'},
    {u"iff", U'\u21D4'},
    {u"Longleftrightarrow", U'\u21D4'},
    {u"longleftrightarrow", U'\u2194'},
    {u"owns", U'\u220B'},
    {u"land", U'\u2227'},
    {u"lor", U'\u2228'},
    {u"lnot", U'\u00AC'},
    {u"varnothing", U'\u2205'},
    {u"cdots", U'\u2026'},
    {u"ldots", U'\u2026'},
    {u"dots", U'\u2026'},
    {u"dotsb", U'\u2026'},
    {u"dotsc", U'\u2026'},
    {u"dotsm", U'\u2026'},
    {u"dotsi", U'\u2026'},
    {u"dotso", U'\u2026'},
    {u"prime", U'\u2032'},
    {u"degree", U'\u00B0'},
    {u"circ", U'\u2218'},
    {u"setminus", U'\u2216'},
    {u"parallel", U'\u2225'},
    {u"mp", U'\u2213'},
    {u"star", U'\u22C6'},
    {u"hbar", U'\u210F'},
    {u"ell", U'\u2113'},
    {u"wp", U'\u2118'},
    {u"nexists", U'\u2204'},
    {u"top", U'\u22A4'},
    {u"bot", U'\u22A5'},
    {u"therefore", U'\u2234'},
    {u"because", U'\u2235'},
    {u"mapsto", U'\u21A6'},
    {u"ll", U'\u226A'},
    {u"gg", U'\u226B'},
    {u"simeq", U'\u2243'},
    {u"odot", U'\u2299'},
    {u"triangle", U'\u25B3'},
    {u"vdots", U'\u22EE'},
    {u"ddots", U'\u22F1'},
    {u"lbrace", U'{'},
    {u"rbrace", U'}'},
    {u"lbrack", U'['},
    {u"rbrack", U']'},
    {u"backslash", U'\\'},
    {u"colon", U':'},
    {u"cdotp", U'\u00B7'},
    {u"ast", U'*'},
    {u"langle", U'\u2329'},
    {u"rangle", U'\u232A'},
    {u"lceil", U'\u2308'},
    {u"rceil", U'\u2309'},
    {u"lfloor", U'\u230A'},
    {u"rfloor", U'\u230B'},
    {u"uparrow", U'\u2191'},
    {u"downarrow", U'\u2193'},
    {u"emptyset", U'\u2205'},
    {u"Vert", U'\u2016'},
    {u"lVert", U'\u2016'},
    {u"rVert", U'\u2016'},
    {u"|", U'\u2016'},
    {u"{", U'{'},
    {u"}", U'}'},
    {u"#", U'#'},
    {u"$", U'$'},
    {u"%", U'%'},
    {u"&", U'&'},
    {u"_", U'_'},
};

// Names in the symbol table that mean something else in LaTeX.
constexpr Name kNativeOnlyNames[] = {u"o", u"X", u"P", u"notsubset"};

// Spacing, style and layout commands: TeX shows nothing for them.
constexpr Name kDropped[] = {
    u",",
    u";",
    u":",
    u"!",
    u">",
    u" ",
    u"quad",
    u"qquad",
    u"enspace",
    u"thinspace",
    u"medspace",
    u"thickspace",
    u"negthinspace",
    u"displaystyle",
    u"textstyle",
    u"scriptstyle",
    u"scriptscriptstyle",
    u"ds",
    u"limits",
    u"nolimits",
    u"nonumber",
    u"notag",
    u"big",
    u"Big",
    u"bigg",
    u"Bigg",
    u"bigl",
    u"bigr",
    u"bigm",
    u"Bigl",
    u"Bigr",
    u"Bigm",
    u"biggl",
    u"biggr",
    u"biggm",
    u"Biggl",
    u"Biggr",
    u"Biggm",
    u"hline",
    u"cr",
    u"strut",
    u"allowbreak",
    u"nobreak",
    u"relax",
    u"centering",
    u"underline",
    u"boldsymbol",
    u"bm",
    u"mathit",
    u"mathnormal",
    u"it",
    u"mathstrut",
    u"\n",
    u"\t",
    u"\r",
};
// Dropped with their argument.
constexpr Name kDroppedWithArgument[] = {u"hspace",   u"vspace",   u"label", u"tag",   u"phantom",
                                         u"hphantom", u"vphantom", u"kern",  u"mspace"};
// Their argument shows in upright letters, the nearest the fonts come to roman, bold,
// double-struck, calligraphic, fraktur, sans-serif and typewriter letters.
constexpr Name kUprightFonts[] = {u"mathrm",  u"mathup",  u"mathbf",   u"mathbb",
                                  u"mathcal", u"mathscr", u"mathfrak", u"mathsf",
                                  u"mathtt",  u"Bbb",     u"mathbfit"};
constexpr Name kUprightSwitches[] = {u"rm", u"bf", u"cal", u"sf", u"tt"};
// Their argument is text, shown as it is written.
constexpr Name kTextCommands[] = {u"text",       u"textrm", u"mbox",   u"textup",
                                  u"textnormal", u"textbf", u"textsf", u"texttt",
                                  u"hbox",       u"textit", u"mathit"};
// Operator names LaTeX knows that are no function name here: upright words.
constexpr Name kOperatorWords[] = {u"arg", u"lcm", u"sgn", u"tr", u"rank", u"bmod", u"mod"};
constexpr Name kFractions[] = {u"frac", u"dfrac", u"tfrac", u"cfrac"};
constexpr Name kBinomials[] = {u"binom", u"dbinom", u"tbinom"};

struct Accent {
  Name latex;
  Name written;  // the accent command of the markup
};
constexpr Accent kAccents[] = {
    {u"hat", u"\\hat"},     {u"widehat", u"\\hat"},
    {u"tilde", u"\\tilde"}, {u"widetilde", u"\\tilde"},
    {u"bar", u"\\bar"},     {u"overline", u"\\bar"},
    {u"vec", u"\\vec"},     {u"overrightarrow", u"\\vec"},
    {u"dot", u"\\dot"},     {u"ddot", u"\\ddot"},
    {u"check", u"\\check"}, {u"breve", u"\\breve"},
    {u"acute", u"\\acute"}, {u"grave", u"\\grave"},
};

struct BigOperator {
  Name latex;
  Name written;  // with its lower limit, upper limit and body groups to follow
  int count;     // signs: \iint is two integrals, the second inside the first
};
constexpr BigOperator kBigOperators[] = {
    {u"sum", u"\\MFRMsum", 1},   {u"prod", u"\\MFRMprod", 1}, {u"int", u"\\MFRMint", 1},
    {u"iint", u"\\MFRMint", 2},  {u"iiint", u"\\MFRMint", 3}, {u"oint", u"\\MFRMint", 1},
    {u"intop", u"\\MFRMint", 1},
};
// Big operators the tree has no element for: their sign with the limits as scripts.
constexpr NamedSign kBigSigns[] = {
    {u"bigcup", U'\u222A'},    {u"bigcap", U'\u2229'}, {u"bigoplus", U'\u2295'},
    {u"bigotimes", U'\u2297'}, {u"bigvee", U'\u2228'}, {u"bigwedge", U'\u2227'},
};

// Relations and arrows: where the body of a sum, a product, an integral or a limit ends.
constexpr Name kRelations[] = {
    u"le",
    u"leq",
    u"ge",
    u"geq",
    u"ne",
    u"neq",
    u"approx",
    u"equiv",
    u"sim",
    u"simeq",
    u"cong",
    u"propto",
    u"to",
    u"rightarrow",
    u"leftarrow",
    u"Rightarrow",
    u"Leftarrow",
    u"Leftrightarrow",
    u"iff",
    u"implies",
    u"longrightarrow",
    u"Longrightarrow",
    u"mapsto",
    u"gets",
    u"leqslant",
    u"geqslant",
    u"ll",
    u"gg",
    u"lt",
    u"gt",
    u"in",
    u"notin",
    u"subset",
    u"subseteq",
    u"supset",
    u"supseteq",
};

struct Delimiter {
  Name latex;  // a character or a command name
  bool command;
  Name written;  // the bracket's name in the markup; empty where the tree has no such bracket
};
constexpr Delimiter kDelimiters[] = {
    {u"(", false, u"("},
    {u")", false, u")"},
    {u"[", false, u"["},
    {u"]", false, u"]"},
    {u"|", false, u"\\|"},
    {u".", false, u"."},
    {u"<", false, u"\\langle"},
    {u">", false, u"\\rangle"},
    {u"{", true, u"\\{"},
    {u"}", true, u"\\}"},
    {u"lbrace", true, u"\\{"},
    {u"rbrace", true, u"\\}"},
    {u"lbrack", true, u"["},
    {u"rbrack", true, u"]"},
    {u"vert", true, u"\\|"},
    {u"lvert", true, u"\\|"},
    {u"rvert", true, u"\\|"},
    {u"mid", true, u"\\|"},
    {u"langle", true, u"\\langle"},
    {u"rangle", true, u"\\rangle"},
    {u"lceil", true, u"\\lceil"},
    {u"rceil", true, u"\\rceil"},
    {u"lfloor", true, u"\\lfloor"},
    {u"rfloor", true, u"\\rfloor"},
};

struct Environment {
  Name name;
  Name left;  // bracket names; empty for none
  Name right;
};
constexpr Environment kEnvironments[] = {
    {u"matrix", {}, {}},          {u"smallmatrix", {}, {}},     {u"array", {}, {}},
    {u"aligned", {}, {}},         {u"align", {}, {}},           {u"alignat", {}, {}},
    {u"alignedat", {}, {}},       {u"gathered", {}, {}},        {u"gather", {}, {}},
    {u"split", {}, {}},           {u"eqnarray", {}, {}},        {u"equation", {}, {}},
    {u"subarray", {}, {}},        {u"pmatrix", u"(", u")"},     {u"bmatrix", u"[", u"]"},
    {u"Bmatrix", u"\\{", u"\\}"}, {u"vmatrix", u"\\|", u"\\|"}, {u"Vmatrix", u"\\|", u"\\|"},
    {u"cases", u"\\{", u"."},     {u"dcases", u"\\{", u"."},    {u"rcases", u".", u"\\}"},
};

constexpr int kMaxDepth = 64;

// ------------------------------------------------------------------------------------ writing

void appendField(QString& out, bool upright, QStringView text) {
  out += upright ? u"\\MFRMnplain{" : u"\\MFRMplain{";
  markup::AppendPlainText(out, text);
  out += u'}';
}

QString field(bool upright, QStringView text) {
  QString out;
  appendField(out, upright, text);
  return out;
}

QString group(QStringView inside) {
  QString out;
  out.reserve(inside.size() + 2);
  out += u'{';
  out += inside;
  out += u'}';
  return out;
}

// The element that shows `sign`: a symbol of the Symbol font, or a field holding it where the
// documents can store it. Empty when neither can show it.
QString signElement(char32_t sign) {
  const char16_t stored = model::symbol::FromUnicode(sign);
  if (stored) {
    const QString named = markup::SymbolCommand(QStringView(&stored, 1));
    if (!named.isEmpty()) return named;
    // A character the reader would take for a letter or a mark of the markup has no command.
    if (stored >= 0x80) return QStringLiteral("\\") + QChar(stored) + u' ';
  }
  if (sign < 0x10000 && model::cp1250::fromUnicode(char16_t(sign)))
    return field(false, QString(QChar(char16_t(sign))));
  return {};
}

// ------------------------------------------------------------------------------------ parser

struct Stops {
  bool bracket = false;  // a "]" ends the row (a root's degree)
  bool body = false;     // an operator or a relation ends the row (a sum's body)
  bool right = false;    // \right ends the row
  bool end = false;      // \end, "&" and "\\" end the row (a cell)
};

class Parser {
 public:
  Parser(Name source, std::vector<Token> tokens) : m_src(source), m_tok(std::move(tokens)) {}

  QString document() {
    std::vector<std::vector<QString>> rows = cells();
    // Whatever a stray "}" or \end closed, the text after it is kept too.
    while (peek().kind != Tok::End) {
      std::vector<std::vector<QString>> more;
      next();
      more = cells();
      if (!more.empty() && !rows.empty()) {
        for (QString& cell : more.front()) rows.back().push_back(std::move(cell));
        more.erase(more.begin());
      }
      for (auto& row : more) rows.push_back(std::move(row));
    }
    return table(rows, {}, {});
  }

 private:
  const Token& peek(std::size_t ahead = 0) const {
    return m_tok[std::min(m_pos + ahead, m_tok.size() - 1)];
  }
  const Token& next() {
    const Token& t = peek();
    if (m_pos + 1 < m_tok.size()) ++m_pos;
    return t;
  }
  bool isCommand(const Token& t, Name name) const {
    return t.kind == Tok::Command && t.text == name;
  }
  bool isChar(const Token& t, char16_t c) const {
    return t.kind == Tok::Char && t.text.size() == 1 && t.text[0] == c;
  }
  QStringView source(unsigned begin, unsigned end) const {
    return QStringView(m_src.data() + begin, qsizetype(end - begin));
  }

  bool stopsRow(const Token& t, const Stops& stops, bool hasAtoms) const {
    switch (t.kind) {
      case Tok::End:
      case Tok::Close:
        return true;
      case Tok::Amp:
        return stops.end;
      case Tok::Char:
        if (stops.bracket && isChar(t, u']')) return true;
        return stops.body && hasAtoms && t.text.size() == 1 &&
               Name(u"+-=<>").find(t.text[0]) != Name::npos;
      case Tok::Command:
        if (stops.right && t.text == u"right") return true;
        if (stops.end && (t.text == u"\\" || t.text == u"end" || t.text == u"cr")) return true;
        return stops.body && hasAtoms && oneOf(t.text, kRelations);
      case Tok::Open:
      case Tok::Sup:
      case Tok::Sub:
        return false;
    }
    return false;
  }

  // A row of elements up to what `stops` ends it with, which is left unread. \over, \atop and
  // \choose split the row into the two parts of one element.
  QString row(const Stops& stops) {
    if (m_depth >= kMaxDepth) return tooDeep();
    ++m_depth;
    std::vector<QString> atoms;
    QString above;
    Name splitter;
    bool upright = m_upright;
    while (!stopsRow(peek(), stops, !atoms.empty())) {
      const Token& t = peek();
      if (t.kind == Tok::Command &&
          (t.text == u"over" || t.text == u"atop" || t.text == u"choose" || t.text == u"brace")) {
        next();
        if (splitter.empty()) {
          splitter = t.text;
          above = joined(atoms);
          atoms.clear();
        }
        continue;
      }
      if (t.kind == Tok::Command && oneOf(t.text, kUprightSwitches)) {
        next();
        m_upright = true;
        continue;
      }
      if (t.kind == Tok::Sup || t.kind == Tok::Sub) {
        if (atoms.empty()) atoms.emplace_back();
        scripts(atoms.back(), atoms);
        continue;
      }
      const std::size_t before = m_pos;
      QString a = atom(atoms);
      if (m_pos == before) next();  // never stand still
      if (!a.isEmpty()) atoms.push_back(std::move(a));
    }
    m_upright = upright;
    --m_depth;
    QString out = joined(atoms);
    if (splitter.empty()) return out;
    if (splitter == u"over") return QStringLiteral("\\MFRMfrac") + group(above) + group(out);
    if (splitter == u"atop") return QStringLiteral("\\MFRMover") + group(above) + group(out);
    return QStringLiteral("\\MFRMchoose") + group(above) + group(out);
  }

  static QString joined(const std::vector<QString>& atoms) {
    qsizetype size = 0;
    for (const QString& a : atoms) size += a.size();
    QString out;
    out.reserve(size);
    for (const QString& a : atoms) out += a;
    return out;
  }

  // Nested deeper than any formula: the rest of the group is kept as the upright text of its
  // source.
  QString tooDeep() {
    const unsigned begin = peek().begin;
    unsigned end = begin;
    int level = 0;
    while (peek().kind != Tok::End && !(peek().kind == Tok::Close && level == 0)) {
      if (peek().kind == Tok::Open) ++level;
      if (peek().kind == Tok::Close) --level;
      end = next().end;
    }
    return end > begin ? field(true, source(begin, end)) : QString();
  }

  // A group in braces, or else the one token (with what it takes) after a command that wants
  // an argument.
  QString argument() {
    if (peek().kind == Tok::Open) {
      next();
      QString inside = row({});
      if (peek().kind == Tok::Close) next();
      return inside;
    }
    if (peek().kind == Tok::End || peek().kind == Tok::Close) return {};
    std::vector<QString> none;
    const std::size_t before = m_pos;
    QString a = atom(none);
    if (m_pos == before) next();
    return a;
  }

  // The source text of a group, for \text and the names of environments and operators.
  QString rawArgument() {
    if (peek().kind != Tok::Open) {
      if (peek().kind == Tok::End || peek().kind == Tok::Close) return {};
      const Token& t = next();
      return source(t.begin, t.end).toString();
    }
    const unsigned begin = next().end;
    unsigned end = begin;
    int level = 0;
    while (peek().kind != Tok::End) {
      if (peek().kind == Tok::Open) ++level;
      if (peek().kind == Tok::Close && level-- == 0) break;
      next();
    }
    end = peek().begin;
    if (peek().kind == Tok::Close) next();
    return source(begin, end).toString();
  }

  void skipOptional() {
    if (!isChar(peek(), u'[')) return;
    while (peek().kind != Tok::End && !isChar(peek(), u']')) next();
    if (isChar(peek(), u']')) next();
  }

  // The scripts after `base`, replacing it: x^2, x_1^2, a prime, and the degree sign.
  void scripts(QString& base, std::vector<QString>& atoms) {
    QString sup;
    QString sub;
    bool hasSup = false;
    bool hasSub = false;
    bool degree = false;
    while (peek().kind == Tok::Sup || peek().kind == Tok::Sub) {
      const bool isSup = next().kind == Tok::Sup;
      if (isSup &&
          (isCommand(peek(), u"circ") || (peek().kind == Tok::Open && isCommand(peek(1), u"circ") &&
                                          peek(2).kind == Tok::Close))) {
        // A degree sign, not a raised circle.
        if (peek().kind == Tok::Open) next();
        next();
        if (peek().kind == Tok::Close) next();
        degree = true;
        continue;
      }
      QString script = argument();
      if (isSup && !hasSup) {
        sup = std::move(script);
        hasSup = true;
      } else if (!isSup && !hasSub) {
        sub = std::move(script);
        hasSub = true;
      } else {
        (isSup ? sup : sub) += script;  // a double script: nothing lost
      }
    }
    if (hasSup && hasSub) {
      base = QStringLiteral("\\MFRMuboth") + group(base) + group(sub) + group(sup);
    } else if (hasSup) {
      base = QStringLiteral("\\MFRMrhi") + group(base) + group(sup);
    } else if (hasSub) {
      base = QStringLiteral("\\MFRMtlo") + group(base) + group(sub);
    }
    if (degree) atoms.push_back(field(false, u"\u00B0"));
  }

  // Limits of a big operator or a limit word, after \limits or \nolimits.
  void limits(QString* lower, QString* upper) {
    while (isCommand(peek(), u"limits") || isCommand(peek(), u"nolimits")) next();
    while (peek().kind == Tok::Sup || peek().kind == Tok::Sub) {
      const bool isSup = next().kind == Tok::Sup;
      QString script = argument();
      if (isSup && upper)
        *upper += script;
      else if (lower)
        *lower += script;
      while (isCommand(peek(), u"limits") || isCommand(peek(), u"nolimits")) next();
    }
  }

  QString body() {
    Stops stops;
    stops.body = true;
    stops.bracket = m_inBracket;
    stops.right = m_inRight > 0;
    stops.end = m_inCells > 0;
    return row(stops);
  }

  // One element (or nothing, for what TeX does not show), with its scripts still to come.
  QString atom(std::vector<QString>& atoms) {
    const Token t = next();
    switch (t.kind) {
      case Tok::End:
      case Tok::Close:
      case Tok::Sup:
      case Tok::Sub:
        return {};
      case Tok::Amp:
        return field(true, u"&");
      case Tok::Open: {
        QString inside = row({});
        if (peek().kind == Tok::Close) next();
        return inside;
      }
      case Tok::Char:
        return character(t, atoms);
      case Tok::Command:
        return command(t);
    }
    return {};
  }

  QString character(const Token& t, std::vector<QString>& atoms) {
    const char16_t c = t.text[0];
    if (c == u'\'') {
      // Primes belong to what they follow: f' stays f and a prime, as one base for scripts.
      QString primes = field(false, u"'");
      while (isChar(peek(), u'\'')) {
        next();
        primes += field(false, u"'");
      }
      if (!atoms.empty()) {
        atoms.back() += primes;
        return {};
      }
      return primes;
    }
    if (c >= u'0' && c <= u'9') return field(true, t.text);
    if (c < 0x80) return field(!isAsciiLetter(c) ? false : m_upright, t.text);
    return field(false, t.text);
  }

  QString command(const Token& t) {
    const Name name = t.text;
    if (oneOf(name, kDropped)) return {};
    if (oneOf(name, kDroppedWithArgument)) {
      skipOptional();
      rawArgument();
      return {};
    }
    if (oneOf(name, kFractions)) {
      skipOptional();  // \cfrac[l]
      QString num = argument();
      QString den = argument();
      return QStringLiteral("\\MFRMfrac") + group(num) + group(den);
    }
    if (oneOf(name, kBinomials)) {
      QString n = argument();
      QString k = argument();
      return QStringLiteral("\\MFRMchoose") + group(n) + group(k);
    }
    if (name == u"sqrt") return root();
    if (oneOf(name, kOperatorWords)) {
      const Name word = name == u"bmod" ? Name(u"mod") : name;
      return field(true, QStringView(word.data(), qsizetype(word.size())));
    }
    if (name == u"pmod") {
      QString inside = argument();
      return field(false, u"(") + field(true, u"mod") + inside + field(false, u")");
    }
    if (name == u"not") {
      // A slashed relation: the ones the tables have, or the relation after a slash.
      if (isChar(peek(), u'=')) {
        next();
        return markup::SymbolCommand(QStringView(u"\u0105"));
      }
      if (isCommand(peek(), u"in")) {
        next();
        return markup::SymbolCommand(QStringView(u"\u010E"));
      }
      return field(false, u"/");
    }
    if (name == u"left") return leftRight();
    if (name == u"middle" || name == u"right") {
      // \middle, or a \right without its \left: the sign alone.
      QString shown;
      const QString written = delimiter(&shown);
      return written.isEmpty() ? shown : written == u"." ? QString() : leftRightField(written);
    }
    if (name == u"begin") return environment();
    if (name == u"end") {
      rawArgument();
      return {};
    }
    if (name == u"\\") return {};  // a line break outside any table
    if (name == u"operatorname" || name == u"mathop") {
      if (isChar(peek(), u'*')) next();
      const QString word = rawArgument().trimmed();
      if (model::IsFunctionName(word)) return QStringLiteral("\\") + word + u' ';
      if (model::IsLimitWord(word)) return limitWord(word);
      return field(true, word);
    }
    if (oneOf(name, kTextCommands)) {
      QString text = rawArgument();
      text.replace(QStringLiteral("\\ "), QStringLiteral(" ")).replace(u'~', u' ').remove(u'$');
      if (text.trimmed().isEmpty()) return {};
      return field(name != u"textit" && name != u"mathit", text);
    }
    if (oneOf(name, kUprightFonts)) {
      const bool upright = m_upright;
      m_upright = true;
      QString inside = argument();
      m_upright = upright;
      return inside;
    }
    for (const Accent& a : kAccents) {
      if (a.latex == name) {
        QString inside = argument();
        return QString::fromUtf16(a.written.data(), qsizetype(a.written.size())) + group(inside);
      }
    }
    for (const BigOperator& op : kBigOperators) {
      if (op.latex != name) continue;
      QString lower;
      QString upper;
      limits(&lower, &upper);
      QString inside = body();
      const QString written = QString::fromUtf16(op.written.data(), qsizetype(op.written.size()));
      for (int i = 1; i < op.count; ++i) inside = written + QStringLiteral("{}{}") + group(inside);
      return written + group(lower) + group(upper) + group(inside);
    }
    if (model::IsLimitWord(QStringView(name.data(), qsizetype(name.size()))))
      return limitWord(QString::fromUtf16(name.data(), qsizetype(name.size())));
    if (model::IsFunctionName(QStringView(name.data(), qsizetype(name.size()))))
      return QStringLiteral("\\") + QString::fromUtf16(name.data(), qsizetype(name.size())) + u' ';
    for (const NamedSign& s : kBigSigns) {
      if (s.name == name) return signElement(s.sign);
    }
    if (!oneOf(name, kNativeOnlyNames) && !name.empty() && isAsciiLetter(name[0])) {
      const QString written =
          QStringLiteral("\\") + QString::fromUtf16(name.data(), qsizetype(name.size()));
      const char16_t stored = markup::SymbolForName(written);
      if (stored) return markup::SymbolCommand(QStringView(&stored, 1));
    }
    for (const NamedSign& s : kSigns) {
      if (s.name != name) continue;
      QString shown = signElement(s.sign);
      if (s.sign == U'\u2016' && shown.isEmpty()) shown = field(false, u"||");
      if (!shown.isEmpty()) return shown;
      break;
    }
    // Unknown: shown as written, so that nothing is lost.
    return field(true, source(t.begin, t.end));
  }

  QString limitWord(QStringView word) {
    QString lower;
    limits(&lower, nullptr);
    QString inside = body();
    return QStringLiteral("\\MFRMlim{\\") + word.toString() + QStringLiteral("}") + group(lower) +
           group(inside);
  }

  QString root() {
    QString degree;
    if (isChar(peek(), u'[')) {
      next();
      const bool inBracket = m_inBracket;
      m_inBracket = true;
      Stops stops;
      stops.bracket = true;
      degree = row(stops);
      m_inBracket = inBracket;
      if (isChar(peek(), u']')) next();
    }
    QString inside = argument();
    return QStringLiteral("\\MFRMroot") + group(degree) + group(inside);
  }

  // The delimiter after \left, \right or \middle, as the markup names the bracket; `shown` is
  // its text where the tree has no such bracket.
  QString delimiter(QString* shown) {
    const Token& t = peek();
    if (t.kind != Tok::Char && t.kind != Tok::Command) return QStringLiteral(".");
    next();
    for (const Delimiter& d : kDelimiters) {
      if (d.latex == t.text && d.command == (t.kind == Tok::Command))
        return QString::fromUtf16(d.written.data(), qsizetype(d.written.size()));
    }
    *shown = t.kind == Tok::Command ? command(t) : field(false, t.text);
    return {};
  }

  QString leftRight() {
    QString leftShown;
    const QString left = delimiter(&leftShown);
    ++m_inRight;
    Stops stops;
    stops.right = true;
    stops.end = m_inCells > 0;
    QString inside = row(stops);
    --m_inRight;
    QString rightShown;
    QString right = QStringLiteral(".");
    if (isCommand(peek(), u"right")) {
      next();
      right = delimiter(&rightShown);
    }
    if (left.isEmpty() || right.isEmpty()) {
      // A bracket the tree has no element for: its sign as a field on that side.
      QString l = left.isEmpty() ? leftShown : QString();
      QString r = right.isEmpty() ? rightShown : QString();
      if (!left.isEmpty() && left != u".") l = leftRightField(left);
      if (!right.isEmpty() && right != u".") r = leftRightField(right);
      return l + inside + r;
    }
    return QStringLiteral("\\MFRMbrackets{\\left") + left + QStringLiteral("}") + group(inside) +
           QStringLiteral("{\\right") + right + QStringLiteral("}");
  }

  static QString leftRightField(const QString& written) {
    if (written == u"\\|") return field(false, u"|");
    if (written.startsWith(u'\\') && written.size() == 2) return field(false, written.mid(1));
    if (written.size() == 1) return field(false, written);
    for (const NamedSign& s : kSigns)
      if (QStringView(written).mid(1) == QStringView(s.name.data(), qsizetype(s.name.size())))
        return signElement(s.sign);
    return field(true, written);
  }

  // Rows of cells, each a row of elements, up to \end or the end of a group.
  std::vector<std::vector<QString>> cells() {
    ++m_inCells;
    const int inRight = m_inRight;
    const bool inBracket = m_inBracket;
    m_inRight = 0;
    m_inBracket = false;
    std::vector<std::vector<QString>> rows(1);
    Stops stops;
    stops.end = true;
    for (;;) {
      rows.back().push_back(row(stops));
      const Token& t = peek();
      if (t.kind == Tok::Amp) {
        next();
      } else if (isCommand(t, u"\\") || isCommand(t, u"cr")) {
        next();
        skipOptional();
        rows.emplace_back();
      } else {
        break;
      }
    }
    m_inRight = inRight;
    m_inBracket = inBracket;
    --m_inCells;
    // A line break after the last row leaves an empty row behind: TeX shows none.
    while (rows.size() > 1 && std::all_of(rows.back().begin(), rows.back().end(),
                                          [](const QString& c) { return c.isEmpty(); }))
      rows.pop_back();
    return rows;
  }

  QString environment() {
    QString name = rawArgument().trimmed();
    if (name.endsWith(u'*')) name.chop(1);
    const Environment* env = nullptr;
    for (const Environment& e : kEnvironments)
      if (QStringView(e.name.data(), qsizetype(e.name.size())) == name) env = &e;
    if (name == u"array" || name == u"subarray") {
      skipOptional();
      rawArgument();  // the columns
    } else if (name == u"alignat" || name == u"alignedat") {
      rawArgument();
    } else if (name == u"matrix" || name == u"pmatrix" || name == u"bmatrix") {
      skipOptional();  // matrix* takes its columns' alignment
    }
    std::vector<std::vector<QString>> rows = cells();
    if (isCommand(peek(), u"end")) {
      next();
      rawArgument();
    }
    QString out = env ? table(rows, env->left, env->right) : table(rows, {}, {});
    if (!env) out = field(true, QStringLiteral("\\begin{") + name + QStringLiteral("}")) + out;
    return out;
  }

  // The cells as columns of stacks (a two-row stack, a three-row one, deeper ones nested), in
  // the brackets named.
  static QString table(const std::vector<std::vector<QString>>& rows, Name left, Name right) {
    std::size_t columns = 0;
    for (const auto& r : rows) columns = std::max(columns, r.size());
    QString inside;
    if (rows.size() == 1) {
      for (const QString& c : rows.front()) inside += c;
    } else {
      for (std::size_t col = 0; col < columns; ++col) {
        std::vector<QString> column;
        for (const auto& r : rows) column.push_back(col < r.size() ? r[col] : QString());
        inside += stack(column, 0, column.size());
      }
    }
    if (left.empty() && right.empty()) return inside;
    return QStringLiteral("\\MFRMbrackets{\\left") +
           QString::fromUtf16(left.data(), qsizetype(left.size())) + QStringLiteral("}") +
           group(inside) + QStringLiteral("{\\right") +
           QString::fromUtf16(right.data(), qsizetype(right.size())) + QStringLiteral("}");
  }

  // The rows `from` up to `to` of a column: one, two or three rows as they are, more as a
  // two-row stack of two halves, so that a long column nests only as deep as its halvings.
  static QString stack(const std::vector<QString>& column, std::size_t from, std::size_t to) {
    const std::size_t n = to - from;
    if (n == 1) return column[from];
    if (n == 2) return QStringLiteral("\\MFRMover") + group(column[from]) + group(column[from + 1]);
    if (n == 3)
      return QStringLiteral("\\MFRMtover") + group(column[from]) + group(column[from + 1]) +
             group(column[from + 2]);
    const std::size_t half = from + n / 2;
    return QStringLiteral("\\MFRMover") + group(stack(column, from, half)) +
           group(stack(column, half, to));
  }

  Name m_src;
  std::vector<Token> m_tok;
  std::size_t m_pos = 0;
  int m_depth = 0;
  int m_inRight = 0;
  int m_inCells = 0;
  bool m_inBracket = false;
  bool m_upright = false;
};

// ------------------------------------------------------------------------------------ subset

// Backslash words that the rewriting import, or the markup reader after it, reads as LaTeX
// means them.
bool isPlainWord(QStringView word) {
  static constexpr Name kWords[] = {u"int", u"frac", u"sqrt", u"ds", u"displaystyle"};
  const Name w(reinterpret_cast<const char16_t*>(word.utf16()), std::size_t(word.size()));
  if (oneOf(w, kWords) || model::IsFunctionName(word)) return true;
  if (oneOf(w, kNativeOnlyNames)) return false;
  const QString written = QStringLiteral("\\") + word.toString();
  QString accent;
  QString font;
  return markup::SymbolForName(written) != 0 || markup::AccentForCommand(written, &accent, &font);
}

}  // namespace

QString LaTeXToMarkup(QStringView source) {
  const Name s(reinterpret_cast<const char16_t*>(source.utf16()), std::size_t(source.size()));
  Parser parser(s, tokenize(s));
  return parser.document();
}

bool IsPlainLaTeX(QStringView s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c == u'\\') {
      qsizetype end = i + 1;
      while (end < s.size() && isAsciiLetter(s[end].unicode())) ++end;
      if (end == i + 1) {
        // "\{" and "\}" are brace fields; any other sign after a backslash is beyond.
        if (end < s.size() && (s[end] == u'{' || s[end] == u'}')) {
          ++i;
          continue;
        }
        return false;
      }
      const QStringView word = s.mid(i + 1, end - i - 1);
      if (!isPlainWord(word)) return false;
      // The rewriting import takes the arguments of \frac and \sqrt only as groups right
      // after the name.
      const char16_t next = end < s.size() ? s[end].unicode() : 0;
      if (word == u"frac" && next != u'{') return false;
      if (word == u"sqrt" && next != u'{' && next != u'[') return false;
      i = end - 1;
      continue;
    }
    if (c >= 0x80 || isAsciiLetter(c) || (c >= u'0' && c <= u'9') || isBlank(c)) continue;
    if (Name(u"+-=^_{}()[]|<>,;:!'/*.").find(c) == Name::npos) return false;
  }
  return true;
}

}  // namespace formulant::convert
