#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// The text a document or the clipboard gives, made ready for the markup reader: the LaTeX
/// import, then the MathML import.
QString ImportText(QStringView text);

}  // namespace formulant::convert
