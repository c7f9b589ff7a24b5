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
/// Replaces the file with `bytes`: written to a temporary file in the same folder, then renamed
/// over the target, so that a failed write leaves the old file as it was.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error);
/// Replaces the file with `text` encoded as Windows-1250.
bool WriteAnsiFile(const QString& path, const QString& text, QString* error);

/// The lines of `text`: each ends at CR LF or at a lone LF (files edited on other systems), which
/// is not part of it. A last line without its line break counts; nothing after the last break
/// makes no line.
QStringList SplitLines(QStringView text);
/// The whole Windows-1250 file as its lines (see SplitLines).
bool ReadAnsiLines(const QString& path, QStringList* lines, QString* error);

}  // namespace formulant::markup
