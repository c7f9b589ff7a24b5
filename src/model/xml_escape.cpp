#include "xml_escape.h"

namespace formulant::model {

void AppendXmlEscaped(QString& out, QStringView text, unsigned also) {
  for (QChar c : text) {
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
        out += c;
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
