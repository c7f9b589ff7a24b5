/*
 * Turns a file or raw bytes into markup for the reader, and that markup into a fresh formula. Load
 * and LoadBytes read the text and pass it to imported. imported either checks native markup
 * against the size limit or runs the imports and records the dialect found; a picture document
 * always counts as a picture. LoadFormula takes that result, failures included, makes the font
 * measurer and the formula, and reads the markup into the first slot. OpenFailure turns an error
 * into a sentence.
 */
#include "load.h"

#include <exception>

#include "convert/import.h"
#include "markup/document.h"
#include "markup/reader.h"
#include "markup/textfile.h"
#include "model/formula.h"
#include "model/language.h"
#include "render/fonts.h"

namespace formulant::document {
namespace {

model::Result<Loaded, LoadError> imported(const QString& source, Imports imports, bool picture) {
  Loaded loaded;
  // Without imports the text is taken as markup as it stands, once its measure is within the
  // limit.
  if (imports == Imports::None) {
    if (QString why = markup::FormulaMarkupTooLarge(markup::MarkupMeasure(source)); !why.isEmpty())
      return model::Fail(LoadError{LoadError::TooLarge, std::move(why)});
    loaded.markup = source;
    loaded.readAs = picture ? ReadAs::Picture : ReadAs::Markup;
    return loaded;
  }
  // The import writes its markup into loaded.markup and returns a reason when a limit is passed.
  if (QString why = convert::ImportWithinLimits(source, 0, &loaded.markup); !why.isEmpty())
    return model::Fail(LoadError{LoadError::TooLarge, std::move(why)});
  // A picture document counts as a picture whatever dialect its carried markup is in.
  if (picture) {
    loaded.readAs = ReadAs::Picture;
  } else {
    switch (convert::DialectOf(source)) {
      case convert::Dialect::Markup:
        loaded.readAs = ReadAs::Markup;
        break;
      case convert::Dialect::LaTeX:
        loaded.readAs = ReadAs::LaTeX;
        break;
      case convert::Dialect::MathML:
        loaded.readAs = ReadAs::MathML;
        break;
    }
  }
  return loaded;
}

}  // namespace

model::Result<Loaded, LoadError> Load(const QString& path, Imports imports) {
  const markup::DocumentText doc = markup::ReadDocumentText(path);
  if (doc.error != markup::OpenError::None)
    return model::Fail(LoadError{LoadError::CannotRead, doc.message});
  return imported(doc.text, imports, markup::IsPictureDocument(path));
}

model::Result<Loaded, LoadError> LoadBytes(const QByteArray& bytes, Imports imports) {
  // Bytes have no path to tell a picture by, so they never count as one.
  return imported(markup::WholeDocumentText(bytes, true), imports, false);
}

QString OpenFailure(const QString& path, const LoadError& error) {
  // A TooLarge message ends a sentence, so it is wrapped with the path. Every other message is
  // returned as it stands, and TooDeep's is empty.
  if (error.kind == LoadError::TooLarge)
    return model::Tr("Nie można otworzyć pliku %1: %2.").arg(path, error.message);
  return error.message;
}

LoadedFormula::LoadedFormula() = default;
LoadedFormula::LoadedFormula(LoadedFormula&&) noexcept = default;
LoadedFormula::~LoadedFormula() = default;

model::Result<LoadedFormula, LoadError> LoadFormula(model::Result<Loaded, LoadError> loaded) {
  LoadedFormula result;
  // A file that cannot be read is told first, then fonts that cannot be had, then the limits.
  try {
    // The measurer comes before the check on `loaded`, so that missing fonts are told before a
    // limit error.
    result.measurer = std::make_unique<render::FontMeasurer>();
  } catch (const std::exception& e) {
    // A read failure still comes first: CannotRead with no fonts reports CannotRead, while
    // TooLarge with no fonts reports NoFonts.
    if (!loaded && loaded.error().kind == LoadError::CannotRead) return model::Fail(loaded.error());
    return model::Fail(LoadError{LoadError::NoFonts, QString::fromLocal8Bit(e.what())});
  }
  if (!loaded) return model::Fail(loaded.error());
  // The formula is built on the measurer's object. Both are held by unique_ptr, so that object
  // keeps its address when `result` moves.
  result.formula = std::make_unique<model::Formula>(*result.measurer);
  result.readAs = loaded->readAs;
  // Only TooDeep fails; any other status gives the formula, with the left-out characters in
  // leftOut.
  if (markup::LaTeXToEq(loaded->markup, result.formula->firstSlot(), &result.leftOut) ==
      markup::ReadStatus::TooDeep)
    return model::Fail(LoadError{LoadError::TooDeep, {}});
  return result;
}

}  // namespace formulant::document
