#pragma once

#include <QString>
#include <optional>

#include "model/eqbody.h"

namespace formulant::convert {

/// The text of `element` for a Braille printer, one ASCII character a cell: digits, letters,
/// operators, fractions, roots, scripts and brackets are translated; large operators, limits,
/// Greek letters and symbols are written as MathML, stacked pairs, binomials, accents and
/// function names as native markup. `znc`: an operator sign is preceded by the quotation mark
/// (inside fractions and scripts) rather than a blank. `znml`: a small letter is preceded by
/// an apostrophe.
///
/// Nothing when an upright field holds a character that is neither a digit nor ","; `badText`
/// then receives that field's text.
std::optional<QString> EqToBraille(const model::TEqbody& element, bool znc, bool znml,
                                   QString* badText = nullptr);

/// The Braille document of the formula whose root row is `root`: its text and CR LF.
std::optional<QString> BrailleDocument(const model::TEqbody& root, QString* badText = nullptr);

}  // namespace formulant::convert
