#include "latex_parser.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "markup/tables.h"
#include "mathml_constructs.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

namespace formulant::convert {

namespace {

using Name = std::u16string_view;
using model::CommandName;

bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}

// Control and format characters and blanks beyond ASCII: nothing a formula shows.
bool isInvisible(char16_t c) {
  if (c < 0x20 || c == 0x7F) return true;
  if (c < 0x80) return false;
  const QChar q(c);
  return q.isSpace() || q.category() == QChar::Other_Control || q.category() == QChar::Other_Format;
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

// TeX's reading of math: blanks (and invisible characters), "$" and "~" separate nothing and
// are dropped, "%" starts a comment to the end of the line, "\" starts a command (a run of
// letters, or one other character).
std::vector<Token> tokenize(Name s) {
  std::vector<Token> out;
  out.reserve(s.size() / 2 + 1);
  std::size_t i = 0;
  while (i < s.size()) {
    const char16_t c = s[i];
    const auto begin = unsigned(i);
    if (isBlank(c) || c == u'$' || c == u'~' || isInvisible(c)) {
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
    {u"omicron", U'\u03BF'},
    {u"le", U'\u2264'},
    {u"ge", U'\u2265'},
    {u"ne", U'\u2260'},
    {u"lt", U'<'},
    {u"gt", U'>'},
    {u"sim", U'~'},  // the Symbol font's ∼ has no name in the markup: the tilde is nearest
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
    {u"wp", U'\u2118'},
    {u"bot", U'\u22A5'},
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
    {u"uparrow", U'\u2191'},
    {u"downarrow", U'\u2193'},
    {u"emptyset", U'\u2205'},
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
    // Other names of the signs a formula keeps as its own characters.
    {u"hslash", U'\u210F'},
    {u"smallsetminus", U'\u2216'},
    {u"bigtriangleup", U'\u25B3'},
    {u"vartriangle", U'\u25B3'},
    {u"Box", U'\u25A1'},
    {u"lhd", U'\u22B2'},
    {u"rhd", U'\u22B3'},
    {u"unlhd", U'\u22B4'},
    {u"unrhd", U'\u22B5'},
    {u"Join", U'\u22C8'},
    {u"vDash", U'\u22A8'},
    {u"Doteq", U'\u2251'},
    {u"smallsmile", U'\u2323'},
    {u"smallfrown", U'\u2322'},
    {u"shortparallel", U'\u2225'},
    {u"restriction", U'\u21BE'},
    {u"rightsquigarrow", U'\u21DD'},
    {u"lvertneqq", U'\u2268'},
    {u"gvertneqq", U'\u2269'},
    {u"varsubsetneq", U'\u228A'},
    {u"varsupsetneq", U'\u228B'},
    {u"varsubsetneqq", U'\u2ACB'},
    {u"varsupsetneqq", U'\u2ACC'},
    {u"nsubseteqq", U'\u2288'},
    {u"nsupseteqq", U'\u2289'},
    {u"nleqslant", U'\u2270'},
    {u"ngeqslant", U'\u2271'},
    {u"nleqq", U'\u2270'},
    {u"ngeqq", U'\u2271'},
    {u"nshortmid", U'\u2224'},
    {u"nshortparallel", U'\u2226'},
    // Signs the Symbol font or the documents' characters show.
    {u"varpropto", U'\u221D'},
    {u"thicksim", U'~'},
    {u"thickapprox", U'\u2248'},
    {u"centerdot", U'\u22C5'},
    {u"lozenge", U'\u25CA'},
    {u"Diamond", U'\u25CA'},
    {u"surd", U'\u221A'},
    {u"S", U'\u00A7'},
    {u"P", U'\u00B6'},
    {u"copyright", U'\u00A9'},
    {u"shortmid", U'|'},
    {u"spadesuit", U'\u2660'},
    {u"clubsuit", U'\u2663'},
    {u"doublecap", U'\u22D2'},
    {u"doublecup", U'\u22D3'},
    {u"Alpha", U'\u0391'},
    {u"Beta", U'\u0392'},
    {u"Epsilon", U'\u0395'},
    {u"Zeta", U'\u0396'},
    {u"Eta", U'\u0397'},
    {u"Iota", U'\u0399'},
    {u"Kappa", U'\u039A'},
    {u"Mu", U'\u039C'},
    {u"Nu", U'\u039D'},
    {u"Omicron", U'\u039F'},
    {u"Rho", U'\u03A1'},
    {u"Tau", U'\u03A4'},
    {u"Chi", U'\u03A7'},
    {u"varGamma", U'\u0393'},
    {u"varDelta", U'\u0394'},
    {u"varTheta", U'\u0398'},
    {u"varLambda", U'\u039B'},
    {u"varXi", U'\u039E'},
    {u"varPi", U'\u03A0'},
    {u"varSigma", U'\u03A3'},
    {u"varUpsilon", U'\u03A5'},
    {u"varPhi", U'\u03A6'},
    {u"varPsi", U'\u03A8'},
    {u"varOmega", U'\u03A9'},
    {u"dagger", U'\u2020'},
    {u"ddagger", U'\u2021'},
    {u"dag", U'\u2020'},
    {u"ddag", U'\u2021'},
    {u"circledR", U'\u00AE'},
};

// Names in the symbol table that mean something else in LaTeX, or nothing: the negated relations
// LaTeX writes with \not.
constexpr Name kNativeOnlyNames[] = {u"o",           u"X",          u"P",       u"notsubset",
                                     u"nequiv",      u"nsimeq",     u"napprox", u"nsupset",
                                     u"nsqsubseteq", u"nsqsupseteq"};

// Names the import reads that LaTeX with amsmath does not know, or knows as another sign: the
// export writes the sign by another name, or as its character.
constexpr Name kImportOnlyNames[] = {
    u"Alpha",   u"Beta",     u"Epsilon",     u"Zeta",      u"Eta",       u"Iota",
    u"Kappa",   u"Mu",       u"Nu",          u"Omicron",   u"Rho",       u"Tau",
    u"Chi",     u"varGamma", u"varDelta",    u"varTheta",  u"varLambda", u"varXi",
    u"varPi",   u"varSigma", u"varUpsilon",  u"varPhi",    u"varPsi",    u"varOmega",
    u"Diamond", u"thicksim", u"thickapprox", u"doublecap", u"doublecup", u"Box"};

// What \not makes of the relation after it: its negated sign.
struct Negation {
  Name relation;  // a character, or a command's name
  char32_t negated;
  bool command = true;
};
constexpr Negation kNegations[] = {
    {u"=", U'\u2260', false},
    {u"<", U'\u226E', false},
    {u">", U'\u226F', false},
    {u"|", U'\u2224', false},
    {u"|", U'\u2226'},
    {u"in", U'\u2209'},
    {u"ni", U'\u220C'},
    {u"owns", U'\u220C'},
    {u"equiv", U'\u2262'},
    {u"sim", U'\u2241'},
    {u"simeq", U'\u2244'},
    {u"approx", U'\u2249'},
    {u"cong", U'\u2247'},
    {u"subset", U'\u2284'},
    {u"supset", U'\u2285'},
    {u"subseteq", U'\u2288'},
    {u"supseteq", U'\u2289'},
    {u"leq", U'\u2270'},
    {u"le", U'\u2270'},
    {u"geq", U'\u2271'},
    {u"ge", U'\u2271'},
    {u"parallel", U'\u2226'},
    {u"mid", U'\u2224'},
    {u"prec", U'\u2280'},
    {u"succ", U'\u2281'},
    {u"preceq", U'\u22E0'},
    {u"succeq", U'\u22E1'},
    {u"sqsubseteq", U'\u22E2'},
    {u"sqsupseteq", U'\u22E3'},
    {u"vdash", U'\u22AC'},
    {u"models", U'\u22AD'},
    {u"exists", U'\u2204'},
    {u"leftarrow", U'\u219A'},
    {u"rightarrow", U'\u219B'},
    {u"to", U'\u219B'},
    {u"Leftarrow", U'\u21CD'},
    {u"Rightarrow", U'\u21CF'},
    {u"Leftrightarrow", U'\u21CE'},
    {u"leftrightarrow", U'\u21AE'},
};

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
    u"bigm",
    u"Bigm",
    u"biggm",
    u"Biggm",
    u"hline",
    u"cr",
    u"strut",
    u"allowbreak",
    u"nobreak",
    u"relax",
    u"centering",
    u"boldsymbol",
    u"bm",
    u"mathit",
    u"mathnormal",
    u"emph",
    u"it",
    u"mathstrut",
    // The class of what follows: its group is read as it is.
    u"mathbin",
    u"mathrel",
    u"mathord",
    u"mathpunct",
    u"mathinner",
    u"mathopen",
    u"mathclose",
    u"pmb",
    u"hdashline",
    u"\n",
    u"\t",
    u"\r",
};
// Dropped with their argument.
// The size words that open and close a pair of brackets, as \left and \right do.
constexpr Name kSizedLeft[] = {u"bigl", u"Bigl", u"biggl", u"Biggl"};
constexpr Name kSizedRight[] = {u"bigr", u"Bigr", u"biggr", u"Biggr"};
constexpr Name kDroppedWithArgument[] = {u"hspace",   u"vspace",   u"label", u"phantom",
                                         u"hphantom", u"vphantom", u"mspace"};
// Dropped with the length after them, written with or without braces: \kern-1pt, \mskip 6mu.
constexpr Name kDroppedWithLength[] = {u"kern", u"mkern", u"hskip", u"mskip", u"vskip"};
// Their argument shows in upright letters, the nearest the fonts come to roman, bold,
// double-struck, calligraphic, fraktur, sans-serif and typewriter letters.
constexpr Name kUprightFonts[] = {u"mathrm",  u"mathup",  u"mathbf",   u"mathbb",
                                  u"mathcal", u"mathscr", u"mathfrak", u"mathsf",
                                  u"mathtt",  u"Bbb",     u"mathbfit", u"bold"};
constexpr Name kUprightSwitches[] = {u"rm", u"bf", u"cal", u"sf", u"tt"};
// Their argument is text, shown as it is written.
constexpr Name kTextCommands[] = {u"text",       u"textrm", u"mbox",   u"textup",
                                  u"textnormal", u"textbf", u"textsf", u"texttt",
                                  u"hbox",       u"textit", u"mathit"};
// Operator names LaTeX knows that are no function name here: upright words.
constexpr Name kOperatorWords[] = {u"arg", u"lcm", u"sgn", u"tr", u"rank", u"bmod", u"mod"};
constexpr Name kFractions[] = {u"frac", u"dfrac", u"tfrac", u"cfrac"};
constexpr Name kBinomials[] = {u"binom", u"dbinom", u"tbinom"};

// The accents LaTeX writes under other names than the markup's own accent commands.
struct Accent {
  Name latex;
  Name written;  // the accent command of the markup
};
constexpr Accent kOtherAccentNames[] = {
    {u"widehat", u"\\hat"},     {u"widetilde", u"\\tilde"}, {u"overline", u"\\bar"},
    {u"widecheck", u"\\check"}, {u"Vec", u"\\vec"},
};

// Other names of decorations: \underbar is \underline.
struct OtherName {
  Name latex;
  Name decoration;
};
constexpr OtherName kOtherDecorationNames[] = {{u"underbar", u"underline"}};
// Frames round text: their argument is text, as \text's is.
constexpr Name kTextFrames[] = {u"fbox", u"framebox"};
// The decorations text mode has, within \text{...}: the decoration each stands for.
constexpr OtherName kTextDecorations[] = {{u"fbox", u"boxed"},
                                          {u"framebox", u"boxed"},
                                          {u"sout", u"sout"},
                                          {u"underline", u"underline"},
                                          {u"uline", u"underline"}};

struct BigOperator {
  Name latex;
  model::TTemplate kind;  // written with its lower limit, upper limit and body groups to follow
  int count;              // signs, each inside the one before
};
constexpr BigOperator kBigOperators[] = {
    {u"sum", model::TEsum, 1},   {u"prod", model::TEmult, 1},    {u"int", model::TEint, 1},
    {u"intop", model::TEint, 1}, {u"smallint", model::TEint, 1},
};

// Relations and arrows: where the body of a sum, a product, an integral or a limit ends.
constexpr Name kRelations[] = {
    u"thicksim",
    u"thickapprox",
    u"varpropto",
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
    {u"|", true, u"\\Vert"},
    {u"Vert", true, u"\\Vert"},
    {u"lVert", true, u"\\Vert"},
    {u"rVert", true, u"\\Vert"},
    {u"langle", true, u"\\langle"},
    {u"rangle", true, u"\\rangle"},
    {u"lceil", true, u"\\lceil"},
    {u"rceil", true, u"\\rceil"},
    {u"lfloor", true, u"\\lfloor"},
    {u"rfloor", true, u"\\rfloor"},
    // The tree has no grouping brackets or moustaches: parentheses come nearest.
    {u"lgroup", true, u"("},
    {u"rgroup", true, u")"},
    {u"lmoustache", true, u"("},
    {u"rmoustache", true, u")"},
};

struct Environment {
  Name name;
  Name left;  // bracket names; empty for none
  Name right;
};
constexpr Environment kEnvironments[] = {
    {u"matrix", {}, {}},
    {u"smallmatrix", {}, {}},
    {u"array", {}, {}},
    {u"aligned", {}, {}},
    {u"align", {}, {}},
    {u"alignat", {}, {}},
    {u"alignedat", {}, {}},
    {u"gathered", {}, {}},
    {u"gather", {}, {}},
    {u"split", {}, {}},
    {u"eqnarray", {}, {}},
    {u"equation", {}, {}},
    {u"subarray", {}, {}},
    {u"pmatrix", u"(", u")"},
    {u"bmatrix", u"[", u"]"},
    {u"Bmatrix", u"\\{", u"\\}"},
    {u"vmatrix", u"\\|", u"\\|"},
    {u"Vmatrix", u"\\Vert", u"\\Vert"},
    {u"cases", u"\\{", u"."},
    {u"dcases", u"\\{", u"."},
    {u"rcases", u".", u"\\}"},
    {u"drcases", u".", u"\\}"},
    {u"CD", {}, {}},
    {u"multline", {}, {}},
    {u"darray", {}, {}},
    {u"psmallmatrix", u"(", u")"},
    {u"bsmallmatrix", u"[", u"]"},
    {u"Bsmallmatrix", u"\\{", u"\\}"},
    {u"vsmallmatrix", u"\\|", u"\\|"},
    {u"Vsmallmatrix", u"\\Vert", u"\\Vert"},
};

constexpr int kMaxDepth = 64;

// ------------------------------------------------------------------------------------ writing

// The text being written: appending is most of the parser's work, so it is done inline on a
// plain buffer.
class Out {
 public:
  qsizetype size() const { return qsizetype(m_text.size()); }
  void reserve(qsizetype n) { m_text.reserve(std::size_t(n)); }
  Out& operator+=(QStringView s) {
    m_text.append(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size()));
    return *this;
  }
  Out& operator+=(char16_t c) {
    m_text.push_back(c);
    return *this;
  }
  Out& operator+=(QChar c) { return *this += c.unicode(); }
  void insert(qsizetype at, QStringView s) {
    m_text.insert(std::size_t(at), reinterpret_cast<const char16_t*>(s.utf16()),
                  std::size_t(s.size()));
  }
  /// `parts` one after another at `at`, with one move of what follows.
  void insert(qsizetype at, std::initializer_list<QStringView> parts) {
    std::size_t n = 0;
    for (QStringView s : parts) n += std::size_t(s.size());
    m_text.insert(std::size_t(at), n, u'\0');
    for (QStringView s : parts) {
      std::copy_n(reinterpret_cast<const char16_t*>(s.utf16()), s.size(), m_text.begin() + at);
      at += s.size();
    }
  }
  QString mid(qsizetype from) const {
    return QString::fromUtf16(m_text.data() + from, size() - from);
  }
  void truncate(qsizetype n) { m_text.resize(std::size_t(n)); }
  QString take() const { return QString::fromUtf16(m_text.data(), size()); }

 private:
  std::u16string m_text;
};

void appendPlainText(QString& out, QStringView text) {
  markup::AppendPlainText(out, text);
}
void appendPlainText(Out& out, QStringView text) {
  out += markup::EscapePlainText(text);
}

template <typename Text>
void appendField(Text& out, bool upright, QStringView text) {
  out += model::CommandName(model::TEplain, upright ? model::kUprightPlain : 0);
  out += u'{';
  const char16_t c = text.size() == 1 ? text[0].unicode() : 0;
  if ((c >= u'0' && c <= u'9') || isAsciiLetter(c))
    out += QChar(c);  // nothing to escape
  else
    appendPlainText(out, text);
  out += u'}';
}

QString field(bool upright, QStringView text) {
  QString out;
  appendField(out, upright, text);
  return out;
}

QString fromName(Name name) {
  return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

QStringView viewOf(Name name) {
  return QStringView(name.data(), qsizetype(name.size()));
}

// The element that shows `sign`: a symbol of the Symbol font, or a field holding it where the
// documents can store it. Empty when neither can show it.
QString signElement(char32_t sign) {
  // A sign the Symbol font lacks, drawn by the sign font.
  if (model::symbol::IsOwnSign(sign)) {
    const char16_t own = char16_t(sign);
    return markup::SymbolCommand(QStringView(&own, 1));
  }
  const char16_t stored = model::symbol::FromUnicode(sign);
  if (stored) {
    const QString named = markup::SymbolCommand(QStringView(&stored, 1));
    if (!named.isEmpty()) return named;
    // A character the reader would take for a mark of the markup has no command; a Greek
    // capital that looks like a Latin one is written by its letter, which the reader takes for
    // the Symbol font's ("\A " is Alpha).
    if (stored >= 0x80 || isAsciiLetter(stored)) return QStringLiteral("\\") + QChar(stored) + u' ';
  }
  if (sign < 0x10000 && model::cp1250::fromUnicode(char16_t(sign)))
    return field(false, QString(QChar(char16_t(sign))));
  return {};
}

// The marks of text mode's accents (\"o, \'e, \v{C}), as combining characters.
struct TextAccent {
  char16_t name;  // the sign or the letter after the backslash
  char16_t mark;
};
constexpr TextAccent kTextAccents[] = {
    {u'"', u'\u0308'}, {u'\'', u'\u0301'}, {u'`', u'\u0300'}, {u'^', u'\u0302'}, {u'~', u'\u0303'},
    {u'=', u'\u0304'}, {u'.', u'\u0307'},  {u'v', u'\u030C'}, {u'u', u'\u0306'}, {u'H', u'\u030B'},
    {u'c', u'\u0327'}, {u'k', u'\u0328'},  {u'r', u'\u030A'}, {u'b', u'\u0331'}, {u'd', u'\u0323'},
};

// The letter an accent of text mode stands on at `at`: "o", "{o}", "\i" or "{\i}" (a dotless
// i, which takes the accent as an i). `*end` is where it ends; null for none.
QChar accentedLetter(QStringView raw, qsizetype at, qsizetype* end) {
  const bool braced = at < raw.size() && raw[at] == u'{';
  qsizetype i = braced ? at + 1 : at;
  QChar letter;
  if (raw.mid(i).startsWith(u"\\i") || raw.mid(i).startsWith(u"\\j")) {
    if (i + 2 < raw.size() && isAsciiLetter(raw[i + 2].unicode())) return {};
    letter = raw[i + 1];
    i += 2;
  } else if (i < raw.size() && raw[i].isLetter()) {
    letter = raw[i++];
  } else {
    return {};
  }
  if (braced) {
    if (i >= raw.size() || raw[i] != u'}') return {};
    ++i;
  }
  *end = i;
  return letter;
}

// The text an argument in text mode (\text{...}) shows: the escaped characters (\{, \%, \ , ...),
// the characters written by name (\textbackslash{}, \ss, \l) and the accented letters (\"o,
// \v{C}) as themselves, the braces of groups and the dollars of math shifts gone, a tie as a
// blank. Other commands stay as they are written.
QString textModeText(QStringView raw) {
  struct Named {
    QStringView name;
    QChar shown;
  };
  static const Named kNamed[] = {
      {u"textbackslash", u'\\'}, {u"textasciicircum", u'^'}, {u"textasciitilde", u'~'},
      {u"ss", u'\u00DF'},        {u"l", u'\u0142'},          {u"L", u'\u0141'},
      {u"o", u'\u00F8'},         {u"O", u'\u00D8'},          {u"aa", u'\u00E5'},
      {u"AA", u'\u00C5'},        {u"ae", u'\u00E6'},         {u"AE", u'\u00C6'},
      {u"oe", u'\u0153'},        {u"OE", u'\u0152'},         {u"i", u'\u0131'},
      {u"j", u'\u0237'}};
  QString text;
  text.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c == u'{' || c == u'}' || c == u'$') continue;
    if (c == u'~') {
      text += u' ';
      continue;
    }
    if (c != u'\\' || i + 1 == raw.size()) {
      text += c;
      continue;
    }
    const QChar after = raw[i + 1];
    if (QStringView(u"{}%&#_$ ").contains(after)) {
      text += after;
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    while (end < raw.size() && isAsciiLetter(raw[end].unicode())) ++end;
    const QStringView name = raw.mid(i + 1, end - i - 1);
    // An accent: a sign (\"o), or a single letter (\v C, \v{C}).
    const bool sign = name.isEmpty();
    if (sign || name.size() == 1) {
      const auto accent =
          std::find_if(std::begin(kTextAccents), std::end(kTextAccents),
                       [after](const TextAccent& a) { return a.name == after.unicode(); });
      qsizetype at = sign ? i + 2 : end;
      if (!sign)
        while (at < raw.size() && isBlank(raw[at].unicode())) ++at;
      qsizetype letterEnd = 0;
      const QChar letter =
          accent == std::end(kTextAccents) ? QChar() : accentedLetter(raw, at, &letterEnd);
      if (!letter.isNull()) {
        // The accented letter where one character has it, else the letter alone.
        const QString accented = model::cp1250::composed(QString(letter) + QChar(accent->mark));
        text += accented.size() == 1 ? accented : QString(letter);
        i = letterEnd - 1;
        continue;
      }
    }
    const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                    [name](const Named& n) { return n.name == name; });
    if (named == std::end(kNamed)) {
      text += c;
      continue;
    }
    text += named->shown;
    i = end - 1;
    // The empty group that ends the name.
    if (raw.mid(end).startsWith(u"{}")) i += 2;
  }
  return text;
}

// The name of an operator as \operatorname writes it, its spacing commands (arg\,min) as
// blanks and \! as nothing.
QString operatorWord(QStringView raw) {
  QString word;
  word.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar after = i + 1 < raw.size() ? raw[i + 1] : QChar();
    if (raw[i] == u'\\' && QStringView(u",;:> !").contains(after)) {
      if (after != u'!') word += u' ';
      ++i;
      continue;
    }
    word += raw[i];
  }
  return word.trimmed();
}

// What a command is, found by its name in one look-up.
enum class Role : unsigned char {
  Unknown,
  Shown,  // a sign, a Greek letter, a function name, an operator word: `shown` is its markup
  Dropped,
  DroppedWithArgument,
  Fraction,
  Binomial,
  Root,
  Left,
  Middle,  // \middle, or a \right without its \left
  DroppedWithLength,
  Genfrac,     // \genfrac{l}{r}{thickness}{style}{a}{b}
  Tag,         // an equation's number: kept as the upright text TeX shows, in parentheses
  SizedLeft,   // \bigl and its kin: a bracket element when its \bigr follows in the group
  SizedRight,  // \bigr and its kin
  Begin,
  End,
  OperatorName,
  Text,
  UprightFont,
  UprightSwitch,
  Accent,  // `shown` is the markup's accent command
  BigOperator,
  LimitWord,
  Not,
  Pmod,
  Split,               // \over, \atop, \choose
  Stack,               // \overset, \stackrel, \underset: two rows, one over the other
  Substack,            // lines of a limit, one over the other
  Decoration,          // a mark over, under, round or through its argument: `shown` is its name
  LabelledDecoration,  // \overbrace, \underbrace: a label in the script on the mark's side
  ExtensibleArrow,     // \xrightarrow[below]{above}
  TextFrame,           // \fbox{text}
};

struct Meaning {
  Role role = Role::Unknown;
  bool relation = false;  // ends the body of a sum or an integral
  int count = 0;          // signs of a big operator
  QString shown;
};

// Every command the parser knows, by name. Built once; the first meaning given for a name wins.
const std::unordered_map<Name, Meaning>& meanings() {
  static const std::unordered_map<Name, Meaning> table = [] {
    std::unordered_map<Name, Meaning> t;
    auto add = [&t](Name name, Role role, QString shown = {}, int count = 0) {
      t.emplace(name, Meaning{role, false, count, std::move(shown)});
    };
    for (Name n : kDropped) add(n, Role::Dropped);
    for (Name n : kDroppedWithArgument) add(n, Role::DroppedWithArgument);
    for (Name n : kDroppedWithLength) add(n, Role::DroppedWithLength);
    for (Name n : kFractions) add(n, Role::Fraction);
    for (Name n : kBinomials) add(n, Role::Binomial);
    add(u"sqrt", Role::Root);
    add(u"left", Role::Left);
    for (Name n : kSizedLeft) add(n, Role::SizedLeft);
    for (Name n : kSizedRight) add(n, Role::SizedRight);
    add(u"middle", Role::Middle);
    add(u"right", Role::Middle);
    add(u"begin", Role::Begin);
    add(u"end", Role::End);
    add(u"\\", Role::Dropped);  // a line break outside any table
    add(u"operatorname", Role::OperatorName);
    add(u"tag", Role::Tag);
    add(u"genfrac", Role::Genfrac);
    add(u"mathop", Role::OperatorName);
    add(u"not", Role::Not);
    // The decorations by their names (\overbrace and \underbrace take a label when a script
    // follows), a few by other names.
    for (const model::Decoration& d : model::Decorations()) {
      const bool labelled = model::FindDecoration(QStringView(d.name), model::TEdecorH) ||
                            model::FindDecoration(QStringView(d.name), model::TEdecorL);
      const Role role = d.kind == model::TExarrow ? Role::ExtensibleArrow
                        : labelled                ? Role::LabelledDecoration
                                                  : Role::Decoration;
      if (d.shape != model::MarkShape::Negation)
        add(Name(d.name), role, QString::fromUtf16(d.name));
    }
    for (const OtherName& n : kOtherDecorationNames)
      add(n.latex, Role::Decoration, fromName(n.decoration));
    for (Name n : kTextFrames) add(n, Role::TextFrame);
    for (Name n : {Name(u"overset"), Name(u"stackrel"), Name(u"underset")}) add(n, Role::Stack);
    add(u"substack", Role::Substack);
    add(u"pmod", Role::Pmod);
    add(u"pod", Role::Pmod);
    for (Name n : {Name(u"over"), Name(u"above"), Name(u"atop"), Name(u"choose"), Name(u"brace"),
                   Name(u"brack")})
      add(n, Role::Split);
    for (Name n : kTextCommands) add(n, Role::Text);
    for (Name n : kUprightFonts) add(n, Role::UprightFont);
    for (Name n : kUprightSwitches) add(n, Role::UprightSwitch);
    // The markup's accent commands are LaTeX's (\\hat, \\vec, ...), with a few more names.
    static std::vector<std::u16string> accentNames;
    for (const QString& command : markup::AccentCommands())
      accentNames.push_back(command.mid(1).toStdU16String());
    for (const std::u16string& name : accentNames)
      add(name, Role::Accent, u'\\' + QString::fromStdU16String(name));
    for (const Accent& a : kOtherAccentNames) add(a.latex, Role::Accent, fromName(a.written));
    // The large operators of any other n-ary sign (\bigcup, \oint, ...).
    for (const model::symbol::NarySign& sign : model::symbol::NarySigns())
      add(Name(sign.name), Role::BigOperator, model::BigOperatorCommandName(sign.c), 1);
    for (const BigOperator& op : kBigOperators)
      add(op.latex, Role::BigOperator, model::CommandName(op.kind).toString(), op.count);
    for (Name w : model::kLimitWords) add(w, Role::LimitWord);
    // The limits LaTeX writes with a bar or an arrow under the word: the word alone.
    for (const auto& [name, word] : {std::pair<Name, Name>{u"varliminf", u"liminf"},
                                     {u"varlimsup", u"limsup"},
                                     {u"varinjlim", u"lim"},
                                     {u"varprojlim", u"lim"},
                                     {u"injlim", u"lim"},
                                     {u"projlim", u"lim"}})
      add(name, Role::LimitWord, fromName(word));
    for (const model::FunctionName& f : model::kFunctionNames)
      add(f.name, Role::Shown, u'\\' + fromName(f.name) + u' ');
    add(u"Bbbk", Role::Shown, field(true, u"k"));  // the blackboard k: an upright k
    for (Name w : kOperatorWords)
      add(w, Role::Shown, field(true, w == u"bmod" ? QStringView(u"mod") : viewOf(w)));
    // The symbol table's own names (the signs of the sign font's among them), then the other
    // LaTeX names.
    static std::vector<std::u16string> symbolNames;
    for (const auto& table : {markup::SymbolNames(), markup::MoreSignNames()}) {
      for (const markup::SymbolName& sym : table) {
        const QString written = QString::fromUtf16(sym.command).trimmed();
        if (written.size() < 2 || !isAsciiLetter(written[1].unicode())) continue;
        symbolNames.emplace_back(reinterpret_cast<const char16_t*>(written.utf16()) + 1,
                                 std::size_t(written.size() - 1));
      }
    }
    for (const std::u16string& n : symbolNames) {
      if (oneOf(Name(n), kNativeOnlyNames) || t.count(Name(n))) continue;
      const QString written = u'\\' + QString::fromStdU16String(n);
      const char16_t stored = markup::SymbolForName(written);
      add(Name(n), Role::Shown, markup::SymbolCommand(QStringView(&stored, 1)));
    }
    for (const NamedSign& sign : kSigns) {
      const QString shown = signElement(sign.sign);
      if (!shown.isEmpty()) add(sign.name, Role::Shown, shown);
    }
    for (Name n : kRelations) {
      auto it = t.find(n);
      if (it != t.end()) it->second.relation = true;
    }
    for (const model::symbol::OwnSign& sign : model::symbol::OwnSigns()) {
      if (!sign.relation) continue;
      // "\name " without its backslash and blank.
      const Name name(sign.command + 1, std::char_traits<char16_t>::length(sign.command) - 2);
      auto it = t.find(name);
      if (it != t.end()) it->second.relation = true;
    }
    for (const NamedSign& sign : kSigns) {
      const model::symbol::OwnSign* own = model::symbol::FindOwnSign(sign.sign);
      auto it = t.find(sign.name);
      if (own && own->relation && it != t.end()) it->second.relation = true;
    }
    return t;
  }();
  return table;
}

const Meaning& meaningOf(Name name) {
  static const Meaning kUnknown;
  const auto& table = meanings();
  const auto it = table.find(name);
  return it == table.end() ? kUnknown : it->second;
}

// ------------------------------------------------------------------------------------ parser

// The cells of a table as they lie one after another in the text written: for each row, where
// each of its cells ends.
using Rows = std::vector<std::vector<qsizetype>>;

struct Stops {
  bool bracket = false;     // a "]" ends the row (a root's degree)
  bool body = false;        // an operator or a relation ends the row (a sum's body)
  bool right = false;       // \right ends the row
  bool sizedRight = false;  // \bigr and its kin end the row
  bool end = false;         // \end, "&" and "\\" end the row (a cell)
};

// Writes the markup into one text as it reads; an element that turns out to wrap what was
// written before it (a script's base, the part before \over) is opened by an insertion there.
class Parser {
 public:
  Parser(Name source, std::vector<Token> tokens) : m_src(source), m_tok(std::move(tokens)) {
    m_out.reserve(qsizetype(source.size()) * 8);
  }

  QString document() {
    const qsizetype start = m_out.size();
    Rows rows = cells();
    // Whatever a stray "}" or \end closed, the text after it is kept too.
    while (peek().kind != Tok::End) {
      next();
      Rows more = cells();
      if (!more.empty() && !rows.empty()) {
        for (qsizetype end : more.front()) rows.back().push_back(end);
        more.erase(more.begin());
      }
      for (auto& row : more) rows.push_back(std::move(row));
    }
    table(start, rows, {}, {});
    return m_out.take();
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
  static bool isCommand(const Token& t, Name name) {
    return t.kind == Tok::Command && t.text == name;
  }
  static bool isChar(const Token& t, char16_t c) {
    return t.kind == Tok::Char && t.text.size() == 1 && t.text[0] == c;
  }
  QStringView source(unsigned begin, unsigned end) const {
    return QStringView(m_src.data() + begin, qsizetype(end - begin));
  }

  // What `write` puts out, taken out of the text again.
  template <typename Write>
  QString written(Write write) {
    const qsizetype from = m_out.size();
    write();
    QString part = m_out.mid(from);
    m_out.truncate(from);
    return part;
  }

  void put(QStringView text) { m_out += text; }
  void putGroup(QStringView inside) {
    m_out += u'{';
    m_out += inside;
    m_out += u'}';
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
               Name(u"+-=<>,;").find(t.text[0]) != Name::npos;
      case Tok::Command:
        if (stops.right && t.text == u"right") return true;
        if (stops.sizedRight && meaningOf(t.text).role == Role::SizedRight) return true;
        if (stops.end && (t.text == u"\\" || t.text == u"end" || t.text == u"cr")) return true;
        return stops.body && hasAtoms && meaningOf(t.text).relation;
      case Tok::Open:
      case Tok::Sup:
      case Tok::Sub:
        return false;
    }
    return false;
  }

  // A row of elements up to what `stops` ends it with, which is left unread. \over, \atop and
  // \choose split the row into the two parts of one element.
  void row(const Stops& stops) {
    if (m_depth >= kMaxDepth) {
      tooDeep();
      return;
    }
    ++m_depth;
    const qsizetype start = m_out.size();
    qsizetype last = -1;  // where the last element begins
    qsizetype split = -1;
    Name splitter;
    const bool upright = m_upright;
    while (!stopsRow(peek(), stops, last >= 0)) {
      const Token& t = peek();
      if (t.kind == Tok::Sup || t.kind == Tok::Sub) {
        if (last < 0) last = m_out.size();
        scripts(last);
        continue;
      }
      if (t.kind == Tok::Command) {
        const Role role = meaningOf(t.text).role;
        if (role == Role::Split) {
          next();
          if (t.text == u"above") skipLength();  // the bar's thickness
          if (splitter.empty()) {
            splitter = t.text;
            split = m_out.size();
            last = -1;
          }
          continue;
        }
        if (role == Role::UprightSwitch) {
          next();
          m_upright = true;
          continue;
        }
      }
      if (isChar(t, u'\'')) {
        // Primes belong to what they follow: f' is f and a prime, one base for scripts.
        next();
        if (last < 0) last = m_out.size();
        appendField(m_out, false, u"'");
        continue;
      }
      const std::size_t before = m_pos;
      const qsizetype at = m_out.size();
      atom();
      if (m_pos == before) next();  // never stand still
      if (m_out.size() > at) last = at;
    }
    m_upright = upright;
    --m_depth;
    if (splitter.empty()) return;
    // \brack and \brace: the two rows in square brackets or braces.
    const bool brack = splitter == u"brack";
    if (brack || splitter == u"brace") {
      m_out.insert(split, u"}{");
      m_out.insert(start, {CommandName(model::TEbrack), brack ? u"{\\left[}{" : u"{\\left\\{}{",
                           CommandName(model::TEover), u"{"});
      m_out += brack ? u"}}{\\right]}" : u"}}{\\right\\}}";
      return;
    }
    const model::TTemplate kind = splitter == u"over" || splitter == u"above" ? model::TEfrac
                                  : splitter == u"atop"                       ? model::TEover
                                                                              : model::TEchoose;
    m_out.insert(split, u"}{");
    m_out.insert(start, {CommandName(kind), u"{"});
    m_out += u'}';
  }

  // Nested deeper than any formula: the rest of the group is kept as the upright text of its
  // source.
  void tooDeep() {
    const unsigned begin = peek().begin;
    unsigned end = begin;
    int level = 0;
    while (peek().kind != Tok::End && !(peek().kind == Tok::Close && level == 0)) {
      if (peek().kind == Tok::Open) ++level;
      if (peek().kind == Tok::Close) --level;
      end = next().end;
    }
    if (end > begin) appendField(m_out, true, source(begin, end));
  }

  // A group in braces, or else the one token (with what it takes) after a command that wants
  // an argument.
  void argument() {
    if (peek().kind == Tok::Open) {
      next();
      row({});
      if (peek().kind == Tok::Close) next();
      return;
    }
    // A missing argument: what ends the group, or a script of what the command makes.
    if (peek().kind == Tok::End || peek().kind == Tok::Close || peek().kind == Tok::Sup ||
        peek().kind == Tok::Sub)
      return;
    // Commands that take one another as arguments (\hat\hat\hat x) nest as groups do.
    if (m_depth >= kMaxDepth) {
      tooDeep();
      return;
    }
    ++m_depth;
    const std::size_t before = m_pos;
    atom();
    if (m_pos == before) next();
    --m_depth;
  }

  void groupArgument() {
    m_out += u'{';
    argument();
    m_out += u'}';
  }

  // The source text of a group, for \text and the names of environments and operators.
  QString rawArgument() {
    if (peek().kind != Tok::Open) {
      if (peek().kind == Tok::End || peek().kind == Tok::Close) return {};
      const Token& t = next();
      return source(t.begin, t.end).toString();
    }
    const unsigned begin = next().end;
    int level = 0;
    while (peek().kind != Tok::End) {
      if (peek().kind == Tok::Open) ++level;
      if (peek().kind == Tok::Close && level-- == 0) break;
      next();
    }
    const unsigned end = peek().begin;
    if (peek().kind == Tok::Close) next();
    return source(begin, end).toString();
  }

  // A length as TeX reads it after \kern: braced, or a signed number and a unit of two letters.
  void skipLength() {
    if (peek().kind == Tok::Open) {
      rawArgument();
      return;
    }
    const auto oneOfChars = [this](Name chars) {
      const Token& t = peek();
      return t.kind == Tok::Char && t.text.size() == 1 && chars.find(t.text[0]) != Name::npos;
    };
    while (oneOfChars(u" +-")) next();
    if (!oneOfChars(u"0123456789.,")) return;
    while (oneOfChars(u"0123456789.,")) next();
    while (oneOfChars(u" ")) next();
    for (int letters = 0; letters < 2 && peek().kind == Tok::Char && peek().text.size() == 1 &&
                          isAsciiLetter(peek().text[0]);
         ++letters)
      next();
  }

  void skipOptional() {
    if (!isChar(peek(), u'[')) return;
    while (peek().kind != Tok::End && !isChar(peek(), u']')) next();
    if (isChar(peek(), u']')) next();
  }

  // The scripts after the base that begins at `base` and runs to the end of the text: x^2,
  // x_1^2, and the degree sign.
  void scripts(qsizetype base) {
    QString sup;
    QString sub;
    bool hasSup = false;
    bool hasSub = false;
    bool degree = false;
    for (;;) {
      if (hasSub && !hasSup && !degree && isChar(peek(), u'\'')) {
        // x_3'^2: the primes join the base, as f' does, and both scripts stay on it.
        std::size_t primes = 0;
        while (isChar(peek(primes), u'\'')) ++primes;
        if (peek(primes).kind != Tok::Sup) break;
        for (; primes > 0; --primes) {
          next();
          appendField(m_out, false, u"'");
        }
      }
      if (peek().kind != Tok::Sup && peek().kind != Tok::Sub) break;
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
      QString script = written([this] { argument(); });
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
    if (hasSup || hasSub) {
      // The scripts follow their base: the commands whose body group comes first.
      using enum model::Part;
      m_out.insert(base, {hasSup && hasSub ? CommandName(model::TEindJ, {Body, IndL, IndH})
                          : hasSup         ? CommandName(model::TEindH, {Body, IndH})
                                           : CommandName(model::TEindL, {Body, IndL}),
                          u"{"});
      m_out += u'}';
      if (hasSub) putGroup(sub);
      if (hasSup) putGroup(sup);
    }
    if (degree) appendField(m_out, false, u"\u00B0");
  }

  void skipLimitsWords() {
    while (isCommand(peek(), u"limits") || isCommand(peek(), u"nolimits")) next();
  }

  // Limits of a big operator or a limit word, after \limits or \nolimits.
  void limits(QString* lower, QString* upper) {
    skipLimitsWords();
    while (peek().kind == Tok::Sup || peek().kind == Tok::Sub) {
      const bool isSup = next().kind == Tok::Sup;
      QString script = written([this] { argument(); });
      if (isSup && upper)
        *upper += script;
      else if (lower)
        *lower += script;
      skipLimitsWords();
    }
  }

  void body() {
    Stops stops;
    stops.body = true;
    stops.bracket = m_inBracket;
    stops.right = m_inRight > 0;
    stops.sizedRight = m_inSized > 0;
    stops.end = m_inCells > 0;
    m_out += u'{';
    row(stops);
    m_out += u'}';
  }

  // One element (or nothing, for what TeX does not show), with its scripts still to come.
  void atom() {
    const Token& t = next();
    switch (t.kind) {
      case Tok::End:
      case Tok::Close:
      case Tok::Sup:
      case Tok::Sub:
        return;
      case Tok::Amp:
        appendField(m_out, true, u"&");
        return;
      case Tok::Open:
        row({});
        if (peek().kind == Tok::Close) next();
        return;
      case Tok::Char: {
        const char16_t c = t.text[0];
        const bool digit = c >= u'0' && c <= u'9';
        appendField(m_out, digit || (m_upright && isAsciiLetter(c)), t.text);
        return;
      }
      case Tok::Command:
        command(t);
        return;
    }
  }

  void command(const Token& t) {
    const Name name = t.text;
    const Meaning& meaning = meaningOf(name);
    switch (meaning.role) {
      case Role::Shown:
        put(meaning.shown);
        return;
      case Role::Dropped:
      case Role::UprightSwitch:
      case Role::Split:
        return;
      case Role::DroppedWithArgument:
        skipOptional();
        rawArgument();
        return;
      case Role::DroppedWithLength:
        skipLength();
        return;
      case Role::Tag: {
        // \tag* shows its text without the parentheses.
        const bool bare = isChar(peek(), u'*');
        if (bare) next();
        const QString text = textModeText(rawArgument()).trimmed();
        if (!text.isEmpty()) appendField(m_out, true, bare ? text : u'(' + text + u')');
        return;
      }
      case Role::Fraction:
        skipOptional();  // \cfrac[l]
        put(CommandName(model::TEfrac));
        groupArgument();
        groupArgument();
        return;
      case Role::Binomial:
        put(CommandName(model::TEchoose));
        groupArgument();
        groupArgument();
        return;
      case Role::Genfrac: {
        // The delimiters, the bar's thickness (a fraction unless it is zero) and the style.
        const QString left = delimiterNamed(rawArgument());
        const QString right = delimiterNamed(rawArgument());
        const QString thickness = rawArgument().trimmed();
        rawArgument();
        const bool bar = thickness.isEmpty() || !IsZeroThickness(thickness);
        const bool brackets = left != u"." || right != u".";
        if (brackets) {
          put(CommandName(model::TEbrack));
          put(u"{\\left");
          put(left);
          put(u"}{");
        }
        put(CommandName(bar ? model::TEfrac : model::TEover));
        groupArgument();
        groupArgument();
        if (brackets) {
          put(u"}{\\right");
          put(right);
          put(u"}");
        }
        return;
      }
      case Role::Root:
        root();
        return;
      case Role::Left:
        leftRight(false);
        return;
      case Role::SizedLeft:
        // Without its closing word in the group the size word is dropped, as TeX shows it.
        if (sizedPairs()[std::size_t(&t - m_tok.data())] >= 0) leftRight(true);
        return;
      case Role::SizedRight:
        return;
      case Role::Middle: {
        QString shown;
        const QString bracket = delimiter(&shown);
        put(signShown(bracket, shown));
        return;
      }
      case Role::Begin:
        environment();
        return;
      case Role::End:
        rawArgument();
        return;
      case Role::OperatorName: {
        if (isChar(peek(), u'*')) next();
        const std::size_t at = m_pos;
        const QString word = operatorWord(rawArgument());
        if (word.contains(u'\\')) {
          // Commands in the name (\operatorname{\Gamma}): read as they are, in upright letters.
          m_pos = at;
          const bool upright = m_upright;
          m_upright = true;
          argument();
          m_upright = upright;
        } else if (model::IsFunctionName(word)) {
          m_out += u'\\';
          m_out += word;
          m_out += u' ';
        } else if (model::IsLimitWord(word)) {
          limitWord(word);
        } else {
          appendField(m_out, true, word);
        }
        return;
      }
      case Role::Text:
        textFields(rawArgument(), name != u"textit" && name != u"mathit");
        return;
      case Role::TextFrame:
        // \framebox[width][position]{text}
        skipOptional();
        skipOptional();
        decoration(u"boxed", [this] { textFields(rawArgument(), true); });
        return;
      case Role::Decoration:
        decoration(meaning.shown, [this] { argument(); });
        return;
      case Role::LabelledDecoration:
        labelledDecoration(name);
        return;
      case Role::ExtensibleArrow: {
        // \xrightarrow[below]{above}
        const QString below =
            isChar(peek(), u'[') ? written([this] { bracketArgument(); }) : QString();
        head(model::TExarrow, viewOf(name));
        groupArgument();
        putGroup(below);
        return;
      }
      case Role::UprightFont: {
        const bool upright = m_upright;
        m_upright = true;
        argument();
        m_upright = upright;
        return;
      }
      case Role::Accent:
        put(meaning.shown);
        groupArgument();
        return;
      case Role::BigOperator: {
        QString lower;
        QString upper;
        limits(&lower, &upper);
        put(meaning.shown);
        putGroup(lower);
        putGroup(upper);
        for (int i = 1; i < meaning.count; ++i) {
          m_out += u'{';
          put(meaning.shown);
          put(u"{}{}");
        }
        body();
        for (int i = 1; i < meaning.count; ++i) m_out += u'}';
        return;
      }
      case Role::LimitWord:
        limitWord(meaning.shown.isEmpty() ? viewOf(name) : QStringView(meaning.shown));
        return;
      case Role::Stack: {
        // The first argument goes over the second, \underset's under it.
        if (name != u"underset") {
          put(CommandName(model::TEover));
          groupArgument();
          groupArgument();
          return;
        }
        const QString below = written([this] { argument(); });
        // Under a limit word (\underset{x\to0}{\lim}) it is the word's limit.
        const bool grouped = peek().kind == Tok::Open;
        const Token& base = peek(grouped ? 1 : 0);
        if (base.kind == Tok::Command && meaningOf(base.text).role == Role::LimitWord &&
            (!grouped || peek(2).kind == Tok::Close)) {
          const Meaning& limit = meaningOf(base.text);
          const QStringView word = limit.shown.isEmpty() ? viewOf(base.text) : limit.shown;
          for (int i = grouped ? 3 : 1; i > 0; --i) next();
          limitWord(word, below);
          return;
        }
        put(CommandName(model::TEover));
        groupArgument();
        putGroup(below);
        return;
      }
      case Role::Substack: {
        // Its lines, split by \\, as a column without brackets.
        if (peek().kind != Tok::Open) return argument();
        next();
        const qsizetype start = m_out.size();
        const Rows rows = cells();
        if (peek().kind == Tok::Close) next();
        table(start, rows, {}, {});
        return;
      }
      case Role::Not: {
        // A slashed relation: its negated sign, or the relation after a slash.
        const Token& after = peek();
        const bool relation = after.kind == Tok::Command || after.kind == Tok::Char;
        const auto negation = std::find_if(
            std::begin(kNegations), std::end(kNegations), [&after, relation](const Negation& n) {
              return relation && n.command == (after.kind == Tok::Command) &&
                     n.relation == after.text;
            });
        const QString shown =
            negation == std::end(kNegations) ? QString() : signElement(negation->negated);
        if (shown.isEmpty()) {
          // Any other sign or group: the stroke through it. Before anything that ends the row
          // or opens a construct, a slash.
          const Role role = after.kind == Tok::Command ? meaningOf(after.text).role : Role::Shown;
          const bool sign =
              after.kind == Tok::Open ||
              (after.kind == Tok::Char && !(m_inBracket && isChar(after, u']'))) ||
              (after.kind == Tok::Command && (role == Role::Shown || role == Role::Unknown));
          if (sign)
            decoration(u"not", [this] { argument(); });
          else
            appendField(m_out, false, u"/");
          return;
        }
        next();
        put(shown);
        return;
      }
      case Role::Pmod:
        appendField(m_out, false, u"(");
        if (name == u"pmod") appendField(m_out, true, u"mod");
        argument();
        appendField(m_out, false, u")");
        return;
      case Role::Unknown:
        // Shown as written, so that nothing is lost.
        appendField(m_out, true, source(t.begin, t.end));
        return;
    }
  }

  // A limit word with what stands below it: `lower`, then its subscripts.
  void limitWord(QStringView word, QString lower = {}) {
    limits(&lower, nullptr);
    head(model::TElim, word);
    putGroup(lower);
    body();
  }

  void root() {
    put(CommandName(model::TEroot));
    m_out += u'{';
    if (isChar(peek(), u'[')) bracketArgument();
    m_out += u'}';
    groupArgument();
  }

  // An optional argument in square brackets, up to the first "]" outside braces, as TeX reads
  // it.
  void bracketArgument() {
    next();
    const bool inBracket = m_inBracket;
    m_inBracket = true;
    Stops stops;
    stops.bracket = true;
    row(stops);
    m_inBracket = inBracket;
    if (isChar(peek(), u']')) next();
  }

  // The command of `kind` and the word it takes first, a limit's word or a decoration's name:
  // "\MFRMdecor{\underline}".
  void head(model::TTemplate kind, QStringView word) {
    put(CommandName(kind));
    put(u"{\\");
    put(word);
    m_out += u'}';
  }

  // The decoration `name` round what `body` writes.
  template <typename Body>
  void decoration(QStringView name, Body body) {
    head(model::TEdecor, name);
    m_out += u'{';
    body();
    m_out += u'}';
  }

  // \overbrace{body}^{label}, \underbrace{body}_{label}: the script on the mark's side is its
  // label, the other one a script of the whole; without a label, the mark alone.
  void labelledDecoration(Name name) {
    const bool over = model::FindDecoration(viewOf(name), model::TEdecorH) != nullptr;
    const QString body = written([this] { argument(); });
    QString label;
    QString other;
    bool hasLabel = false;
    bool hasOther = false;
    skipLimitsWords();
    while (peek().kind == Tok::Sup || peek().kind == Tok::Sub) {
      const bool isSup = next().kind == Tok::Sup;
      const QString script = written([this] { argument(); });
      (isSup == over ? hasLabel : hasOther) = true;
      (isSup == over ? label : other) += script;  // a double script: nothing lost
      skipLimitsWords();
    }
    const qsizetype at = m_out.size();
    head(!hasLabel ? model::TEdecor : over ? model::TEdecorH : model::TEdecorL, viewOf(name));
    putGroup(body);
    if (hasLabel) putGroup(label);
    if (!hasOther) return;
    using enum model::Part;
    m_out.insert(at, {over ? CommandName(model::TEindL, {Body, IndL})
                           : CommandName(model::TEindH, {Body, IndH}),
                      u"{"});
    m_out += u'}';
    putGroup(other);
  }

  // Text-mode `raw` as upright (or italic) fields; the decorations text mode has (\sout{...},
  // \underline{...}, \fbox{...}) as those elements round their text.
  void textFields(QStringView raw, bool upright) {
    // Where each "{" closes (raw.size() for one left open), found in one pass.
    std::vector<qsizetype> closing(std::size_t(raw.size()), raw.size());
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < raw.size(); ++i) {
      if (raw[i] == u'\\') {
        ++i;
      } else if (raw[i] == u'{') {
        open.push_back(i);
      } else if (raw[i] == u'}' && !open.empty()) {
        closing[std::size_t(open.back())] = i;
        open.pop_back();
      }
    }
    textFields(raw, 0, raw.size(), closing, upright, 0);
  }

  void textFields(QStringView raw, qsizetype from, qsizetype to,
                  const std::vector<qsizetype>& closing, bool upright, int depth) {
    const auto flush = [this, raw, upright](qsizetype begin, qsizetype end) {
      const QString text = textModeText(raw.mid(begin, end - begin));
      if (!text.trimmed().isEmpty()) appendField(m_out, upright, text);
    };
    qsizetype done = from;  // the text before it is written
    for (qsizetype i = from; i < to; ++i) {
      if (raw[i] != u'\\') continue;
      qsizetype end = i + 1;
      while (end < to && isAsciiLetter(raw[end].unicode())) ++end;
      if (end == i + 1) {
        ++i;  // an escaped sign
        continue;
      }
      const QStringView word = raw.mid(i + 1, end - i - 1);
      const auto found =
          std::find_if(std::begin(kTextDecorations), std::end(kTextDecorations),
                       [word](const OtherName& n) { return viewOf(n.latex) == word; });
      // Its group, after the optional arguments of \framebox. An optional argument ends before
      // the next brace or command, so that no character is looked at twice.
      qsizetype group = end;
      while (found != std::end(kTextDecorations)) {
        while (group < to && isBlank(raw[group].unicode())) ++group;
        if (group >= to || raw[group] != u'[') break;
        while (group < to && !QStringView(u"]{}\\").contains(raw[group])) ++group;
        if (group >= to || raw[group] != u']') break;
        ++group;
      }
      if (found == std::end(kTextDecorations) || depth >= kMaxDepth || group >= to ||
          raw[group] != u'{') {
        i = end - 1;
        continue;
      }
      const qsizetype close = std::min(closing[std::size_t(group)], to);
      flush(done, i);
      decoration(viewOf(found->decoration),
                 [&] { textFields(raw, group + 1, close, closing, upright, depth + 1); });
      done = std::min(close + 1, to);
      i = done - 1;
    }
    flush(done, to);
  }

  // The delimiter after \left, \right or \middle, as the markup names the bracket; `shown` is
  // its markup where the tree has no such bracket.
  QString delimiter(QString* shown) {
    const Token& t = peek();
    if (t.kind != Tok::Char && t.kind != Tok::Command) return QStringLiteral(".");
    next();
    for (const Delimiter& d : kDelimiters) {
      if (d.latex == t.text && d.command == (t.kind == Tok::Command)) return fromName(d.written);
    }
    *shown = written([this, &t] {
      if (t.kind == Tok::Command)
        command(t);
      else
        appendField(m_out, false, t.text);
    });
    return {};
  }

  // The bracket's name for a delimiter written as an argument ("(", "\\{", "\\rangle"); "." for
  // none, or for one the tree has no bracket for.
  static QString delimiterNamed(QStringView written) {
    const QStringView name = written.trimmed();
    if (name.isEmpty()) return QStringLiteral(".");
    const bool command = name.front() == u'\\' && name.size() > 1;
    const QStringView latex = command ? name.mid(1) : name;
    for (const Delimiter& d : kDelimiters)
      if (d.command == command && viewOf(d.latex) == latex && !d.written.empty())
        return fromName(d.written);
    return QStringLiteral(".");
  }

  // \left … \right, or \bigl … \bigr (`sized`).
  void leftRight(bool sized) {
    QString leftShown;
    const QString left = delimiter(&leftShown);
    const qsizetype start = m_out.size();
    int& inside = sized ? m_inSized : m_inRight;
    ++inside;
    Stops stops;
    stops.right = !sized;
    stops.sizedRight = sized;
    stops.end = m_inCells > 0;
    row(stops);
    --inside;
    QString rightShown;
    QString right = QStringLiteral(".");
    if (sized ? peek().kind == Tok::Command && meaningOf(peek().text).role == Role::SizedRight
              : isCommand(peek(), u"right")) {
      next();
      right = delimiter(&rightShown);
    }
    if (left.isEmpty() || right.isEmpty()) {
      // A bracket the tree has no element for: the signs as fields on their sides.
      m_out.insert(start, signShown(left, leftShown));
      put(signShown(right, rightShown));
      return;
    }
    m_out.insert(start, {CommandName(model::TEbrack), u"{\\left", left, u"}{"});
    put(u"}{\\right");
    put(right);
    m_out += u'}';
  }

  // What stands for a delimiter outside a bracket element: the sign as `delimiter` wrote it when
  // it names no bracket, nothing for the empty one, else the bracket's sign.
  static QString signShown(const QString& bracket, const QString& shown) {
    return bracket.isEmpty() ? shown : bracket == u"." ? QString() : leftRightField(bracket);
  }

  static QString leftRightField(const QString& bracket) {
    if (bracket.startsWith(u'\\') && bracket.size() == 2) return field(false, bracket.mid(1));
    if (bracket.size() == 1) return field(false, bracket);
    const QString name = bracket.mid(1);
    const Meaning& meaning =
        meaningOf(Name(reinterpret_cast<const char16_t*>(name.utf16()), std::size_t(name.size())));
    return meaning.role == Role::Shown ? meaning.shown : field(true, bracket);
  }

  // Rows of cells, each a row of elements, up to \end or the end of a group.
  Rows cells() {
    ++m_inCells;
    const int inRight = m_inRight;
    const int inSized = m_inSized;
    const bool inBracket = m_inBracket;
    m_inRight = 0;
    m_inSized = 0;
    m_inBracket = false;
    const qsizetype start = m_out.size();
    Rows rows(1);
    Stops stops;
    stops.end = true;
    for (;;) {
      row(stops);
      rows.back().push_back(m_out.size());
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
    m_inSized = inSized;
    m_inBracket = inBracket;
    --m_inCells;
    // A line break after the last row leaves an empty row behind: TeX shows none.
    while (rows.size() > 1) {
      const auto& before = rows[rows.size() - 2];
      if (rows.back().back() != (before.empty() ? start : before.back())) break;
      rows.pop_back();
    }
    return rows;
  }

  void environment() {
    QString name = rawArgument().trimmed();
    if (name.endsWith(u'*')) name.chop(1);
    const Environment* env = nullptr;
    for (const Environment& e : kEnvironments)
      if (viewOf(e.name) == name) env = &e;
    if (name == u"array" || name == u"subarray" || name == u"darray") {
      skipOptional();
      rawArgument();  // the columns
    } else if (name == u"alignat" || name == u"alignedat") {
      rawArgument();
    } else if (name == u"matrix" || name == u"pmatrix" || name == u"bmatrix") {
      skipOptional();  // matrix* takes its columns' alignment
    }
    if (!env) appendField(m_out, true, QStringLiteral("\\begin{") + name + u'}');
    const qsizetype start = m_out.size();
    Rows rows = cells();
    if (isCommand(peek(), u"end")) {
      next();
      rawArgument();
    }
    if (env)
      table(start, rows, env->left, env->right);
    else
      table(start, rows, {}, {});
  }

  // The cells written from `start` on, as columns of stacks, in the brackets named. One row
  // stays as it was written.
  void table(qsizetype start, const Rows& rows, Name left, Name right) {
    const bool brackets = !left.empty() || !right.empty();
    if (rows.size() > 1) {
      const QString cells = m_out.mid(start);
      m_out.truncate(start);
      std::size_t columns = 0;
      for (const auto& r : rows) columns = std::max(columns, r.size());
      std::vector<QStringView> column(rows.size());
      for (std::size_t col = 0; col < columns; ++col) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
          if (col >= rows[r].size()) {
            column[r] = QStringView();
            continue;
          }
          // A cell begins where the one before it, or the row before it, ends.
          const qsizetype from = col > 0 ? rows[r][col - 1] : r > 0 ? rows[r - 1].back() : start;
          column[r] = QStringView(cells).mid(from - start, rows[r][col] - from);
        }
        stack(column, 0, column.size());
      }
    }
    if (brackets) {
      m_out.insert(start, {CommandName(model::TEbrack), u"{\\left", viewOf(left), u"}{"});
      put(u"}{\\right");
      put(viewOf(right));
      m_out += u'}';
    }
  }

  // The rows `from` up to `to` of a column: one, two or three rows as they are, more as a
  // two-row stack of two halves, so that a long column nests only as deep as its halvings.
  void stack(const std::vector<QStringView>& column, std::size_t from, std::size_t to) {
    const std::size_t n = to - from;
    if (n == 1) {
      put(column[from]);
    } else if (n == 2) {
      put(CommandName(model::TEover));
      putGroup(column[from]);
      putGroup(column[from + 1]);
    } else if (n == 3) {
      // The three-row stack's groups are its top, bottom and middle rows, in that order.
      put(CommandName(model::TEtover));
      putGroup(column[from]);
      putGroup(column[from + 2]);
      putGroup(column[from + 1]);
    } else {
      const std::size_t half = from + n / 2;
      put(CommandName(model::TEover));
      m_out += u'{';
      stack(column, from, half);
      put(u"}{");
      stack(column, half, to);
      m_out += u'}';
    }
  }

  // For each token, the closing size word (\bigr) that pairs with the opening one (\bigl) at it
  // in the same group; -1 for any other token. Made once, in one pass.
  const std::vector<std::ptrdiff_t>& sizedPairs() {
    if (m_sizedPairs.empty()) {
      m_sizedPairs.assign(m_tok.size(), -1);
      std::vector<std::ptrdiff_t> open;  // opening words, and -1 for each open group
      for (std::size_t i = 0; i < m_tok.size(); ++i) {
        const Token& t = m_tok[i];
        if (t.kind == Tok::Open) {
          open.push_back(-1);
        } else if (t.kind == Tok::Close) {
          while (!open.empty() && open.back() >= 0) open.pop_back();
          if (!open.empty()) open.pop_back();
        } else if (t.kind == Tok::Command) {
          const Role role = meaningOf(t.text).role;
          if (role == Role::SizedLeft) open.push_back(std::ptrdiff_t(i));
          if (role == Role::SizedRight && !open.empty() && open.back() >= 0) {
            m_sizedPairs[std::size_t(open.back())] = std::ptrdiff_t(i);
            open.pop_back();
          }
        }
      }
    }
    return m_sizedPairs;
  }

  Name m_src;
  std::vector<Token> m_tok;
  std::vector<std::ptrdiff_t> m_sizedPairs;
  Out m_out;
  std::size_t m_pos = 0;
  int m_depth = 0;
  int m_inSized = 0;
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
  // The signs named beyond the 90 (\hbar, \Vert, ...) are no part of the plain subset.
  const char16_t symbol = markup::SymbolForName(written);
  return (symbol != 0 && !model::symbol::IsOwnSign(symbol)) ||
         markup::AccentForCommand(written, &accent, &font);
}

}  // namespace

QString LaTeXSignName(QStringView markup) {
  // For each sign the parser shows: the markup's own name when the parser reads it so (LaTeX
  // draws \varepsilon as the formula's epsilon, \epsilon otherwise), else the shortest of its
  // names, the first in the alphabet among equals.
  static const std::unordered_map<QString, QString> names = [] {
    std::unordered_map<QString, QString> r;
    for (const auto& [name, meaning] : meanings()) {
      if (meaning.role != Role::Shown || meaning.shown.isEmpty() || oneOf(name, kImportOnlyNames))
        continue;
      const QString n(reinterpret_cast<const QChar*>(name.data()), qsizetype(name.size()));
      const QString shown = meaning.shown.trimmed();
      const auto own = [&shown](const QString& candidate) {
        return shown.size() == candidate.size() + 1 && shown.endsWith(candidate);
      };
      QString& best = r[shown];
      if (best.isEmpty() || (own(n) && !own(best)) ||
          (!own(best) && (n.size() < best.size() || (n.size() == best.size() && n < best))))
        best = n;
    }
    // The negated relations that LaTeX has no name of their own for: \not and the relation.
    for (const Negation& n : kNegations) {
      const QString shown = signElement(n.negated).trimmed();
      if (shown.isEmpty() || r.count(shown) || n.relation.size() < 2) continue;
      r[shown] = QStringLiteral("not\\") + fromName(n.relation);
    }
    return r;
  }();
  const auto it = names.find(markup.trimmed().toString());
  return it == names.end() ? QString() : it->second;
}

// A commutative diagram (\begin{CD}) as the matrix it draws: its objects and horizontal arrows
// (@>a>b> as \xrightarrow[b]{a}) in columns, its vertical arrows (@VaVb V) in the objects'
// columns with their labels beside them.
// One arrow of a diagram's row, read from its "@": its kind (> < V A = | .) and its two labels.
struct DiagramArrow {
  QChar kind;
  QStringView first, second;
  qsizetype end = -1;  // past the arrow; -1: no arrow here
};
DiagramArrow diagramArrow(QStringView row, qsizetype at) {
  DiagramArrow a;
  if (at + 1 >= row.size()) return a;
  a.kind = row[at + 1];
  if (QStringView(u"=|.").contains(a.kind)) {
    a.end = at + 2;
    return a;
  }
  if (!QStringView(u"<>VA").contains(a.kind)) return a;
  // @>above>below> and @Vleft Vright V: two labels, each ended by the arrow's own letter.
  const qsizetype one = row.indexOf(a.kind, at + 2);
  const qsizetype two = one < 0 ? -1 : row.indexOf(a.kind, one + 1);
  const qsizetype next = row.indexOf(u'@', at + 2);
  if (two < 0 || (next >= 0 && next < two)) return a;
  a.first = row.mid(at + 2, one - at - 2);
  a.second = row.mid(one + 1, two - one - 1);
  a.end = two + 1;
  return a;
}

// A commutative diagram (\begin{CD}) as the matrix it draws: its objects and horizontal arrows
// (@>a>b> as \xrightarrow[b]{a}) in columns, its vertical arrows (@VaVbV) in the objects' columns
// with their labels beside them. One pass over the text.
QString diagramsAsMatrices(QStringView source) {
  static constexpr QStringView kBegin = u"\\begin{CD}", kEnd = u"\\end{CD}";
  QString out;
  qsizetype from = 0;
  for (qsizetype begin = source.indexOf(kBegin); begin >= 0; begin = source.indexOf(kBegin, from)) {
    const qsizetype end = source.indexOf(kEnd, begin + kBegin.size());
    if (end < 0) break;
    out += source.mid(from, begin - from);
    from = end + kEnd.size();
    QStringList rows;
    const QStringView body = source.mid(begin + kBegin.size(), end - begin - kBegin.size());
    for (QStringView row : body.split(u"\\\\")) {
      QString cells;
      qsizetype at = 0;
      bool vertical = false;
      for (qsizetype i = row.indexOf(u'@'); i >= 0; i = row.indexOf(u'@', i + 1)) {
        const DiagramArrow a = diagramArrow(row, i);
        if (a.end < 0) continue;
        const QString before = row.mid(at, i - at).trimmed().toString();
        at = a.end;
        if (a.kind == u'>' || a.kind == u'<') {
          cells += before + QStringLiteral(" & \\") +
                   (a.kind == u'>' ? QStringLiteral("xrightarrow") : QStringLiteral("xleftarrow")) +
                   u'[' + a.second.toString() + QStringLiteral("]{") + a.first.toString() +
                   QStringLiteral("} & ");
        } else if (!before.isEmpty() && a.kind != u'|') {
          // @= and @. between two objects: an equals sign, or nothing, in the arrows' column.
          cells += before + (a.kind == u'=' ? QStringLiteral(" & = & ") : QStringLiteral(" & & "));
        } else {
          vertical = true;
          const QString sign = a.kind == u'V'   ? QStringLiteral("\\downarrow")
                               : a.kind == u'A' ? QStringLiteral("\\uparrow")
                               : a.kind == u'.' ? QString()
                                                : QStringLiteral("\\Vert");
          cells += u'{' + a.first.toString() + u'}' + sign + u'{' + a.second.toString() +
                   QStringLiteral("} & & ");
        }
        i = at - 1;
      }
      cells += row.mid(at).trimmed();
      if (vertical && cells.endsWith(QStringLiteral("& & "))) cells.chop(4);
      rows << cells;
    }
    out += QStringLiteral("\\begin{matrix}") + rows.join(QStringLiteral("\\\\")) +
           QStringLiteral("\\end{matrix}");
  }
  if (from == 0) return source.toString();
  out += source.mid(from);
  return out;
}

QString LaTeXToMarkup(QStringView whole) {
  const QString diagramsRead = whole.contains(u"{CD}") ? diagramsAsMatrices(whole) : QString();
  const QStringView source = diagramsRead.isNull() ? whole : QStringView(diagramsRead);
  const Name s(reinterpret_cast<const char16_t*>(source.utf16()), std::size_t(source.size()));
  Parser parser(s, tokenize(s));
  return parser.document();
}

bool IsPlainLaTeX(QStringView s) {
  // The rewriting import takes a group only as an argument: of a script, of \frac (two), of
  // \sqrt (after its degree) or of an accent; the markup reader would take any other group for
  // an argument of what stands before it and drop it. Such a text is the parser's.
  int due = 0;                // groups that may follow here as arguments
  std::vector<int> dueAfter;  // for each open group: the groups due once it closes
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c == u'\\') {
      qsizetype end = i + 1;
      while (end < s.size() && isAsciiLetter(s[end].unicode())) ++end;
      if (end == i + 1) {
        // "\{" and "\}" are brace fields; any other sign after a backslash is beyond.
        if (end < s.size() && (s[end] == u'{' || s[end] == u'}')) {
          ++i;
          due = 0;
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
      QString accent, font;
      due = word == u"frac"                                                     ? 2
            : word == u"sqrt"                                                   ? 1
            : markup::AccentForCommand(u'\\' + word.toString(), &accent, &font) ? 1
                                                                                : 0;
      i = end - 1;
      if (word == u"sqrt" && next == u'[') {
        // The degree, then the radicand's group.
        const qsizetype close = s.indexOf(u']', end);
        if (close < 0 || close + 1 >= s.size() || s[close + 1] != u'{') return false;
        if (!IsPlainLaTeX(s.mid(end + 1, close - end - 1))) return false;
        i = close;
      }
      continue;
    }
    if (c == u'{') {
      if (due == 0) return false;
      dueAfter.push_back(due - 1);
      due = 0;
      continue;
    }
    if (c == u'}') {
      due = dueAfter.empty() ? 0 : dueAfter.back();
      if (!dueAfter.empty()) dueAfter.pop_back();
      continue;
    }
    if (c == u'^' || c == u'_') {
      due = 1;
      continue;
    }
    if (isBlank(c)) continue;
    due = 0;
    if (c >= 0x80 || isAsciiLetter(c) || (c >= u'0' && c <= u'9')) continue;
    if (Name(u"+-=()[]|<>,;:!'/*.").find(c) == Name::npos) return false;
  }
  return true;
}

}  // namespace formulant::convert
