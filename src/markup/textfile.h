#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace formulant::markup {

/// Every 8-bit text file of the program (documents, MathML, picture trailers, the Braille file,
/// the formula library) is Windows-1250: these read and write it.

/// The largest file the program reads whole: 256 MB (a picture, with the formula it carries; the
/// formula library).
inline constexpr qint64 kMaxFileBytes = 256LL << 20;

/// The longest text the program makes into one formula: 4 MB. Each character of it may take up to
/// about 4 KB of memory as the formula's elements and their layout, so a machine with less free
/// memory takes less: as many characters as half of its free memory allows.
inline constexpr qint64 kMaxFormulaText = 4LL << 20;
inline constexpr qint64 kMemoryPerCharacter = 4096;

/// The memory the system could give now (MemAvailable), or -1 when that is not known.
qint64 FreeMemory();
/// The longest text that may become a formula when `freeMemory` bytes are free (-1: not known).
qint64 FormulaTextLimit(qint64 freeMemory = FreeMemory());
/// Empty when a text of `length` characters or bytes may become a formula now; otherwise why
/// not, as the end of a sentence ("tekst jest za duży: …").
QString FormulaTextTooLarge(qint64 length);

/// The whole file as bytes; false with a message in `error` when it cannot be read or holds more
/// than `limit` bytes (then it is not read at all, or, a stream of unknown length, only up to
/// there).
bool ReadFileBytes(const QString& path, QByteArray* bytes, QString* error,
                   qint64 limit = kMaxFileBytes);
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
