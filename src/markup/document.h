#pragma once

#include <QByteArray>
#include <QString>

namespace formulant::markup {

/// Why a document could not be opened.
enum class OpenError {
  None,
  CannotRead,   ///< the file cannot be opened or read, or is larger than kMaxFileBytes
  UnknownType,  ///< the name ends in none of the document extensions
  NoMarkup,     ///< a picture whose end holds no markup block
};

/// The text a document holds, as File Open reads it before the imports: the whole file for
/// ".tex" and ".mml", the embedded markup block for the five picture types (".bmp", ".gif",
/// ".wmf", ".jpg", ".png"), decoded as Windows-1250, and the markup an SVG picture keeps in its
/// metadata (see SvgWithMarkup). The extension decides, in any case. A ".tex" or ".mml" file is
/// Windows-1250, unless it begins with the UTF-8 byte order mark (it is then UTF-8, without the
/// mark), or it holds no native markup, declares no encoding but UTF-8, and its bytes are UTF-8
/// (LaTeX and MathML of other programs). Text read as UTF-8 is composed (see
/// cp1250::composed).
struct DocumentText {
  QString text;
  OpenError error = OpenError::None;
  QString message;  ///< one line for the user when `error` is set
};
DocumentText ReadDocumentText(const QString& path);

/// The text of the bytes of a whole document as ReadDocumentText decodes a ".tex" or ".mml"
/// file. With `anyUtf8` (what standard input gives the command line, which terminals and other
/// programs write in UTF-8), valid UTF-8 is UTF-8 even where it holds native markup; anything
/// else stays Windows-1250, as the documents are.
QString WholeDocumentText(const QByteArray& bytes, bool anyUtf8 = false);

/// Whether `path` names one of the picture documents (the five that carry their markup after the
/// picture, and SVG), by its ending in any case.
bool IsPictureDocument(const QString& path);

/// The SVG picture `svg` with the formula's markup (untrimmed) in its metadata, as an element of
/// the program's own namespace, so that the picture opens again as the formula.
QByteArray SvgWithMarkup(const QByteArray& svg, const QString& markup);
/// The markup that SvgWithMarkup put in an SVG picture; false when the picture holds none or is
/// no well-formed XML up to it.
bool SvgMarkup(const QByteArray& svg, QString* markup);

/// What a picture file carries after its picture: the formula's markup (untrimmed) in
/// Windows-1250 and CR LF, then the trailer that counts that block.
QByteArray EmbeddedMarkup(const QString& markup);

/// The trailer after a markup block of `blockLength` bytes: "\MFRMinfo{", the count right-aligned
/// in six characters with leading blanks, "}". A count of seven digits or more is written whole
/// (the trailer grows), so that no block gets a wrong count.
QByteArray EmbeddedMarkupTrailer(qint64 blockLength);

/// The markup block at the end of a picture file, with its trailer. The count is read from the
/// trailer "\MFRMinfo{…}" that ends the file, however many digits it has; a file without that
/// word is read as earlier versions read it, from the six characters 7 bytes before its end. The
/// block starts N + the trailer's length before the end. False when the end holds no count that
/// fits the file.
bool EmbeddedMarkupBlock(const QByteArray& file, QByteArray* block);

}  // namespace formulant::markup
