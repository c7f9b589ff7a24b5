#include "label.h"

namespace formulant::model {

Label::Label(const Panel* panel, QString text, QString fontName, int fontHeight)
    : m_panel(panel),
      m_text(std::move(text)),
      m_fontName(std::move(fontName)),
      m_fontHeight(fontHeight) {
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

void Label::autoSize() {
  Height = m_fontHeight;
  Width = m_panel->measurer().advance(m_fontName, m_fontHeight, m_fontStyle,
                                      m_text.isEmpty() ? QStringView(u" ") : QStringView(m_text));
}

}  // namespace formulant::model
