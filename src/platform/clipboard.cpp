/*
 * Offers formulas, pictures and text on the desktop clipboard through QMimeData, and reads back
 * what Paste needs, preferring the program's own markup over plain text.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace formulant::platform {

void PutOnClipboard(const QString& text, const QString& markup, const QByteArray& mathml,
                    const QImage& picture) {
  // setMimeData hands this object to the clipboard, which owns it afterwards.
  auto* data = new QMimeData;
  data->setText(text);
  if (!markup.isEmpty()) data->setData(QLatin1String(kMarkupMime), markup.toUtf8());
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

void PutTextOnClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The data is null when the clipboard holds nothing. Markup counts even without a plain-text
  // form.
  return data && (data->hasText() || data->hasFormat(QLatin1String(kMarkupMime)));
}

ClipboardPaste ClipboardForPaste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // No clipboard data gives an empty text with `markup` false.
  if (!data) return {};
  if (data->hasFormat(QLatin1String(kMarkupMime)))
    return {QString::fromUtf8(data->data(QLatin1String(kMarkupMime))), true};
  return {data->text(), false};
}

}  // namespace formulant::platform
