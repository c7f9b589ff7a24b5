#pragma once

#include "model/eqbody.h"

namespace formulant::render {

/// Lays out `element` and everything below it: a bottom-up pass that gets every size right, then
/// a top-down pass that places every child relative to its parent's final place. Writes `Left`,
/// `Top`, `Width`, `Height`, `Baseline` and `IndBody` of elements, labels and text fields, in
/// panel pixels. The element's own `Left` and `Top` are kept. Afterwards the geometry is a fixed
/// point: laying out any element again changes nothing. Rows are walked in loops; only nesting
/// recurses.
void repaint(model::TEqbody& element);
/// The same after a change to `changed` alone (one of `element`'s descendants, or `element`
/// itself; its text, its contents), the rest being as the last layout left it: only what the
/// change can move is laid out again, with the same result as laying out everything.
void repaint(model::TEqbody& element, model::TEqbody& changed);

/// How many layouts `repaint` has made so far (of any formula): what is worked out from a laid-out
/// tree stays valid while this count stays the same.
unsigned LayoutCount();

/// Lays out one element from its children's current sizes, and places its children, labels and
/// text field relative to its own `Left` and `Top` (what the element's `Paint` does besides
/// drawing).
void LayoutElement(model::TEqbody& element);

/// The baseline's offset from the top of `e`: Round(Height × Baseline).
int Ascent(const model::TEqbody& e);

/// Whether a large operator's sign is an integral's (∫, ∮, ∬, ...), which stands lower than a
/// sum's and whose symbol-list record is placed as the integral's.
bool IntegralSign(const model::TEqbody& e);

/// The fraction bar of a `TEfrac`: its offset from the element's top (the numerator's height
/// plus 2) and its pen width for the screen (Round(H × 0.02), at least 1, at most 3) and for
/// pictures (no upper limit).
int FractionBarOffset(const model::TEqbody& frac);
int FractionBarWidth(const model::TEqbody& frac, bool picture);

/// The room between two stacks side by side, the columns of a matrix, beyond the row's gap; 0
/// between any other elements.
int ColumnGap(const model::TEqbody& left, const model::TEqbody& right);

/// The radical's overbar of a `TEroot`, relative to the element's left and top edges: it runs
/// from x = `from` to x = `to` (end excluded) at height y, with a pen 1 pixel wide.
struct RootBar {
  int from;
  int to;
  int y;
};
RootBar RootOverbar(const model::TEqbody& root);

/// The Symbol characters of a tall parenthesis, drawn from three pieces above 80 pixels.
inline constexpr int kTallBracketHeight = 80;

}  // namespace formulant::render
