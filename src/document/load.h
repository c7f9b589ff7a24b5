#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "model/cp1250.h"
#include "model/result.h"

namespace formulant::model {
class Formula;
}
namespace formulant::render {
class FontMeasurer;
}

namespace formulant::document {

/// What a document was read as: the program's own markup, LaTeX, MathML, or a picture that
/// carries its formula's markup.
enum class ReadAs { Markup, LaTeX, MathML, Picture };

/// Whether the text goes through the LaTeX and MathML imports, or is taken as native markup.
enum class Imports { Auto, None };

/// A document read, ready for the markup reader.
struct Loaded {
  QString markup;
  ReadAs readAs = ReadAs::Markup;
};

/// Why a document was not read.
struct LoadError {
  enum Kind {
    CannotRead,  ///< the file cannot be read or holds no formula; `message` says so whole
    TooLarge,    ///< the formula would be larger than the program takes; `message` is why (a
                 ///< sentence's end)
    NoFonts,     ///< the fonts to lay it out cannot be had (LoadFormula)
    TooDeep,     ///< it nests deeper than the reader goes (LoadFormula)
  };
  Kind kind = CannotRead;
  QString message;
};

/// The one way in: the document at `path` as File Open reads it (the text a document holds, see
/// markup::ReadDocumentText), through the imports unless told otherwise, within the limits of
/// what a formula may take.
model::Result<Loaded, LoadError> Load(const QString& path, Imports imports = Imports::Auto);

/// The same for the bytes of a document read elsewhere (standard input): UTF-8 text when the
/// bytes are UTF-8 (or begin with its byte order mark), else Windows-1250 as the documents are
/// (markup::WholeDocumentText).
model::Result<Loaded, LoadError> LoadBytes(const QByteArray& bytes,
                                           Imports imports = Imports::Auto);

/// Why the document at `path` was not opened, as a sentence for the user.
QString OpenFailure(const QString& path, const LoadError& error);

/// A document read into a fresh formula (one empty field, root at (10, 10), height 20, zoom
/// 100 %) measured with the real fonts, not yet laid out.
struct LoadedFormula {
  std::unique_ptr<render::FontMeasurer> measurer;
  std::unique_ptr<model::Formula> formula;
  ReadAs readAs = ReadAs::Markup;
  /// The characters of a UTF-8 document that no field keeps: left out.
  model::cp1250::LeftOut leftOut;

  LoadedFormula();
  LoadedFormula(LoadedFormula&&) noexcept;
  ~LoadedFormula();
};
model::Result<LoadedFormula, LoadError> LoadFormula(model::Result<Loaded, LoadError> loaded);

}  // namespace formulant::document
