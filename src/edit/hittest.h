#pragma once

#include <QPoint>

#include "model/eqbody.h"

namespace formulant::edit {

/// What a click lands on: the innermost element under it, and the element's text field when the
/// click is on the field's text. A click on a row's free area gives the row; a click on a sign
/// (an integral sign, a bracket) gives the element that owns it.
struct Hit {
  model::TEqbody* element = nullptr;
  model::TEqbox* field = nullptr;
};

/// The hit at `point`, in the panel's coordinates, within the laid-out formula under `root`.
Hit HitTest(model::TEqbody& root, QPoint point);

}  // namespace formulant::edit
