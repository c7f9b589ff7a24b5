#pragma once

#include <QString>

#include "model/eqbody.h"

namespace formulant::convert {

/// The LaTeX people write (amsmath) for `element` and everything it holds, on one line: \frac,
/// \sqrt, scripts, \sum, \prod and \int with their limits, \lim and the other limit words,
/// \left…\right, \binom, stacks, accents, function names, Greek letters and signs by their
/// names, upright text as \mathrm. The LaTeX import reads it back as the same formula.
QString EqToTeX(const model::TEqbody& element);

}  // namespace formulant::convert
