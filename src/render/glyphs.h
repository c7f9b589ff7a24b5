#pragma once

#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <QStringView>

#include "model/kinds.h"
#include "render/fonts.h"

namespace formulant::render {

/// A font as the formula draws it: a substitute face at a cell height, compressed horizontally
/// (the narrowed fonts of brackets and radicals) or slanted (italic Symbol text, as the Symbol
/// substitute has no italic face).
struct DrawFont {
  const FontFace* face = nullptr;
  /// The formula's name of the font and its style, which a metafile records.
  QString name;
  model::TFontStyles style;
  int cellHeight = 0;
  double hScale = 1.0;
  /// The average character width a narrowed font was made with; 0 for the face's own.
  double averageWidth = 0;
  bool slant = false;
};

/// The font that draws the formula's font `fontName` at the cell height `cellHeight` in `style`.
DrawFont MakeDrawFont(const QString& fontName, int cellHeight, model::TFontStyles style,
                      const FontSet& fonts = FontSet::instance());

/// `font` compressed (or widened) horizontally so that its average character width is
/// `averageWidth` pixels, as a font made with that width would be.
DrawFont Narrowed(DrawFont font, double averageWidth);

/// The glyphs of the stored text `text` at `em` pixels per em, relative to the start of the
/// baseline. Each glyph stands at the sum of the design advances before it, scaled to the em,
/// which is what the measurer sums and rounds: drawn and measured widths agree. Characters the
/// face has no glyph for are measured as nothing and drawn as nothing.
QGlyphRun MakeGlyphRun(const FontFace& face, double em, QStringView text);

/// A paint device that only gathers where ink falls (see InkBounds). The painter offers it each
/// piece of the formula's text and each filled rectangle before drawing them; a device that
/// takes one (true) has counted its ink, so that glyphs need not be outlined nor shapes drawn.
class InkGatheringDevice {
 public:
  virtual ~InkGatheringDevice() = default;
  /// Counts the ink of `text` drawn in `font` by `painter` with the start of its baseline at
  /// `origin`; false when it counts nothing (the glyphs are then drawn on it).
  virtual bool gatherText(const QPainter& painter, const DrawFont& font, QPointF origin,
                          QStringView text) = 0;
  /// Counts the ink of `rect` filled by `painter`; false when it counts nothing (the rectangle
  /// is then filled on it).
  virtual bool gatherRect(const QPainter& painter, const QRect& rect) = 0;
};

/// Draws `text` in `font` with the top-left corner of its cell at `topLeft` (the baseline lies
/// the face's ascent below it), in the painter's pen colour. A device that keeps text as text
/// (see TextKeepingDevice) gets the stored text, its font and its measured advances instead of
/// glyphs; one that gathers ink (see InkGatheringDevice) is offered the text first.
void DrawText(QPainter& painter, const DrawFont& font, QPointF topLeft, QStringView text);

}  // namespace formulant::render
