// Picture files: every format encodes what is painted, the GIF keeps its colours exact.

#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "render/symbol_list.h"

namespace formulant::platform {
namespace {

// Ink on white with smoothed edges, like a formula's picture.
QImage sample() {
  // White background with antialiased black ink, so the edges hold grey pixels a lossy palette
  // would alter.
  QImage image(60, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(5, 5, 20, 20);
  p.drawLine(30, 25, 55, 5);
  return image;
}

QImage decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  // QImageReader picks the format from the bytes themselves.
  return QImageReader(&buffer).read();
}

TEST(Pictures, EveryFormatEncodesThePicture) {
  const QImage image = sample();
  for (PictureFormat format :
       {PictureFormat::Bmp, PictureFormat::Gif, PictureFormat::Png, PictureFormat::Jpeg}) {
    QString error;
    const QByteArray bytes = EncodePicture(image, format, false, &error);
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
    const QImage back = decode(bytes);
    ASSERT_EQ(back.size(), image.size()) << int(format);
    // JPEG is lossy, so only its size is compared.
    if (format != PictureFormat::Jpeg) {  // the others keep every pixel
      EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image) << int(format);
    }
  }
  QString error;
  // A GIF must start with the GIF8 signature.
  EXPECT_TRUE(EncodePicture(image, PictureFormat::Gif, false, &error).startsWith("GIF8"));
}

TEST(Pictures, TransparentWhiteInPng) {
  QString error;
  const QImage back = decode(EncodePicture(sample(), PictureFormat::Png, true, &error));
  // The white corner becomes fully transparent, while pixel 5,15 lies on the circle's left edge.
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(back.pixel(5, 15)), 255) << "the ink stays";
}

TEST(Pictures, GifOfManyColoursFallsBackToGreys) {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
  QString error;
  const QImage back = decode(EncodePicture(image, PictureFormat::Gif, false, &error));
  ASSERT_EQ(back.size(), image.size()) << error.toStdString();
  EXPECT_EQ(qGray(back.pixel(10, 20)), qGray(image.pixel(10, 20)));
}

// A bitmap larger than any reader takes is refused before its memory is asked for.
TEST(Pictures, BitmapsLargerThanTheLimitAreRefused) {
  const struct {
    QSize size;
    bool made;
  } cases[] = {{{render::kMaxBitmapSide, 1}, true},
               {{1, render::kMaxBitmapSide + 1}, false},
               {{8000, 8000}, true},
               {{8000, 8001}, false},
               {{render::kMaxBitmapSide, render::kMaxBitmapSide}, false}};
  int painted = 0;
  // Counts paint calls, which must stay at 0 because refusal comes before painting.
  const Painting paint = [&painted](QPainter&) { ++painted; };
  for (const auto& c : cases) {
    EXPECT_EQ(render::BitmapTooLarge(c.size).isEmpty(), c.made)
        << c.size.width() << "x" << c.size.height();
  }
  for (const QSize size : {QSize(1, 70000), QSize(40000, 40000)}) {
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Gif}) {
      QString error;
      EXPECT_TRUE(PictureFile(format, size, paint, false, &error).isEmpty());
      EXPECT_TRUE(error.contains(u"za duży")) << error.toStdString();
    }
  }
  EXPECT_EQ(painted, 0);
}

TEST(Pictures, NoPictureNoFile) {
  QString error;
  // A null image gives no bytes and an error text.
  EXPECT_TRUE(EncodePicture(QImage(), PictureFormat::Gif, false, &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace formulant::platform
