#pragma once

#include <QString>
#include <QStringView>

#include "model/eqbody.h"

namespace formulant::convert {

/// The MathML presentation markup of `element` and everything below it. Functions are written
/// with the function application operator, accents as "mover" accents, stacks as fractions without
/// a line (a binomial between parentheses), limits as "munder" and three-row stacks as tables of
/// one column; the "more" element and the stacked relation are not written. An element without a
/// parent (a formula's root) is enclosed in <math>…</math>. Field texts, limit words and bracket
/// characters are escaped for XML (a backslash as its reference; the angle, ceiling and floor
/// brackets as the characters they show); the symbols are written as entities named after their
/// markup commands (&alpha;, &leq;), which the MathML import reads back, and the signs without a
/// name as character references. An operator field that is not italic has mathvariant='normal'.
QString EqToMathMLng(const model::TEqbody& element);

/// The MathML document of the formula whose root row is `root`, as an XML document that declares
/// `encoding` (the ".mml" file is "windows-1250", the clipboard "UTF-8"): the declaration, the
/// document type declaring every entity the formula uses, the MathML in the MathML namespace, and
/// CR LF.
QString MathMLDocument(const model::TEqbody& root, QStringView encoding);

}  // namespace formulant::convert
