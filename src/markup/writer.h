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

/// The text of a plain field as it stands in its group: Polish letters escaped, and "{", "}" and
/// "\" written as "\(", "\)" and "\/" so that they cannot disturb the grouping. A text without
/// those three characters is written exactly as before.
QString EscapePlainText(QStringView text);
/// Appends `EscapePlainText(text)` to `out`.
void AppendPlainText(QString& out, QStringView text);
/// The inverse of `EscapePlainText`: the three pairs and the Polish escapes become their
/// characters again; any other backslash or slash stays as it is.
QString UnescapePlainText(QStringView text);

/// The markup of a whole document: the root row's markup without the blanks and line breaks at
/// either end.
QString DocumentMarkup(const model::TEqbody& root);

/// The text without the blanks and control characters at either end.
QStringView TrimBlanks(QStringView text);

}  // namespace formulant::markup
