#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// Reads LaTeX math as TeX reads it (groups, commands, environments, scripts) and writes the
/// formula as native markup for the markup reader. Fractions, roots, scripts, sums, products,
/// integrals, limit words, \left...\right, binomials, accents, decorations (\underline,
/// \overbrace, \xrightarrow, ...), function names, Greek letters and symbols, fonts, text and
/// matrices become the elements that show them; spacing and style commands are dropped; anything
/// else stays visible as upright text of its source. Never fails: unbalanced or too deeply nested
/// text gives a readable result, in time linear in its length.
QString LaTeXToMarkup(QStringView source);

/// The LaTeX name (without its backslash) that the parser reads as the sign, Greek letter or
/// function whose native markup is `markup` ("\\alpha "), the shortest of its names; empty when
/// it has none.
QString LaTeXSignName(QStringView markup);

/// Whether `source` stays within the plain subset that `RAWLaTeXToEq` rewrites (see
/// ImportLaTeX): only letters, digits, blanks, "+ - = ^ _ { }", the signs it keeps as fields,
/// characters beyond ASCII, "\{" "\}", and the backslash words it or the markup reader
/// understand as LaTeX does (\frac and \sqrt with their group, or "[", right after the name).
bool IsPlainLaTeX(QStringView source);

}  // namespace formulant::convert
