#include "symbol_list.h"

#include <QPainter>
#include <algorithm>

#include "model/cp1250.h"
#include "model/language.h"
#include "model/xml_escape.h"
#include "render/painter.h"

namespace formulant::render {

QSize PictureSize(const model::TEqbody& root) {
  return QSize(std::max(1, root.Width + 2 * root.Left), std::max(1, root.Height + 2 * root.Top));
}

QRect PictureFrame(const model::TEqbody& element, const QRect& nominal) {
  const QRect ink = InkBounds(element, nominal);
  QRect frame = nominal;
  if (ink.isEmpty()) return frame;
  // A side moves only where ink may fall outside, and then one pixel beyond the ink, so that
  // the grown edge stays blank.
  if (ink.left() < frame.left()) frame.setLeft(ink.left() - 1);
  if (ink.top() < frame.top()) frame.setTop(ink.top() - 1);
  if (ink.right() > frame.right()) frame.setRight(ink.right() + 1);
  if (ink.bottom() > frame.bottom()) frame.setBottom(ink.bottom() + 1);
  return frame;
}

QRect PictureFrame(const model::TEqbody& root) {
  return PictureFrame(root, QRect(QPoint(0, 0), PictureSize(root)));
}

QString PaintPicture(QPainter& canvas, const model::TEqbody& element, const QRect& frame,
                     bool records) {
  // The ink is the caller's: whatever pen the canvas holds (black on a fresh one).
  return PaintElement(
      canvas, element,
      PaintOptions{PaintMode::Picture, false, canvas.pen().color(), records, -frame.topLeft()});
}

QString BitmapTooLarge(QSize size) {
  if (size.width() <= kMaxBitmapSide && size.height() <= kMaxBitmapSide &&
      qint64(size.width()) * size.height() <= kMaxBitmapPixels)
    return {};
  return model::Tr(
             "Obraz wzoru byłby za duży: %1 × %2 pikseli (najwyżej %3 pikseli w każdą stronę i "
             "%4 mln pikseli w sumie). Zmniejsz skalę.")
      .arg(size.width())
      .arg(size.height())
      .arg(kMaxBitmapSide)
      .arg(kMaxBitmapPixels / 1'000'000);
}

QImage WhiteBitmap(QSize size, QString* error) {
  QString why = BitmapTooLarge(size);
  QImage image = why.isEmpty() ? QImage(size, QImage::Format_RGB32) : QImage();
  if (image.isNull()) {
    if (why.isEmpty())
      why = model::Tr("Brak pamięci na obraz wzoru (%1 × %2 pikseli).")
                .arg(size.width())
                .arg(size.height());
    if (error) *error = why;
    return image;
  }
  image.fill(Qt::white);
  return image;
}

QImage FormulaPicture(const model::TEqbody& root, QString* records, QString* error) {
  const QRect frame = PictureFrame(root);
  QImage image = WhiteBitmap(frame.size(), error);
  if (image.isNull()) return image;
  QPainter painter(&image);
  // Picture mode, no dotted boxes, black ink: what EqToGraph draws; the records only if wanted.
  const QString list = PaintPicture(painter, root, frame, records != nullptr);
  painter.end();
  if (records) *records = list;
  return image;
}

QString SymbolListDocument(const QString& bitmapName, const QString& records) {
  // The name goes into an attribute like any text: a file named "a&b" must not break the XML.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"no\" ?>\r\n"
             "<equation src=\"%1\">\r\n")
             .arg(model::XmlEscaped(bitmapName, model::kXmlQuot)) +
         records + QStringLiteral("\r\n</equation>\r\n");
}

QString SymbolListPath(const QString& chosen) {
  return chosen.right(4).toUpper() == QLatin1String(".XML") ? chosen
                                                            : chosen + QLatin1String(".xml");
}

}  // namespace formulant::render
