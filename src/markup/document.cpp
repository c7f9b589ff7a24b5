#include "document.h"

#include "model/cp1250.h"
#include "textfile.h"

namespace formulant::markup {

bool EmbeddedMarkupBlock(const QByteArray& file, QByteArray* block) {
  if (file.size() < 17) return false;
  const QByteArray count = file.mid(file.size() - 7, 6);
  qsizetype i = 0;
  while (i < count.size() && count[i] == ' ') ++i;
  if (i == count.size()) return false;
  qint64 n = 0;
  for (; i < count.size(); ++i) {
    if (count[i] < '0' || count[i] > '9') return false;
    n = n * 10 + (count[i] - '0');
  }
  const qint64 start = file.size() - n - 17;
  if (start < 0) return false;
  *block = file.mid(start);
  return true;
}

DocumentText ReadDocumentText(const QString& path) {
  DocumentText doc;
  const QString ending = path.right(4).toUpper();
  const bool whole = ending == u".TEX" || ending == u".MML";
  const bool picture = ending == u".BMP" || ending == u".GIF" || ending == u".WMF" ||
                       ending == u".JPG" || ending == u".PNG";
  if (!whole && !picture) {
    doc.error = OpenError::UnknownType;
    doc.message = QStringLiteral(
                      "cannot open %1: not a formula document "
                      "(.tex, .mml, .bmp, .gif, .wmf, .jpg or .png)")
                      .arg(path);
    return doc;
  }
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes, &doc.message)) {
    doc.error = OpenError::CannotRead;
    return doc;
  }
  if (picture) {
    QByteArray block;
    if (!EmbeddedMarkupBlock(bytes, &block)) {
      doc.error = OpenError::NoMarkup;
      doc.message = QStringLiteral("cannot open %1: the picture carries no formula").arg(path);
      return doc;
    }
    bytes = block;
  }
  doc.text = model::cp1250::decode(bytes);
  return doc;
}

}  // namespace formulant::markup
