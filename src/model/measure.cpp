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
        width += Round(fontHeight * 0.08);
        break;
      case u'f':
        width += Round(fontHeight * 0.23);
        break;
      default:
        break;
    }
  }
  return width;
}

int Panel::scaled(int base) const {
  return m_zoom == 100 ? base : Round(base * m_zoom / 100.0);
}

}  // namespace formulant::model
