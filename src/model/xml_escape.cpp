/*
 * Writes text for XML: "&" and "<" always become references, and ">", the two quotes and
 * characters beyond Windows-1250 do so only when their bit is set in `also`. XmlEscaped runs
 * AppendXmlEscaped into a new string reserved to the input's length.
 */
#include "xml_escape.h"

#include "cp1250.h"

namespace formulant::model {

void AppendXmlEscaped(QString& out, QStringView text, unsigned also) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        if (also & kXmlGt)
          out += u"&gt;";
        else
          out += c;
        break;
      case u'"':
        if (also & kXmlQuot)
          out += u"&quot;";
        else
          out += c;
        break;
      case u'\'':
        if (also & kXmlApos)
          out += u"&apos;";
        else
          out += c;
        break;
      default:
        if ((also & kXmlBeyondCp1250) && !cp1250::fromUnicode(c.unicode())) {
          char32_t code = c.unicode();
          // A surrogate pair is joined and both units consumed, so U+1D400 gives one "&#x1D400;".
          // A lone surrogate gives a reference to its own unit.
          if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
          out += QStringLiteral("&#x") + QString::number(code, 16).toUpper() + u';';
        } else {
          out += c;
        }
    }
  }
}

QString XmlEscaped(QStringView text, unsigned also) {
  QString out;
  out.reserve(text.size());
  AppendXmlEscaped(out, text, also);
  return out;
}

}  // namespace formulant::model
