#include "tables.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/cp1250.h"
#include "model/kinds.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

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

// The Greek capitals that look like Latin ones: the Greek palette offers them, and the formula
// stores them, without a name.
constexpr std::u16string_view kUnnamedGreekCapitals = u"ABEHIKMNOTZ";

// Signs that the tables show only through a Greek letter that looks the same.
constexpr std::pair<char32_t, char16_t> kLookAlikes[] = {
    {U'\u2211', u'S'},  // the summation sign, as Sigma
    {U'\u220F', u'P'},  // the product sign, as Pi
};

struct BracketName {
  char16_t character;
  const char16_t* name;
};

// The bracket characters that have a name: the 13 of files of earlier versions and the double
// bar of a norm, kept as its own character.
constexpr std::array<BracketName, 14> kBrackets = {{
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
    {model::symbol::kDoubleBar, u"\\Vert"},
}};

struct AccentName {
  const char16_t* text;  // the label text
  const char16_t* command;
  const char16_t* font;
  const char* spoken;  // its Polish name
};

constexpr std::array<AccentName, 10> kAccents = {{
    {u"-", u"\\bar", model::kSymbolFont, "kreska"},
    {u"`", u"\\grave", model::kTimesFont, "akcent słaby"},
    {u"~", u"\\tilde", model::kSymbolFont, "tylda"},
    {u"\u00AE", u"\\vec", model::kSymbolFont, "strzałka wektora"},
    {u"\u00D7", u"\\dot", model::kSymbolFont, "kropka"},
    {u"\u00D7\u00D7", u"\\ddot", model::kSymbolFont, "dwie kropki"},
    {u"\u00DA", u"\\check", model::kSymbolFont, "haczek"},
    {u"\u010C", u"\\breve", model::kSymbolFont, "łuk"},
    {u"\u016E", u"\\hat", model::kSymbolFont, "daszek"},
    {u"\u02D8", u"\\acute", model::kSymbolFont, "akcent ostry"},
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

std::span<const SymbolName> MoreSignNames() {
  static const std::vector<SymbolName> names = [] {
    std::vector<SymbolName> list;
    for (const model::symbol::OwnSign& sign : model::symbol::OwnSigns())
      list.push_back({sign.c, sign.command});
    return list;
  }();
  return names;
}

QString SymbolCommand(QStringView s) {
  if (s.isEmpty()) return {};
  if (const model::symbol::OwnSign* own = model::symbol::FindOwnSign(s.front().unicode()))
    return QString::fromUtf16(own->command);
  for (const SymbolName& sym : kSymbols)
    if (sym.character == s.front().unicode()) return QString::fromUtf16(sym.command);
  return {};
}

char16_t SymbolForName(QStringView name) {
  // Every command the reader meets that is no element's is looked up here.
  static const std::unordered_map<std::u16string_view, char16_t> byName = [] {
    std::unordered_map<std::u16string_view, char16_t> map;
    const auto key = [](const char16_t* command) {
      const QStringView trimmed = trimmedName(command);
      return std::u16string_view(trimmed.utf16(), std::size_t(trimmed.size()));
    };
    // Among the 90 the last match wins; an own sign's name is never one of theirs.
    for (const SymbolName& sym : kSymbols) map[key(sym.command)] = sym.character;
    for (const SymbolName& sym : MoreSignNames()) map.emplace(key(sym.command), sym.character);
    return map;
  }();
  const auto found = byName.find(std::u16string_view(name.utf16(), std::size_t(name.size())));
  return found == byName.end() ? 0 : found->second;
}

char16_t SymbolForUnicode(char32_t c) {
  for (const auto& [sign, letter] : kLookAlikes)
    if (sign == c) return letter;
  if (model::symbol::IsOwnSign(c)) return char16_t(c);
  const char16_t stored = model::symbol::FromUnicode(c);
  if (!stored) return 0;
  const bool named = !SymbolCommand(QStringView(&stored, 1)).isEmpty();
  return named || kUnnamedGreekCapitals.find(stored) != std::u16string_view::npos ? stored : 0;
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

namespace {

// The accent of the label text `s`: the two dots, or the accent of its first character.
const AccentName* accentOf(QStringView s) {
  if (s.isEmpty()) return nullptr;
  const bool twoDots = s == QStringView(u"\u00D7\u00D7");
  for (const AccentName& a : kAccents)
    if (twoDots ? QStringView(a.text) == s
                : QStringView(a.text).size() == 1 && a.text[0] == s.front().unicode())
      return &a;
  return nullptr;
}

}  // namespace

QString AccentCommand(QStringView s) {
  const AccentName* a = accentOf(s);
  return a ? QString::fromUtf16(a->command) : QString();
}

QStringList AccentCommands() {
  QStringList commands;
  for (const AccentName& a : kAccents) commands << QString::fromUtf16(a.command);
  return commands;
}

QString AccentSpokenName(QStringView s) {
  const AccentName* a = accentOf(s);
  return a ? QString::fromUtf8(a->spoken) : QStringLiteral("akcent");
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
