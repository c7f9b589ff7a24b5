#include "marks.h"

#include <QPainterPathStroker>
#include <algorithm>

#include "model/round.h"

namespace formulant::render {
namespace {

using model::Decoration;
using model::MarkPlace;
using model::MarkShape;
using model::MulRound;
using model::Tip;

int thickness(int h) {
  return std::max(1, MulRound(h, 1, 20));
}
int gap(int h) {
  return std::max(1, MulRound(h, 1, 12));
}
// Half the height of an arrow's head.
int headHalf(int h) {
  return std::max(2, MulRound(h, 1, 8));
}
// How far apart the lines of a double arrow and the two arrows of a pair are.
int doubleSpacing(int h) {
  return std::max(2, MulRound(h, 1, 10));
}
int pairSpacing(int h) {
  return 2 * headHalf(h) + gap(h);
}

// The tip at the right end (`sign` 1) or the left end (-1) of a line, at `x` on the height `y`.
void addTip(QPainterPath& p, Tip tip, double x, double y, int sign, int h) {
  const double a = headHalf(h), len = 1.3 * a;
  const auto barbs = [&](double at, bool up, bool down) {
    if (up) {
      p.moveTo(at - sign * len, y - a);
      p.lineTo(at, y);
    }
    if (down) {
      p.moveTo(at, y);
      p.lineTo(at - sign * len, y + a);
    }
  };
  switch (tip) {
    case Tip::None:
      return;
    case Tip::Head:
      barbs(x, true, true);
      return;
    case Tip::BarbUp:
      barbs(x, true, false);
      return;
    case Tip::BarbDown:
      barbs(x, false, true);
      return;
    case Tip::TwoHeads:
      barbs(x, true, true);
      barbs(x - sign * a, true, true);
      return;
    case Tip::Bar:
      p.moveTo(x, y - a);
      p.lineTo(x, y + a);
      return;
    case Tip::Hook: {
      // A half circle at the tail, bending up and back along the line.
      const QRectF circle(x - a / 2, y - a, a, a);
      p.arcMoveTo(circle, 270);
      p.arcTo(circle, 270, sign * 180);
      return;
    }
  }
}

// An arrow's line from `x0` to `x1` on the height `y`: its shaft (doubled or not) and its tips.
void addArrowLine(QPainterPath& p, const Decoration& d, model::ArrowLine line, double x0, double x1,
                  double y, int h) {
  const double apart = d.doubled ? doubleSpacing(h) / 2.0 : 0;
  // A double line stops short of its head's point, where the barbs meet it.
  const double inset = d.doubled ? headHalf(h) * 0.6 : 0;
  const double offsets[2] = {-apart, apart};
  for (int i = 0; i < (d.doubled ? 2 : 1); ++i) {
    p.moveTo(x0 + (line.left == Tip::None ? 0 : inset), y + offsets[i]);
    p.lineTo(x1 - (line.right == Tip::None ? 0 : inset), y + offsets[i]);
  }
  addTip(p, line.left, x0, y, -1, h);
  addTip(p, line.right, x1, y, 1, h);
}

QPainterPath stroked(const QPainterPath& centre, int h, Qt::PenJoinStyle join = Qt::RoundJoin) {
  QPainterPathStroker stroker;
  stroker.setWidth(thickness(h));
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(join);
  return stroker.createStroke(centre).simplified();
}

// A brace, a bracket or a group between `x0` and `x1`: its ends at `near`, the body's side, and
// its line (a brace's point) towards `far`.
QPainterPath bend(MarkShape shape, double x0, double x1, double near, double far) {
  QPainterPath p;
  const double mid = (near + far) / 2, xm = (x0 + x1) / 2;
  const double r = std::min(std::abs(far - near), (x1 - x0) / 4);
  switch (shape) {
    case MarkShape::Brace:
      p.moveTo(x0, near);
      p.quadTo(x0, mid, x0 + r, mid);
      p.lineTo(xm - r, mid);
      p.quadTo(xm, mid, xm, far);
      p.quadTo(xm, mid, xm + r, mid);
      p.lineTo(x1 - r, mid);
      p.quadTo(x1, mid, x1, near);
      break;
    case MarkShape::Group:
      p.moveTo(x0, near);
      p.quadTo(x0, far, x0 + r, far);
      p.lineTo(x1 - r, far);
      p.quadTo(x1, far, x1, near);
      break;
    default:  // a bracket
      p.moveTo(x0, near);
      p.lineTo(x0, far);
      p.lineTo(x1, far);
      p.lineTo(x1, near);
      break;
  }
  return p;
}

}  // namespace

int MarkRoom(const Decoration& d, int h) {
  if (d.place == MarkPlace::Around || d.place == MarkPlace::Through) return 0;
  switch (d.shape) {
    case MarkShape::Line:
      return thickness(h) + gap(h);
    case MarkShape::Arrow: {
      const int line = 2 * headHalf(h) + (d.doubled ? doubleSpacing(h) : 0);
      return (d.lower.present() ? line + pairSpacing(h) : line) + gap(h);
    }
    case MarkShape::Brace:
    case MarkShape::Bracket:
    case MarkShape::Group:
      return std::max(3, MulRound(h, 1, 4)) + gap(h);
    case MarkShape::Segment:
    case MarkShape::Tilde:
    case MarkShape::Ring:
    case MarkShape::ThreeDots:
    case MarkShape::FourDots:
      return std::max(3, MulRound(h, 1, 5)) + gap(h);
    default:
      return 0;
  }
}

int FramePadding(int h) {
  return std::max(2, MulRound(h, 1, 6));
}

int SideMargin(int h) {
  return std::max(1, MulRound(h, 1, 8));
}

int ShortestArrow(const Decoration& d, int h) {
  return d.place == MarkPlace::Alone ? MulRound(h, 3, 2) : MulRound(h, 2, 3);
}

QPainterPath MarkPath(const Decoration& d, const QRect& band, int h, int axis) {
  const double x0 = band.left(), x1 = band.left() + band.width();
  const double top = band.top(), bottom = band.top() + band.height();
  const double t = thickness(h), g = gap(h);
  // The mark lies in its band away from the body: over it, its lower edge is the gap.
  const bool over = d.place == MarkPlace::Over;
  const double nearEdge = over ? bottom - g : top + g;
  const double farEdge = over ? top : bottom;
  QPainterPath centre;
  switch (d.shape) {
    case MarkShape::Line: {
      const double y = over ? top + t / 2 : bottom - t / 2;
      centre.moveTo(x0, y);
      centre.lineTo(x1, y);
      break;
    }
    case MarkShape::Arrow: {
      // Inside an arrow's band: its line (or pair of lines) in the middle, the gap on the
      // body's side; an arrow alone has no body and sits in the middle of its band.
      const double from = d.place == MarkPlace::Alone ? top : (over ? top : top + g);
      const double to = d.place == MarkPlace::Alone ? bottom : (over ? bottom - g : bottom);
      const double y = (from + to) / 2;
      const double inset = t / 2;
      if (d.lower.present()) {
        const double s = pairSpacing(h) / 2.0;
        addArrowLine(centre, d, d.upper, x0 + inset, x1 - inset, y - s, h);
        addArrowLine(centre, d, d.lower, x0 + inset, x1 - inset, y + s, h);
      } else {
        addArrowLine(centre, d, d.upper, x0 + inset, x1 - inset, y, h);
      }
      break;
    }
    case MarkShape::Brace:
    case MarkShape::Bracket:
    case MarkShape::Group:
      centre =
          bend(d.shape, x0 + t / 2, x1 - t / 2, nearEdge, over ? farEdge + t / 2 : farEdge - t / 2);
      break;
    case MarkShape::Segment: {
      const double y = (nearEdge + farEdge) / 2;
      centre.moveTo(x0 + t / 2, nearEdge);
      centre.lineTo(x0 + t / 2, farEdge);
      centre.moveTo(x0, y);
      centre.lineTo(x1, y);
      centre.moveTo(x1 - t / 2, nearEdge);
      centre.lineTo(x1 - t / 2, farEdge);
      break;
    }
    case MarkShape::Tilde: {
      const double a = std::abs(farEdge - nearEdge) / 2, y = (nearEdge + farEdge) / 2;
      const double w = x1 - x0;
      centre.moveTo(x0 + t / 2, y + a / 2);
      centre.cubicTo(x0 + w / 3, y - a, x0 + 2 * w / 3, y + a, x1 - t / 2, y - a / 2);
      break;
    }
    case MarkShape::Ring: {
      const double r = std::max(1.5, std::abs(farEdge - nearEdge) / 2 - t / 2);
      centre.addEllipse(QPointF((x0 + x1) / 2, (nearEdge + farEdge) / 2), r, r);
      break;
    }
    case MarkShape::ThreeDots:
    case MarkShape::FourDots: {
      // Round dots, filled: as far apart as a dot accent's two.
      const int n = d.shape == MarkShape::ThreeDots ? 3 : 4;
      const double r = std::max(0.8, h / 28.0), step = 3.6 * r;
      const double y = (nearEdge + farEdge) / 2, first = (x0 + x1) / 2 - step * (n - 1) / 2;
      QPainterPath dots;
      for (int i = 0; i < n; ++i) dots.addEllipse(QPointF(first + i * step, y), r, r);
      return dots;
    }
    case MarkShape::Box:
      centre.addRect(QRectF(band).adjusted(t / 2, t / 2, -t / 2, -t / 2));
      return stroked(centre, h, Qt::MiterJoin);
    case MarkShape::StrikeUp:
    case MarkShape::StrikeBoth:
      centre.moveTo(x0, bottom);
      centre.lineTo(x1, top);
      if (d.shape == MarkShape::StrikeUp) break;
      [[fallthrough]];
    case MarkShape::StrikeDown:
      centre.moveTo(x0, top);
      centre.lineTo(x1, bottom);
      break;
    case MarkShape::StrikeFlat:
      centre.moveTo(x0, axis);
      centre.lineTo(x1, axis);
      break;
    case MarkShape::Negation: {
      // A slant stroke through the sign's middle, as tall as the sign.
      const double xm = (x0 + x1) / 2, half = (bottom - top) * 0.4;
      centre.moveTo(xm - half * 0.45, axis + half);
      centre.lineTo(xm + half * 0.45, axis - half);
      break;
    }
  }
  return stroked(centre, h);
}

QRect MarkBand(const model::TEqbody& e, const Decoration& d) {
  const QRect whole(e.Left, e.Top, e.Width, e.Height);
  const model::TEqbody* b = e.Body.element();
  const QRect body = b ? QRect(b->Left, b->Top, b->Width, b->Height) : whole;
  switch (e.FTemplate) {
    case model::TEdecorH: {
      const model::TEqbody* u = e.IndH.element();
      const int from = u ? u->Top + u->Height : e.Top;
      return QRect(body.left(), from, body.width(), body.top() - from);
    }
    case model::TEdecorL: {
      const model::TEqbody* l = e.IndL.element();
      const int to = l ? l->Top : e.Top + e.Height;
      return QRect(body.left(), body.bottom() + 1, body.width(), to - body.bottom() - 1);
    }
    case model::TExarrow: {
      const model::TEqbody* u = e.IndH.element();
      const model::TEqbody* l = e.IndL.element();
      const int from = u ? u->Top + u->Height : e.Top;
      const int to = l ? l->Top : e.Top + e.Height;
      const int side = e.Char ? SideMargin(e.Char->fontHeight()) : 0;
      return QRect(e.Left + side, from, e.Width - 2 * side, to - from);
    }
    default:
      break;
  }
  switch (d.place) {
    case MarkPlace::Over:
      return QRect(e.Left, e.Top, e.Width, body.top() - e.Top);
    case MarkPlace::Under:
      return QRect(e.Left, body.bottom() + 1, e.Width, e.Top + e.Height - body.bottom() - 1);
    case MarkPlace::Around: {
      const int side = e.Char ? SideMargin(e.Char->fontHeight()) : 0;
      return whole.adjusted(side, 0, -side, 0);
    }
    case MarkPlace::Through:
    case MarkPlace::Alone:
      return body;
  }
  return whole;
}

}  // namespace formulant::render
