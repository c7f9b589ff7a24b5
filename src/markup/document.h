#pragma once

#include <QByteArray>
#include <QString>

namespace formulant::markup {

/// Why a document could not be opened.
enum class OpenError {
  None,
  CannotRead,   ///< the file cannot be opened or read
  UnknownType,  ///< the name ends in none of the seven document extensions
  NoMarkup,     ///< a picture whose end holds no markup block
};

/// The text a document holds, as File Open reads it before the imports: the whole file for
/// ".tex" and ".mml", the embedded markup block for the five picture types (".bmp", ".gif",
/// ".wmf", ".jpg", ".png"), decoded as Windows-1250. The extension decides, in any case.
struct DocumentText {
  QString text;
  OpenError error = OpenError::None;
  QString message;  ///< one line for the user when `error` is set
};
DocumentText ReadDocumentText(const QString& path);

/// The markup block at the end of a picture file: the six count characters 7 bytes before the
/// end give the block's length N, and the block starts N + 17 bytes before the end (the block
/// and its "\MFRMinfo{…}" trailer). False when the end holds no count that fits the file.
bool EmbeddedMarkupBlock(const QByteArray& file, QByteArray* block);

}  // namespace formulant::markup
