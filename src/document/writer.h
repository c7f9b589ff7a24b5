#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "document/load.h"
#include "document/outputs.h"

namespace formulant::model {
class TEqbody;
}

namespace formulant::document {

/// The document types, in the order of the dialogs' list of file types: the seven of earlier
/// versions, then LaTeX as people write it and the SVG picture that carries its formula.
enum class DocType { Markup, Bmp, Gif, Wmf, MathML, Jpeg, Png, LaTeX, Svg };

/// One document type: its text in the dialogs' list and the output that writes it.
struct DocTypeRow {
  DocType type;
  const char* filter;
  const char* output;  ///< the name of its row in Outputs()
  /// Its file name ending: its output's (".tex").
  const char* ending() const;
  /// Its text in the dialogs' list, in the language shown.
  QString shownFilter() const;
};
/// Every document type, in the dialogs' order (the order of DocType).
std::span<const DocTypeRow> DocTypes();
const DocTypeRow& RowOf(DocType type);

/// The dialogs' list of file types: every filter text, joined by ";;".
QString FileFilters();
/// The type whose filter text is `filter`, or Markup for any other text.
DocType DocTypeOfFilter(const QString& filter);

/// The settings keep a document type as its position in the dialogs' list, counted from 1; a
/// number outside the list stands for the nearest one.
DocType DocTypeAtPosition(int position);
int PositionOf(DocType type);

/// The type whose ending ends `name` (in any case), false for any other name. Of the types that
/// share an ending (".tex": the native document and LaTeX) `*type` stays when it is one, and is
/// otherwise the first in the list.
bool DocTypeOfName(const QString& name, DocType* type);
/// What a file written as `type` holds, as Open will read it again.
ReadAs ReadAsOf(DocType type);
/// The type Save writes `path` in without asking, for a document read as `readAs`: the type the
/// ending names (of the two ".tex" types, LaTeX for a document read as LaTeX, the native document
/// otherwise), `fallback` for any other ending.
DocType SaveTypeOf(const QString& path, ReadAs readAs, DocType fallback);

/// `path` with the ending of `type` appended, unless it already ends with it (in any case).
QString WithEnding(QString path, DocType type);

/// The output that writes documents of `type`: the classic metafile for a WMF when asked.
const Output& OutputOf(DocType type, const WriteOptions& options = {});

/// Writes the laid-out formula whose root is `root` as a document of `type` to `path` (as it is:
/// no ending is added): the formula's markup or MathML as Windows-1250 text, or a picture of the
/// formula with its markup after it (see markup::EmbeddedMarkup), so that it opens again as the
/// formula; LaTeX as UTF-8; an SVG picture with the markup in its metadata. The whole file is
/// written beside the old one and takes its place only when complete, so that a failure leaves the
/// old file as it was.
Written WriteDocument(const QString& path, const model::TEqbody& root, DocType type,
                      const WriteOptions& options);

}  // namespace formulant::document
