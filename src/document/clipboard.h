#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::model {
class TEqbody;
}

namespace formulant::document {

/// What Copy puts on the clipboard for one laid-out element.
struct ClipboardContent {
  QString latex;         ///< the element as LaTeX: the plain text, for text programs
  QString markup;        ///< the element's markup, trimmed: what the editor pastes back
  QByteArray mathml;     ///< the element as a MathML document (UTF-8), for other programs
  QImage picture;        ///< the element on white with a margin of 5 pixels, for other programs
  QString pictureError;  ///< why `picture` is null: the element is too large for a bitmap
};

ClipboardContent ClipboardContentOf(const model::TEqbody& element);

/// What Copy as picture puts on the clipboard: the whole formula whose root is `root`, at the
/// zoom it is laid out at, the size of its picture (see render::PictureFrame), without dotted
/// boxes.
struct PictureContent {
  QByteArray metafile;  ///< the classic metafile (placeable header)
  QByteArray svg;       ///< the same drawing as SVG, for programs that paste no metafile
  QImage bitmap;        ///< the picture on white
};

/// The picture of the "WMF" copy ("BMP" takes render::FormulaPicture alone). The metafile is
/// empty when the formula is too large for a classic metafile, and the bitmap null when it is too
/// large for a bitmap; `error` then holds why, a line for each.
PictureContent PictureContentOf(const model::TEqbody& root, QString* error);

}  // namespace formulant::document
