/*
 * Builds what Copy and Copy as picture hand to the clipboard. ClipboardContentOf turns one element
 * into LaTeX text, trimmed markup, a UTF-8 MathML document and a bitmap of the element's own box
 * plus a margin. PictureContentOf draws the whole formula's picture frame three ways: a bitmap, a
 * classic metafile and an SVG. It gathers the bitmap and metafile error texts into one.
 */
#include "clipboard.h"

#include <QPainter>

#include "convert/latex_export.h"
#include "convert/mathml_export.h"
#include "document/outputs.h"
#include "markup/writer.h"
#include "model/eqbody.h"
#include "platform/pictures.h"
#include "render/symbol_list.h"

namespace formulant::document {

ClipboardContent ClipboardContentOf(const model::TEqbody& element) {
  ClipboardContent content;
  content.latex = convert::EqToTeX(element);
  content.markup = markup::TrimBlanks(markup::EqToLaTeX(element)).toString();
  content.mathml = convert::MathMLDocument(element, u"UTF-8").toUtf8();
  // The element's box grows by 5 on each side before PictureFrame may widen it further: a 40×20
  // element at (10, 10) becomes 50×30 at (5, 5).
  const int margin = 5;
  // Grown where the element's ink reaches beyond the margin (a tall bracket above its element).
  const QRect frame =
      render::PictureFrame(element, QRect(element.Left, element.Top, element.Width, element.Height)
                                        .adjusted(-margin, -margin, margin, margin));
  content.picture = render::WhiteBitmap(frame.size(), &content.pictureError);
  // No painting when the bitmap could not be made; pictureError then holds why.
  if (!content.picture.isNull()) {
    QPainter painter(&content.picture);
    render::PaintPicture(painter, element, frame);
  }
  return content;
}

PictureContent PictureContentOf(const model::TEqbody& root, QString* error) {
  PictureContent content;
  QString bitmapError;
  content.bitmap = render::FormulaPicture(root, nullptr, &bitmapError);
  const QRect frame = render::PictureFrame(root);
  const platform::Painting paint = [&root, &frame](QPainter& canvas) {
    render::PaintPicture(canvas, root, frame);
  };
  QString metafileError;
  // Both errors are joined by a newline and trimmed. With one failure `error` holds just its line,
  // and with none it is empty.
  content.metafile = platform::PictureFile(platform::PictureFormat::Wmf, frame.size(), paint,
                                           /*transparentWhite=*/false, &metafileError);
  *error = QStringList{bitmapError, metafileError}.join(u'\n').trimmed();
  // Resolution 0 leaves the SVG's millimetre size to Qt's default, as svgOf takes it.
  content.svg = FormulaSvg(root, /*resolution=*/0);
  return content;
}

}  // namespace formulant::document
