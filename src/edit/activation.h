#pragma once

#include "model/eqbody.h"

namespace formulant::edit {

/// Makes `element` the active one in its look: the cursor mark shown at once, or, in negative
/// mode (`CursNeg`), the element filled and drawn white. Notifies infoActivated. Which element
/// is active is kept by the caller.
void Activate(model::TEqbody& element, bool CursNeg);

/// Makes `element` inactive: its colour back to black after negative mode, no mark. Notifies
/// infoDeActivated.
void DeActivate(model::TEqbody& element);

/// One blink of the cursor mark (the L along the bottom and right edges of the active element):
/// it is shown when `FCurs` is true. Negative mode and the invisible kind have no mark.
void PaintCursor(model::TEqbody& element, bool CursNeg);

/// Mouse buttons as the elements report them.
enum class Button { Left, Right, Middle };

/// A mouse button pressed on `element` or one of its sign labels, at (x, y) in that control.
void BeenClicked(model::TEqbody& element, Button button, int x, int y);

/// Whether the cursor mark of `element` is to be drawn now.
inline bool MarkShown(const model::TEqbody& element) {
  return element.SetActive && element.FCurs && !element.FCNeg && element.FTemplate != model::TENone;
}

}  // namespace formulant::edit
