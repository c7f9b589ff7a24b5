#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// Rewrites plain LaTeX (or simply typed text such as x^2+1) into native markup by a fixed
/// sequence of textual substitutions. Text that already holds native markup ("\MFRM") or MathML
/// ("<math", "<mrow") is returned unchanged. Never fails: unbalanced braces or brackets give
/// some readable result.
QString RAWLaTeXToEq(QStringView source);

}  // namespace formulant::convert
