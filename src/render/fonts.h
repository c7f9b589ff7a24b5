#pragma once

#include <QRawFont>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "model/kinds.h"
#include "model/measure.h"
#include "model/symbol_unicode.h"

namespace formulant::render {

/// One face of a substitute font, loaded from its file, with the metrics that turn the formula's
/// cell heights into em sizes. The cell metrics (win ascent and descent, average width) are the
/// face's own OS/2 values, except for the Symbol substitute, which takes those of the font it
/// stands for: its own do not enclose its glyphs.
class FontFace {
 public:
  /// The face of `file`; with `cellOf` its cell (ascent and descent) is that face's, in the same
  /// share of the em, so that its signs stand as large and as high as that face's do.
  FontFace(const QString& file, bool symbolCodes, const FontFace* cellOf = nullptr);

  const QString& file() const { return m_file; }
  /// Tells this face from every other the process makes, even one made later at its address.
  quint64 serial() const { return m_serial; }
  const QRawFont& raw() const { return m_raw; }
  int unitsPerEm() const { return m_unitsPerEm; }
  int winAscent() const { return m_winAscent; }
  int winDescent() const { return m_winDescent; }
  /// The average character width in font units: what a narrowed font is compressed against.
  int xAvgCharWidth() const { return m_xAvgCharWidth; }
  /// True for the Symbol substitute, whose characters are addressed by their Symbol codes.
  bool symbolCodes() const { return m_symbolCodes; }

  /// The em size in (fractional) pixels whose cell height (ascent + descent) is `cellHeight`.
  double emSize(int cellHeight) const {
    return cellHeight * double(m_unitsPerEm) / double(m_winAscent + m_winDescent);
  }
  /// The baseline's distance in pixels from the top of a cell `cellHeight` high: the ascent's
  /// share of the cell.
  double ascent(int cellHeight) const {
    return cellHeight * double(m_winAscent) / double(m_winAscent + m_winDescent);
  }
  /// The average character width in pixels at the cell height `cellHeight`.
  double averageCharWidth(int cellHeight) const {
    return m_xAvgCharWidth * emSize(cellHeight) / m_unitsPerEm;
  }
  /// The font at `pixelSize` pixels per em, for drawing. Sizes are kept once made, as the
  /// font engine behind each one is costly to build.
  QRawFont rawAt(double pixelSize) const;

  /// The code point of the font's own character map that draws the stored character `c`.
  char32_t codePoint(char16_t c) const;
  /// The glyph that draws the stored character `c`, 0 when the font has none.
  quint32 glyphIndex(char16_t c) const;
  /// Advance of the stored character `c` in font units (0 when the font has no glyph for it).
  int designAdvance(char16_t c) const;
  /// Sum of the advances of `text` in font units, no kerning.
  qint64 designAdvance(QStringView text) const;

  /// Calls `visit(glyph, advance)` for each character of the stored text `text` in turn: its
  /// glyph (0 when the face has none) and its advance in font units (0 then too). Measuring and
  /// drawing walk text by this one walk, so that they agree.
  template <typename Visit>
  void forEachGlyph(QStringView text, Visit visit) const {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() &&
          !m_symbolCodes) {
        quint32 glyph = 0;
        int advance = 0;
        pairGlyph(text.mid(i, 2), &glyph, &advance);
        visit(glyph, advance);
        ++i;
        continue;
      }
      const quint32 glyph = glyphIndex(c.unicode());
      visit(glyph, glyph ? designAdvance(c.unicode()) : 0);
    }
  }

 private:
  static QRawFont embeddable(const QString& file, const QRawFont& probe, double pixelSize);

  /// The glyph and advance of a character beyond the basic plane (rare: not cached).
  void pairGlyph(QStringView pair, quint32* glyph, int* advance) const;

  QString m_file;
  quint64 m_serial;
  QRawFont m_raw;
  int m_unitsPerEm = 1000;
  int m_winAscent = 800;
  int m_winDescent = 200;
  int m_xAvgCharWidth = 500;
  bool m_symbolCodes;
  mutable std::vector<int> m_advanceCache;  // by UTF-16 unit; -1 until looked up
  static constexpr quint32 kUnknownGlyph = 0xFFFFFFFF;
  mutable std::vector<quint32> m_glyphCache;  // by UTF-16 unit; kUnknownGlyph until looked up
  mutable std::map<double, QRawFont> m_sizes;
};

/// The substitute fonts that stand for "Times New Roman" (Liberation Serif, four faces) and
/// "Symbol" (Standard Symbols PS), and the sign fonts (DejaVu Sans, and STIXGeneral for the few
/// signs it lacks) for the signs the Symbol font lacks, found through fontconfig and loaded by file
/// so that no fallback font can take their place. Needs a QGuiApplication.
class FontSet {
 public:
  /// Loads the fonts; throws std::runtime_error naming the missing font and its package.
  FontSet();
  /// The fonts of this process, loaded on first use.
  static const FontSet& instance();

  /// The face that draws `fontName` in `style`: "Symbol" is the symbol font (upright only;
  /// italic is slanted when drawn), a sign font's name that sign font (upright only), every
  /// other name is Liberation Serif.
  const FontFace& face(const QString& fontName, model::TFontStyles style) const;
  static bool isSymbolFont(const QString& fontName);

 private:
  std::unique_ptr<FontFace> m_serif[4];  // regular, italic, bold, bold italic
  std::unique_ptr<FontFace> m_symbol;
  std::unique_ptr<FontFace> m_sign;      // the signs the Symbol font lacks
  std::unique_ptr<FontFace> m_wideSign;  // the few of them the sign font lacks too
  const QString m_signName = QString::fromUtf16(model::symbol::kSignFont);
  const QString m_wideSignName = QString::fromUtf16(model::symbol::kWideSignFont);
};

/// Measures text with the substitute fonts: the advances scaled to the em size of the cell
/// height, summed, rounded to whole pixels.
class FontMeasurer : public model::TextMeasurer {
 public:
  explicit FontMeasurer(const FontSet& fonts = FontSet::instance()) : m_fonts(fonts) {}
  int advance(const QString& fontName, int fontHeight, model::TFontStyles style,
              QStringView text) const override;

 private:
  const FontSet& m_fonts;
};

/// Path of the font file fontconfig lists for `family` in `style` with a TrueType or CFF outline
/// (never a Type 1 copy), or an empty string.
QString findFontFile(const QString& family, const QString& style);

}  // namespace formulant::render
