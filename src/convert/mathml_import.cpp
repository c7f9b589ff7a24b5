#include "mathml_import.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "markup/reader.h"
#include "markup/tables.h"
#include "mathml_constructs.h"
#include "textsearch.h"

namespace formulant::convert {

namespace {

struct Substitution {
  std::u16string_view find;
  std::u16string_view with;
};

// Applied in this order, each to all its occurrences before the next. The empty groups "{}"
// complete a command to three groups, which is where the reader ends it; "@mfenced" keeps the
// bracket attributes of a fenced row through the removal of attributes.
constexpr Substitution kTable[] = {
    {u"<mrow></mrow>", u""},
    {u"<mrow>", u"{"},
    {u"</mrow>", u"}"},
    {u"<msup>", u"{\\MFRMrhi"},
    {u"</msup>", u"{}}"},
    {u"<msub>", u"{\\MFRMtlo"},
    {u"</msub>", u"{}}"},
    {u"<msubsup>", u"{\\MFRMuboth"},
    {u"</msubsup>", u"{}}"},
    {u"<mn>", u"{\\MFRMnplain{"},
    {u"</mn>", u"}{}{}}"},
    {u"<mo>&", u"{{\\"},
    {u"<mi>&", u"{{\\"},
    {u";</mi>", u"}}"},
    {u"<mo>(</mo>", u"@mfenced open='(' close=')'>"},
    {u"<mo>)</mo>", u"}"},
    {u"<mo>[</mo>", u"@mfenced open='[' close=']'>"},
    {u"<mo>]</mo>", u"}"},
    {u"<mo>{</mo>", u"@mfenced open='{' close='}'>"},
    {u"<mo>}</mo>", u"}"},
    {u"<mi>", u"{\\MFRMplain{"},
    {u"</mi>", u"}{}{}}"},
    {u"<mo>sum</mo>", u"\\MFRMsum"},
    {u"<mo>int</mo>", u"\\MFRMint"},
    {u"<mo>prod</mo>", u"\\MFRMprod"},
    {u"<mo>lim</mo>", u"\\MFRMlim{\\lim}"},
    {u"<munderover>", u" "},
    {u"</munderover>", u" "},
    {u";</mo>", u"}{}{}}"},
    {u"<mo>", u"{\\MFRMplain{"},
    {u"</mo>", u"}{}{}}"},
    {u"InvisibleTimes", u"MFRMplain{ }"},
    {u"PlusMinus", u"pm"},
    {u"@mfenced>", u"@mfenced open='(' close=')'>"},
    {u"@mfenced", u"{\\MFRMrbrackets"},
    {u"open='('", u"{\\left("},
    {u"close=')'", u"}{\\right)}"},
    {u"open='['", u"{\\left["},
    {u"close=']'", u"}{\\right]}"},
    {u"open='{'", u"{\\left\\{"},
    {u"close='}'", u"}{\\right\\}}"},
    {u"</mfenced>", u"}"},
    {u"<mroot>", u"{\\MFRMrroot"},
    {u"</mroot>", u"{}}"},
    {u"<msqrt>", u"{\\MFRMroot{}"},
    {u"</msqrt>", u"{}}"},
    {u"<mfrac>", u"{\\frac"},
    {u"</mfrac>", u"{}}"},
    {u"infin", u"infty"},
};
static_assert(std::size(kTable) == 49);

// Whether replacing the first occurrence of `find` by `with` can give rise to an occurrence that
// was not in the text before. Such an occurrence overlaps the replacement (or, for an empty one,
// the place where it stood), and the text before the replacement is free of `find`.
constexpr bool canCreateOccurrence(std::u16string_view find, std::u16string_view with) {
  const auto findLength = std::ptrdiff_t(find.size());
  const auto withLength = std::ptrdiff_t(with.size());
  // k: where the new occurrence starts, relative to the start of the replacement.
  for (std::ptrdiff_t k = 1 - findLength; k < std::max<std::ptrdiff_t>(withLength, 1); ++k) {
    bool fits = true;
    for (std::ptrdiff_t j = 0; j < findLength && fits; ++j) {
      const std::ptrdiff_t r = k + j;
      if (r >= 0 && r < withLength && with[r] != find[j]) fits = false;
    }
    if (!fits) continue;
    if (k < 0) {
      // The -k characters before the replacement would be the start of `find`. If `find` also
      // fits there over the occurrence that was replaced, that occurrence was not the first.
      const auto overlap = std::size_t(findLength + k);
      if (find.substr(0, overlap) == find.substr(find.size() - overlap)) continue;
    }
    return true;
  }
  return false;
}

constexpr bool everyPassEnds() {
  // A replacement that can create an occurrence must shorten the text; any other one leaves one
  // occurrence fewer. Either way the replacements of one entry are finite in number.
  for (const Substitution& entry : kTable) {
    if (canCreateOccurrence(entry.find, entry.with) && entry.with.size() >= entry.find.size())
      return false;
  }
  return true;
}
static_assert(everyPassEnds());

using text::find;
using text::Text;
using text::View;

// As long as `entry.find` occurs in `in`, replaces its first occurrence; the result goes to
// `out`. False, with `out` untouched, when there is nothing to replace.
//
// Where no replacement can create an occurrence, the occurrences replaced are those of `in`,
// from the left and without overlaps, so one scan does. Otherwise the next occurrence after a
// replacement at p begins no earlier than p - |find| + 1, since the text before p holds none:
// `out` is the finished part, free of `find`, and the replacement is looked at one character
// at a time, before the rest of `in`, to find occurrences it forms with the text on either
// side.
bool apply(View in, const Substitution& entry, Text& out) {
  const View needle = entry.find;
  const View with = entry.with;
  std::size_t at = find(in, needle);
  if (at == View::npos) return false;
  out.clear();
  std::size_t from = 0;
  if (!canCreateOccurrence(needle, with)) {
    for (; at != View::npos; at = find(in, needle, from)) {
      out.append(in, from, at - from);
      out.append(with);
      from = at + needle.size();
    }
    out.append(in, from);
    return true;
  }

  std::vector<char16_t> pending;  // replacement text still to be looked at, last character first
  const auto replace = [&] { pending.insert(pending.end(), with.rbegin(), with.rend()); };
  for (;;) {
    if (!pending.empty()) {
      out += pending.back();
      pending.pop_back();
      if (View(out).ends_with(needle)) {
        out.resize(out.size() - needle.size());
        replace();
      }
      continue;
    }
    // An occurrence that begins in the finished text and ends in the rest of `in`.
    const View rest = in.substr(from);
    std::size_t start = out.size() >= needle.size() ? out.size() - needle.size() + 1 : 0;
    for (; start < out.size(); ++start) {
      const std::size_t inOut = out.size() - start;
      if (View(out).substr(start) == needle.substr(0, inOut) &&
          rest.starts_with(needle.substr(inOut)))
        break;
    }
    if (start < out.size()) {
      from += needle.size() - (out.size() - start);
      out.resize(start);
      replace();
      continue;
    }
    at = find(in, needle, from);
    if (at == View::npos) break;
    out.append(in, from, at - from);
    from = at + needle.size();
    replace();
  }
  out.append(in, from);
  return true;
}

// The brackets that the table leaves as attribute text (vertical bars, angle brackets, the
// pieces of floor and ceiling, and a missing bracket, all of which the MathML export writes) as
// the bracket names of native markup, so that a bracket element keeps its brackets and its
// contents when it is read back.
void convertOtherBrackets(View in, Text& out) {
  out.clear();
  std::size_t from = 0;
  // The next occurrence of each attribute, looked for again only once passed, so that the text
  // is scanned once however the two are spread.
  std::size_t open = find(in, u"open='");
  std::size_t close = find(in, u"close='");
  for (;;) {
    if (open != View::npos && open < from) open = find(in, u"open='", from);
    if (close != View::npos && close < from) close = find(in, u"close='", from);
    const std::size_t at = std::min(open, close);
    if (at == View::npos) break;
    const bool left = at == open;
    const std::size_t valueAt = at + (left ? 6 : 7);
    const std::size_t end = find(in, u"'", valueAt);
    QString value = end == View::npos
                        ? QString()
                        : QString::fromUtf16(in.data() + valueAt, qsizetype(end - valueAt));
    // The character a bracket shows (its reference was resolved before the table).
    if (value.size() == 1)
      if (const char16_t bracket = BracketOfMathMLCharacter(value.front().unicode()))
        value = QChar(bracket);
    const QString name = markup::BracketCommand(value);
    out.append(in, from, at - from);
    if (end == View::npos || value.size() > 1 || name.isEmpty()) {
      out.append(in, at, valueAt - at);  // not a bracket of ours: left as it stands
      from = valueAt;
      continue;
    }
    const QString native = left ? QStringLiteral("{\\left") + name
                                : QStringLiteral("}{\\right") + name + QStringLiteral("}");
    out.append(reinterpret_cast<const char16_t*>(native.utf16()), std::size_t(native.size()));
    from = end + 1;
  }
  out.append(in, from);
}

// Drops the attributes of every tag: <mi mathvariant='normal'> becomes <mi>.
void removeAttributes(View in, Text& out) {
  enum class State { Outside, InTag, InAttributes };
  State state = State::Outside;
  out.clear();
  for (char16_t c : in) {
    if (c == u'<') {
      state = State::InTag;
    } else if (c == u' ' && state == State::InTag) {
      state = State::InAttributes;
    } else if (c == u'>') {
      state = State::Outside;
    }
    if (state != State::InAttributes) out += c;
  }
}

}  // namespace

QStringView MathMLPrefix(QStringView text) {
  // "<mml:math" and a blank, ">" or "/" after it.
  for (qsizetype at = text.indexOf(u":math"); at >= 0; at = text.indexOf(u":math", at + 1)) {
    const qsizetype after = at + 5;
    if (after < text.size() && !QStringView(u" \t\r\n>/").contains(text[after])) continue;
    qsizetype start = at;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == u'_' ||
                         text[start - 1] == u'-' || text[start - 1] == u'.'))
      --start;
    if (start == at || start == 0 || text[start - 1] != u'<') continue;
    return text.mid(start, at - start + 1);
  }
  return {};
}

QString WithoutMathMLPrefix(QStringView text) {
  const QString prefix = MathMLPrefix(text).toString();
  QString out = text.toString();
  if (prefix.isEmpty()) return out;
  out.replace(u'<' + prefix, QStringLiteral("<"));
  out.replace(QStringLiteral("</") + prefix, QStringLiteral("</"));
  return out;
}

QString MathMLToEq(QStringView source) {
  // Elements with a namespace prefix are read as those without.
  QString normalized = WithoutMathMLPrefix(source);
  markup::NormalizeMarkup(normalized);
  if (!normalized.contains(u"<math") && !normalized.contains(u"<mrow")) return normalized;

  // The text and a spare buffer trade places after each pass and keep their room, so that a
  // long text is not paid for again in fresh memory by every pass.
  Text s = RewriteConstructs(
      View(reinterpret_cast<const char16_t*>(normalized.utf16()), std::size_t(normalized.size())));
  normalized.clear();
  Text spare;
  if (apply(s, {u"<mfenced", u"@mfenced"}, spare)) s.swap(spare);
  removeAttributes(s, spare);
  s.swap(spare);
  for (const Substitution& entry : kTable)
    if (apply(s, entry, spare)) s.swap(spare);
  convertOtherBrackets(s, spare);
  s.swap(spare);
  RestoreSetAside(s);
  return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

}  // namespace formulant::convert
