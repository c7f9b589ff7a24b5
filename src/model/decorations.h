#pragma once

// Decorations: marks drawn over, under, around or through an element's body (an underline, an
// arrow or a brace over it, a box, a strike-through, a negation) and arrows that carry a text
// above and below. A decoration is named by its LaTeX command, which its element keeps as the
// text of its label and which the markup, the LaTeX export and the parser use alike.

#include <QStringView>
#include <cstdint>
#include <span>

#include "kinds.h"

namespace formulant::model {

class TEqbody;
class PEqBody;

/// Where a decoration's mark stands against the body.
enum class MarkPlace : std::uint8_t {
  Over,     ///< above the body
  Under,    ///< below the body
  Around,   ///< a frame round the body
  Through,  ///< across the body, taking no room of its own
  Alone,    ///< an arrow with texts above and below and no body
};

/// One end of an arrow's line.
enum class Tip : std::uint8_t {
  None,
  Head,      ///< both barbs
  BarbUp,    ///< the upper barb only (a harpoon)
  BarbDown,  ///< the lower barb only
  Hook,      ///< a hook at the tail (↪)
  Bar,       ///< a bar at the tail (↦)
  TwoHeads,  ///< two heads one after the other (↠)
};

/// What a mark looks like.
enum class MarkShape : std::uint8_t {
  Line,        ///< a rule (underline)
  Arrow,       ///< one or two arrows (see ArrowLines)
  Brace,       ///< a curly brace lying on its side, its point away from the body
  Bracket,     ///< a square bracket lying on its side
  Group,       ///< a rule whose ends bend towards the body
  Segment,     ///< a rule with a short upright stroke at each end
  Box,         ///< a frame
  StrikeUp,    ///< a stroke from the bottom left to the top right
  StrikeDown,  ///< a stroke from the top left to the bottom right
  StrikeBoth,  ///< both strokes
  StrikeFlat,  ///< a horizontal stroke through the middle
  Negation,    ///< a short slant stroke through a relation sign
  Tilde,       ///< a wave
  Ring,        ///< a small circle
  ThreeDots,   ///< three dots in a row
  FourDots,    ///< four dots in a row
};

/// One line of an arrow: its left and right tips, or none for an arrow's absent second line.
struct ArrowLine {
  Tip left = Tip::None;
  Tip right = Tip::None;
  bool present() const { return left != Tip::None || right != Tip::None; }
};

struct Decoration {
  const char16_t* name;  ///< the LaTeX command without its backslash: u"underbrace"
  TTemplate kind;        ///< TEdecor, TEdecorH, TEdecorL or TExarrow
  MarkPlace place;
  MarkShape shape;
  ArrowLine upper{};     ///< an arrow's (upper) line
  ArrowLine lower{};     ///< a second arrow below it (⇌, ⇄), if any
  bool doubled = false;  ///< a double line (⇒, =)
  char16_t mathml = 0;   ///< the sign MathML writes for the mark (⏞, →), 0 for an enclosure
  const char16_t* notation = nullptr;  ///< MathML's menclose notation of an enclosure
  const char* spoken;                  ///< its Polish name for speech and a screen reader
};

/// Every decoration, in the order the palettes offer them.
std::span<const Decoration> Decorations();
/// The decoration named `name` ("underbrace", no backslash) that kind `kind` takes; null for any
/// other. TENone as `kind`: of any kind, the first found.
const Decoration* FindDecoration(QStringView name, TTemplate kind = TENone);
/// The decoration of `kind` whose MathML sign is `c` and that stands at `place`; null for none.
const Decoration* FindDecorationByMathML(char16_t c, MarkPlace place, TTemplate kind);
/// The enclosure whose MathML notation is `notation` ("box", "updiagonalstrike"); null for none.
const Decoration* FindEnclosure(QStringView notation);
/// The decoration of the decoration element `e` by the name its label holds, for its kind;
/// null for any other element or a name the table lacks (or has for another kind).
const Decoration* DecorationOf(const TEqbody& e);
/// The row that holds the label of a labelled decoration (a brace's text): the upper row of
/// TEdecorH, the lower of TEdecorL; null for any other kind.
const PEqBody* DecorationLabel(const TEqbody& e);
/// Whether `kind` is one of the decorations' kinds.
constexpr bool IsDecorationKind(TTemplate kind) {
  return kind == TEdecor || kind == TEdecorH || kind == TEdecorL || kind == TExarrow;
}

}  // namespace formulant::model
