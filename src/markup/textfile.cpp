#include "textfile.h"

#include <QFile>
#include <QSaveFile>

#include "model/cp1250.h"
#include "model/file_failure.h"

namespace formulant::markup {

bool ReadFileBytes(const QString& path, QByteArray* bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, model::ReadFailure(path));
    return false;
  }
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *error = QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, model::ReadFailure(path));
    return false;
  }
  return true;
}

bool ReadAnsiFile(const QString& path, QString* text, QString* error) {
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes, error)) return false;
  *text = model::cp1250::decode(bytes);
  return true;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    *error = QStringLiteral("Nie można zapisać pliku %1: %2")
                 .arg(path, model::WriteFailure(path, file.error()));
    return false;
  }
  return true;
}

bool WriteAnsiFile(const QString& path, const QString& text, QString* error) {
  return WriteFileBytes(path, model::cp1250::encode(text), error);
}

QStringList SplitLines(QStringView text) {
  QStringList lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    const bool broken = end >= 0;
    if (!broken) end = text.size();
    qsizetype length = end - start;
    if (broken && length > 0 && text[end - 1] == u'\r') --length;
    lines.append(text.sliced(start, length).toString());
    start = end + 1;
  }
  return lines;
}

bool ReadAnsiLines(const QString& path, QStringList* lines, QString* error) {
  QString text;
  if (!ReadAnsiFile(path, &text, error)) return false;
  *lines = SplitLines(text);
  return true;
}

}  // namespace formulant::markup
