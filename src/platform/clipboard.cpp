#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace formulant::platform {

void PutOnClipboard(const QString& text, const QByteArray& mathml, const QImage& picture) {
  auto* data = new QMimeData;
  data->setText(text);
  if (!mathml.isEmpty()) data->setData(QStringLiteral("application/mathml+xml"), mathml);
  if (!picture.isNull()) data->setImageData(picture);
  QGuiApplication::clipboard()->setMimeData(data);
}

void PutPictureOnClipboard(const QImage& bitmap, const QByteArray& metafile,
                           const QByteArray& svg) {
  auto* data = new QMimeData;
  if (!metafile.isEmpty()) data->setData(QStringLiteral("image/x-wmf"), metafile);
  if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
  if (!bitmap.isNull()) data->setImageData(bitmap);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

}  // namespace formulant::platform
