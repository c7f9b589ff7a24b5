#include "measure.h"

#include "round.h"

namespace formulant::model {

int LabelTextWidth(const TextMeasurer& measurer, const QString& fontName, int fontHeight,
                   TFontStyles style, QStringView text) {
  int width =
      measurer.advance(fontName, fontHeight, style, text.isEmpty() ? QStringView(u" ") : text);
  if (style.isItalicOnly() && !text.isEmpty()) {
    // The last italic letter leans out of its advance box; these three lean the furthest.
    switch (text.back().unicode()) {
      case u'd':
      case u'l':
        width += MulRound(fontHeight, 8, 100);
        break;
      case u'f':
        width += MulRound(fontHeight, 23, 100);
        break;
      default:
        break;
    }
  }
  return width;
}

int Panel::scaled(int base) const {
  return m_zoom == 100 ? base : MulRound(base, m_zoom, 100);
}

}  // namespace formulant::model
