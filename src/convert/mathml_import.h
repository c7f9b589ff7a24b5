#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// Rewrites MathML presentation markup into native markup by a fixed table of substitutions.
/// Every text is normalized first; text without "<math" and "<mrow" comes back only normalized.
QString MathMLToEq(QStringView source);

/// The namespace prefix of the first MathML math element of `text` ("mml:"), or nothing.
QStringView MathMLPrefix(QStringView text);
/// `text` with the namespace prefix of its MathML elements taken off (`<mml:mi>` as `<mi>`), as
/// word processors and XHTML pages write them; `text` itself when its math element has none.
QString WithoutMathMLPrefix(QStringView text);

}  // namespace formulant::convert
