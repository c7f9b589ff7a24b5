#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "model/eqbody.h"

namespace formulant::render {

/// The size a picture of the laid-out formula whose root is `root` is meant to have: W + 2 × L by
/// H + 2 × T, so that the formula keeps its margin from the panel's corner on every side.
QSize PictureSize(const model::TEqbody& root);

/// Where a picture of the laid-out `element` lies on the panel, in panel pixels: `nominal`, the
/// rectangle the picture is meant to show, grown on each side where the element's ink (see
/// InkBounds) may fall outside it, up to one blank pixel beyond the ink. A tall bracket stands
/// above its element and may reach out of the margin; a formula whose ink lies inside keeps
/// exactly the nominal rectangle. Every picture of a formula, the printed one too, takes its
/// size and place from here.
QRect PictureFrame(const model::TEqbody& element, const QRect& nominal);

/// The frame of the whole formula's picture: the nominal rectangle is the panel's corner to
/// W + 2 × L by H + 2 × T (see PictureSize).
QRect PictureFrame(const model::TEqbody& root);

/// Paints the laid-out `element` as EqToGraph does onto a canvas that shows `frame` of the
/// panel: the frame's top-left corner is the canvas's origin, and the records, when asked for,
/// name places on that canvas.
QString PaintPicture(QPainter& canvas, const model::TEqbody& element, const QRect& frame,
                     bool records = false);

/// The largest bitmap the program makes: 65500 pixels each way (a JPEG holds no more, a GIF
/// 65535) and 64 million pixels in all (about 256 MB of pixels, the most that picture readers
/// take by default).
inline constexpr int kMaxBitmapSide = 65500;
inline constexpr qint64 kMaxBitmapPixels = 64'000'000;

/// Empty when a bitmap of `size` can be made; otherwise why not, in the program's words. A
/// formula laid out at a scale that makes it larger is refused before any memory is taken.
QString BitmapTooLarge(QSize size);

/// A white bitmap of `size` to paint on; a null image, with the reason in `error` when given, when
/// it would be too large (see BitmapTooLarge) or its memory cannot be had.
QImage WhiteBitmap(QSize size, QString* error = nullptr);

/// A white picture of the laid-out formula whose root is `root`, the size of its frame (see
/// PictureFrame), painted in picture mode without dotted boxes; `records` receives the symbol
/// records when given, in the picture's coordinates (panel coordinates moved by as much as the
/// picture grew at the left and at the top). A null image, with the reason in `error` when
/// given, when the picture cannot be made (see WhiteBitmap).
QImage FormulaPicture(const model::TEqbody& root, QString* records = nullptr,
                      QString* error = nullptr);

/// The symbol list document for the outside reading program: the XML header, the equation
/// element naming `bitmapName`, the records, an empty line and the closing tag.
QString SymbolListDocument(const QString& bitmapName, const QString& records);

/// The name the symbol list is saved under: `chosen` with ".xml" appended unless it ends in it,
/// in any case.
QString SymbolListPath(const QString& chosen);

}  // namespace formulant::render
