#include "mathml_constructs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "markup/tables.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"
#include "textsearch.h"

namespace formulant::convert {

namespace {

using text::find;
using text::npos;
using text::Text;
using text::View;

struct Accent {
  std::u16string_view command;
  std::u16string_view characters;  // the one the export writes first
};

// The accents of native markup and the characters MathML puts over a base for them: the
// spacing form other programs write, the modifier letter and the combining mark.
constexpr Accent kAccents[] = {
    {u"\\hat", u"^\u02C6\u0302"},        {u"\\check", u"\u02C7\u030C"},
    {u"\\tilde", u"~\u02DC\u0303"},      {u"\\breve", u"\u02D8\u0306"},
    {u"\\acute", u"\u00B4\u02CA\u0301"}, {u"\\grave", u"`\u02CB\u0300"},
    {u"\\vec", u"\u2192\u20D7"},         {u"\\bar", u"\u00AF\u203E\u0304\u0305\u02C9"},
    {u"\\dot", u"\u02D9\u0307"},         {u"\\ddot", u"\u00A8\u0308"},
};

struct BracketCharacter {
  char16_t stored;
  char32_t unicode;
};

// The brackets beyond ASCII, and the characters that other programs write for them too.
constexpr BracketCharacter kBracketCharacters[] = {
    {model::symbol::kLeftAngle, U'\u27E8'},   {model::symbol::kRightAngle, U'\u27E9'},
    {model::symbol::kLeftCeiling, U'\u2308'}, {model::symbol::kRightCeiling, U'\u2309'},
    {model::symbol::kLeftFloor, U'\u230A'},   {model::symbol::kRightFloor, U'\u230B'},
    {model::symbol::kLeftAngle, U'\u2329'},   {model::symbol::kRightAngle, U'\u232A'},
    {model::symbol::kLeftAngle, U'\u3008'},   {model::symbol::kRightAngle, U'\u3009'},
    {model::symbol::kDoubleBar, U'\u2016'},   {model::symbol::kDoubleBar, U'\u2225'},
};

bool isNameCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The operators the table turns into large operators and limits.
bool isOperatorWord(View text) {
  return text == u"sum" || text == u"int" || text == u"prod" || text == u"lim";
}

// The elements whose children stand side by side, as those of a row do.
bool isRowLike(View name) {
  return name == u"mrow" || name == u"math" || name == u"mstyle" || name == u"mtd" ||
         name == u"mpadded" || name == u"mphantom" || name == u"menclose" || name == u"merror" ||
         name == u"semantics" || name == u"msqrt";
}

// The signs where the body of a sum, a product, an integral or a limit ends, as in LaTeX: plus,
// minus, comma, semicolon and the relations, as normalizeCharacters leaves a token's characters
// (∼ is "~", the long arrows are short ones).
bool endsBody(char16_t c) {
  if (View(u"+-=<>,;~\u2212").find(c) != npos) return true;
  static constexpr View kRelations =
      u"\u2264\u2265\u2260\u2248\u2261\u2243\u2245\u221D\u2192\u2190\u21D2\u21D0"
      u"\u21D4\u21A6\u2A7D\u2A7E\u226A\u226B\u2208\u2209\u2282\u2286\u2283\u2287";
  if (kRelations.find(c) != npos) return true;
  const model::symbol::OwnSign* own = model::symbol::FindOwnSign(c);
  return own && own->relation;
}

// The empty elements that show nothing but room; written as nothing.
bool isRoom(View name) {
  return name == u"mspace" || name == u"none" || name == u"mprescripts" || name == u"malignmark" ||
         name == u"maligngroup";
}

bool isTokenName(View name) {
  return name == u"mi" || name == u"mn" || name == u"mo" || name == u"mtext" || name == u"ms";
}

// The rows the reader is asked to read are no deeper than this; constructs below it are left as
// they are written rather than taken apart at a cost that grows with the depth.
constexpr std::size_t kMaxRewriteDepth = 2100;

// The text of a token, its references resolved. An entity other than the five of XML stays a
// name, to be read as the Greek letter or sign of that name.
struct Piece {
  char16_t character = 0;  // when `entity` is false
  bool entity = false;
  View name;  // when `entity` is true; empty for the "&;" of files of earlier versions
};

Piece characterPiece(char16_t c) {
  Piece p;
  p.character = c;
  return p;
}

// Appends the UTF-16 units of `code` to `out`; false for a value that is no character.
bool appendCodePoint(char32_t code, std::vector<Piece>& out) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  if (code < 0x10000) {
    out.push_back(characterPiece(char16_t(code)));
  } else {
    code -= 0x10000;
    out.push_back(characterPiece(char16_t(0xD800 + (code >> 10))));
    out.push_back(characterPiece(char16_t(0xDC00 + (code & 0x3FF))));
  }
  return true;
}

// The MathML entities whose names are the LaTeX names of other signs (&asymp; is ≈, \asymp is ≍):
// read as the characters MathML gives them, not by those names.
constexpr std::pair<View, char16_t> kEntitiesNamedOtherwise[] = {
    {u"asymp", u'\u2248'},
    {u"epsilon", u'\u03B5'},
    {u"models", u'\u22A7'},
    {u"oslash", u'\u00F8'},
    {u"heartsuit", u'\u2665'},
    {u"diamondsuit", u'\u2666'},
    {u"blacksquare", u'\u25AA'},
    {u"barwedge", u'\u2305'},
    {u"doublebarwedge", u'\u2306'},
    {u"blacktriangle", u'\u25B4'},
    {u"blacktriangledown", u'\u25BE'},
    {u"blacktriangleleft", u'\u25C2'},
    {u"blacktriangleright", u'\u25B8'},
    {u"star", u'\u2606'},
    {u"triangle", u'\u25B5'},
    {u"circ", u'\u02C6'},
};

// The named character references of HTML and MathML, sorted by name: one or two code points.
struct NamedReference {
  View name;
  char32_t first;
  char32_t second;
};
constexpr NamedReference kNamedReferences[] = {
#include "html_entities.inc"
};

// The reference named `name`, or null. A name the markup has for a sign of its own is the
// markup's (the export writes its signs' names as entities), and the names the import's table
// rewrites are the table's: neither is looked up here.
const NamedReference* namedReference(View name) {
  if (name == u"InvisibleTimes" || name == u"PlusMinus" || name == u"infin" ||
      markup::SymbolForName(u'\\' + QStringView(name.data(), qsizetype(name.size())).toString()))
    return nullptr;
  const auto* found =
      std::lower_bound(std::begin(kNamedReferences), std::end(kNamedReferences), name,
                       [](const NamedReference& r, View n) { return r.name < n; });
  return found != std::end(kNamedReferences) && found->name == name ? found : nullptr;
}

std::vector<Piece> decode(View text) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'&') {
      pieces.push_back(characterPiece(c));
      continue;
    }
    std::size_t end = i + 1;
    const bool numeric = end < text.size() && text[end] == u'#';
    if (numeric) ++end;
    while (end < text.size() && isNameCharacter(text[end])) ++end;
    if (end >= text.size() || text[end] != u';') {
      pieces.push_back(characterPiece(c));  // a lone "&" stands for itself
      continue;
    }
    const View name = text.substr(i + 1, end - i - 1);
    if (numeric) {
      const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
      char32_t code = 0;
      bool valid = name.size() > (hex ? 2u : 1u);
      for (char16_t d : name.substr(hex ? 2 : 1)) {
        int digit = -1;
        if (d >= u'0' && d <= u'9') digit = d - u'0';
        if (hex && d >= u'a' && d <= u'f') digit = d - u'a' + 10;
        if (hex && d >= u'A' && d <= u'F') digit = d - u'A' + 10;
        if (digit < 0 || code > 0x10FFFF) valid = false;
        if (digit >= 0) code = code * (hex ? 16 : 10) + char32_t(digit);
      }
      if (!valid || !appendCodePoint(code, pieces)) {
        for (std::size_t k = i; k <= end; ++k) pieces.push_back(characterPiece(text[k]));
      }
    } else if (const auto named = std::find_if(
                   std::begin(kEntitiesNamedOtherwise), std::end(kEntitiesNamedOtherwise),
                   [name](const auto& entity) { return entity.first == name; });
               named != std::end(kEntitiesNamedOtherwise)) {
      pieces.push_back(characterPiece(named->second));
    } else if (name == u"lt") {
      pieces.push_back(characterPiece(u'<'));
    } else if (name == u"gt") {
      pieces.push_back(characterPiece(u'>'));
    } else if (name == u"amp") {
      pieces.push_back(characterPiece(u'&'));
    } else if (name == u"quot") {
      pieces.push_back(characterPiece(u'"'));
    } else if (name == u"apos") {
      pieces.push_back(characterPiece(u'\''));
    } else if (const NamedReference* reference = namedReference(name)) {
      appendCodePoint(reference->first, pieces);
      if (reference->second) appendCodePoint(reference->second, pieces);
    } else if (name.empty() || name == u"InvisibleTimes" || name == u"PlusMinus" ||
               name == u"infin" || name == u"ApplyFunction" || name == u"af" ||
               markup::SymbolForName(u'\\' +
                                     QStringView(name.data(), qsizetype(name.size())).toString())) {
      pieces.push_back(Piece{0, true, name});
    } else {
      // A name that neither MathML nor the markup knows is shown as it is written.
      for (std::size_t k = i; k <= end; ++k) pieces.push_back(characterPiece(text[k]));
    }
    i = end;
  }
  return pieces;
}

// The letter or digit that the mathematical alphanumeric symbol `c` (U+1D400 to U+1D7FF, the
// letterlike double-struck, script and Fraktur capitals) styles, or 0.
char16_t plainOfStyled(char32_t c) {
  if (c >= 0x1D400 && c < 0x1D6A4) {
    const auto k = (c - 0x1D400) % 52;
    return char16_t(k < 26 ? u'A' + k : u'a' + k - 26);
  }
  if (c == 0x1D6A4) return u'i';
  if (c == 0x1D6A5) return u'j';
  if (c >= 0x1D6A8 && c < 0x1D7CA) {
    // Each style's Greek: the capitals with theta's variant, nabla, the small letters, the
    // partial sign and six variant letters.
    static constexpr char16_t kGreek[] =
        u"\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039A\u039B\u039C\u039D\u039E"
        u"\u039F\u03A0\u03A1\u03F4\u03A3\u03A4\u03A5\u03A6\u03A7\u03A8\u03A9\u2207"
        u"\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE"
        u"\u03BF\u03C0\u03C1\u03C2\u03C3\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9\u2202"
        u"\u03F5\u03D1\u03F0\u03D5\u03F1\u03D6";
    return kGreek[(c - 0x1D6A8) % 58];
  }
  if (c >= 0x1D7CE && c <= 0x1D7FF) return char16_t(u'0' + (c - 0x1D7CE) % 10);
  switch (c) {
    case 0x2102:
    case 0x212D:
      return u'C';
    case 0x210A:
      return u'g';
    case 0x210B:
    case 0x210C:
    case 0x210D:
      return u'H';
    case 0x210E:
      return u'h';
    case 0x2110:
      return u'I';
    case 0x2112:
      return u'L';
    case 0x2115:
      return u'N';
    case 0x2119:
      return u'P';
    case 0x211A:
      return u'Q';
    case 0x211B:
    case 0x211D:
      return u'R';
    case 0x2124:
    case 0x2128:
      return u'Z';
    case 0x212C:
      return u'B';
    case 0x212F:
      return u'e';
    case 0x2130:
      return u'E';
    case 0x2131:
      return u'F';
    case 0x2133:
      return u'M';
    case 0x2134:
      return u'o';
    default:
      return 0;
  }
}

// Puts the characters of a token that other programs write for the signs of native markup as
// those signs: the styled letters as plain ones (true when there were any), the primes as
// apostrophes, and the variants of phi, the divides bar, the centred ellipsis, the tilde
// operator, the long arrows and the geometric shapes as the LaTeX import reads their commands;
// the characters that show nothing go.
bool normalizeCharacters(std::vector<Piece>& pieces) {
  bool styled = false;
  std::vector<Piece> out;
  out.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.entity) {
      out.push_back(p);
      continue;
    }
    char32_t c = p.character;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < pieces.size() && !pieces[i + 1].entity &&
        pieces[i + 1].character >= 0xDC00 && pieces[i + 1].character < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (pieces[i + 1].character - 0xDC00);
      ++i;
    }
    if (const char16_t plain = plainOfStyled(c)) {
      styled = styled || plain < 0x80;
      c = plain;
    }
    // Characters that show nothing: the invisible separator and plus, the zero width space,
    // the variation selectors that pick a glyph (≩︀).
    if (c == 0x2063 || c == 0x2064 || c == 0x200B || (c >= 0xFE00 && c <= 0xFE0F)) continue;
    // The spaces of typography are blanks (arg min).
    if ((c >= 0x2002 && c <= 0x200A) || c == 0x205F) c = u' ';
    switch (c) {
      case U'\u03C6':
        out.push_back(Piece{0, true, u"varphi"});
        continue;
      case U'\u03D5':
        out.push_back(Piece{0, true, u"phi"});
        continue;
      case U'\u2034':
        out.push_back(characterPiece(u'\''));
        [[fallthrough]];
      case U'\u2033':
        out.push_back(characterPiece(u'\''));
        [[fallthrough]];
      case U'\u2032':
        c = u'\'';
        break;
      case U'\u2223':
        c = u'|';
        break;
      // The white and black signs that MathJax writes in their medium and small forms.
      case U'\u25FB':
        c = u'\u25A1';
        break;
      case U'\u25FC':
        c = u'\u25A0';
        break;
      case U'\u25B4':
        c = u'\u25B2';
        break;
      case U'\u25BE':
        c = u'\u25BC';
        break;
      case U'\u25C2':
        c = u'\u25C0';
        break;
      case U'\u25B8':
        c = u'\u25B6';
        break;
      case U'\u2300':  // Temml's \varnothing
        c = u'\u2205';
        break;
      case U'\u27C2':  // the perpendicular relation
        c = u'\u22A5';
        break;
      case U'\u2246':  // KaTeX's \ncong
        c = u'\u2247';
        break;
      case U'\u22EF':
        c = u'\u2026';
        break;
      case U'\u223C':
        c = u'~';
        break;
      case U'\u27F5':
        c = u'\u2190';
        break;
      case U'\u27F6':
        c = u'\u2192';
        break;
      case U'\u27F7':
        c = u'\u2194';
        break;
      case U'\u27F8':
        c = u'\u21D0';
        break;
      case U'\u27F9':
        c = u'\u21D2';
        break;
      case U'\u27FA':
        c = u'\u21D4';
        break;
      default:
        break;
    }
    if (c >= 0x10000) {
      out.push_back(p);
      out.push_back(pieces[i]);
    } else {
      out.push_back(characterPiece(char16_t(c)));
    }
  }
  pieces = std::move(out);
  return styled;
}

// The single character of a token, or 0.
char16_t soleCharacter(const std::vector<Piece>& pieces) {
  return pieces.size() == 1 && !pieces.front().entity ? pieces.front().character : 0;
}

// What the constructs need to know of an element child.
struct Child {
  std::size_t begin = 0;  // its output
  std::size_t end = 0;
  View name;
  bool stack = false;  // a two-row stack, written as "{\\MFRMover" ... "{}}"
  bool known = false;  // `text()` is the whole of a token's text, its references resolved
  std::uint8_t length = 0;
  std::array<char16_t, 8> characters{};  // enough for the words that matter
  // Of a token, or of a row or style holding nothing but one: the token's name, its character
  // when it holds one, and its "stretchy" attribute.
  View token;
  char16_t sole = 0;
  View stretchy;
  // How many characters or elements it shows side by side, looked at through a row or style
  // holding one element.
  std::size_t units = 1;
  // A decoration it was read as (also through a row or style holding nothing else), and where
  // the decorated body stands in the output, for a label that the element around it adds.
  const model::Decoration* decoration = nullptr;
  std::size_t bodyBegin = 0;
  std::size_t bodyEnd = 0;
  bool primes = false;  // nothing but primes, also a row of them
  bool border = false;  // a padded room drawn with a border (MathJax's \overbracket)

  View text() const { return View(characters.data(), length); }
};

// A group that a row holds open while its children are written: the body of a large operator or
// a limit, or the contents of a bracket between two fences.
struct Group {
  std::size_t brace = 0;  // where its "{" stands in the output
  std::size_t count = 0;  // the row's children before its first one
  char16_t fence = 0;     // the opening fence's character ('.' for none shown); 0 for a body
  bool rowAlone = false;  // a body that a row right after its operator is, as the export writes
};

struct Open {
  View name;
  View tag;               // the open tag as written
  std::size_t begin = 0;  // where its output starts
  bool stack = false;     // an mfrac without line
  std::size_t count = 0;
  std::array<Child, 3> first;
  Child last;
  std::vector<Group> groups;
  std::size_t fences = 0;  // the groups that are fences
  std::size_t primes = 0;  // children that are nothing but primes
  bool wrapped = false;    // a closing fence without an opening one made its children a bracket
  View separators;         // of an mfenced: what stands between its children
  std::vector<Piece> separatorPieces;  // and its characters, from its second child on
  // Of an mmultiscripts: where each child stands in the output, and which is mprescripts.
  std::vector<std::pair<std::size_t, std::size_t>> scripts;
  std::size_t prescripts = 0;
  // Of an mtable: where the contents of each cell stand in the output, row by row.
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> cells;
};

class Rewriter {
 public:
  explicit Rewriter(View in) : m_in(in), m_copyBudget(4 * in.size() + 4096) {
    m_out.reserve(in.size() + in.size() / 8);
  }

  Text run() {
    std::size_t textFrom = 0;  // where the text before the next tag began
    for (std::size_t i = 0; i < m_in.size();) {
      const std::size_t lt = find(m_in, u'<', i);
      if (lt == npos) break;
      const std::size_t next = tag(lt, m_in.substr(textFrom, lt - textFrom));
      if (next == npos) {
        i = lt + 1;  // no tag: a character of the text
        continue;
      }
      i = textFrom = next;
    }
    text(m_in.substr(textFrom));
    while (!m_open.empty()) {
      closeGroups(m_open.back(), 0);
      m_open.pop_back();
    }
    return std::move(m_out);
  }

 private:
  // Text between tags: native markup of files of earlier versions goes in a group of its own,
  // so that it takes no group after it; its characters are set aside as those of a token's text
  // are.
  void text(View t) {
    if (t.empty()) return;
    const bool markup = find(t, u'\\') != npos;
    if (markup) m_out += u'{';
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i > 0) m_out += kSetAsideSeparator;
      appendSetAside(t[i]);
    }
    if (markup) m_out += u'}';
  }

  // A character of a text that nothing may take for a tag, an entity or an attribute.
  void appendSetAside(char16_t c) {
    const std::size_t setAside = View(kSetAsideCharacters).find(c);
    m_out += setAside == npos ? c : char16_t(kSetAsideFirst + setAside);
  }

  // Handles the tag at `lt`, after writing the text before it; returns where to go on, or npos
  // (with nothing written) when the "<" begins no tag.
  std::size_t tag(std::size_t lt, View textBefore) {
    const View rest = m_in.substr(lt);
    if (rest.starts_with(u"<!--")) {
      text(textBefore);
      return skipPast(lt, u"-->");
    }
    if (rest.starts_with(u"<?")) {
      text(textBefore);
      return skipPast(lt, u"?>");
    }
    if (rest.starts_with(u"<!")) {
      // A document type, with its declarations in brackets.
      text(textBefore);
      const std::size_t close = find(m_in, u'>', lt);
      if (close == npos) return m_in.size();
      const std::size_t bracket = find(m_in.substr(0, close), u'[', lt);
      if (bracket == npos) return close + 1;
      if (m_bracketEnd != npos && m_bracketEnd < bracket) m_bracketEnd = find(m_in, u']', bracket);
      return m_bracketEnd == npos ? close + 1 : skipPast(m_bracketEnd, u">");
    }
    const bool closing = rest.size() > 1 && rest[1] == u'/';
    std::size_t nameEnd = lt + (closing ? 2 : 1);
    while (nameEnd < m_in.size() && isNameCharacter(m_in[nameEnd])) ++nameEnd;
    const View name = m_in.substr(lt + (closing ? 2 : 1), nameEnd - lt - (closing ? 2 : 1));
    const std::size_t gt = tagEnd(nameEnd);
    if (name.empty() || gt == npos) return npos;
    text(textBefore);
    const View written = m_in.substr(lt, gt + 1 - lt);
    if (!closing && m_in[gt - 1] != u'/' && (name == u"annotation" || name == u"annotation-xml")) {
      // Another form of the formula (its TeX source): not shown, so not read.
      return skipPast(gt + 1, closeTagOf(name));
    }
    if (!closing && m_in[gt - 1] != u'/' && name == u"mphantom") {
      // Room that shows nothing: what it holds is not read.
      return phantomEnd(gt + 1);
    }
    if (closing && isTokenName(name) && m_tokenRows[name] > 0) {
      --m_tokenRows[name];
      close(u"mrow", u"</mrow>");
    } else if (closing) {
      close(name, written);
    } else if (separateFenced(), m_in[gt - 1] == u'/') {
      const std::size_t begin = m_out.size();
      if (!isRoom(name)) m_out.append(written);
      addChild(begin, name);
    } else if (const std::size_t closeAt = tokenEnd(name, gt + 1); closeAt != npos) {
      token(name, written, m_in.substr(gt + 1, closeAt - gt - 1), closeTagOf(name));
      return closeAt + closeTagOf(name).size();
    } else if (const std::size_t past = name == u"mrow" ? classedFence(written, gt + 1) : npos;
               past != npos) {
      return past;
    } else if (isTokenName(name)) {
      // A token holding elements (KaTeX puts an "mover" in an identifier) is a row of them.
      ++m_tokenRows[name];
      open(u"mrow", u"<mrow>");
    } else {
      open(name, written);
    }
    return gt + 1;
  }

  // Before a child of a fenced row other than its first: the separator that stands before it
  // (the last of the list for all after it; the default a comma, none for an empty list).
  void separateFenced() {
    if (m_open.empty() || m_open.back().name != u"mfenced" || m_open.back().count == 0 ||
        !rewriting())
      return;
    Open& fenced = m_open.back();
    // Several children are one row, the bracket's contents.
    if (fenced.count == 1) insertAt(fenced, fenced.first[0].begin, u"<mrow>");
    if (fenced.count == 1) {  // read once, however many children follow
      fenced.separatorPieces = decode(fenced.separators);
      std::erase_if(fenced.separatorPieces,
                    [](const Piece& p) { return !p.entity && isBlank(p.character); });
    }
    const std::vector<Piece>& separators = fenced.separatorPieces;
    if (separators.empty()) return;
    const Piece& separator = separators[std::min(fenced.count - 1, separators.size() - 1)];
    appendToken(u"mo", u"<mo>", {separator}, {}, u"</mo>");
  }

  // MathJax puts a bracket sized by hand (\Biggl\langle) in a row of the class OPEN or CLOSE:
  // when the row `tag`, whose contents begin at `from`, holds nothing but one operator, that
  // operator is written as a fence of the row's class, and where the text goes on after the
  // row is returned; npos, with nothing written, for any other row.
  std::size_t classedFence(View tag, std::size_t from) {
    const View texClass = attribute(tag, u"data-mjx-texclass");
    if ((texClass != u"OPEN" && texClass != u"CLOSE") || !rewriting()) return npos;
    const auto skipBlanks = [&](std::size_t i) {
      while (i < m_in.size() && isBlank(m_in[i])) ++i;
      return i;
    };
    const std::size_t lt = skipBlanks(from);
    if (!m_in.substr(lt).starts_with(u"<mo") || lt + 3 >= m_in.size() ||
        isNameCharacter(m_in[lt + 3]))
      return npos;
    const std::size_t gt = tagEnd(lt + 3);
    if (gt == npos || m_in[gt - 1] == u'/') return npos;
    const std::size_t closeAt = tokenEnd(u"mo", gt + 1);
    if (closeAt == npos) return npos;
    const std::size_t after = skipBlanks(closeAt + 5);
    if (!m_in.substr(after).starts_with(u"</mrow>")) return npos;
    static constexpr View kOpening = u"<mo data-mjx-texclass='OPEN'>";
    static constexpr View kClosing = u"<mo data-mjx-texclass='CLOSE'>";
    token(u"mo", texClass == u"OPEN" ? kOpening : kClosing, m_in.substr(gt + 1, closeAt - gt - 1),
          u"</mo>");
    return after + 7;
  }

  // Where the text after the phantom whose contents begin at `from` goes on: past its closing
  // tag, the phantoms inside it passed over with it (the end of the text when it never closes).
  std::size_t phantomEnd(std::size_t from) const {
    std::size_t depth = 1;
    for (std::size_t lt = find(m_in, u'<', from); lt != npos; lt = find(m_in, u'<', lt + 1)) {
      const View rest = m_in.substr(lt);
      if (rest.starts_with(u"</mphantom>")) {
        if (--depth == 0) return lt + 11;
      } else if (rest.starts_with(u"<mphantom") && rest.size() > 9 && !isNameCharacter(rest[9])) {
        const std::size_t gt = tagEnd(lt + 9);
        if (gt != npos && m_in[gt - 1] != u'/') ++depth;
      }
    }
    return m_in.size();
  }

  std::size_t skipPast(std::size_t from, View end) const {
    if (from == npos) return m_in.size();
    const std::size_t at = find(m_in, end, from);
    return at == npos ? m_in.size() : at + end.size();
  }

  // The ">" that ends a tag, past quoted attribute values; npos when the tag never ends. No "<"
  // stands in a tag, in a value neither, so the search never passes the next one.
  std::size_t tagEnd(std::size_t from) const {
    char16_t quote = 0;
    for (std::size_t i = from; i < m_in.size(); ++i) {
      const char16_t c = m_in[i];
      if (c == u'<') return npos;
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (c == u'>') {
        return i;
      }
    }
    return npos;
  }

  // Where the closing tag of the token `name` whose text starts at `from` stands: right at the
  // next "<". npos for an element that is no token, and for a token holding elements (read as
  // an element, not as a text).
  std::size_t tokenEnd(View name, std::size_t from) {
    if (!isTokenName(name)) return npos;
    const std::size_t lt = find(m_in, u'<', from);
    return lt != npos && m_in.substr(lt).starts_with(closeTagOf(name)) ? lt : npos;
  }

  View closeTagOf(View name) {
    m_closeTag.assign(u"</");
    m_closeTag.append(name);
    m_closeTag += u'>';
    return m_closeTag;
  }

  static View attribute(View tag, View name) {
    for (std::size_t at = find(tag, name); at != npos; at = find(tag, name, at + 1)) {
      if (at == 0 || !isBlank(tag[at - 1])) continue;
      std::size_t i = at + name.size();
      while (i < tag.size() && isBlank(tag[i])) ++i;
      if (i >= tag.size() || tag[i] != u'=') continue;
      ++i;
      while (i < tag.size() && isBlank(tag[i])) ++i;
      if (i >= tag.size() || (tag[i] != u'\'' && tag[i] != u'"')) continue;
      const std::size_t end = find(tag, tag[i], i + 1);
      if (end == npos) return {};
      return tag.substr(i + 1, end - i - 1);
    }
    return {};
  }

  bool rewriting() const { return m_open.size() <= kMaxRewriteDepth; }

  // How many elements of this name are open: a closing tag that closes none is known at once,
  // however deep the open ones nest.
  std::size_t& openCount(View name) { return m_openCounts[name]; }

  void open(View name, View tag) {
    Open element;
    element.name = name;
    element.tag = isRoom(name) ? View() : tag;
    element.begin = m_out.size();
    element.stack = name == u"mfrac" && rewriting() &&
                    IsZeroThickness(QStringView(attribute(tag, u"linethickness")));
    if (element.stack) {
      m_out.append(u"{\\MFRMover");
    } else if (name == u"mfenced") {
      // Its brackets alone (parentheses unless it says otherwise), then its children as one
      // row, with their separators between them.
      Text fenced = u"<mfenced";
      for (const View attributeName : {View(u"open"), View(u"close")}) {
        const View value = attribute(tag, attributeName);
        const View shown = value.data() ? value : attributeName == u"open" ? u"(" : u")";
        const char16_t quote = shown.find(u'"') == npos ? u'"' : u'\'';
        fenced += u' ';
        fenced.append(attributeName);
        fenced += u'=';
        fenced += quote;
        fenced.append(shown);
        fenced += quote;
      }
      fenced += u'>';
      appendWithSafeValues(fenced);
      const View separators = attribute(tag, u"separators");
      element.separators = separators.data() ? separators : View(u",");
    } else {
      m_out.append(element.tag);
      // Where a root of several children gets the group that holds them all.
      if (name == u"msqrt") m_out += kSetAsideSeparator;
    }
    if ((name == u"mtr" || name == u"mlabeledtr") && !m_open.empty() &&
        m_open.back().name == u"mtable")
      m_open.back().cells.emplace_back();
    m_open.push_back(element);
    ++openCount(name);
  }

  // A tag whose attribute values, which the table and the brackets read, have their references
  // resolved and their characters set aside as a text's are. A value in double quotes is written
  // in single ones, as the table reads it (open='['), unless it holds a single quote.
  void appendWithSafeValues(View tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
      const char16_t c = tag[i];
      if (c != u'\'' && c != u'"') {
        m_out += c;
        continue;
      }
      const std::size_t end = tag.find(c, i + 1);
      if (end == npos) {  // never closed: as written
        m_out.append(tag.substr(i));
        return;
      }
      const View value = tag.substr(i + 1, end - i - 1);
      const char16_t quote = c == u'"' && value.find(u'\'') == npos ? u'\'' : c;
      m_out += quote;
      for (const Piece& p : decode(value)) {
        if (p.entity) {  // an entity the value names stays as it is written
          m_out += u'&';
          m_out.append(p.name);
          m_out += u';';
        } else {
          appendSetAside(p.character);
        }
      }
      m_out += quote;
      i = end;
    }
  }

  void close(View name, View tag) {
    if (openCount(name) == 0) {
      m_out.append(tag);  // closes nothing: left as text
      return;
    }
    // The elements inside that were never closed end here too, as they were written.
    while (m_open.back().name != name) {
      closeGroups(m_open.back(), 0);
      --openCount(m_open.back().name);
      m_open.pop_back();
    }
    --openCount(name);
    if (liftOperator()) return;
    closeGroups(m_open.back(), 0);
    Open element = std::move(m_open.back());
    m_open.pop_back();
    m_made = {};
    bool rewritten = false;
    if (name == u"mtd" && m_open.size() >= 2 && m_open[m_open.size() - 2].name == u"mtable" &&
        !m_open[m_open.size() - 2].cells.empty()) {
      // A cell of a table; the first of a labelled row is its label, which is not shown.
      const Open& row = m_open.back();
      if (row.name == u"mtr" || (row.name == u"mlabeledtr" && row.count > 0))
        m_open[m_open.size() - 2].cells.back().emplace_back(
            std::min(element.begin + element.tag.size(), m_out.size()), m_out.size());
    }
    if (name == u"msqrt" && element.count > 1 && rewriting()) {
      m_out[element.begin + element.tag.size()] = u'{';
      m_out += u'}';
    }
    // An empty row that is a script's or a fraction's child ({}_{6}^{14}C) stays a child: the
    // table drops "<mrow></mrow>", and the children after it took its place.
    if (name == u"mrow" && element.count == 0 && !m_open.empty() &&
        !isRowLike(m_open.back().name) && rewriting())
      m_out += kSetAsideSeparator;
    if (element.stack) {
      m_out.append(u"{}}");
    } else if (name == u"msqrt" && rewriting() &&
               (element.count == 0 ||
                (element.count == 1 && element.first[0].name == u"mpadded")) &&
               shownOrEmpty(View(m_out).substr(element.begin + element.tag.size())).empty()) {
      // A root of nothing (Temml's \surd, whose room is a padded phantom) is the radical sign;
      // an empty root that the export writes holds an empty row.
      m_out.resize(element.begin);
      storedSymbol(model::symbol::FromUnicode(U'\u221A'));
      rewritten = true;
    } else if (rewriting() && rewrite(element)) {
      rewritten = true;
    } else if (!isRoom(name)) {
      if (name == u"mfenced" && element.count > 1 && rewriting()) m_out.append(u"</mrow>");
      m_out.append(tag);
    }
    Child& child = addChild(element.begin, element.name);
    child.stack = element.stack;
    child.border = name == u"mpadded" && find(attribute(element.tag, u"style"), u"border") != npos;
    if (m_made.decoration) {
      child.decoration = m_made.decoration;
      child.bodyBegin = m_made.bodyBegin;
      child.bodyEnd = m_made.bodyEnd;
    } else if (!rewritten && (element.name == u"mrow" || element.name == u"mstyle" ||
                              element.name == u"mpadded")) {
      child.units = element.count;
      child.primes = element.count > 0 && element.primes == element.count;
      if (element.count == 1) {
        // What is inside stands for the row: an arrow that a style holds, a brace in a row.
        // Where it stands and what this element itself is stay its own.
        Child inner = element.first[0];
        inner.begin = child.begin;
        inner.end = child.end;
        inner.stack = child.stack;
        inner.border = child.border;
        child = inner;
      }
    }
    if (!m_open.empty()) m_open.back().last = child;
    if (child.primes && !m_open.empty()) ++m_open.back().primes;
    if (!rewritten && element.name == u"mrow" && !m_open.empty()) {
      // A row right after a large operator or a limit is its whole body, as the export writes
      // the operand.
      Open& row = m_open.back();
      if (!row.groups.empty() && !row.groups.back().fence && row.groups.back().rowAlone &&
          row.count == row.groups.back().count + 1)
        closeGroups(row, row.groups.size() - 1);
    }
    if (m_made.opensBody) openBody();
  }

  // Starts the body of the large operator or limit just written: a group that the row around
  // it holds open up to a sign that ends it or the row's end. Elsewhere the body is empty.
  void openBody() {
    if (m_open.empty() || !isRowLike(m_open.back().name) || !rewriting()) {
      m_out.append(u"{}");
      return;
    }
    Open& row = m_open.back();
    row.groups.push_back(Group{m_out.size(), row.count, 0, m_made.exported});
    m_out += u'{';
  }

  // Closes the groups of `row` above the first `keep` of them. A body that holds nothing but a
  // row, as the export writes it, takes that row's group for its own.
  void closeGroups(Open& row, std::size_t keep) {
    while (row.groups.size() > keep) {
      const Group g = row.groups.back();
      row.groups.pop_back();
      if (g.fence) --row.fences;
      if (g.fence) {
        m_out.append(u"}{\\right.}}");
      } else if (row.count == g.count + 1 &&
                 View(m_out).substr(row.last.begin).starts_with(u"<mrow")) {
        m_out[g.brace] = kSetAsideSeparator;
      } else {
        m_out += u'}';
      }
    }
  }

  // A row that holds nothing but a large operator or a limit whose body has not begun (as
  // other programs wrap the operator): the row goes and the body begins in the row around it.
  // False, with nothing done, for any other.
  bool liftOperator() {
    Open& row = m_open.back();
    if (row.name != u"mrow" || row.count != 1 || row.groups.size() != 1 ||
        row.groups.front().fence || row.groups.front().count != 1 || m_open.size() < 2 ||
        !isRowLike(m_open[m_open.size() - 2].name) || !rewriting())
      return false;
    const std::size_t begin = row.begin;
    const std::size_t brace = row.groups.front().brace;
    std::fill_n(m_out.begin() + std::ptrdiff_t(begin),
                std::min(row.tag.size(), m_out.size() - begin), kSetAsideSeparator);
    m_out.resize(brace);
    m_open.pop_back();
    addChild(begin, u"mrow");
    openBody();
    return true;
  }

  // Records an element child of the open element, if any, that has just been written.
  Child& addChild(std::size_t begin, View name) {
    if (m_open.empty()) {
      m_orphan = Child{};
      return m_orphan;
    }
    Open& parent = m_open.back();
    parent.last = Child{};
    parent.last.begin = begin;
    parent.last.end = m_out.size();
    parent.last.name = name;
    if (parent.name == u"mmultiscripts") {
      if (name == u"mprescripts" && parent.prescripts == 0) parent.prescripts = parent.count;
      parent.scripts.emplace_back(begin, m_out.size());
    }
    if (parent.count++ < parent.first.size()) return parent.first[parent.count - 1] = parent.last;
    return parent.last;
  }

  // The last child of the open element after its output was replaced from `begin` on.
  void lastChildRewritten() {
    Open& parent = m_open.back();
    parent.last.end = m_out.size();
    if (parent.count <= parent.first.size()) parent.first[parent.count - 1].end = m_out.size();
  }

  // The output from `begin` up to `end`, or of child `c`.
  View written(std::size_t begin, std::size_t end) const {
    return View(m_out).substr(begin, end - begin);
  }
  View written(const Child& c) const { return written(c.begin, c.end); }
  // The same, or nothing when it holds nothing but tags and blanks (the padding around an
  // arrow's missing text, room alone).
  View shown(const Child& c) const { return shownOrEmpty(written(c)); }

  // Appends `row` to `out` as a group.
  static void appendGroup(Text& out, View row) {
    out += u'{';
    out.append(row);
    out += u'}';
  }

  // Rewrites the construct that `element`, just closed, is; false when it is none.
  bool rewrite(const Open& element) {
    const auto childText = [&](std::size_t k) { return written(element.first[k]); };
    // A limit word or a large operator stays what it is, whatever stands under or over it.
    const bool under = element.name == u"munder";
    const Text word = (under || element.name == u"munderover") && element.count >= 2
                          ? limitWord(element.first[0], under)
                          : Text();
    const Text largeOperator = largeOperatorOf(element);
    if (word.empty() && largeOperator.empty() && rewriteDecoration(element)) return true;
    if (element.name == u"msup" && element.count == 2 && element.first[1].primes) {
      // Primes that other programs write as a superscript follow their base, as f' is read.
      Text out(childText(0));
      out.append(childText(1));
      replaceFrom(element.begin, out);
      return true;
    }
    if (element.name == u"msup" && element.count == 2 &&
        (element.first[1].sole == u'\u2218' || element.first[1].sole == u'\u00B0') &&
        element.first[1].units == 1) {
      // A ring as a superscript is the degree sign, as the LaTeX import reads 90^\circ.
      Text out(childText(0));
      out.append(u"<mi>\u00B0</mi>");
      replaceFrom(element.begin, out);
      return true;
    }
    QStringView command;
    if (element.name == u"mover" && element.count == 2 && element.first[1].known &&
        element.first[1].text().size() == 1)
      command = AccentCommandOfCharacter(element.first[1].text().front());
    if (element.name == u"mover" && element.count == 2 && element.first[1].sole == u'\u2015')
      command = u"\\bar";  // a rule over its base, as a program draws an overline
    if (!command.isEmpty()) {
      Text out = u"{";
      out.append(reinterpret_cast<const char16_t*>(command.utf16()), command.size());
      out += u'{';
      out.append(childText(0));
      out.append(u"}}");
      replaceFrom(element.begin, out);
      return true;
    }
    if (!word.empty()) {
      // The operand after the element becomes the third group.
      Text out = u"\\MFRMlim{\\";
      out.append(word);
      out.append(u"}{");
      out.append(childText(1));
      out += u'}';
      // The export writes the word as a bare operator; other programs as an identifier, in a
      // row, or with attributes, and their operand runs on in the row.
      m_made.exported = childText(0).starts_with(u"<mo>");
      replaceFrom(element.begin, out);
      m_made.opensBody = true;
      return true;
    }
    if (!largeOperator.empty()) {
      // A large operator: the limits below and above (as scripts or as under- and overscripts),
      // and what follows it in the row its body.
      const bool below = under || element.name == u"msub";
      const bool over = element.name == u"mover" || element.name == u"msup";
      const bool both = !below && !over;
      Text out = largeOperator;
      out += u'{';
      if (!over) out.append(childText(1));
      out.append(u"}{");
      if (over) out.append(childText(1));
      if (both && element.count >= 3) out.append(childText(2));
      out += u'}';
      // The export writes ∫ ∑ ∏ by their words; another program's ∫ ∑ ∏ has its operand run on.
      const char16_t sign = element.first[0].sole;
      m_made.exported = sign != u'\u222B' && sign != u'\u2211' && sign != u'\u220F';
      replaceFrom(element.begin, out);
      m_made.opensBody = true;
      return true;
    }
    if (element.name == u"mrow" && element.count == 3 && element.first[1].stack &&
        element.first[0].known && element.first[0].text() == u"(" && element.first[2].known &&
        element.first[2].text() == u")" && element.first[0].name == u"mo" &&
        element.first[2].name == u"mo") {
      // A binomial: the stack's rows become its groups.
      constexpr View kStackStart = u"{\\MFRMover";
      Text out = u"{\\MFRMchoose";
      out.append(childText(1).substr(kStackStart.size()));
      replaceFrom(element.begin, out);
      return true;
    }
    if (element.name == u"mrow" && element.count == 2 && element.first[0].token == u"mo" &&
        element.first[1].token == u"mo" &&
        ((element.first[0].sole == u':' && element.first[1].sole == u'=') ||
         (element.first[0].sole == u'=' && element.first[1].sole == u':'))) {
      // A colon and an equals sign that a row puts together (MathJax's \coloneqq): one sign.
      m_out.resize(element.begin);
      symbol(element.first[0].sole == u':' ? u'\u2254' : u'\u2255');
      return true;
    }
    if (element.name == u"mtable") return rewriteTable(element);
    if (element.name == u"mmultiscripts") return rewriteMultiscripts(element);
    return rewriteStack(element);
  }

  // Scripts before and after a base: each pair before it an element of two indices on the left
  // of nothing (as the LaTeX import reads {}_{6}^{14}C), each pair after it a subscript and a
  // superscript around what stands before.
  bool rewriteMultiscripts(const Open& element) {
    const auto& children = element.scripts;
    if (children.empty()) return false;
    const auto script = [&](std::size_t k) {
      return k < children.size() ? shownOrEmpty(written(children[k].first, children[k].second))
                                 : View();
    };
    const std::size_t postEnd = element.prescripts ? element.prescripts : children.size();
    Text out = u"{";
    for (std::size_t k = postEnd + 1; k < children.size(); k += 2) {
      out.append(u"{\\MFRMboth");
      appendGroup(out, script(k));
      appendGroup(out, script(k + 1));
      out.append(u"{}}");
    }
    // The pairs after the base, each round what stands before it: their commands from the
    // outermost in, the base once, then each pair's scripts from the innermost out.
    std::vector<std::pair<View, View>> pairs;
    for (std::size_t k = 1; k < postEnd; k += 2) {
      const View sub = script(k);
      const View super = k + 1 < postEnd ? script(k + 1) : View();
      if (!sub.empty() || !super.empty()) pairs.emplace_back(sub, super);
    }
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
      out.append(pair->first.empty()    ? u"{\\MFRMrhi{"
                 : pair->second.empty() ? u"{\\MFRMtlo{"
                                        : u"{\\MFRMuboth{");
    }
    out.append(script(0));
    for (const auto& [sub, super] : pairs) {
      out += u'}';
      if (!sub.empty()) appendGroup(out, sub);
      if (!super.empty()) appendGroup(out, super);
      out += u'}';
    }
    out += u'}';
    replaceFrom(element.begin, out);
    return true;
  }

  // Any other "mover", "munder" or "munderover" is a stack, as the LaTeX import reads \overset
  // and \underset, a word with a row under it (arg min) a word with a subscript; the operators
  // of the export's integrals, sums and products are left to the table.
  bool rewriteStack(const Open& element) {
    const bool over = element.name == u"mover";
    const bool under = element.name == u"munder";
    if (!(((over || under) && element.count == 2) ||
          (element.name == u"munderover" && element.count == 3)))
      return false;
    const Child& base = element.first[0];
    if (base.token == u"mo" && base.known && isOperatorWord(base.text())) return false;
    // What stands under and over the base; room alone (Temml's least width of an arrow's
    // text) is nothing.
    const View below = over ? View() : shown(element.first[1]);
    const View above = over ? shown(element.first[1]) : under ? View() : shown(element.first[2]);
    const View body = shown(base);
    const View word = base.known ? base.text() : View();
    const bool isWord = !below.empty() && above.empty() && word.size() >= 2 &&
                        std::all_of(word.begin(), word.end(), [](char16_t l) {
                          return (l >= u'a' && l <= u'z') || (l >= u'A' && l <= u'Z') || l == u' ';
                        });
    Text out;
    if (below.empty() && above.empty()) {
      appendGroup(out, body);
    } else if (isWord) {
      out = u"{\\MFRMtlo";
      appendGroup(out, body);
      appendGroup(out, below);
      out += u'}';
    } else if (below.empty() || above.empty()) {
      out = u"{\\MFRMover";
      appendGroup(out, below.empty() ? above : body);
      appendGroup(out, below.empty() ? body : below);
      out += u'}';
    } else {
      out = u"{\\MFRMtover";
      appendGroup(out, above);
      appendGroup(out, below);
      appendGroup(out, body);
      out += u'}';
    }
    replaceFrom(element.begin, out);
    return true;
  }

  // A table of several rows becomes columns of stacks, as the LaTeX import builds a matrix;
  // one row stays as it is written.
  bool rewriteTable(const Open& table) {
    const auto& rows = table.cells;
    if (rows.size() < 2) return false;
    std::size_t columns = 0;
    std::size_t size = 0;
    for (const auto& row : rows) {
      columns = std::max(columns, row.size());
      for (const auto& [from, to] : row) size += to - from;
    }
    // Every place of the full table is written, the empty ones too, each with its braces and
    // its share of the stacks' commands.
    constexpr std::size_t kPerPlace = 16;
    if (columns > m_copyBudget / kPerPlace / rows.size()) return false;  // left as written
    size += columns * rows.size() * kPerPlace;
    if (size > m_copyBudget) return false;
    m_copyBudget -= size;
    Text out = u"{";
    std::vector<View> column(rows.size());
    for (std::size_t col = 0; col < columns; ++col) {
      for (std::size_t r = 0; r < rows.size(); ++r) {
        column[r] = col < rows[r].size()
                        ? shownOrEmpty(written(rows[r][col].first, rows[r][col].second))
                        : View();
      }
      stack(out, column, 0, column.size());
    }
    out += u'}';
    replaceFrom(table.begin, out);
    return true;
  }

  // The rows `from` up to `to` of a column: one, two or three rows as they are, more as a
  // two-row stack of two halves.
  static void stack(Text& out, const std::vector<View>& column, std::size_t from, std::size_t to) {
    const auto group = [&out](View cell) { appendGroup(out, cell); };
    const std::size_t n = to - from;
    if (n == 1) {
      group(column[from]);
    } else if (n == 2) {
      out.append(u"\\MFRMover");
      group(column[from]);
      group(column[from + 1]);
    } else if (n == 3) {
      // The three-row stack's groups are its top, bottom and middle rows, in that order.
      out.append(u"\\MFRMtover");
      group(column[from]);
      group(column[from + 2]);
      group(column[from + 1]);
    } else {
      const std::size_t half = from + n / 2;
      out.append(u"\\MFRMover{");
      stack(out, column, from, half);
      out.append(u"}{");
      stack(out, column, half, to);
      out += u'}';
    }
  }

  // Rewrites a decoration that `element`, just closed, is; false when it is none:
  // - an "mover" or "munder" whose second child is an operator holding the sign of a mark over
  //   or under its base (a line, an arrow, a brace), and, around one of the braces and brackets,
  //   one more that adds its label;
  // - an "menclose" of a notation that a decoration draws (its contents alone for any other);
  // - an "mover", "munder" or "munderover" whose base is an operator holding an arrow: the
  //   arrow that carries its texts.
  bool rewriteDecoration(const Open& element) {
    // A label or text of nothing but tags and blanks is an empty row.
    const auto childText = [&](std::size_t k) { return shown(element.first[k]); };
    if (element.name == u"menclose") {
      const std::size_t contents = std::min(element.begin + element.tag.size(), m_out.size());
      const Text body(View(m_out).substr(contents));
      const View notation = attribute(element.tag, u"notation");
      // A negation over a row, as the export writes it, is a diagonal stroke of its class.
      const model::Decoration* negation =
          attribute(element.tag, u"class") == u"not" && notationWords(notation) == kUp
              ? model::FindDecoration(u"not", model::TEdecor)
              : nullptr;
      if (const model::Decoration* d = negation ? negation : enclosureOf(notation)) {
        replaceWithDecoration(element.begin, *d, body);
      } else if (notationWords(notation) == kTop) {
        replaceFrom(element.begin, Text(u"{\\bar{") + body + u"}}");
      } else {
        replaceFrom(element.begin, u'{' + body + u'}');
      }
      return true;
    }
    const bool over = element.name == u"mover";
    const bool under = element.name == u"munder";
    // An accent over a brace or an arrow is an accent: no brace's label, no arrow's text.
    const bool accent = over && attribute(element.tag, u"accent") == u"true";
    if ((over || under) && element.count == 2) {
      const Child& base = element.first[0];
      // A mark over (under) a brace is another decoration round it, not the brace's label.
      if (!accent && base.decoration && base.decoration->kind == model::TEdecor &&
          base.decoration->place == (over ? model::MarkPlace::Over : model::MarkPlace::Under) &&
          !markOf(element, over)) {
        if (const model::Decoration* labelled = model::FindDecoration(
                base.decoration->name, over ? model::TEdecorH : model::TEdecorL)) {
          Text out = over ? u"{\\MFRMdecorH{\\" : u"{\\MFRMdecorL{\\";
          out.append(labelled->name);
          out.append(u"}{");
          out.append(written(base.bodyBegin, base.bodyEnd));
          out.append(u"}{");
          out.append(childText(1));
          out.append(u"}}");
          replaceFrom(element.begin, out);
          return true;
        }
      }
      if (const model::Decoration* d = markOf(element, over)) {
        replaceWithDecoration(element.begin, *d, Text(childText(0)));
        return true;
      }
    }
    if ((over || under || element.name == u"munderover") && element.count >= 2 && !accent) {
      const Child& base = element.first[0];
      const model::Decoration* d =
          base.token == u"mo" && base.sole
              ? model::FindDecorationByMathML(base.sole, model::MarkPlace::Alone, model::TExarrow)
              : nullptr;
      // An equals sign with a text over it is a relation defined so, unless it stretches.
      if (!d || (d->mathml == u'=' && base.stretchy != u"true")) return false;
      const bool both = !over && !under && element.count >= 3;
      Text out = u"{\\MFRMxarrow{\\";
      out.append(d->name);
      out.append(u"}{");
      if (over || both) out.append(childText(both ? 2 : 1));
      out.append(u"}{");
      if (!over) out.append(childText(1));
      out.append(u"}}");
      replaceFrom(element.begin, out);
      return true;
    }
    return false;
  }

  // The mark that the second child of an "mover" (`over`) or "munder" draws over or under the
  // first; null for none. An arrow over a base that is also the \vec accent is the accent when
  // it does not stretch, or, when nothing says so, over a base of one character.
  static const model::Decoration* markOf(const Open& element, bool over) {
    const Child& mark = element.first[1];
    if (mark.border && mark.name == u"mpadded")  // an open box over or under its base
      return model::FindDecoration(over ? u"overbracket" : u"underbracket", model::TEdecor);
    if (over && (mark.token == u"mo" || mark.token == u"mtext") && mark.known) {
      // Three and four dots over a base, as other programs write them in text.
      const View dots = mark.text();
      if (dots == u"..." || dots == u"\u2026")
        return model::FindDecoration(u"dddot", model::TEdecor);
      if (dots == u"...." || dots == u"\u2026.")
        return model::FindDecoration(u"ddddot", model::TEdecor);
    }
    if (mark.token != u"mo" || !mark.sole) return nullptr;
    const bool stretches = mark.stretchy == u"true";
    char16_t c = mark.sole;
    // An underline: the rule that other programs write in their own ways. The horizontal bar is
    // a line segment when it stretches, a rule below or above its base otherwise.
    if (!over && (c == u'\u203E' || c == u'\u0332' || (c == u'\u2015' && !stretches))) c = u'_';
    if (over && c == u'\u2015' && !stretches) return nullptr;
    const model::Decoration* d = model::FindDecorationByMathML(
        c, over ? model::MarkPlace::Over : model::MarkPlace::Under, model::TEdecor);
    if (!d || !over || AccentCommandOfCharacter(c).isEmpty() || stretches) return d;
    if (mark.stretchy == u"false" || attribute(element.tag, u"accent") == u"true") return nullptr;
    return element.first[0].units > 1 ? d : nullptr;
  }

  // The words of an "menclose" notation as flags.
  static constexpr unsigned kBox = 1, kUp = 2, kDown = 4, kHorizontal = 8, kBottom = 16, kTop = 32,
                            kOther = 64;
  static unsigned notationWords(View notation) {
    unsigned words = 0;
    std::size_t i = 0;
    while (i < notation.size()) {
      while (i < notation.size() && isBlank(notation[i])) ++i;
      std::size_t end = i;
      while (end < notation.size() && !isBlank(notation[end])) ++end;
      const View word = notation.substr(i, end - i);
      if (word.empty()) break;
      words |= word == u"box"                  ? kBox
               : word == u"updiagonalstrike"   ? kUp
               : word == u"downdiagonalstrike" ? kDown
               : word == u"horizontalstrike"   ? kHorizontal
               : word == u"bottom"             ? kBottom
               : word == u"top"                ? kTop
                                               : kOther;
      i = end;
    }
    return words;
  }

  // The decoration of an "menclose" notation, in any order of its words; null for none.
  static const model::Decoration* enclosureOf(View notation) {
    switch (notationWords(notation)) {
      case kBox:
        return model::FindEnclosure(u"box");
      case kUp:
        return model::FindEnclosure(u"updiagonalstrike");
      case kDown:
        return model::FindEnclosure(u"downdiagonalstrike");
      case kUp | kDown:
        return model::FindEnclosure(u"updiagonalstrike downdiagonalstrike");
      case kHorizontal:
        return model::FindEnclosure(u"horizontalstrike");
      case kBottom:
        return model::FindDecoration(u"underline", model::TEdecor);
      default:
        return nullptr;
    }
  }

  // Replaces the output from `begin` on by the decoration `d` of `body`, and keeps where the
  // body stands.
  void replaceWithDecoration(std::size_t begin, const model::Decoration& d, const Text& body) {
    Text out = u"{\\MFRMdecor{\\";
    out.append(d.name);
    out.append(u"}{");
    m_made.decoration = &d;
    m_made.bodyBegin = begin + out.size();
    m_made.bodyEnd = m_made.bodyBegin + body.size();
    out.append(body);
    out.append(u"}}");
    replaceFrom(begin, out);
  }

  // The command of a large operator that `element` is: a script or under- and overscript element
  // whose base is an operator holding one of the n-ary signs; empty for any other.
  static Text largeOperatorOf(const Open& element) {
    static constexpr View kScripted[] = {u"munderover", u"munder", u"mover",
                                         u"msubsup",    u"msub",   u"msup"};
    if (element.count < 2 ||
        std::find(std::begin(kScripted), std::end(kScripted), element.name) == std::end(kScripted))
      return {};
    const Child& base = element.first[0];
    if (!base.known || base.name != u"mo" || base.length != 1) return {};
    return largeOperatorCommand(base.text().front());
  }

  // The command of the large operator whose sign is `c`, or empty.
  static Text largeOperatorCommand(char16_t c) {
    const model::TTemplate kind = c == u'\u222B'   ? model::TEint
                                  : c == u'\u2211' ? model::TEsum
                                  : c == u'\u220F' ? model::TEmult
                                                   : model::TENone;
    if (kind != model::TENone) {
      const QStringView name = model::CommandName(kind);
      return Text(reinterpret_cast<const char16_t*>(name.utf16()), std::size_t(name.size()));
    }
    const model::symbol::NarySign* sign = model::symbol::FindNarySign(c);
    return sign ? Text(u"\\MFRMop") + sign->name : Text();
  }

  // The limit word that `c`, the first child of an "munder" or "munderover", holds, without the
  // blank that other programs write in "lim sup"; empty for none. It is one of the limit list,
  // or over a single row an operator word of letters (a limit of a hand-written document,
  // "argmax" of other programs) other than those of the large operators.
  static Text limitWord(const Child& c, bool singleRow) {
    if (!c.known) return {};
    Text word;
    for (char16_t l : c.text())
      if (!isBlank(l) && l != u'\u00A0' && l != u'\u2006' && l != u'\u2009') word += l;
    const QStringView view(word);
    if (model::IsLimitWord(view)) return word;
    if (word.size() != c.length) return {};
    const bool other = singleRow && c.name == u"mo" && view.size() >= 2 &&
                       !isOperatorWord(c.text()) &&
                       std::all_of(view.begin(), view.end(), [](QChar l) { return l.isLetter(); });
    return other ? word : Text();
  }

  // `written`, or nothing when it holds nothing but tags and blanks.
  static View shownOrEmpty(View written) {
    bool inTag = false;
    for (char16_t ch : written) {
      if (ch == u'<' || ch == u'>') {
        inTag = ch == u'<';
      } else if (!inTag && !isBlank(ch) && ch != kSetAsideSeparator) {
        return written;
      }
    }
    return View();
  }

  void replaceFrom(std::size_t begin, const Text& with) {
    m_out.resize(begin);
    m_out.append(with);
  }

  void token(View name, View openTag, View content, View closeTag) {
    const std::size_t begin = m_out.size();
    std::vector<Piece> pieces = decode(trimmedLines(content));
    // A styled letter or a letter in a style other than italic stands upright, as a text does.
    const View variant = attribute(openTag, u"mathvariant");
    const bool upright =
        normalizeCharacters(pieces) || (name == u"mi" && !variant.empty() && variant != u"normal" &&
                                        variant != u"italic" && variant != u"bold-italic");
    const bool primes =
        !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) {
          return !p.entity && p.character == u'\'';
        });
    if (upright && name == u"mi") name = u"mtext";
    if (name == u"mtext") {
      // A text is an upright field, its no-break spaces plain ones; a text of nothing but blanks
      // only spaces out what stands around it.
      bool blank = true;
      for (Piece& p : pieces) {
        if (!p.entity && p.character == u'\u00A0') p.character = u' ';
        blank = blank && !p.entity &&
                (isBlank(p.character) || p.character == u'\u2009' || p.character == u'\u200A' ||
                 p.character == u'\u2005');
      }
      if (!blank) appendToken(u"mn", u"<mn>", pieces, {}, u"</mn>");
    }
    const char16_t sole = soleCharacter(pieces);
    Open* row =
        !m_open.empty() && isRowLike(m_open.back().name) && rewriting() ? &m_open.back() : nullptr;
    if (row && name == u"mo" && sole && endsBody(sole) && !row->groups.empty() &&
        !row->groups.back().fence && row->count > row->groups.back().count) {
      // The bodies begun since the last fence end before this sign.
      std::size_t keep = row->groups.size();
      while (keep > 0 && !row->groups[keep - 1].fence) --keep;
      closeGroups(*row, keep);
    }
    if (row && name == u"mo" && (sole == u'\u222B' || sole == u'\u2211' || sole == u'\u220F')) {
      if (const Text command = largeOperatorCommand(sole); !command.empty()) {
        // An integral, a sum or a product without limits. The other n-ary signs alone are signs:
        // the export writes them so for the signs a formula holds.
        m_out.append(command);
        m_out.append(u"{}{}");
        addChild(begin, name);
        m_made.exported = false;
        openBody();
        return;
      }
    }
    const bool fence = row && name == u"mo" && writeFence(*row, openTag, pieces);
    const bool operatorOrIdentifier = name == u"mo" || name == u"mi";
    const bool applyFunction =
        name == u"mo" && (sole == u'\u2061' || (pieces.size() == 1 && pieces.front().entity &&
                                                (pieces.front().name == u"ApplyFunction" ||
                                                 pieces.front().name == u"af")));
    // An operator of a row that shows nothing (the invisible separator, KaTeX's empty one
    // before a colon) is no element.
    if (name == u"mo" && row && !fence && pieces.empty()) return;
    if (applyFunction) {
      // Shows nothing; after a function name it makes the name a function.
      if (!m_open.empty() && rewriting()) {
        const Open& parent = m_open.back();
        const Child& before = parent.last;
        if (parent.count > 0 && before.known && before.name == u"mi" &&
            model::IsFunctionName(QStringView(before.text()))) {
          Text function = u"{{\\";
          function.append(before.text());
          function.append(u" }}");
          replaceFrom(before.begin, function);
          lastChildRewritten();
        }
      }
      return;
    }
    if (fence) {
      // Written as the bracket's part.
    } else if (operatorOrIdentifier && pieces.size() == 2 && !pieces[0].entity &&
               !pieces[1].entity && pieces[1].character == u'\u0338') {
      // A sign struck through by the combining long solidus: the sign under a negation, as it
      // was written (a negated sign of its own is written as its own character).
      m_out.append(u"{\\MFRMdecor{\\not}{");
      appendToken(name, openTag, {pieces.front()}, {}, closeTag);
      m_out.append(u"}}");
    } else if (name == u"mo" && sole && View(u"()[]{}").find(sole) != npos) {
      // A bracket that is no fence, or a closing one that closes none, is a sign.
      appendToken(u"mi", u"<mi>", pieces, content, u"</mi>");
    } else if (name != u"mtext") {
      appendToken(name, openTag, pieces, content, closeTag);
    }
    Child& child = addChild(begin, name);
    child.known = true;
    for (const Piece& p : pieces) {
      if (p.entity || child.length == child.characters.size()) {
        child.known = false;
        break;
      }
      child.characters[child.length++] = p.character;
    }
    if (!child.known) child.length = 0;
    child.token = name;
    child.sole = sole;
    child.stretchy = attribute(openTag, u"stretchy");
    child.units = pieces.size();
    child.primes = primes;
    if (!m_open.empty()) {
      m_open.back().last = child;
      if (primes) ++m_open.back().primes;
    }
  }

  // Writes the operator `tag` with the text `pieces` in `row` when it is a fence: an opening one
  // begins a bracket that holds what follows, up to the closing one of the row (or the row's end,
  // where it has none). False, with nothing written, for any other operator.
  bool writeFence(Open& row, View tag, const std::vector<Piece>& pieces) {
    const View stretchy = attribute(tag, u"stretchy");
    const View texClass = attribute(tag, u"data-mjx-texclass");
    const View form = attribute(tag, u"form");
    const View fence = attribute(tag, u"fence");
    // A bracket sized by hand (\bigl) is no fence, though it stretches, nor one that is said
    // not to stretch (a plain parenthesis of KaTeX, MathJax and Temml).
    if (stretchy == u"false" || fence == u"false") return false;
    if (pieces.size() > 1 || (pieces.size() == 1 && pieces.front().entity)) return false;
    const char16_t c = pieces.empty() ? 0 : pieces.front().character;
    // Parentheses, brackets and braces are fences unless they say otherwise, as MathML has it
    // (hand-written MathML pairs them so); a bar is one only when it says so.
    if (stretchy != u"true" && fence != u"true" && texClass != u"OPEN" && texClass != u"CLOSE" &&
        (c == 0 || View(u"()[]{}").find(c) == npos))
      return false;
    const char16_t stored = c == 0 ? 0 : BracketOfMathMLCharacter(c);
    if (c != 0 && stored == 0) return false;
    const QString bracket = stored ? markup::BracketCommand(QStringView(&stored, 1)) : u"."_qs;
    if (bracket.isEmpty()) return false;
    const bool bar = stored == u'|' || stored == model::symbol::kDoubleBar;
    const bool opening = View(u"([{").find(stored) != npos || stored == model::symbol::kLeftAngle ||
                         stored == model::symbol::kLeftCeiling ||
                         stored == model::symbol::kLeftFloor;
    // The innermost open fence: looked for only when there is one, so that a closing fence
    // after many bodies and no opening one costs nothing (the bodies passed over here are
    // closed with it).
    std::size_t open = row.fences ? row.groups.size() : 0;
    while (open > 0 && !row.groups[open - 1].fence) --open;
    const bool saysOpen = form == u"prefix" || texClass == u"OPEN";
    // A bar inside brackets that a bar did not open (\middle|, a set's "such that") is a sign:
    // it neither closes them nor opens brackets of its own.
    if (bar && open > 0 && row.groups[open - 1].fence != c && !saysOpen) return false;
    const bool closing = !opening && !saysOpen && (!bar || open > 0);
    if (closing && open == 0) {
      // A closing fence without its opening one (KaTeX's rcases) closes a bracket that opens,
      // showing nothing, where the row begins; once in a row, so that many of them cost no more
      // than one. Otherwise it is shown as a sign, or nothing for an empty one.
      if (c == 0 || row.count == 0 || row.wrapped ||
          (stretchy != u"true" && fence != u"true" && texClass != u"CLOSE"))
        return c == 0;
      closeGroups(row, 0);
      row.wrapped = true;
      insertAtRowStart(row, u"{\\MFRMbrackets{\\left.}{");
      m_out.append(u"}{\\right");
      m_out.append(reinterpret_cast<const char16_t*>(bracket.utf16()), std::size_t(bracket.size()));
      m_out.append(u"}}");
      return true;
    }
    if (closing) {
      closeGroups(row, open);
      row.groups.pop_back();
      --row.fences;
      m_out.append(u"}{\\right");
    } else {
      row.groups.push_back(Group{m_out.size(), row.count + 1, c ? c : u'.'});
      ++row.fences;
      m_out.append(u"{\\MFRMbrackets{\\left");
    }
    m_out.append(reinterpret_cast<const char16_t*>(bracket.utf16()), std::size_t(bracket.size()));
    m_out.append(closing ? u"}}" : u"}{");
    return true;
  }

  // A token's text without the blanks at either end that break its line (LibreOffice writes
  // "<mo>¯" and a line break with the next line's indent before "</mo>"); blanks of a single
  // line stay, as an upright field may begin or end with a space.
  static View trimmedLines(View text) {
    const auto breaksLine = [](View blanks) { return blanks.find_first_of(u"\r\n\t") != npos; };
    std::size_t from = 0;
    while (from < text.size() && isBlank(text[from])) ++from;
    if (breaksLine(text.substr(0, from))) text.remove_prefix(from);
    std::size_t to = text.size();
    while (to > 0 && isBlank(text[to - 1])) --to;
    if (breaksLine(text.substr(to))) text.remove_suffix(text.size() - to);
    return text;
  }

  // Inserts `text` where the contents of `row` begin.
  void insertAtRowStart(Open& row, View text) {
    std::size_t at = std::min(row.begin + row.tag.size(), m_out.size());
    if (row.name == u"msqrt") ++at;  // past the place kept for the group of its children
    insertAt(row, at, text);
  }

  // Inserts `text` at `at`, in the contents of `row`, moving what the row knows of its children.
  void insertAt(Open& row, std::size_t at, View text) {
    m_out.insert(at, text);
    const auto move = [&](Child& c) {
      for (std::size_t* place : {&c.begin, &c.end, &c.bodyBegin, &c.bodyEnd})
        if (*place >= at) *place += text.size();
    };
    for (Child& c : row.first) move(c);
    move(row.last);
  }

  // Writes a token's text: a Greek letter or sign that the tables know as that element, any
  // other text as the token with its characters made safe for the table.
  void appendToken(View name, View openTag, const std::vector<Piece>& pieces, View content,
                   View closeTag) {
    const char16_t sole = soleCharacter(pieces);
    const bool operatorOrIdentifier = name == u"mo" || name == u"mi";
    const bool invisibleTimes = sole == u'\u2062' || (pieces.size() == 1 && pieces.front().entity &&
                                                      pieces.front().name == u"InvisibleTimes");
    const bool upright = attribute(openTag, u"mathvariant") == u"normal";
    if (name == u"mo" && upright &&
        (invisibleTimes || sole == u'+' || sole == u'-' || sole == u'=')) {
      // An operator field that is not italic.
      m_out.append(u"{\\MFRMnplain{");
      m_out += invisibleTimes ? u' ' : sole;
      m_out.append(u"}}");
    } else if (name == u"mo" && sole == u'\u2062') {
      m_out.append(u"<mo>&InvisibleTimes;</mo>");
    } else if (operatorOrIdentifier && pieces.size() == 1 && pieces.front().entity) {
      // A Greek letter or sign by its name, as the table reads it; the nameless one of files of
      // earlier versions is the degree sign.
      if (pieces.front().name.empty()) {
        symbol(u'\u00B0');
      } else {
        m_out.append(openTag);
        m_out += u'&';
        m_out.append(pieces.front().name);
        m_out += u';';
        m_out.append(closeTag);
      }
    } else if (const char16_t bracket =
                   operatorOrIdentifier && sole >= 0x80 && !markup::SymbolForUnicode(sole)
                       ? BracketOfMathMLCharacter(sole)
                       : 0;
               bracket >= 0x80 && bracket != model::symbol::kDoubleBar) {
      // An angle bracket, a ceiling or a floor that stands alone: the Symbol font's character.
      storedSymbol(bracket);
    } else if (operatorOrIdentifier && sole >= 0x80 && markup::SymbolForUnicode(sole) &&
               (name == u"mo" || !model::cp1250::fromUnicode(sole))) {
      symbol(sole);
    } else if (const char16_t stored = operatorOrIdentifier && sole >= 0x80 && sole != u'\u2212' &&
                                               !model::cp1250::fromUnicode(sole)
                                           ? model::symbol::FromUnicode(sole)
                                           : 0) {
      // A sign of the Symbol font that has no name of its own (∝ ℘ √ ♠ ◊).
      storedSymbol(stored);
    } else {
      m_out.append(openTag);
      const bool bracket = name == u"mo" && (sole == u'{' || sole == u'}');
      // The words the table reads in an operator stay whole; in any other text no word of the
      // table may be found ("infin" in "infinity"), so a separator stands between its characters.
      const bool tableWord = name == u"mo" && isOperatorWord(content);
      for (const Piece& p : pieces) {
        if (&p != &pieces.front() && !tableWord) m_out += kSetAsideSeparator;
        if (p.entity) {
          m_out += u'&';
          m_out.append(p.name);
          m_out += u';';
          continue;
        }
        switch (p.character) {
          case u'{':
            m_out.append(bracket ? u"{" : u"\\(");
            break;
          case u'}':
            m_out.append(bracket ? u"}" : u"\\)");
            break;
          case u'\\':
            m_out.append(u"\\/");
            break;
          default:
            appendSetAside(p.character);
        }
      }
      m_out.append(closeTag);
    }
  }

  // The Greek letter or sign that the Symbol font shows for `c`, as its markup command.
  void symbol(char16_t c) { storedSymbol(markup::SymbolForUnicode(c)); }

  // The Symbol-font character `stored`, as its markup command.
  void storedSymbol(char16_t stored) {
    const QString command = markup::SymbolCommand(QStringView(&stored, 1));
    m_out.append(u"{{");
    if (command.isEmpty()) {
      m_out += u'\\';
      m_out += stored;
      m_out += u' ';
    } else {
      m_out.append(reinterpret_cast<const char16_t*>(command.utf16()), command.size());
    }
    m_out.append(u"}}");
  }

  View m_in;
  Text m_out;
  std::vector<Open> m_open;
  // The first "]" at or after the last "[" of a document type (npos once none is left): found
  // again only when passed, so that many document types cost one scan.
  std::size_t m_bracketEnd = 0;
  std::unordered_map<View, std::size_t> m_openCounts;
  // The tokens open as rows, by name.
  std::unordered_map<View, std::size_t> m_tokenRows;
  Child m_orphan;  // a child of no element
  // The decoration that the element just closed was rewritten as, and its body's place.
  struct Made {
    const model::Decoration* decoration = nullptr;
    std::size_t bodyBegin = 0;
    std::size_t bodyEnd = 0;
    bool opensBody = false;  // a large operator or a limit, its body to follow
    bool exported = false;   // written as the export writes it: its operand a row of its own
  } m_made;
  // What the tables may still copy: nested tables copy their cells once at each level.
  std::size_t m_copyBudget = 0;
  Text m_closeTag;
};

}  // namespace

char16_t MathMLAccentCharacter(QStringView command) {
  for (const Accent& a : kAccents)
    if (command == QStringView(a.command)) return a.characters.front();
  return 0;
}

QStringView AccentCommandOfCharacter(char32_t c) {
  for (const Accent& a : kAccents)
    if (c < 0x10000 && a.characters.find(char16_t(c)) != npos) return a.command;
  return {};
}

char32_t MathMLBracketCharacter(char16_t stored) {
  for (const BracketCharacter& b : kBracketCharacters)
    if (b.stored == stored) return b.unicode;
  return 0;
}

char16_t BracketOfMathMLCharacter(char32_t c) {
  if (c > 0x20 && c < 0x7F) return char16_t(c);
  for (const BracketCharacter& b : kBracketCharacters)
    if (b.unicode == c) return b.stored;
  return 0;
}

void AppendCharacterReference(QString& out, char32_t c) {
  out += u"&#x";
  out += QString::number(c, 16).toUpper();
  out += u';';
}

bool IsZeroThickness(QStringView value) {
  value = value.trimmed();
  if (value.isEmpty()) return false;
  qsizetype i = 0;
  bool digits = false;
  while (i < value.size() && (value[i] == u'0' || value[i] == u'.')) {
    digits = digits || value[i] == u'0';
    ++i;
  }
  if (!digits) return false;
  // What follows is a unit or a percent sign, never another digit.
  for (; i < value.size(); ++i)
    if (!value[i].isLetter() && value[i] != u'%') return false;
  return true;
}

std::u16string RewriteConstructs(std::u16string_view mathml) {
  return Rewriter(mathml).run();
}

void RestoreSetAside(std::u16string& text) {
  constexpr std::size_t count = std::size(kSetAsideCharacters) - 1;
  std::erase(text, kSetAsideSeparator);
  for (char16_t& c : text)
    if (c >= kSetAsideFirst && c < kSetAsideFirst + count)
      c = kSetAsideCharacters[c - kSetAsideFirst];
}

}  // namespace formulant::convert
