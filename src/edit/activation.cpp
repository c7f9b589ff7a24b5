/*
 * Sets and clears an element's active state and negative-mode colour, flips its cursor mark flag,
 * and turns mouse buttons into notifications sent with the element's PSelf.
 */
#include "activation.h"

namespace formulant::edit {

using namespace model;

void Activate(TEqbody& element, bool CursNeg) {
  element.SetActive = true;
  // Cleared so that PaintCursor, called next, flips it on and the mark shows at once.
  element.FCurs = false;
  element.FCNeg = CursNeg;
  // Negative mode fills the element with the highlight colour and draws its content white.
  element.SetColor(CursNeg ? clWhite : clBlack);
  PaintCursor(element, CursNeg);
  element.notify(element.PSelf, infoActivated, 0, 0);
}

void DeActivate(TEqbody& element) {
  element.SetActive = false;
  // Only negative mode changed the colour, so only then is black restored.
  if (element.FCNeg) element.SetColor(clBlack);
  element.notify(element.PSelf, infoDeActivated, 0, 0);
}

void PaintCursor(TEqbody& element, bool CursNeg) {
  // In these cases FCurs keeps its value, which Activate has set false.
  if (element.FTemplate == TENone || CursNeg) return;
  element.FCurs = !element.FCurs;
}

void BeenClicked(TEqbody& element, Button button, int x, int y) {
  switch (button) {
    case Button::Right:
      element.notify(element.PSelf, infoRightTEClick, x, y);
      return;
    case Button::Left:
      element.notify(element.PSelf, infoLeftTEClick, x, y);
      return;
    case Button::Middle:
      return;
  }
}

}  // namespace formulant::edit
