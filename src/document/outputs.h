#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringView>
#include <span>
#include <vector>

#include "model/result.h"

namespace formulant::model {
class TEqbody;
}
namespace formulant::chart {
class TxyGraph;
}

namespace formulant::document {

/// How a picture is written.
struct WriteOptions {
  bool transparentWhite = false;  ///< white is transparent (a PNG)
  bool classicMetafile = false;   ///< a WMF holds the classic metafile, as the word processor's
                                  ///< link writes it, not the enhanced one
};

/// What an output is made of: the laid-out formula whose root is `formula`, or the chart
/// `graph` at `size` with the points of its curves.
struct Subject {
  const model::TEqbody* formula = nullptr;
  WriteOptions options;
  const chart::TxyGraph* graph = nullptr;
  QSize size;
  std::vector<std::vector<QPointF>> curves;
};

/// The subject of the formula's outputs.
inline Subject FormulaSubject(const model::TEqbody& root, const WriteOptions& options = {}) {
  Subject subject;
  subject.formula = &root;
  subject.options = options;
  return subject;
}

/// Why an output was not made or written.
struct OutputError {
  enum Kind {
    Conversion,  ///< the formula cannot be said in that form (Braille), or the voice failed
    Picture,     ///< the picture cannot be made (too large for its format, an encoder's fault)
    File,        ///< the file cannot be written
  };
  Kind kind = File;
  QString reason;  ///< a sentence for the user; may be empty for a picture
  QString text;    ///< the text that cannot be said (Braille: the upright field)
};

using Made = model::Result<QByteArray, OutputError>;
using Written = model::Result<void, OutputError>;

/// Every form the program writes a formula or a chart in: a row of one table.
struct Output {
  enum Source { Formula, Chart };
  Source source;
  const char* name;    ///< as the command line names it: "png"
  const char* ending;  ///< the file name's ending: ".png"
  const char* mime;    ///< its MIME type
  bool text;           ///< a text: it may go to standard output
  /// The whole file; null for an output of several files, which `save` writes.
  Made (*make)(const Subject& subject);
  /// Writes the output of several files at `path`; null: `make`'s bytes written whole.
  Written (*save)(const Subject& subject, const QString& path);
};

std::span<const Output> Outputs();
/// The output of `source` named `name`, or null.
const Output* FindOutput(Output::Source source, QStringView name);

/// Writes `output` of `subject` to `path`, the whole file beside the old one, taking its place
/// only once complete, so that a failure leaves the old file as it was.
Written Save(const Output& output, const Subject& subject, const QString& path);

/// The symbol list for the outside reading program: `xmlPath` (".xml" appended unless the name
/// ends in it, in any case) in Windows-1250, with its bitmap beside it (the same name ending in
/// "bmp"). The two replace the old pair together, once both are complete: a failure leaves both
/// old files as they were.
Written SaveSymbolList(const model::TEqbody& root, const QString& xmlPath);

/// The Braille document (Windows-1250, CR LF); a Conversion error naming the upright text that
/// is no number.
Made BrailleFile(const model::TEqbody& root);

/// The laid-out formula as a vector picture (SVG), the size of its bitmap, in panel pixels, its
/// size in millimetres taken at `resolution` dots per inch (0: Qt's own default), with the
/// formula's markup in its metadata (see markup::SvgWithMarkup).
QByteArray FormulaSvg(const model::TEqbody& root, int resolution = 96);

}  // namespace formulant::document
