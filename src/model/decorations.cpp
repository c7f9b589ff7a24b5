/*
 * Holds the fixed table of every decoration and the lookups that the model, markup, export and
 * parser use to resolve a decoration by its command name, its MathML sign or its enclosure
 * notation. Small constexpr builders fill in the fields that follow from a decoration's family,
 * such as its template kind, its place, and whether it has arrow lines, a MathML sign or an
 * enclosure notation. Every lookup is a linear scan of the table that returns the first match, so
 * the order of entries decides which of two same-named entries wins.
 */
#include "decorations.h"

#include <array>

#include "eqbody.h"

namespace formulant::model {
namespace {

using enum MarkPlace;
using enum MarkShape;
using T = Tip;

// The three arrow lines that recur in the table: a head at the right end, at the left end, or at
// both.
constexpr ArrowLine kRight{T::None, T::Head};
constexpr ArrowLine kLeft{T::Head, T::None};
constexpr ArrowLine kBoth{T::Head, T::Head};

// Builds an unlabelled TEdecor mark over or under the body; it has no arrow lines and no notation,
// so FindEnclosure never returns it.
constexpr Decoration mark(const char16_t* name, MarkPlace place, MarkShape shape, char16_t mathml,
                          const char* spoken) {
  return {.name = name,
          .kind = TEdecor,
          .place = place,
          .shape = shape,
          .mathml = mathml,
          .spoken = spoken};
}
// Builds a TEdecor arrow drawn over or under the body from one line; `doubled` gives the
// double-line variant, for example "Overrightarrow", which differs from "overrightarrow" only by
// case and that flag.
constexpr Decoration arrowMark(const char16_t* name, MarkPlace place, ArrowLine line,
                               char16_t mathml, const char* spoken, bool doubled = false) {
  return {.name = name,
          .kind = TEdecor,
          .place = place,
          .shape = Arrow,
          .upper = line,
          .doubled = doubled,
          .mathml = mathml,
          .spoken = spoken};
}
// Builds an enclosure. Its place follows from its shape: Box is drawn Around and each strike goes
// Through. Its MathML sign stays 0, and only its notation identifies it to FindEnclosure.
constexpr Decoration enclosure(const char16_t* name, MarkShape shape, const char16_t* notation,
                               const char* spoken) {
  return {.name = name,
          .kind = TEdecor,
          .place = shape == Box ? Around : Through,
          .shape = shape,
          .notation = notation,
          .spoken = spoken};
}
// Builds a brace or bracket that carries a label: TEdecorH stands Over (its label sits in IndH),
// and any other kind stands Under (its label sits in IndL).
constexpr Decoration labelled(const char16_t* name, TTemplate kind, MarkShape shape,
                              char16_t mathml, const char* spoken) {
  return {.name = name,
          .kind = kind,
          .place = kind == TEdecorH ? Over : Under,
          .shape = shape,
          .mathml = mathml,
          .spoken = spoken};
}
// Builds a TExarrow that stands Alone with its texts. `lower` defaults to an absent line, so only
// entries such as "xtofrom" or "xrightleftharpoons" draw a second arrow. "xlongequal" has no tips
// at all, so its upper line is not present() and only `doubled` gives it its shape.
constexpr Decoration arrow(const char16_t* name, ArrowLine upper, char16_t mathml,
                           const char* spoken, ArrowLine lower = {}, bool doubled = false) {
  return {.name = name,
          .kind = TExarrow,
          .place = Alone,
          .shape = Arrow,
          .upper = upper,
          .lower = lower,
          .doubled = doubled,
          .mathml = mathml,
          .spoken = spoken};
}

// The palette order. "overbrace", "underbrace", "overbracket" and "underbracket" each appear
// twice, once as TEdecor and once as a labelled kind. FindDecoration with TENone therefore returns
// the earlier TEdecor entry, and a kind must be passed to reach the labelled one.
constexpr std::array kDecorations = {
    mark(u"underline", Under, Line, u'_', "podkreślenie"),
    arrowMark(u"overrightarrow", Over, kRight, u'\u2192', "strzałka w prawo nad"),
    arrowMark(u"overleftarrow", Over, kLeft, u'\u2190', "strzałka w lewo nad"),
    arrowMark(u"overleftrightarrow", Over, kBoth, u'\u2194', "strzałka w obie strony nad"),
    arrowMark(u"Overrightarrow", Over, kRight, u'\u21D2', "podwójna strzałka w prawo nad", true),
    arrowMark(u"overrightharpoon", Over, {T::None, T::BarbUp}, u'\u21C0', "harpun w prawo nad"),
    arrowMark(u"overleftharpoon", Over, {T::BarbUp, T::None}, u'\u21BC', "harpun w lewo nad"),
    arrowMark(u"underrightarrow", Under, kRight, u'\u2192', "strzałka w prawo pod"),
    arrowMark(u"underleftarrow", Under, kLeft, u'\u2190', "strzałka w lewo pod"),
    arrowMark(u"underleftrightarrow", Under, kBoth, u'\u2194', "strzałka w obie strony pod"),
    mark(u"overbrace", Over, Brace, u'\u23DE', "klamra nad"),
    mark(u"underbrace", Under, Brace, u'\u23DF', "klamra pod"),
    mark(u"overbracket", Over, Bracket, u'\u23B4', "nawias kwadratowy nad"),
    mark(u"underbracket", Under, Bracket, u'\u23B5', "nawias kwadratowy pod"),
    mark(u"overgroup", Over, Group, u'\u23E0', "łuk nad"),
    mark(u"undergroup", Under, Group, u'\u23E1', "łuk pod"),
    mark(u"utilde", Under, Tilde, u'~', "tylda pod"),
    mark(u"mathring", Over, Ring, u'\u02DA', "kółko nad"),
    mark(u"dddot", Over, ThreeDots, u'\u20DB', "trzy kropki nad"),
    mark(u"ddddot", Over, FourDots, u'\u20DC', "cztery kropki nad"),
    mark(u"overlinesegment", Over, Segment, u'\u2015', "odcinek nad"),
    mark(u"underlinesegment", Under, Segment, u'\u2015', "odcinek pod"),
    enclosure(u"boxed", Box, u"box", "ramka"),
    enclosure(u"cancel", StrikeUp, u"updiagonalstrike", "przekreślenie"),
    enclosure(u"bcancel", StrikeDown, u"downdiagonalstrike", "przekreślenie w dół"),
    enclosure(u"xcancel", StrikeBoth, u"updiagonalstrike downdiagonalstrike",
              "przekreślenie na krzyż"),
    enclosure(u"sout", StrikeFlat, u"horizontalstrike", "przekreślenie poziome"),
    Decoration{.name = u"not",
               .kind = TEdecor,
               .place = Through,
               .shape = Negation,
               .mathml = u'\u0338',
               .spoken = "zaprzeczenie"},
    labelled(u"overbrace", TEdecorH, Brace, u'\u23DE', "klamra nad"),
    labelled(u"overbracket", TEdecorH, Bracket, u'\u23B4', "nawias kwadratowy nad"),
    labelled(u"underbrace", TEdecorL, Brace, u'\u23DF', "klamra pod"),
    labelled(u"underbracket", TEdecorL, Bracket, u'\u23B5', "nawias kwadratowy pod"),
    arrow(u"xrightarrow", kRight, u'\u2192', "strzałka w prawo"),
    arrow(u"xleftarrow", kLeft, u'\u2190', "strzałka w lewo"),
    arrow(u"xleftrightarrow", kBoth, u'\u2194', "strzałka w obie strony"),
    arrow(u"xRightarrow", kRight, u'\u21D2', "podwójna strzałka w prawo", {}, true),
    arrow(u"xLeftarrow", kLeft, u'\u21D0', "podwójna strzałka w lewo", {}, true),
    arrow(u"xLeftrightarrow", kBoth, u'\u21D4', "podwójna strzałka w obie strony", {}, true),
    arrow(u"xhookrightarrow", {T::Hook, T::Head}, u'\u21AA', "strzałka z hakiem w prawo"),
    arrow(u"xhookleftarrow", {T::Head, T::Hook}, u'\u21A9', "strzałka z hakiem w lewo"),
    arrow(u"xmapsto", {T::Bar, T::Head}, u'\u21A6', "strzałka odwzorowania"),
    arrow(u"xtwoheadrightarrow", {T::None, T::TwoHeads}, u'\u21A0',
          "strzałka z dwoma grotami w prawo"),
    arrow(u"xtwoheadleftarrow", {T::TwoHeads, T::None}, u'\u219E',
          "strzałka z dwoma grotami w lewo"),
    arrow(u"xrightharpoonup", {T::None, T::BarbUp}, u'\u21C0', "harpun w prawo"),
    arrow(u"xrightharpoondown", {T::None, T::BarbDown}, u'\u21C1', "harpun w prawo w dół"),
    arrow(u"xleftharpoonup", {T::BarbUp, T::None}, u'\u21BC', "harpun w lewo"),
    arrow(u"xleftharpoondown", {T::BarbDown, T::None}, u'\u21BD', "harpun w lewo w dół"),
    arrow(u"xrightleftharpoons", {T::None, T::BarbUp}, u'\u21CC', "harpuny w prawo i w lewo",
          {T::BarbDown, T::None}),
    arrow(u"xleftrightharpoons", {T::BarbUp, T::None}, u'\u21CB', "harpuny w lewo i w prawo",
          {T::None, T::BarbDown}),
    arrow(u"xtofrom", kRight, u'\u21C4', "strzałki w prawo i w lewo", kLeft),
    arrow(u"xlongequal", {}, u'=', "znak równości", {}, true),
};

}  // namespace

// A view of the static table; it stays valid for the whole run.
std::span<const Decoration> Decorations() {
  return kDecorations;
}

// Compares names case-sensitively and in full, with no backslash. For example, "overbrace" with
// TEdecorH skips the TEdecor entry and returns the labelled one.
const Decoration* FindDecoration(QStringView name, TTemplate kind) {
  for (const Decoration& d : kDecorations)
    if ((kind == TENone || d.kind == kind) && name == QStringView(d.name)) return &d;
  return nullptr;
}

// The name comes from the text of the element's Char label. Because the element's own kind is
// passed, a name that the table has only for another kind gives null: a TEdecorL element labelled
// "overbrace" finds nothing.
const Decoration* DecorationOf(const TEqbody& e) {
  return e.Char && IsDecorationKind(e.FTemplate) ? FindDecoration(e.Char->text(), e.FTemplate)
                                                 : nullptr;
}

// Returns the address of the member slot whether or not that slot holds an element, so the caller
// must still check that it is filled.
const PEqBody* DecorationLabel(const TEqbody& e) {
  return e.FTemplate == TEdecorH ? &e.IndH : e.FTemplate == TEdecorL ? &e.IndL : nullptr;
}

// All three keys must match, because one sign is shared by several entries. "overrightarrow" and
// "underrightarrow" differ only by place, and the TEdecor and TEdecorH "overbrace" differ only by
// kind.
const Decoration* FindDecorationByMathML(char16_t c, MarkPlace place, TTemplate kind) {
  for (const Decoration& d : kDecorations)
    if (d.mathml == c && d.place == place && d.kind == kind) return &d;
  return nullptr;
}

// Only the five enclosures have a notation. The match is against the whole string, so "xcancel" is
// found only by both strikes together, in the table's order.
const Decoration* FindEnclosure(QStringView notation) {
  for (const Decoration& d : kDecorations)
    if (d.notation && notation == QStringView(d.notation)) return &d;
  return nullptr;
}

}  // namespace formulant::model
