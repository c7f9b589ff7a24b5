#pragma once

#include <QImage>
#include <QString>

#include "model/eqbody.h"

namespace formulant::render {

/// The size of every picture of the laid-out formula whose root is `root`: W + 2 × L by H + 2 × T,
/// so that the formula keeps its margin from the panel's corner on every side.
QSize PictureSize(const model::TEqbody& root);

/// A white picture of the laid-out formula whose root is `root`, W + 2 × L by H + 2 × T pixels
/// (the formula keeps its margin from the panel's corner on every side), painted in picture mode
/// without dotted boxes; `records` receives the symbol records when given.
QImage FormulaPicture(const model::TEqbody& root, QString* records = nullptr);

/// The symbol list document for the outside reading program: the XML header, the equation
/// element naming `bitmapName`, the records, an empty line and the closing tag.
QString SymbolListDocument(const QString& bitmapName, const QString& records);

/// The name the symbol list is saved under: `chosen` with ".xml" appended unless it ends in it,
/// in any case.
QString SymbolListPath(const QString& chosen);

/// Saves the symbol list of the laid-out formula as `xmlPath` (".xml" appended unless the name
/// ends in it, in any case) in Windows-1250, with its bitmap beside it (the same name ending in
/// "bmp"); the bitmap is written first. False with a message when a file cannot be written.
bool SaveSymbolList(const model::TEqbody& root, QString xmlPath, QString* error);

}  // namespace formulant::render
