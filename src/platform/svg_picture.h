#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QSvgGenerator>

#include "render/kept_text.h"

namespace formulant::platform {

/// An SVG picture that keeps the formula's text as text: each piece the painter hands it (see
/// render::TextKeepingDevice) becomes a `<text>` element in the font the formula names, followed
/// by the fonts that stand in for it, each character at the place it was measured at, so that the
/// text can be read, searched and copied. A piece with a character Unicode has no place for (the
/// pieces of tall brackets) is refused and drawn as outlines. The rest of the drawing is Qt's SVG.
class SvgPicture : public QSvgGenerator, public render::TextKeepingDevice {
 public:
  /// A picture of `size` pixels, its size in millimetres taken at `resolution` dots per inch (0:
  /// Qt's own default).
  SvgPicture(QSize size, int resolution);

  bool keepText(const render::KeptText& text) override;

  /// The SVG document, once the painting has ended.
  QByteArray document() const;

 private:
  QByteArray m_bytes;
  QBuffer m_buffer;
  QString m_texts;  ///< the kept text, drawn over the rest
};

}  // namespace formulant::platform
