#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace formulant::markup {

/// Every 8-bit text file of the program (documents, MathML, picture trailers, the Braille file,
/// the formula library) is Windows-1250: these read and write it.

/// The whole file as bytes; false with a message in `error` when it cannot be read.
bool ReadFileBytes(const QString& path, QByteArray* bytes, QString* error);
/// The whole file as Windows-1250 text.
bool ReadAnsiFile(const QString& path, QString* text, QString* error);
/// The lines of a text: each ends with CR LF, a lone CR or a lone LF (or the end of the text); a
/// break at the very end opens no further line.
QStringList TextLines(QStringView text);
/// The lines of a text file that a byte-order mark marks as UTF-8 or UTF-16 (either order), and
/// is Windows-1250 without one.
bool ReadTextLines(const QString& path, QStringList* lines, QString* error);
/// Replaces the file with `bytes`: written to a temporary file in the same folder, then renamed
/// over the target, so that a failed write leaves the old file as it was.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error);
/// Replaces the file with `text` encoded as Windows-1250.
bool WriteAnsiFile(const QString& path, const QString& text, QString* error);

/// The whole Windows-1250 file as its lines (see TextLines).
bool ReadAnsiLines(const QString& path, QStringList* lines, QString* error);

}  // namespace formulant::markup
