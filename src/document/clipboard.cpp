#include "clipboard.h"

#include <QPainter>

#include "convert/mathml_export.h"
#include "markup/writer.h"
#include "model/eqbody.h"
#include "render/symbol_list.h"

namespace formulant::document {

ClipboardContent ClipboardContentOf(const model::TEqbody& element) {
  ClipboardContent content;
  content.markup = markup::TrimBlanks(markup::EqToLaTeX(element)).toString();
  content.mathml = convert::MathMLDocument(element, u"UTF-8").toUtf8();
  const int margin = 5;
  // Grown where the element's ink reaches beyond the margin (a tall bracket above its element).
  const QRect frame =
      render::PictureFrame(element, QRect(element.Left, element.Top, element.Width, element.Height)
                                        .adjusted(-margin, -margin, margin, margin));
  content.picture = QImage(frame.size(), QImage::Format_RGB32);
  if (!content.picture.isNull()) {
    content.picture.fill(Qt::white);
    QPainter painter(&content.picture);
    render::PaintPicture(painter, element, frame);
  }
  return content;
}

}  // namespace formulant::document
