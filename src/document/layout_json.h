#pragma once

#include <QString>

#include "model/eqbody.h"

namespace formulant::document {

/// The laid-out tree as JSON: an object per element with its kind, place, size, baseline and
/// `indBody`; text kinds add their text, style and field; set slots add `body`, `indH`, `indL`;
/// a row adds `row`, the array of its elements after the head; labels add `char`, `charL`,
/// `charR`. The document is the root's object.
QString LayoutJson(const model::TEqbody& root);

}  // namespace formulant::document
