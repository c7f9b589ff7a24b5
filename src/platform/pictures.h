#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::platform {

/// The raster picture formats a formula is saved in.
enum class PictureFormat { Bmp, Gif, Png, Jpeg };

/// The picture format a file name's extension stands for (".bmp", ".gif", ".png", ".jpg", in any
/// case); false for any other name.
bool PictureFormatOf(const QString& path, PictureFormat* format);

/// The complete picture file of `image` in `format`: BMP, PNG and JPEG by Qt's writers (JPEG at
/// their default quality), GIF by giflib with a palette of the image's own colours (black on
/// white, with every grey of the smoothed edges, stays exact). `transparentWhite` makes white
/// transparent in a PNG. Empty, with a message, when the picture cannot be made.
QByteArray EncodePicture(const QImage& image, PictureFormat format, bool transparentWhite,
                         QString* error);

}  // namespace formulant::platform
