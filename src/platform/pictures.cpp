/*
 * Turns a painting callback or a finished image into the bytes of a picture file in one of six
 * formats. PictureFile sends the two metafile formats straight to a recording Metafile device, and
 * paints the raster formats onto a white bitmap that it hands to EncodePicture. EncodePicture
 * chooses the encoder: Qt's image writer for BMP, JPEG and PNG, giflib for GIF, and, for
 * metafiles, a repaint of the image into a Metafile. A failure gives an empty byte array, and the
 * message goes through the error pointer in the program's own words.
 */
#include "pictures.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <algorithm>
#include <vector>

#include "model/language.h"
#include "platform/metafile.h"
#include "render/symbol_list.h"

namespace formulant::platform {
namespace {

// giflib writes through this: the bytes go to the QByteArray behind the user pointer.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  // UserData is the output array that encodeGif passed to EGifOpen. Returning length tells giflib
  // that every byte was taken.
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

// The image as palette indexes with at most 256 colours. A formula's picture is ink on white with
// smoothed edges, so its own colours fit; any other image falls back to 256 greys.
bool indexed(const QImage& source, std::vector<GifByteType>* pixels, std::vector<QRgb>* palette) {
  // RGB32 gives one QRgb per pixel, so the scan lines can be read as plain arrays.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> index;
  pixels->resize(size_t(image.width()) * size_t(image.height()));
  bool fits = true;
  for (int y = 0; y < image.height() && fits; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Forcing the alpha byte to opaque makes colours that differ only in alpha share one palette
      // entry.
      const QRgb c = line[x] | 0xFF000000;
      auto found = index.constFind(c);
      if (found == index.constEnd()) {
        // The 257th distinct colour stops the scan. The indexes already written are then
        // overwritten by the grey pass.
        if (index.size() == 256) {
          fits = false;
          break;
        }
        // A colour's index is its position in the palette, so colours are numbered in the order
        // they first appear.
        found = index.insert(c, int(palette->size()));
        palette->push_back(c);
      }
      (*pixels)[size_t(y) * image.width() + x] = GifByteType(*found);
    }
  }
  if (fits) return true;
  // In the grey palette, index g holds grey level g, so each pixel's index is simply its qGray
  // value.
  palette->clear();
  for (int g = 0; g < 256; ++g) palette->push_back(qRgb(g, g, g));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      (*pixels)[size_t(y) * image.width() + x] = GifByteType(qGray(line[x]));
  }
  return true;
}

QByteArray encodeGif(const QImage& image, QString* error) {
  std::vector<GifByteType> pixels;
  std::vector<QRgb> palette;
  indexed(image, &pixels, &palette);
  // A GIF colour table holds a power of two colours, at least two.
  int tableSize = 2;
  while (tableSize < int(palette.size())) tableSize *= 2;
  // The table size is the next power of two at or above the palette size, and bits is its
  // logarithm. For example, 5 colours give a table size of 2, then 4, then 8, and bits is 3. 256
  // colours give 256 and 8.
  int bits = 1;
  while ((1 << bits) < tableSize) ++bits;

  QByteArray out;
  int status = 0;
  GifFileType* gif = EGifOpen(&out, appendBytes, &status);
  if (!gif) {
    *error = model::Tr("Nie można utworzyć obrazu GIF: %1").arg(GifErrorString(status));
    return {};
  }
  // Table slots past the palette are filled with black. No pixel index refers to them.
  ColorMapObject* map = GifMakeMapObject(tableSize, nullptr);
  for (int i = 0; i < tableSize; ++i) {
    const QRgb c = i < int(palette.size()) ? palette[size_t(i)] : qRgb(0, 0, 0);
    map->Colors[i] =
        GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  // One full-frame image, not interlaced, uses the global colour map, with background index 0.
  bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < image.height(); ++y)
    ok = EGifPutLine(gif, pixels.data() + size_t(y) * image.width(), image.width()) == GIF_OK;
  // The error is read before EGifCloseFile, which releases gif.
  const int lastError = gif->Error;
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &status) != GIF_OK) ok = false;
  if (!ok) {
    *error = model::Tr("Nie można zapisać obrazu GIF: %1")
                 .arg(GifErrorString(lastError ? lastError : status));
    return {};
  }
  return out;
}

QByteArray metafileOf(MetafileKind kind, QSize size, const Painting& paint, QString* error) {
  Metafile metafile(kind, size);
  QPainter painter;
  if (!painter.begin(&metafile)) {
    *error = model::Tr("Nie można utworzyć metapliku");
    return {};
  }
  paint(painter);
  // The painter is ended before data() is called, as Metafile requires before its file is taken.
  painter.end();
  return metafile.data(error);
}

QByteArray encodeWithQt(const QImage& image, const char* format, QString* error) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) {
    // Why, in the program's words (the writer's own text is English).
    const QString why = writer.error() == QImageWriter::UnsupportedFormatError
                            ? model::Tr("ten format nie jest obsługiwany")
                        : writer.error() == QImageWriter::InvalidImageError
                            ? model::Tr("obraz jest pusty albo za duży")
                            : model::Tr("błąd kodera obrazów");
    *error = model::Tr("Nie można zapisać obrazu %1: %2").arg(QString::fromLatin1(format), why);
    return {};
  }
  return out;
}

}  // namespace

QByteArray PictureFile(PictureFormat format, QSize size, const Painting& paint,
                       bool transparentWhite, QString* error) {
  // An empty size is rejected before either the metafile path or the bitmap path runs.
  if (size.isEmpty()) {
    *error = model::Tr("Obraz wzoru jest pusty");
    return {};
  }
  switch (format) {
    case PictureFormat::Emf:
      return metafileOf(MetafileKind::Enhanced, size, paint, error);
    case PictureFormat::Wmf:
      return metafileOf(MetafileKind::Classic, size, paint, error);
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
      break;
  }
  QImage image = render::WhiteBitmap(size, error);
  // A null bitmap returns here without a message of its own.
  if (image.isNull()) return {};
  QPainter painter(&image);
  paint(painter);
  painter.end();
  return EncodePicture(image, format, transparentWhite, error);
}

QByteArray EncodePicture(const QImage& image, PictureFormat format, bool transparentWhite,
                         QString* error) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    *error = model::Tr("Obraz wzoru jest pusty albo za duży");
    return {};
  }
  switch (format) {
    case PictureFormat::Bmp:
      // RGB32 has no alpha channel, so any transparency is flattened before BMP or JPEG encoding.
      return encodeWithQt(image.convertToFormat(QImage::Format_RGB32), "BMP", error);
    case PictureFormat::Jpeg:
      return encodeWithQt(image.convertToFormat(QImage::Format_RGB32), "JPEG", error);
    case PictureFormat::Gif:
      return encodeGif(image, error);
    case PictureFormat::Emf:
    case PictureFormat::Wmf: {
      // The existing image is recorded as a single picture drawn at the origin, at its own size.
      const Painting paint = [&image](QPainter& p) { p.drawImage(0, 0, image); };
      return metafileOf(
          format == PictureFormat::Emf ? MetafileKind::Enhanced : MetafileKind::Classic,
          image.size(), paint, error);
    }
    case PictureFormat::Png: {
      if (!transparentWhite) return encodeWithQt(image, "PNG", error);
      QImage clear = image.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < clear.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
          if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = qRgba(255, 255, 255, 0);
      }
      return encodeWithQt(clear, "PNG", error);
    }
  }
  return {};
}

}  // namespace formulant::platform
