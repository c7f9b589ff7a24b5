/*
 * Reads whole files into memory under a byte limit, decodes them as Windows-1250 (or by a
 * byte-order mark) and splits them into lines, and writes text back as Windows-1250. It also
 * decides whether a formula may be built. Imported text is checked against a fixed length, and
 * markup against a limit set by free memory. Every refusal is returned as the Polish end of a
 * sentence, with its sizes formatted by SizesText.
 */
#include "textfile.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

#include "model/cp1250.h"
#include "model/file_failure.h"
#include "model/file_write.h"
#include "model/language.h"

namespace formulant::markup {

namespace {

// A size to the byte.
QString BytesText(qint64 bytes) {
  return QLocale(QLocale::Polish).toString(bytes) + QStringLiteral(" B");
}

// A size for the user: to the byte below a megabyte, else in megabytes or gigabytes.
QString SizeText(qint64 bytes) {
  // 1 << 20 is 1 048 576 bytes; anything smaller is shown as an exact byte count, and anything
  // larger with one decimal in traditional (1024-based) units.
  return bytes < (1 << 20) ? BytesText(bytes)
                           : QLocale(QLocale::Polish)
                                 .formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Two sizes for one message: rounded, or to the byte where rounded they would read the same.
std::pair<QString, QString> SizesText(qint64 size, qint64 limit) {
  QString a = SizeText(size), b = SizeText(limit);
  // When both sizes round to the same text, say a file one byte over 256 MB, the message would
  // read "X, at most X", so both are given to the byte instead.
  if (a == b) return {BytesText(size), BytesText(limit)};
  return {std::move(a), std::move(b)};
}

}  // namespace

qint64 FreeMemory() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (!meminfo.open(QIODevice::ReadOnly)) return -1;
  // readLine returns an empty array at the end of the file, which ends the loop; a file without a
  // MemAvailable line gives -1.
  for (QByteArray line = meminfo.readLine(); !line.isEmpty(); line = meminfo.readLine()) {
    if (!line.startsWith("MemAvailable:")) continue;
    bool ok = false;
    // mid(13) skips the 13 characters of "MemAvailable:"; the value is in kB, hence the factor
    // 1024.
    const qint64 kb = line.mid(13).replace("kB", "").trimmed().toLongLong(&ok);
    return ok ? kb * 1024 : -1;
  }
  return -1;
}

QString FormulaTextTooLarge(QStringView text) {
  // Text that contains "\MFRM" counts as native markup and is not measured here.
  if (text.size() <= kMaxFormulaText || text.contains(u"\\MFRM")) return {};
  const auto [size, limit] = SizesText(text.size(), kMaxFormulaText);
  return model::Tr("tekst jest za długi: %1, a wzór może mieć najwyżej %2").arg(size, limit);
}

qint64 MarkupMeasure(QStringView markup) {
  // Each CR LF pair counts as nothing: "a\r\nb" has 4 characters and one pair, so it measures 2.
  return markup.size() - 2 * markup.count(u"\r\n");
}

qint64 FormulaMarkupLimit(qint64 freeMemory) {
  // With 4 GiB free the limit is 4 294 967 296 / 2 / 128 = 16 777 216 characters, below the fixed
  // 64 M; unknown free memory (-1) gives the fixed limit.
  return freeMemory < 0 ? kMaxFormulaMarkup
                        : std::min(kMaxFormulaMarkup, freeMemory / 2 / kMemoryPerMarkupCharacter);
}

QString FormulaMarkupTooLarge(qint64 measure) {
  const qint64 free = FreeMemory();
  const qint64 limit = FormulaMarkupLimit(free);
  if (measure <= limit) return {};
  const auto [needed, most] =
      SizesText(measure * kMemoryPerMarkupCharacter, limit * kMemoryPerMarkupCharacter);
  // The message names "half the free memory" only when the limit is below the fixed maximum, that
  // is, when memory set it.
  return (limit == kMaxFormulaMarkup
              ? model::Tr("wzór byłby za duży: potrzebowałby około %1 pamięci, a może zająć "
                          "najwyżej %2")
              : model::Tr("wzór byłby za duży: potrzebowałby około %1 pamięci, a może zająć "
                          "najwyżej %2, połowę wolnej"))
      .arg(needed, most);
}

bool ReadDeviceBytes(QIODevice& device, QByteArray* bytes, QString* error, qint64 limit) {
  // A device larger than the limit is refused before any of it is read; one whose length is not
  // known beforehand (a pipe) is read until it ends or passes the limit.
  const qint64 known = device.isSequential() ? 0 : device.size() - device.pos();
  bytes->clear();
  if (known > limit) {
    const auto [size, most] = SizesText(known, limit);
    *error = model::Tr("plik jest za duży: %1, a może mieć najwyżej %2").arg(size, most);
    return false;
  }
  if (known > 0) bytes->reserve(known);
  // Read in pieces, so that what is taken grows with what the device really holds.
  for (QByteArray piece; bytes->size() <= limit && !(piece = device.read(1 << 16)).isEmpty();)
    bytes->append(piece);
  if (bytes->size() > limit) {
    bytes->clear();
    *error = model::Tr("plik jest za duży: może mieć najwyżej %1").arg(SizeText(limit));
    return false;
  }
  return true;
}

bool ReadFileBytes(const QString& path, QByteArray* bytes, QString* error, qint64 limit) {
  QFile file(path);
  const auto failed = [&](const QString& why) {
    *error = model::Tr("Nie można odczytać pliku %1: %2").arg(path, why);
    return false;
  };
  if (!file.open(QIODevice::ReadOnly)) return failed(model::ReadFailure(path));
  QString why;
  if (!ReadDeviceBytes(file, bytes, &why, limit)) return failed(why);
  // A read that fails also ends the loop above as an end of data, so the file's error state is
  // checked afterwards.
  if (file.error() != QFileDevice::NoError) {
    bytes->clear();
    return failed(model::ReadFailure(path));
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
    // CR followed by LF is one break, so the LF is skipped and no empty line appears between them.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // A last line without a break is still kept; text that ends in a break adds nothing here.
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
  const auto written = model::WriteFileWhole(path, bytes);
  if (!written) *error = model::CannotWrite(path, written.error());
  return written.ok();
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
