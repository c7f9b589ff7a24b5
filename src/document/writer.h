#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "document/outputs.h"

namespace formulant::model {
class TEqbody;
}

namespace formulant::document {

/// The seven document types, in the order of the dialogs' list of file types.
enum class DocType { Markup, Bmp, Gif, Wmf, MathML, Jpeg, Png };

/// One document type: its text in the dialogs' list and the output that writes it.
struct DocTypeRow {
  DocType type;
  const char* filter;
  const char* output;  ///< the name of its row in Outputs()
  /// Its file name ending: its output's (".tex").
  const char* ending() const;
};
/// Every document type, in the dialogs' order (the order of DocType).
std::span<const DocTypeRow> DocTypes();
const DocTypeRow& RowOf(DocType type);

/// The dialogs' list of file types: every filter text, joined by ";;".
QString FileFilters();
/// The type whose filter text is `filter`, or Markup for any other text.
DocType DocTypeOfFilter(const QString& filter);

/// The settings keep a document type as its position in the dialogs' list, counted from 1; a
/// number outside 1 to 7 stands for the nearest one.
DocType DocTypeAtPosition(int position);
int PositionOf(DocType type);

/// The type whose ending ends `name` (in any case), false for any other name.
bool DocTypeOfName(const QString& name, DocType* type);
/// `path` with the ending of `type` appended, unless it already ends with it (in any case).
QString WithEnding(QString path, DocType type);

/// The output that writes documents of `type`: the classic metafile for a WMF when asked.
const Output& OutputOf(DocType type, const WriteOptions& options = {});

/// Writes the laid-out formula whose root is `root` as a document of `type` to `path` (as it is:
/// no ending is added): the formula's markup or MathML as Windows-1250 text, or a picture of the
/// formula with its markup after it (see markup::EmbeddedMarkup), so that it opens again as the
/// formula. The whole file is written beside the old one and takes its place only when
/// complete, so that a failure leaves the old file as it was.
Written WriteDocument(const QString& path, const model::TEqbody& root, DocType type,
                      const WriteOptions& options);

}  // namespace formulant::document
