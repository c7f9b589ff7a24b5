#pragma once

#include <QString>

#include "model/eqbody.h"

namespace formulant::convert {

/// The MathML presentation markup of `element` and everything below it. The kinds without a
/// MathML counterpart (stacked pair, binomial, accent, function name) are written in native
/// markup inside it; the three-row stack, the "more" element and the stacked relation are not
/// written. An element without a parent (a formula's root) is enclosed in <math>…</math>.
/// Field texts and bracket characters are escaped for XML; the symbols are written as entities
/// named after their markup commands (&alpha;, &leq;), which the MathML import reads back.
QString EqToMathMLng(const model::TEqbody& element);

/// The ".mml" document of the formula whose root row is `root`: its MathML and CR LF.
QString MathMLDocument(const model::TEqbody& root);

}  // namespace formulant::convert
