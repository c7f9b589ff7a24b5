#pragma once

// The marks of decorations (an underline, an arrow, a brace, a frame, a strike-through): the
// room layout gives them and the shapes painting fills, from one set of measures.

#include <QPainterPath>
#include <QRect>

#include "model/decorations.h"
#include "model/eqbody.h"

namespace formulant::render {

using model::DecorationOf;

/// The height of the band a mark over or under a body takes (the gap to the body included), for
/// a body whose font is `fontHeight` high; 0 for a mark that takes no room of its own.
int MarkRoom(const model::Decoration& d, int fontHeight);
/// The room a frame leaves round its body on every side.
int FramePadding(int fontHeight);
/// The room a frame or an arrow with texts keeps clear on its left and right, as a relation's
/// spacing does.
int SideMargin(int fontHeight);
/// The shortest an arrow is drawn.
int ShortestArrow(const model::Decoration& d, int fontHeight);

/// The outline to fill for the mark of `d`: `band` is the rectangle laid out for it (see
/// MarkBand), `axis` the height of the body's middle line, for the marks drawn through it.
QPainterPath MarkPath(const model::Decoration& d, const QRect& band, int fontHeight, int axis);

/// The rectangle of a decoration element's mark: the band between the body and its label, the
/// element itself for a frame, the body for a strike-through.
QRect MarkBand(const model::TEqbody& e, const model::Decoration& d);

}  // namespace formulant::render
