#include "tables.h"

#include <algorithm>
#include <array>

#include "model/cp1250.h"
#include "model/kinds.h"
#include "model/symbol_codes.h"

namespace formulant::markup {
namespace {

constexpr std::array<SymbolName, 90> kSymbols = {{
    {u'a', u"\\alpha "},
    {u'b', u"\\beta "},
    {u'c', u"\\chi "},
    {u'd', u"\\delta "},
    {u'e', u"\\varepsilon "},
    {u'f', u"\\phi "},
    {u'j', u"\\varphi "},
    {u'g', u"\\gamma "},
    {u'h', u"\\eta "},
    {u'i', u"\\iota "},
    {u'k', u"\\kappa "},
    {u'l', u"\\lambda "},
    {u'm', u"\\mu "},
    {u'n', u"\\nu "},
    {u'o', u"\\o "},
    {u'p', u"\\pi "},
    {u'v', u"\\varpi "},
    {u'q', u"\\theta "},
    {u'J', u"\\vartheta "},
    {u'r', u"\\rho "},
    {u's', u"\\sigma "},
    {u'V', u"\\varsigma "},
    {u't', u"\\tau "},
    {u'u', u"\\upsilon "},
    {u'w', u"\\omega "},
    {u'x', u"\\xi "},
    {u'y', u"\\psi "},
    {u'z', u"\\zeta "},
    {u'C', u"\\X "},
    {u'D', u"\\Delta "},
    {u'F', u"\\Phi "},
    {u'G', u"\\Gamma "},
    {u'L', u"\\Lambda "},
    {u'P', u"\\Pi "},
    {u'Q', u"\\Theta "},
    {u'R', u"\\P "},
    {u'S', u"\\Sigma "},
    {u'U', u"\\Upsilon "},
    {u'W', u"\\Omega "},
    {u'X', u"\\Xi "},
    {u'Y', u"\\Psi "},
    {0x0141, u"\\leq "},
    {0x0105, u"\\neq "},
    {0x00BB, u"\\approx "},
    {0x0142, u"\\geq "},
    {0x015F, u"\\equiv "},
    {u'@', u"\\cong "},
    {0x00B1, u"\\pm "},
    {0x00B4, u"\\times "},
    {u'*', u"\\ast "},
    {0x00B7, u"\\bullet "},
    {0x00B8, u"\\div "},
    {0x00D7, u"\\cdot "},
    {0x00C4, u"\\otimes "},
    {0x0139, u"\\oplus "},
    {u'"', u"\\forall "},
    {0x0158, u"\\neg "},
    {0x016E, u"\\wedge "},
    {u'$', u"\\exists "},
    {u'\'', u"\\ni "},
    {0x00DA, u"\\vee "},
    {0x00CB, u"\\notsubset "},
    {0x010C, u"\\cup "},
    {0x00C7, u"\\cap "},
    {0x011A, u"\\subset "},
    {0x00C9, u"\\supset "},
    {0x010E, u"\\notin "},
    {0x00CD, u"\\subseteq "},
    {0x0118, u"\\supseteq "},
    {0x00CE, u"\\in "},
    {0x0106, u"\\emptyset "},
    {0x00B6, u"\\partial "},
    {0x00C1, u"\\Im "},
    {u'^', u"\\perp "},
    {0x0143, u"\\nabla "},
    {0x00C2, u"\\Re "},
    {0x0110, u"\\angle "},
    {0x0104, u"\\infty "},
    {0x0154, u"\\aleph "},
    {0x00B0, u"\\ "},
    {0x00DD, u"\\Uparrow "},
    {0x0162, u"\\Rightarrow "},
    {0x00DF, u"\\Downarrow "},
    {0x00DC, u"\\Leftarrow "},
    {0x0170, u"\\Leftrightarrow "},
    {0x00AD, u"\\uparrow "},
    {0x00AE, u"\\rightarrow "},
    {0x017B, u"\\downarrow "},
    {0x00AC, u"\\leftarrow "},
    {0x00AB, u"\\leftrightarrow "},
}};

// The characters the formula shows in the Symbol font, by the Unicode character each stands for:
// its code in the Symbol font (the Adobe Symbol encoding), sorted by the Unicode character. Every
// named character is here, and so are the Greek capitals that the Greek palette offers without a
// name, and a few variants that look the same (the summation and product signs as the capitals
// sigma and pi). A pasted character that Windows-1250 has (¬, °, ±, ×, ÷) stays plain text.
struct UnicodeSymbol {
  char32_t unicode;
  unsigned char code;
};

constexpr std::array<UnicodeSymbol, 109> kUnicodeSymbols = {{
    {0x00AC, 0xD8},  // ¬
    {0x00B0, 0xB0},  // °
    {0x00B1, 0xB1},  // ±
    {0x00D7, 0xB4},  // ×
    {0x00F7, 0xB8},  // ÷
    {0x0391, 0x41},  // Α
    {0x0392, 0x42},  // Β
    {0x0393, 0x47},  // Γ
    {0x0394, 0x44},  // Δ
    {0x0395, 0x45},  // Ε
    {0x0396, 0x5A},  // Ζ
    {0x0397, 0x48},  // Η
    {0x0398, 0x51},  // Θ
    {0x0399, 0x49},  // Ι
    {0x039A, 0x4B},  // Κ
    {0x039B, 0x4C},  // Λ
    {0x039C, 0x4D},  // Μ
    {0x039D, 0x4E},  // Ν
    {0x039E, 0x58},  // Ξ
    {0x039F, 0x4F},  // Ο
    {0x03A0, 0x50},  // Π
    {0x03A1, 0x52},  // Ρ
    {0x03A3, 0x53},  // Σ
    {0x03A4, 0x54},  // Τ
    {0x03A5, 0x55},  // Υ
    {0x03A6, 0x46},  // Φ
    {0x03A7, 0x43},  // Χ
    {0x03A8, 0x59},  // Ψ
    {0x03A9, 0x57},  // Ω
    {0x03B1, 0x61},  // α
    {0x03B2, 0x62},  // β
    {0x03B3, 0x67},  // γ
    {0x03B4, 0x64},  // δ
    {0x03B5, 0x65},  // ε
    {0x03B6, 0x7A},  // ζ
    {0x03B7, 0x68},  // η
    {0x03B8, 0x71},  // θ
    {0x03B9, 0x69},  // ι
    {0x03BA, 0x6B},  // κ
    {0x03BB, 0x6C},  // λ
    {0x03BC, 0x6D},  // μ
    {0x03BD, 0x6E},  // ν
    {0x03BE, 0x78},  // ξ
    {0x03BF, 0x6F},  // ο
    {0x03C0, 0x70},  // π
    {0x03C1, 0x72},  // ρ
    {0x03C2, 0x56},  // ς
    {0x03C3, 0x73},  // σ
    {0x03C4, 0x74},  // τ
    {0x03C5, 0x75},  // υ
    {0x03C6, 0x66},  // φ
    {0x03C7, 0x63},  // χ
    {0x03C8, 0x79},  // ψ
    {0x03C9, 0x77},  // ω
    {0x03D1, 0x4A},  // ϑ
    {0x03D5, 0x6A},  // ϕ
    {0x03D6, 0x76},  // ϖ
    {0x03F1, 0x72},  // ϱ, a variant of rho
    {0x03F5, 0x65},  // ϵ, a variant of epsilon
    {0x2022, 0xB7},  // •
    {0x2111, 0xC1},  // ℑ
    {0x211C, 0xC2},  // ℜ
    {0x2126, 0x57},  // Ω, the ohm sign
    {0x2135, 0xC0},  // ℵ
    {0x2190, 0xAC},  // ←
    {0x2191, 0xAD},  // ↑
    {0x2192, 0xAE},  // →
    {0x2193, 0xAF},  // ↓
    {0x2194, 0xAB},  // ↔
    {0x21D0, 0xDC},  // ⇐
    {0x21D1, 0xDD},  // ⇑
    {0x21D2, 0xDE},  // ⇒
    {0x21D3, 0xDF},  // ⇓
    {0x21D4, 0xDB},  // ⇔
    {0x2200, 0x22},  // ∀
    {0x2202, 0xB6},  // ∂
    {0x2203, 0x24},  // ∃
    {0x2205, 0xC6},  // ∅
    {0x2206, 0x44},  // ∆, the increment sign, as Delta
    {0x2207, 0xD1},  // ∇
    {0x2208, 0xCE},  // ∈
    {0x2209, 0xCF},  // ∉
    {0x220B, 0x27},  // ∋
    {0x220F, 0x50},  // ∏, the product sign, as Pi
    {0x2211, 0x53},  // ∑, the summation sign, as Sigma
    {0x2217, 0x2A},  // ∗
    {0x221E, 0xA5},  // ∞
    {0x2220, 0xD0},  // ∠
    {0x2227, 0xD9},  // ∧
    {0x2228, 0xDA},  // ∨
    {0x2229, 0xC7},  // ∩
    {0x222A, 0xC8},  // ∪
    {0x2245, 0x40},  // ≅
    {0x2248, 0xBB},  // ≈
    {0x2260, 0xB9},  // ≠
    {0x2261, 0xBA},  // ≡
    {0x2264, 0xA3},  // ≤
    {0x2265, 0xB3},  // ≥
    {0x2282, 0xCC},  // ⊂
    {0x2283, 0xC9},  // ⊃
    {0x2284, 0xCB},  // ⊄
    {0x2286, 0xCD},  // ⊆
    {0x2287, 0xCA},  // ⊇
    {0x2295, 0xC5},  // ⊕
    {0x2297, 0xC4},  // ⊗
    {0x22A5, 0x5E},  // ⊥
    {0x22C5, 0xD7},  // ⋅
    {0x2A7D, 0xA3},  // ⩽, a variant of less or equal
    {0x2A7E, 0xB3},  // ⩾, a variant of greater or equal
}};

static_assert(std::is_sorted(kUnicodeSymbols.begin(), kUnicodeSymbols.end(),
                             [](const UnicodeSymbol& a, const UnicodeSymbol& b) {
                               return a.unicode < b.unicode;
                             }));

struct BracketName {
  char16_t character;
  const char16_t* name;
};

// The 13 bracket characters that have a name.
constexpr std::array<BracketName, 13> kBrackets = {{
    {u'(', u"("},
    {u')', u")"},
    {u'[', u"["},
    {u']', u"]"},
    {u'{', u"\\{"},
    {u'}', u"\\}"},
    {u'|', u"\\|"},
    {model::symbol::kLeftAngle, u"\\langle"},
    {model::symbol::kRightAngle, u"\\rangle"},
    {model::symbol::kLeftCeiling, u"\\lceil"},
    {model::symbol::kRightCeiling, u"\\rceil"},
    {model::symbol::kLeftFloor, u"\\lfloor"},
    {model::symbol::kRightFloor, u"\\rfloor"},
}};

struct AccentName {
  const char16_t* text;  // the label text
  const char16_t* command;
  const char16_t* font;
};

constexpr std::array<AccentName, 10> kAccents = {{
    {u"-", u"\\bar", model::kSymbolFont},
    {u"`", u"\\grave", model::kTimesFont},
    {u"~", u"\\tilde", model::kSymbolFont},
    {u"\u00AE", u"\\vec", model::kSymbolFont},
    {u"\u00D7", u"\\dot", model::kSymbolFont},
    {u"\u00D7\u00D7", u"\\ddot", model::kSymbolFont},
    {u"\u00DA", u"\\check", model::kSymbolFont},
    {u"\u010C", u"\\breve", model::kSymbolFont},
    {u"\u016E", u"\\hat", model::kSymbolFont},
    {u"\u02D8", u"\\acute", model::kSymbolFont},
}};

// Polish letters and the ASCII letters that stand for them after a "/".
constexpr char16_t kPolish[] =
    u"\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B"
    u"\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C";
constexpr char16_t kPolishAscii[] = u"ACELNOSXZacelnosxz";

QStringView trimmedName(const char16_t* command) {
  return QStringView(command).trimmed();
}

}  // namespace

std::span<const SymbolName> SymbolNames() {
  return kSymbols;
}

QString SymbolCommand(QStringView s) {
  if (s.isEmpty()) return {};
  for (const SymbolName& sym : kSymbols)
    if (sym.character == s.front().unicode()) return QString::fromUtf16(sym.command);
  return {};
}

char16_t SymbolForName(QStringView name) {
  char16_t found = 0;
  for (const SymbolName& sym : kSymbols)
    if (trimmedName(sym.command) == name) found = sym.character;
  return found;
}

char16_t SymbolForUnicode(char32_t c) {
  const auto* found = std::lower_bound(
      kUnicodeSymbols.begin(), kUnicodeSymbols.end(), c,
      [](const UnicodeSymbol& entry, char32_t unicode) { return entry.unicode < unicode; });
  if (found == kUnicodeSymbols.end() || found->unicode != c) return 0;
  return model::cp1250::toUnicode(found->code);
}

QString BracketCommand(QStringView s) {
  if (s.isEmpty()) return QStringLiteral(".");
  for (const BracketName& b : kBrackets)
    if (b.character == s.front().unicode()) return QString::fromUtf16(b.name);
  return {};
}

char16_t BracketForName(QStringView name, QStringView prefix) {
  if (!name.startsWith(prefix)) return 0;
  const QStringView rest = name.mid(prefix.size());
  for (const BracketName& b : kBrackets)
    if (rest == QStringView(b.name)) return b.character;
  return 0;
}

QString AccentCommand(QStringView s) {
  if (s == QStringView(u"\u00D7\u00D7")) return QStringLiteral("\\ddot");
  if (s.isEmpty()) return {};
  for (const AccentName& a : kAccents)
    if (QStringView(a.text).size() == 1 && a.text[0] == s.front().unicode())
      return QString::fromUtf16(a.command);
  return {};
}

bool AccentForCommand(QStringView name, QString* accent, QString* fontName) {
  for (const AccentName& a : kAccents) {
    if (name == QStringView(a.command)) {
      *accent = QString::fromUtf16(a.text);
      *fontName = QString::fromUtf16(a.font);
      return true;
    }
  }
  return false;
}

char16_t PolishEscapeLetter(char16_t c) {
  // The Polish letters lie between U+00D3 and U+017C; a table over that span answers at once.
  static const auto table = [] {
    std::array<char16_t, 0x180 - 0xC0> t{};
    for (int i = 0; i < 18; ++i) t[kPolish[i] - 0xC0] = kPolishAscii[i];
    return t;
  }();
  return c >= 0xC0 && c < 0x180 ? table[c - 0xC0] : 0;
}

char16_t PolishLetter(char16_t ascii) {
  const char16_t* hit = std::char_traits<char16_t>::find(kPolishAscii, 18, ascii);
  return hit ? kPolish[hit - kPolishAscii] : 0;
}

namespace {

// Appends `s` with every Polish letter escaped, and, for the text of a plain field, "{", "}" and
// "\" too. Runs of characters that need nothing are copied whole.
void appendEscaped(QString& out, QStringView s, bool plainText) {
  qsizetype run = 0;  // start of the characters not yet copied
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    char16_t escape[2] = {u'/', PolishEscapeLetter(c)};
    if (!escape[1]) {
      if (!plainText || (c != u'{' && c != u'}' && c != u'\\')) continue;
      escape[0] = u'\\';
      escape[1] = c == u'{' ? u'(' : c == u'}' ? u')' : u'/';
    }
    out += s.mid(run, i - run);
    out += QStringView(escape, 2);
    run = i + 1;
  }
  out += s.mid(run);
}

// The inverse of `appendEscaped`: every "/" before an escape letter, and for plain text every
// backslash before "(", ")" or "/", becomes the character it stands for.
QString unescaped(QStringView s, bool plainText) {
  if (!s.contains(u'/') && !(plainText && s.contains(u'\\'))) return s.toString();
  QString out;
  out.reserve(s.size());
  qsizetype run = 0;
  for (qsizetype i = 0; i + 1 < s.size(); ++i) {
    const char16_t next = s[i + 1].unicode();
    char16_t c = 0;
    if (s[i] == u'/')
      c = PolishLetter(next);
    else if (plainText && s[i] == u'\\')
      c = next == u'(' ? u'{' : next == u')' ? u'}' : next == u'/' ? u'\\' : 0;
    if (!c) continue;
    out += s.mid(run, i - run);
    out += QChar(c);
    run = i + 2;
    ++i;
  }
  out += s.mid(run);
  return out;
}

}  // namespace

QString EscapePolish(QStringView s) {
  QString out;
  out.reserve(s.size());
  appendEscaped(out, s, false);
  return out;
}

QString UnescapePolish(QStringView s) {
  return unescaped(s, false);
}

void AppendPlainText(QString& out, QStringView text) {
  appendEscaped(out, text, true);
}

QString EscapePlainText(QStringView text) {
  QString out;
  out.reserve(text.size());
  appendEscaped(out, text, true);
  return out;
}

QString UnescapePlainText(QStringView text) {
  return unescaped(text, true);
}

}  // namespace formulant::markup
