#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace formulant::platform {

/// The picture formats a formula is saved in: four bitmaps and the two Windows metafiles
/// (enhanced, and classic for the word processor's link and the clipboard).
enum class PictureFormat { Bmp, Gif, Png, Jpeg, Emf, Wmf };

/// Paints a picture onto a canvas whose origin is the picture's top-left corner.
using Painting = std::function<void(QPainter&)>;

/// The complete picture file of `size` pixels that `paint` paints: on white for the bitmaps, on
/// nothing for the metafiles, whose text stays text. Empty, with a message, when the picture
/// cannot be made.
QByteArray PictureFile(PictureFormat format, QSize size, const Painting& paint,
                       bool transparentWhite, QString* error);

/// The complete picture file of `image` in `format`: BMP, PNG and JPEG by Qt's writers (JPEG at
/// their default quality), GIF by giflib with a palette of the image's own colours (black on
/// white, with every grey of the smoothed edges, stays exact). `transparentWhite` makes white
/// transparent in a PNG. A metafile holds the image as its one picture. Empty, with a message, when
/// the picture cannot be made.
QByteArray EncodePicture(const QImage& image, PictureFormat format, bool transparentWhite,
                         QString* error);

}  // namespace formulant::platform
