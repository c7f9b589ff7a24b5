#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// Plain LaTeX (or typed text) made into native markup. Text within the plain subset
/// (IsPlainLaTeX) goes through the rewriting import, RAWLaTeXToEq, exactly as files of earlier
/// versions were read; text beyond it through the LaTeX parser (LaTeXToMarkup). Native markup
/// and MathML pass unchanged.
QString ImportLaTeX(QStringView text);

/// The text a document or the clipboard gives, made ready for the markup reader: the LaTeX
/// import, then the MathML import.
QString ImportText(QStringView text);

}  // namespace formulant::convert
