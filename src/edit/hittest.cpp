/*
 * Finds the innermost element under a point by descending from the root. At each level it tries a
 * row's items in order, or else an element's body and two index slots, and then its text field.
 */
#include "hittest.h"

namespace formulant::edit {

using namespace model;

namespace {

bool contains(const TControl& c, QPoint p) {
  // Half-open bounds: x equal to Left + Width is outside.
  return c.Visible && p.x() >= c.Left && p.x() < c.Left + c.Width && p.y() >= c.Top &&
         p.y() < c.Top + c.Height;
}

Hit hit(TEqbody& e, QPoint p) {
  if (e.FTemplate == TENone || !contains(e, p)) return {};
  if (e.FTemplate == TElist) {
    // Walked in a loop: a row may hold any number of elements.
    for (TEqbody* item = RowFirst(e); item; item = item->List.element())
      if (contains(*item, p)) return hit(*item, p);
    return {&e, nullptr};
  }
  for (const PEqBody* child : {&e.Body, &e.IndH, &e.IndL})
    if (*child && child->element() && contains(**child, p)) return hit(**child, p);
  // The field is reported only when no child slot holds the point.
  if (e.FInside && contains(*e.FInside, p)) return {&e, e.FInside.get()};
  return {&e, nullptr};
}

}  // namespace

Hit HitTest(TEqbody& root, QPoint point) {
  return hit(root, point);
}

}  // namespace formulant::edit
