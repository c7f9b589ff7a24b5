#include "svg_picture.h"

#include <cmath>

#include "model/symbol_unicode.h"
#include "model/xml_escape.h"

namespace formulant::platform {

namespace {

// The fonts a viewer is asked for, the formula's own first: the serif text is laid out with
// Liberation Serif, which has the metrics of Times New Roman; the Symbol font's characters are
// written as Unicode, which a serif font of the viewer shows; the sign fonts are themselves.
QString familiesOf(const render::KeptText& kept) {
  if (kept.symbolFont) return QStringLiteral("'Times New Roman', 'Liberation Serif', serif");
  if (kept.fontName == QStringView(model::symbol::kSignFont))
    return QStringLiteral("'DejaVu Sans', sans-serif");
  if (kept.fontName == QStringView(model::symbol::kWideSignFont))
    return QStringLiteral("'STIXGeneral', 'STIX Two Math', serif");
  return QStringLiteral("'%1', 'Liberation Serif', serif").arg(kept.fontName);
}

// A coordinate to a hundredth of a pixel, without trailing zeros.
QString number(double value) {
  return QString::number(std::round(value * 100) / 100, 'g', 12);
}

}  // namespace

SvgPicture::SvgPicture(QSize size, int resolution) : m_buffer(&m_bytes) {
  setOutputDevice(&m_buffer);
  setSize(size);
  setViewBox(QRect(QPoint(0, 0), size));
  if (resolution) setResolution(resolution);
}

bool SvgPicture::keepText(const render::KeptText& kept) {
  QString text = kept.text;
  if (kept.symbolFont) {
    // The pieces that tall brackets, integrals and roots are built of fit together only in the
    // font they were measured in: they stay outlines.
    text.clear();
    for (const QChar c : kept.text) {
      const char32_t u = model::symbol::ToUnicode(c.unicode());
      if (u == 0 || u > 0xFFFF || (u >= 0x2320 && u <= 0x23FF)) return false;
      text += QChar(char16_t(u));
    }
  }
  // XML takes no control characters (an import may have put one in a field): a blank in its
  // place.
  for (QChar& c : text)
    if (c.unicode() < 0x20) c = u' ';
  // Each character where it was measured, in the narrowed font's own units.
  QString xs;
  int at = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i) xs += u' ';
    xs += number(at / kept.hScale);
    at += i < kept.advances.size() ? kept.advances[i] : 0;
  }
  m_texts +=
      QStringLiteral(
          "<text transform=\"matrix(%1,0,0,1,%2,%3)\" x=\"%4\" y=\"0\" "
          "font-family=\"%5\" font-size=\"%6\" font-style=\"%7\" font-weight=\"%8\" "
          "fill=\"%9\" xml:space=\"preserve\">")
          .arg(number(kept.hScale), number(kept.baseline.x()), number(kept.baseline.y()), xs,
               familiesOf(kept), number(kept.emSize),
               kept.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
               kept.bold ? QStringLiteral("bold") : QStringLiteral("normal"), kept.colour.name());
  model::AppendXmlEscaped(m_texts, text, model::kXmlGt);
  m_texts += QStringLiteral("</text>\n");
  return true;
}

QByteArray SvgPicture::document() const {
  QByteArray svg = m_bytes;
  const qsizetype end = svg.lastIndexOf("</svg>");
  if (end >= 0 && !m_texts.isEmpty()) svg.insert(end, m_texts.toUtf8());
  return svg;
}

}  // namespace formulant::platform
