#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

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

QStringList TextLines(QStringView text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines << text.mid(start, i - start).toString();
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines << text.mid(start).toString();
  return lines;
}

bool ReadTextLines(const QString& path, QStringList* lines, QString* error) {
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes, error)) return false;
  // Qt reads the byte-order marks (and leaves the mark out of the text).
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
  const QString text =
      marked ? QString(QStringDecoder(*marked)(bytes)) : model::cp1250::decode(bytes);
  *lines = TextLines(text);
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

bool ReadAnsiLines(const QString& path, QStringList* lines, QString* error) {
  QString text;
  if (!ReadAnsiFile(path, &text, error)) return false;
  *lines = TextLines(text);
  return true;
}

}  // namespace formulant::markup
