#include "clipboard.h"

#include <QPainter>

#include "convert/mathml_export.h"
#include "markup/writer.h"
#include "model/eqbody.h"
#include "render/painter.h"

namespace formulant::document {

ClipboardContent ClipboardContentOf(const model::TEqbody& element) {
  ClipboardContent content;
  content.markup = markup::TrimBlanks(markup::EqToLaTeX(element)).toString();
  content.mathml = convert::MathMLDocument(element, u"UTF-8").toUtf8();
  const int margin = 5;
  content.picture =
      QImage(element.Width + 2 * margin, element.Height + 2 * margin, QImage::Format_RGB32);
  if (!content.picture.isNull()) {
    content.picture.fill(Qt::white);
    QPainter painter(&content.picture);
    painter.translate(margin - element.Left, margin - element.Top);
    render::EqToGraph(painter, element, false);
  }
  return content;
}

}  // namespace formulant::document
