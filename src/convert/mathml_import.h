#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// Rewrites MathML presentation markup into native markup by a fixed table of substitutions.
/// Every text is normalized first; text without "<math" and "<mrow" comes back only normalized.
QString MathMLToEq(QStringView source);

}  // namespace formulant::convert
