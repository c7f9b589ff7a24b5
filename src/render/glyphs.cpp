#include "glyphs.h"

#include <QPainterPath>

#include "model/round.h"
#include "render/kept_text.h"

namespace formulant::render {
namespace {

// The slant of italic made from an upright face: about 12 degrees, as font engines make it.
constexpr double kSlant = 0.2126;

}  // namespace

DrawFont MakeDrawFont(const QString& fontName, int cellHeight, model::TFontStyles style,
                      const FontSet& fonts) {
  DrawFont font;
  font.face = &fonts.face(fontName, style);
  font.name = fontName;
  font.style = style;
  font.cellHeight = cellHeight;
  font.slant = style.italic && FontSet::isSymbolFont(fontName);
  return font;
}

DrawFont Narrowed(DrawFont font, double averageWidth) {
  const double natural = font.face->averageCharWidth(font.cellHeight);
  if (natural > 0 && averageWidth > 0) {
    font.hScale = averageWidth / natural;
    font.averageWidth = averageWidth;
  }
  return font;
}

QGlyphRun MakeGlyphRun(const FontFace& face, double em, QStringView text) {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(text.size());
  positions.reserve(text.size());
  const double scale = em / face.unitsPerEm();
  qint64 units = 0;  // design advance so far
  face.forEachGlyph(text, [&](quint32 glyph, int advance) {
    if (glyph) {
      glyphs.append(glyph);
      positions.append(QPointF(units * scale, 0));
    }
    units += advance;
  });
  QGlyphRun run;
  run.setRawFont(face.rawAt(em));
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  return run;
}

namespace {

// The text as a device that keeps text receives it: in device pixels through the painter's
// transformation (a translation and a scale at most), each unit's advance the difference of the
// rounded positions of the measured walk, so that the pieces add up to the measured width.
KeptText Kept(const QPainter& painter, const DrawFont& font, QPointF topLeft, QStringView text) {
  const QTransform world = painter.combinedTransform();
  const double sx = world.m11(), sy = world.m22();
  KeptText kept;
  kept.fontName = font.name;
  kept.symbolFont = FontSet::isSymbolFont(font.name);
  kept.cellHeight = model::Round(font.cellHeight * sy);
  kept.averageWidth = model::Round(font.averageWidth * sx);
  kept.emSize = font.face->emSize(font.cellHeight) * sy;
  kept.hScale = font.hScale * sx / sy;
  kept.italic = font.style.italic;
  kept.bold = font.style.bold;
  kept.baseline = world.map(
      QPointF(topLeft.x(), topLeft.y() + model::Round(font.face->ascent(font.cellHeight))));
  kept.text = text.toString();
  kept.colour = painter.pen().color();
  const double scale =
      font.face->emSize(font.cellHeight) / font.face->unitsPerEm() * font.hScale * sx;
  kept.advances.reserve(text.size());
  qint64 units = 0;
  int drawn = 0;  // the rounded position reached so far
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    units += font.face->designAdvance(text.mid(i, pair ? 2 : 1));
    const int reached = model::Round(units * scale);
    kept.advances.append(reached - drawn);
    drawn = reached;
    if (pair) {
      kept.advances.append(0);
      ++i;
    }
  }
  return kept;
}

}  // namespace

void DrawText(QPainter& painter, const DrawFont& font, QPointF topLeft, QStringView text) {
  if (!font.face || font.cellHeight <= 0 || text.isEmpty()) return;
  auto* keeper = dynamic_cast<TextKeepingDevice*>(painter.device());
  if (keeper && keeper->keepText(Kept(painter, font, topLeft, text))) return;
  // A whole-pixel baseline keeps the text sitting on the pixel grid, as the rows it is laid
  // out in are whole pixels too.
  const QPointF origin(topLeft.x(), topLeft.y() + model::Round(font.face->ascent(font.cellHeight)));
  if (auto* gathering = dynamic_cast<InkGatheringDevice*>(painter.device());
      gathering && gathering->gatherText(painter, font, origin, text))
    return;
  const QGlyphRun run = MakeGlyphRun(*font.face, font.face->emSize(font.cellHeight), text);
  if (run.glyphIndexes().isEmpty()) return;
  if (!keeper && font.hScale == 1.0 && !font.slant) {
    painter.drawGlyphRun(origin, run);
    return;
  }
  painter.save();
  painter.translate(origin);
  painter.scale(font.hScale, 1.0);
  // Slanting about the baseline keeps the baseline where it was and leans the tops right.
  if (font.slant) painter.shear(-kSlant, 0.0);
  if (keeper) {
    // Text the device cannot keep: the glyphs' outlines, filled with the ink.
    QPainterPath outlines;
    const QRawFont raw = run.rawFont();
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
      outlines.addPath(raw.pathForGlyph(run.glyphIndexes()[i]).translated(run.positions()[i]));
    painter.fillPath(outlines, painter.pen().color());
  } else {
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  painter.restore();
}

}  // namespace formulant::render
