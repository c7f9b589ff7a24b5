#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

namespace formulant::render {

/// A piece of the formula's text as a device that keeps text as text (a metafile) records it:
/// the stored characters with the font the formula names, in device pixels.
struct KeptText {
  /// The formula's own font name ("Times New Roman", "Symbol"), not its substitute's.
  QString fontName;
  /// True for the Symbol font, whose stored characters stand for their Windows-1250 codes.
  bool symbolFont = false;
  /// The font's cell height (ascent + descent).
  int cellHeight = 0;
  /// The average character width of a narrowed font; 0 for the font's own.
  int averageWidth = 0;
  /// The substitute face's em at that cell height, and how much a narrowed font is compressed
  /// horizontally (1 for the font's own), for a device that draws the text in a font of its own.
  double emSize = 0;
  double hScale = 1.0;
  bool italic = false;
  bool bold = false;
  /// The start of the baseline.
  QPointF baseline;
  /// The stored text, UTF-16 as the formula holds it.
  QString text;
  /// The advance of each UTF-16 unit in whole pixels, as the formula was measured: the first
  /// unit of a surrogate pair carries the pair's advance, the second 0.
  QList<int> advances;
  QColor colour;
};

/// A paint device that keeps text as text. The painter hands such a device each piece of the
/// formula's text with its font instead of drawing glyphs, so that the text can still be read,
/// searched and edited in the picture.
class TextKeepingDevice {
 public:
  virtual ~TextKeepingDevice() = default;
  /// Keeps `text`; false, keeping nothing, when the device cannot hold it as text (a character
  /// its code page lacks): the painter then draws the glyphs' outlines on it instead.
  virtual bool keepText(const KeptText& text) = 0;
};

}  // namespace formulant::render
