#pragma once

#include <QString>
#include <QStringView>

#include "kinds.h"

namespace formulant::model {

/// Measures text as a label sized to its text would be. The font-backed implementation lives with
/// the renderer; tests may use one with fixed widths.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// Advance width in pixels of `text` on one line in the font `fontName` whose cell height
  /// (ascent + descent) is `fontHeight` pixels: the sum of the characters' advances, no kerning.
  virtual int advance(const QString& fontName, int fontHeight, TFontStyles style,
                      QStringView text) const = 0;
};

/// Width of `text` in pixels as the formula measures it: the advance width (an empty text counts
/// as one blank), plus, in italic, the overhang of a final "d", "f" or "l".
int LabelTextWidth(const TextMeasurer& measurer, const QString& fontName, int fontHeight,
                   TFontStyles style, QStringView text);

/// The surface an element tree lives on: everything on it is measured with one measurer and
/// shown at one zoom.
class Panel {
 public:
  explicit Panel(const TextMeasurer& measurer) : m_measurer(&measurer) {}
  const TextMeasurer& measurer() const { return *m_measurer; }

  /// The zoom in percent (100 at start).
  int zoom() const { return m_zoom; }
  void setZoom(int percent) { m_zoom = percent; }
  /// A size at 100 % shown at the current zoom. Every zoomed size is derived from its 100 % value,
  /// so zooming in and out again gives back exactly the sizes it started from.
  int scaled(int base) const;

 private:
  const TextMeasurer* m_measurer;
  int m_zoom = 100;
};

}  // namespace formulant::model
