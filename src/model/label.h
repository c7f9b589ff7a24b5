#pragma once

#include <QString>

#include "control.h"
#include "kinds.h"
#include "measure.h"

namespace formulant::model {

/// A sign label of an element: the integral, sum or product sign, the limit word, the accent.
/// Like a self-sizing text label, it takes the height of its font (a cell height) and the
/// advance width of its text whenever its text or font changes; layout may then override both.
class Label : public TControl {
 public:
  /// A label whose font height is `baseFontHeight` at 100 %.
  Label(const Panel* panel, QString text, QString fontName, int baseFontHeight);

  const QString& text() const { return m_text; }
  void setText(const QString& text);

  const QString& fontName() const { return m_fontName; }
  int fontHeight() const { return m_fontHeight; }
  TFontStyles fontStyle() const { return m_fontStyle; }
  void setFontName(const QString& name);
  /// Sets the font height as shown now (layout sizes brackets and radicals so).
  void setFontHeight(int height);
  /// The font height at 100 %, for fonts fixed when the element is built.
  int baseFontHeight() const { return m_baseFontHeight; }
  void setBaseFontHeight(int base);
  /// Shows the base font height at the panel's zoom.
  void applyZoom();

  /// Height := font height, width := advance width of the text (one blank when empty).
  void autoSize();

  TColor FontColor = clBlack;

 private:
  const Panel* m_panel;
  QString m_text;
  QString m_fontName;
  int m_baseFontHeight;
  int m_fontHeight;
  TFontStyles m_fontStyle;
};

/// A bracket or radical label: drawn with its font narrowed to an average character width of
/// `XWidth` pixels.
class TLabelX : public Label {
 public:
  TLabelX(const Panel* panel, QString text, QString fontName, int baseFontHeight, int xWidth)
      : Label(panel, std::move(text), std::move(fontName), baseFontHeight), XWidth(xWidth) {}

  int XWidth;
};

}  // namespace formulant::model
