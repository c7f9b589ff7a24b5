#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// What a text is written in, as the imports tell it: native markup (it holds a markup
/// command), MathML (a math or mrow element), or else LaTeX.
enum class Dialect { Markup, LaTeX, MathML };
Dialect DialectOf(QStringView text);

/// Plain LaTeX (or typed text) made into native markup. Text within the plain subset
/// (IsPlainLaTeX) goes through the rewriting import, RAWLaTeXToEq, exactly as files of earlier
/// versions were read; text beyond it through the LaTeX parser (LaTeXToMarkup). Native markup
/// and MathML pass unchanged.
QString ImportLaTeX(QStringView text);

/// The text a document or the clipboard gives, made ready for the markup reader: the LaTeX
/// import, then the MathML import.
QString ImportText(QStringView text);

/// ImportText within the limits of what a formula may take (markup::FormulaTextTooLarge before
/// the imports, markup::FormulaMarkupTooLarge after them, `weighs` being what the formula the
/// markup joins weighs already): the markup in `markup`, or why not (a sentence's end), with
/// `markup` left empty.
QString ImportWithinLimits(QStringView text, qint64 weighs, QString* markup);

/// Whether text typed into a field stays the one field it was typed into: empty, a number (the
/// number rule), a word of letters or one character, and nothing the documents cannot store.
/// Any other typed text becomes the elements it means (TypedMarkup).
bool StaysOneField(QStringView text, QChar decimalSeparator);

/// The markup of typed text: `imported`, what ImportText made of it, with each run of digits
/// the import put in upright fields of their own (with one `decimalSeparator` between two of
/// them) joined into one number, as it was typed and as the evaluator reads a number.
QString TypedMarkup(const QString& imported, QChar decimalSeparator);

}  // namespace formulant::convert
