/*
 * Every setter stores its value and then calls autoSize, so a label's height and width always
 * follow its current text and font. The shown height comes from the 100 % base through the panel's
 * zoom in the constructor, setBaseFontHeight and applyZoom. setFontHeight takes a shown height as
 * it is.
 */
#include "label.h"

namespace formulant::model {

Label::Label(const Panel* panel, QString text, QString fontName, int baseFontHeight)
    : m_panel(panel),
      m_text(std::move(text)),
      m_fontName(std::move(fontName)),
      m_baseFontHeight(baseFontHeight),
      m_fontHeight(panel->scaled(baseFontHeight)) {
  autoSize();
}

void Label::setText(const QString& text) {
  m_text = text;
  autoSize();
}

void Label::setFontName(const QString& name) {
  m_fontName = name;
  autoSize();
}

void Label::setFontHeight(int height) {
  m_fontHeight = height;
  autoSize();
}

void Label::setBaseFontHeight(int base) {
  m_baseFontHeight = base;
  setFontHeight(m_panel->scaled(base));
}

void Label::applyZoom() {
  setFontHeight(m_panel->scaled(m_baseFontHeight));
}

void Label::autoSize() {
  Height = m_fontHeight;
  // An empty text is measured as one blank, so an empty label keeps a nonzero width.
  Width = m_panel->measurer().advance(m_fontName, m_fontHeight, m_fontStyle,
                                      m_text.isEmpty() ? QStringView(u" ") : QStringView(m_text));
}

}  // namespace formulant::model
