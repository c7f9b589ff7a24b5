#pragma once

#include <QString>
#include <QStringView>

#include "model/eqbody.h"

namespace formulant::markup {

/// The native markup of `element` and everything below it. A structural element's markup ends
/// with a line break; a whole formula is the markup of its root row.
QString EqToLaTeX(const model::TEqbody& element);
/// Appends the markup of `element` to `out`.
void AppendMarkup(QString& out, const model::TEqbody& element);

/// The markup of a whole document: the root row's markup without the blanks and line breaks at
/// either end.
QString DocumentMarkup(const model::TEqbody& root);

/// The text without the blanks and control characters at either end.
QStringView TrimBlanks(QStringView text);

}  // namespace formulant::markup
