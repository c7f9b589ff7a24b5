#pragma once

#include "model/measure.h"

namespace formulant::testing {

/// Measures every character as a fixed fraction of the font height, so that expected widths
/// are simple numbers: a character is `fontHeight / 2` pixels wide (integer division), a blank
/// too; in the "Symbol" font every character is `fontHeight / 4` wide.
class FakeMeasurer : public model::TextMeasurer {
 public:
  int advance(const QString& fontName, int fontHeight, model::TFontStyles style,
              QStringView text) const override;
  mutable int calls = 0;
};

}  // namespace formulant::testing
