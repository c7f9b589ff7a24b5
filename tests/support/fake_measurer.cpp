/*
 * With a font height of 18, "ab" is 18 pixels wide, or 8 pixels in Symbol.
 */
#include "fake_measurer.h"

namespace formulant::testing {

int FakeMeasurer::advance(const QString& fontName, int fontHeight, model::TFontStyles,
                          QStringView text) const {
  ++calls;
  const int each = fontName == u"Symbol" ? fontHeight / 4 : fontHeight / 2;
  return int(text.size()) * each;
}

}  // namespace formulant::testing
