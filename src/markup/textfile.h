#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace formulant::markup {

/// Every 8-bit text file of the program (documents, MathML, picture trailers, the Braille file,
/// the formula library) is Windows-1250: these read and write it.

/// The largest file the program reads whole: 256 MB (a document, a picture with the formula it
/// carries, the formula library).
inline constexpr qint64 kMaxFileBytes = 256LL << 20;

/// The longest text the imports read as LaTeX or MathML (a document, the clipboard's text, the
/// input of formulant-cli): 16 MB, refused before it is imported (the markup they make of it may be
/// some 16 times as long). Native markup is not imported: FormulaMarkupTooLarge alone measures it.
inline constexpr qint64 kMaxFormulaText = 16LL << 20;
/// Empty when `text` may go through the imports; otherwise why not, as the end of a sentence
/// ("tekst jest za długi: …").
QString FormulaTextTooLarge(QStringView text);

/// The most a formula may weigh (see MarkupMeasure): 64 M characters of markup. Each may take up
/// to about 128 bytes of memory as the formula's elements and their layout, so a machine with
/// less free memory takes less: as much as half of its free memory allows.
inline constexpr qint64 kMaxFormulaMarkup = 64LL << 20;
inline constexpr qint64 kMemoryPerMarkupCharacter = 128;

/// What a formula built from `markup` weighs: its characters without the line breaks (CR LF) the
/// writer puts between commands, so that a formula and the document it is saved in weigh the same.
qint64 MarkupMeasure(QStringView markup);
/// The memory the system could give now (MemAvailable), or -1 when that is not known.
qint64 FreeMemory();
/// The most a formula may weigh when `freeMemory` bytes are free (-1: not known).
qint64 FormulaMarkupLimit(qint64 freeMemory = FreeMemory());
/// Empty when a formula that weighs `measure` may be built now; otherwise why not, as the end of
/// a sentence ("wzór byłby za duży: …").
QString FormulaMarkupTooLarge(qint64 measure);

/// The whole of `device`, opened for reading, as bytes, or false with why in `error` (a sentence's
/// end) when it cannot be read or holds more than `limit` bytes (then, a device whose size is
/// known, none of it is read; one of unknown length is read only until it passes the limit).
bool ReadDeviceBytes(QIODevice& device, QByteArray* bytes, QString* error, qint64 limit);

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
