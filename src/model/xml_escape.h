#pragma once

#include <QString>
#include <QStringView>

namespace formulant::model {

/// The characters an XML writer spells as references besides "&" and "<", which it always does.
enum XmlEscape : unsigned {
  kXmlGt = 1,            ///< ">" as "&gt;"
  kXmlQuot = 2,          ///< the double quote as "&quot;"
  kXmlApos = 4,          ///< the single quote as "&apos;"
  kXmlBeyondCp1250 = 8,  ///< a character Windows-1250 lacks as its number ("&#x210F;")
};

/// Appends `text` to `out` with "&", "<" and the characters of `also` (XmlEscape flags) written as
/// entity references, everything else as it is.
void AppendXmlEscaped(QString& out, QStringView text, unsigned also);
/// `text` escaped as `AppendXmlEscaped` writes it.
QString XmlEscaped(QStringView text, unsigned also);

}  // namespace formulant::model
