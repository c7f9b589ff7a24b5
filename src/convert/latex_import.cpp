#include "latex_import.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "markup/reader.h"
#include "model/symbol_codes.h"
#include "textsearch.h"

namespace formulant::convert {

namespace {

using text::find;
using text::npos;
using text::Text;
using text::View;

constexpr View kPlain = u"\\MFRMplain{";
constexpr View kNumber = u"\\MFRMnplain{";

bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A character beyond ASCII that is seen in print: not a blank, a control or a format character.
bool isVisibleBeyondAscii(char16_t c) {
  if (c < 0x80) return false;
  const QChar q(c);
  return !q.isSpace() && q.category() != QChar::Other_Control &&
         q.category() != QChar::Other_Format;
}

// The index of the backslash of the backslash word whose last letter is at `last`, or npos when
// that character is not the letter of one. A command name such as "\alpha" must move as a whole
// when it becomes a script or a base: split, it would read as other letters.
std::size_t backslashWordStart(View s, std::size_t last) {
  if (!isAsciiLetter(s[last])) return npos;
  std::size_t first = last;
  while (first > 0 && isAsciiLetter(s[first - 1])) --first;
  return first > 0 && s[first - 1] == u'\\' ? first - 1 : npos;
}

// One past the script that starts at `at`: one character, or a whole backslash word.
std::size_t scriptEnd(View s, std::size_t at) {
  std::size_t end = at + 1;
  if (s[at] == u'\\')
    while (end < s.size() && isAsciiLetter(s[end])) ++end;
  return end;
}

// How an integral is written in the text, and what it becomes.
struct IntegralForm {
  View written;         // "\int_{", "\int^{" or "\int"
  View converted;       // what replaces `written`
  char16_t secondMark;  // the mark before the second limit group; 0 for no limits
};

// A change at `pos`: `removed` characters from there are replaced by `text`.
struct Edit {
  std::size_t pos;
  std::size_t removed;
  View text;
  std::size_t group;  // among insertions at one position, a higher group goes first
};

// The last pass puts out several characters for most characters it reads. It runs twice, first
// counting and then writing into room made once: appending piece by piece would cost more than
// all the other passes together.
class Counter {
 public:
  void put(char16_t) { ++m_size; }
  void put(View text) { m_size += text.size(); }
  std::size_t size() const { return m_size; }

 private:
  std::size_t m_size = 0;
};

class Writer {
 public:
  explicit Writer(char16_t* at) : m_at(at) {}
  void put(char16_t c) { *m_at++ = c; }
  void put(View text) { m_at = std::copy(text.begin(), text.end(), m_at); }

 private:
  char16_t* m_at;
};

// LaTeX's escaped braces, set aside before the text is normalized (which would make both of
// them "\#") and written as fields holding the brace.
constexpr char16_t kOpenBrace = u'\uFDD6';
constexpr char16_t kCloseBrace = u'\uFDD7';

// Characters that stand for themselves in a formula and become fields of their own, like the
// operators: brackets, bars, punctuation, relations and the prime.
bool isSign(char16_t c) {
  switch (c) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'|':
    case u'<':
    case u'>':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'\'':
    case u'/':
    case u'*':
    case u'.':
      return true;
    default:
      return false;
  }
}

// The words that only size or place the bracket after them: \left( ... \right) is read as the
// brackets themselves.
constexpr View kSizeWords[] = {
    u"left",  u"right", u"middle", u"big",   u"Big",   u"bigg", u"Bigg",
    u"bigl",  u"bigr",  u"bigm",   u"Bigl",  u"Bigr",  u"Bigm", u"biggl",
    u"biggr", u"biggm", u"Biggl",  u"Biggr", u"Biggm",
};

// The brackets that LaTeX names by words, as the fields or Greek elements that show them. Each
// word is set aside as one noncharacter from kBracketWordFirst on until the fields are written,
// so that a script takes it as a whole.
struct BracketWord {
  View word;  // after the backslash
  View written;
};
constexpr char16_t kLeftAngleGreek[] = {u'\\', model::symbol::kLeftAngle, u' ', 0};
constexpr char16_t kRightAngleGreek[] = {u'\\', model::symbol::kRightAngle, u' ', 0};
constexpr char16_t kLeftCeilingGreek[] = {u'\\', model::symbol::kLeftCeiling, u' ', 0};
constexpr char16_t kRightCeilingGreek[] = {u'\\', model::symbol::kRightCeiling, u' ', 0};
constexpr char16_t kLeftFloorGreek[] = {u'\\', model::symbol::kLeftFloor, u' ', 0};
constexpr char16_t kRightFloorGreek[] = {u'\\', model::symbol::kRightFloor, u' ', 0};
constexpr BracketWord kBracketWords[] = {
    {u"langle", kLeftAngleGreek},   {u"rangle", kRightAngleGreek},  {u"lceil", kLeftCeilingGreek},
    {u"rceil", kRightCeilingGreek}, {u"lfloor", kLeftFloorGreek},   {u"rfloor", kRightFloorGreek},
    {u"vert", u"\\MFRMplain{|}"},   {u"lvert", u"\\MFRMplain{|}"},  {u"rvert", u"\\MFRMplain{|}"},
    {u"Vert", u"\\MFRMplain{||}"},  {u"lVert", u"\\MFRMplain{||}"}, {u"rVert", u"\\MFRMplain{||}"},
    {u"|", u"\\MFRMplain{||}"},
};
constexpr char16_t kBracketWordFirst = u'\uFDE0';
static_assert(std::size(kBracketWords) <= 16);  // the noncharacters end at U+FDEF

const BracketWord* bracketWordOf(char16_t c) {
  if (c < kBracketWordFirst || c >= kBracketWordFirst + std::size(kBracketWords)) return nullptr;
  return &kBracketWords[c - kBracketWordFirst];
}

// The last three rewrites in one pass: every "+", "-" and "=" becomes a plain field, as do the
// signs of isSign and the escaped braces, every digit an upright field, and every ASCII letter
// outside a backslash word an italic field, each of its own. So does every visible character
// beyond ASCII (a Polish letter, "€", "α", "≤"; a surrogate pair as one), which the reader would
// otherwise skip as text between commands; the reader turns those the documents cannot store
// into Greek elements or leaves them out. "\#" opens an upright field and "\~" closes one.
// Done one after the other, none of these would change what the next one finds: the fields they
// write hold no further operator or digit, and their names are backslash words.
struct Fields {
  template <typename Out>
  void operator()(View s, Out& out) const {
    bool word = false;  // whether the letters at hand follow a backslash
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char16_t c = s[i];
      if (isAsciiLetter(c)) {
        if (i == 0 || !isAsciiLetter(s[i - 1])) word = i > 0 && s[i - 1] == u'\\';
        if (word) {
          out.put(c);
        } else {
          out.put(kPlain);
          out.put(c);
          out.put(u'}');
        }
      } else if (c == u'+' || c == u'-' || c == u'=' ||
                 (isSign(c) && (i == 0 || s[i - 1] != u'\\'))) {
        out.put(kPlain);
        out.put(c);
        out.put(u'}');
      } else if (const BracketWord* bracket = bracketWordOf(c)) {
        out.put(bracket->written);
      } else if (c == kOpenBrace || c == kCloseBrace) {
        out.put(kPlain);
        out.put(c == kOpenBrace ? u"\\(" : u"\\)");
        out.put(u'}');
      } else if (isDigit(c)) {
        out.put(kNumber);
        out.put(c);
        out.put(u'}');
      } else if (c == u'\\' && i + 1 < s.size() && s[i + 1] == u'#') {
        out.put(kNumber);
        ++i;
      } else if (c == u'\\' && i + 1 < s.size() && s[i + 1] == u'~') {
        out.put(u'}');
        ++i;
      } else if (isVisibleBeyondAscii(c)) {
        out.put(kPlain);
        out.put(c);
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1]))
          out.put(s[++i]);
        out.put(u'}');
      } else {
        out.put(c);
      }
    }
  }
};

// The text and the rewrites, in the order the import applies them. Each rewrite reads the text
// once and writes it anew, copying unchanged stretches in bulk; editing in place would move the
// tail of the text once per change, which grows with the square of its length. The text and its
// spare buffer trade places after each rewrite and keep their room, as do the work arrays, so
// that a long text is not paid for again in fresh memory by every pass.
class Rewriter {
 public:
  explicit Rewriter(QStringView normalized)
      : m_text(reinterpret_cast<const char16_t*>(normalized.utf16()),
               std::size_t(normalized.size())) {}

  // Drops every word of `kSizeWords` (a whole backslash word, not the start of a longer one
  // such as \leftarrow) and the "." that stands for no bracket after one, and sets aside every
  // word of `kBracketWords`.
  void rewriteBracketWords() {
    const View v = m_text;
    std::size_t at = find(v, u'\\');
    if (at == npos) return;
    Text& out = startOutput();
    std::size_t from = 0;
    for (; at != npos; at = find(v, u'\\', at + 1)) {
      std::size_t end = at + 1;
      while (end < v.size() && isAsciiLetter(v[end])) ++end;
      if (end == at + 1 && end < v.size() && v[end] == u'|') ++end;  // "\|"
      const View word = v.substr(at + 1, end - at - 1);
      const auto bracket = std::find_if(std::begin(kBracketWords), std::end(kBracketWords),
                                        [word](const BracketWord& b) { return b.word == word; });
      if (bracket != std::end(kBracketWords)) {
        out.append(v, from, at - from);
        out += char16_t(kBracketWordFirst + (bracket - std::begin(kBracketWords)));
        from = end;
        at = from - 1;
        continue;
      }
      if (std::find(std::begin(kSizeWords), std::end(kSizeWords), word) == std::end(kSizeWords))
        continue;
      out.append(v, from, at - from);
      std::size_t next = end;
      while (next < v.size() && v[next] == u' ') ++next;
      from = next < v.size() && v[next] == u'.' ? next + 1 : end;
      at = from - 1;
    }
    out.append(v, from);
    finishOutput();
  }

  // Wraps the single character (or backslash word) after every `mark` that is not followed by
  // a group in braces: x^2 becomes x^{2}. At the very end a blank stands in for the missing
  // script, so that the mark still gets a group to own.
  void braceScriptsAfter(char16_t mark) {
    const View v = m_text;
    std::size_t at = find(v, mark);
    if (at == npos) return;
    Text& out = startOutput();
    std::size_t from = 0;
    for (; at != npos; at = find(v, mark, from)) {
      const std::size_t script = at + 1;
      out.append(v, from, script - from);
      from = script;
      if (script < v.size() && v[script] == u'{') continue;
      if (script == v.size()) {
        out.append(u"{ }");
        break;
      }
      from = scriptEnd(v, script);
      out += u'{';
      out.append(v, script, from - script);
      out += u'}';
    }
    out.append(v, std::min(from, v.size()));
    finishOutput();
  }

  // Rewrites every integral of one form: its limits become the first two groups and the
  // integrand the third. All positions (and whether a limit group closes at all) are worked out
  // on the text as it is, and the edits are then applied in one pass. That gives the same text
  // as rewriting the integrals one by one from the left: the edits of two integrals meet only
  // where an integrand that holds another integral ends with it, and there the inner one's
  // brace goes first.
  void rewriteIntegrals(const IntegralForm& form) {
    const View v = m_text;
    std::size_t at = find(v, form.written);
    if (at == npos) return;
    const std::size_t n = v.size();
    matchPairs(u'{', u'}');
    findIntegrandStops();

    m_edits.clear();
    std::size_t count = 0;
    for (; at != npos; at = find(v, form.written, at + 1)) {
      const std::size_t afterName = at + form.written.size();
      std::size_t integrandAt = afterName;
      if (form.secondMark) {
        // A limit group that never closes leaves the integral as it was written.
        const std::size_t firstEnd = m_partner[afterName - 1];
        if (firstEnd == npos) continue;
        const std::size_t second = firstEnd + 1;
        const bool secondGroup =
            second + 1 < n && v[second] == form.secondMark && v[second + 1] == u'{';
        if (secondGroup && m_partner[second + 1] == npos) continue;
        m_edits.push_back({at, form.written.size(), form.converted, count});
        if (secondGroup) {
          m_edits.push_back({second, 1, {}, count});
          integrandAt = m_partner[second + 1] + 1;
        } else {
          m_edits.push_back({second, 0, u"{}", count});
          integrandAt = second;
        }
      } else {
        // What the limit forms left (their groups never close) stays as it was written.
        if (afterName < n && (v[afterName] == u'_' || v[afterName] == u'^')) continue;
        m_edits.push_back({at, form.written.size(), form.converted, count});
      }
      if (integrandAt == n || v[integrandAt] != u'{') {
        m_edits.push_back({integrandAt, 0, u"{", count});
        m_edits.push_back({m_stop[integrandAt], 0, u"}", count});
      }
      ++count;
    }
    applyEdits();
  }

  // Wraps the single character (or backslash word) before every `mark` that does not follow a
  // group in braces: x^ becomes {x}^. Scanning goes from the right and skips a wrapped base, so
  // a base is never taken for a mark of its own; at the very start a blank stands in for the
  // missing base.
  void braceBasesBefore(char16_t mark) {
    const View v = m_text;
    m_bases.clear();  // first and last character of each base, from the right
    bool blankBase = false;
    for (std::size_t i = v.rfind(mark); i != npos; i = i > 0 ? v.rfind(mark, i - 1) : npos) {
      if (i == 0) {
        blankBase = true;
        break;
      }
      if (v[i - 1] == u'}') continue;
      const std::size_t word = backslashWordStart(v, i - 1);
      const std::size_t first = word != npos ? word : i - 1;
      m_bases.push_back({first, i - 1});
      if (first == 0) break;
      i = first;
    }
    if (m_bases.empty() && !blankBase) return;
    Text& out = startOutput();
    out.reserve(v.size() + 2 * m_bases.size() + 3);
    if (blankBase) out.append(u"{ }");
    std::size_t from = 0;
    for (auto base = m_bases.rbegin(); base != m_bases.rend(); ++base) {
      out.append(v, from, base->first - from);
      out += u'{';
      out.append(v, base->first, base->second + 1 - base->first);
      out += u'}';
      from = base->second + 1;
    }
    out.append(v, from);
    finishOutput();
  }

  // Turns base^{sup}, base_{sub} and their combinations into the reordered script commands.
  // Only script marks are removed and only command names inserted, so the braces pair up the
  // same way before and after every rewrite and can all be matched once, up front.
  void convertScripts() {
    static constexpr View kCommands[] = {
        {}, u"\\MFRMrhi", u"\\MFRMtlo", u"\\MFRMxboth", u"\\MFRMuboth"};
    constexpr char kDropped = 5;
    const View v = m_text;
    if (find(v, u'^') == npos && find(v, u'_') == npos) return;
    const std::size_t n = v.size();
    matchPairs(u'{', u'}');
    // For each character: the index of the command that goes before it, or kDropped.
    m_flags.assign(n, 0);
    std::size_t scripts = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const char16_t c = v[i];
      if ((c != u'^' && c != u'_') || m_flags[i] == kDropped || v[i + 1] != u'{' ||
          v[i - 1] != u'}')
        continue;
      const std::size_t base = m_partner[i - 1];
      const std::size_t end = m_partner[i + 1];
      if (base == npos || end == npos) continue;
      const bool sup = c == u'^';
      const std::size_t other = end + 1;
      const bool both = other + 1 < n && v[other] == (sup ? u'_' : u'^') && v[other + 1] == u'{' &&
                        m_partner[other + 1] != npos;
      m_flags[base] = char(both ? (sup ? 3 : 4) : (sup ? 1 : 2));
      m_flags[i] = kDropped;
      if (both) m_flags[other] = kDropped;
      ++scripts;
    }
    if (scripts == 0) return;
    Text& out = startOutput();
    out.reserve(n + scripts * kCommands[3].size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!m_flags[i]) continue;
      out.append(v, from, i - from);
      if (m_flags[i] == kDropped) {
        from = i + 1;
      } else {
        out.append(kCommands[int(m_flags[i])]);
        from = i;
      }
    }
    out.append(v, from);
    finishOutput();
  }

  // Every occurrence of `needle`, scanning from the left without overlaps.
  void replace(View needle, View with) {
    const View v = m_text;
    std::size_t at = find(v, needle);
    if (at == npos) return;
    Text& out = startOutput();
    std::size_t from = 0;
    for (; at != npos; at = find(v, needle, from)) {
      out.append(v, from, at - from);
      out.append(with);
      from = at + needle.size();
    }
    out.append(v, from);
    finishOutput();
  }

  // \sqrt[3]{x} becomes \sqrt{3}{x}: the optional degree becomes the first group. A "[" without
  // its "]" stays as it is.
  void convertRootDegrees() {
    if (find(m_text, u"t[") == npos) return;
    matchPairs(u'[', u']');
    for (std::size_t i = 1; i + 1 < m_text.size(); ++i) {
      if (m_text[i] != u'[' || m_text[i - 1] != u't' || m_partner[i] == npos) continue;
      m_text[m_partner[i]] = u'}';
      m_text[i] = u'{';
    }
  }

  // Every other \sqrt has its degree as the first group by now. One still followed by "[" has
  // a degree that never closes; as a root it would read as a command named "\MFRMroot[", so it
  // stays as it was written.
  void convertRootsWithDegree() {
    constexpr View kWritten = u"\\sqrt";
    const View v = m_text;
    std::size_t at = find(v, kWritten);
    if (at == npos) return;
    Text& out = startOutput();
    std::size_t from = 0;
    for (; at != npos; at = find(v, kWritten, at + 1)) {
      const std::size_t after = at + kWritten.size();
      if (after < v.size() && v[after] == u'[') continue;
      out.append(v, from, at - from);
      out.append(u"\\MFRMroot");
      from = after;
    }
    out.append(v, from);
    finishOutput();
  }

  bool contains(View needle) const { return find(m_text, needle) != npos; }

  // The text after the last rewrite, which turns operators, digits and letters into fields.
  QString withFields() const {
    Counter counter;
    Fields()(View(m_text), counter);
    QString out(qsizetype(counter.size()), Qt::Uninitialized);
    Writer writer(reinterpret_cast<char16_t*>(out.data()));
    Fields()(View(m_text), writer);
    return out;
  }

 private:
  Text& startOutput() {
    m_spare.clear();
    return m_spare;
  }
  void finishOutput() { std::swap(m_text, m_spare); }

  // For every opening character the index of its partner and for every closing one the index
  // of its opening one, counting nesting; npos for one without partner and for every other
  // character. Matching with one stack over the whole text gives, for each opening character,
  // the same partner as counting forward from it.
  void matchPairs(char16_t open, char16_t close) {
    m_partner.assign(m_text.size(), npos);
    m_stack.clear();
    for (std::size_t i = 0; i < m_text.size(); ++i) {
      if (m_text[i] == open) {
        m_stack.push_back(i);
      } else if (m_text[i] == close && !m_stack.empty()) {
        m_partner[i] = m_stack.back();
        m_partner[m_stack.back()] = i;
        m_stack.pop_back();
      }
    }
  }

  // The integrand of an integral without a group of its own runs to the first "+", "-" or "="
  // at its own level of braces, and never past a "}" that closes a group the integral stands
  // in: \frac{\int x}{2} must keep its denominator out of the integrand. Needs the braces
  // matched.
  void findIntegrandStops() {
    const std::size_t n = m_text.size();
    m_stop.assign(n + 1, n);
    for (std::size_t q = n; q-- > 0;) {
      const char16_t c = m_text[q];
      if (c == u'+' || c == u'-' || c == u'=' || c == u'}') {
        m_stop[q] = q;
      } else if (c == u'{') {
        // A group that never closes holds the rest of the text, so no stop follows it.
        m_stop[q] = m_partner[q] == npos ? n : m_stop[m_partner[q] + 1];
      } else {
        m_stop[q] = m_stop[q + 1];
      }
    }
  }

  // Applies `m_edits`, given group by group in ascending order but in any order of positions.
  // A counting sort orders them by position and keeps the order in which they were given; at
  // one position insertions go first, those of a higher group before a lower one, and a
  // replacement last (there is at most one).
  void applyEdits() {
    const View v = m_text;
    const std::size_t n = v.size();
    m_slots.assign(n + 2, 0);
    std::size_t extra = 0;
    for (const Edit& e : m_edits) {
      ++m_slots[e.pos + 1];
      extra += e.text.size();
    }
    for (std::size_t pos = 0; pos <= n; ++pos) m_slots[pos + 1] += m_slots[pos];
    m_sorted.resize(m_edits.size());
    for (const Edit& e : m_edits) m_sorted[m_slots[e.pos]++] = &e;
    // Each slot now holds the end of its position's edits, which is where the next one starts.

    Text& out = startOutput();
    out.reserve(n + extra);
    std::size_t from = 0;
    for (std::size_t at = 0; at < m_sorted.size();) {
      const std::size_t pos = m_sorted[at]->pos;
      const std::size_t end = m_slots[pos];
      out.append(v, from, pos - from);
      from = pos;
      const Edit* replacement = nullptr;
      // The runs of one group, last group first.
      for (std::size_t runEnd = end; runEnd > at;) {
        std::size_t runBegin = runEnd - 1;
        while (runBegin > at && m_sorted[runBegin - 1]->group == m_sorted[runEnd - 1]->group)
          --runBegin;
        for (std::size_t k = runBegin; k < runEnd; ++k) {
          if (m_sorted[k]->removed > 0) {
            replacement = m_sorted[k];
          } else {
            out.append(m_sorted[k]->text);
          }
        }
        runEnd = runBegin;
      }
      if (replacement) {
        out.append(replacement->text);
        from = pos + replacement->removed;
      }
      at = end;
    }
    out.append(v, from);
    finishOutput();
  }

  Text m_text;
  Text m_spare;
  std::vector<std::size_t> m_partner;
  std::vector<std::size_t> m_stack;
  std::vector<std::size_t> m_stop;
  std::vector<char> m_flags;
  std::vector<std::pair<std::size_t, std::size_t>> m_bases;
  std::vector<Edit> m_edits;
  std::vector<std::size_t> m_slots;
  std::vector<const Edit*> m_sorted;
};

}  // namespace

QString RAWLaTeXToEq(QStringView source) {
  // Native markup and MathML are for the readers after this one.
  if (source.contains(u"\\MFRM") || source.contains(u"<math") || source.contains(u"<mrow"))
    return source.toString();

  QString normalized = source.toString();
  normalized.replace(QStringLiteral("\\{"), QChar(kOpenBrace))
      .replace(QStringLiteral("\\}"), QChar(kCloseBrace));
  markup::NormalizeMarkup(normalized);
  Rewriter s(normalized);
  normalized.clear();

  s.rewriteBracketWords();
  s.braceScriptsAfter(u'_');
  s.braceScriptsAfter(u'^');

  // Each search is a pass over the whole text, so forms that cannot occur are not looked for.
  if (s.contains(u"\\int")) {
    s.rewriteIntegrals({u"\\int_{", u"\\MFRMint{", u'^'});
    s.rewriteIntegrals({u"\\int^{", u"\\MFRMzint{", u'_'});
    s.rewriteIntegrals({u"\\int", u"\\MFRMint{}{}", 0});
  }

  s.braceBasesBefore(u'^');
  s.braceBasesBefore(u'_');
  s.convertScripts();

  s.replace(u"\\frac{", u"\\MFRMfrac{");
  s.replace(u"\\ds", u"");
  s.replace(u"\\displaystyle", u"");
  const bool roots = s.contains(u"\\sqrt");
  if (roots) s.replace(u"\\sqrt{", u"\\MFRMroot{}{");
  s.convertRootDegrees();
  if (roots) s.convertRootsWithDegree();

  return s.withFields();
}

}  // namespace formulant::convert
