/*
 * Writes the laid-out tree as one line of JSON, built by hand in a single QString. appendElement
 * writes an element's kind, box, baseline and indBody, then its text field, then recurses into its
 * set slots. For a row it also writes the following elements, and last its labels. appendString
 * escapes the text, and appendBox writes the four box numbers without braces or a leading comma.
 * LayoutJson adds only the final newline.
 */
#include "layout_json.h"

#include "model/kind_table.h"

namespace formulant::document {

using namespace model;

namespace {

void appendString(QString& out, QStringView s) {
  out += u'"';
  for (QChar c : s) {
    switch (c.unicode()) {
      case u'"':
        out += u"\\\"";
        break;
      case u'\\':
        out += u"\\\\";
        break;
      default:
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += u'"';
}

void appendBox(QString& out, const TControl& c) {
  out += QStringLiteral("\"left\":%1,\"top\":%2,\"width\":%3,\"height\":%4")
             .arg(c.Left)
             .arg(c.Top)
             .arg(c.Width)
             .arg(c.Height);
}

void appendLabel(QString& out, const char* key, const Label* label) {
  // A null label adds no key at all.
  if (!label) return;
  out += QStringLiteral(",\"%1\":{\"text\":").arg(QLatin1String(key));
  appendString(out, label->text());
  out += QStringLiteral(",\"font\":");
  appendString(out, label->fontName());
  out += QStringLiteral(",\"fontHeight\":%1,").arg(label->fontHeight());
  appendBox(out, *label);
  out += u'}';
}

void appendElement(QString& out, const TEqbody& e) {
  out += QStringLiteral("{\"kind\":\"%1\",").arg(QLatin1String(KindName(e.FTemplate)));
  appendBox(out, e);
  // The baseline is written with 12 significant digits: 14.5 stays 14.5, and a third becomes
  // 0.333333333333.
  out +=
      QStringLiteral(",\"baseline\":%1,\"indBody\":%2").arg(e.Baseline, 0, 'g', 12).arg(e.IndBody);
  // Text, style and field appear only for text kinds whose field exists.
  if (HasTextField(e.FTemplate) && e.FInside) {
    out += QStringLiteral(",\"text\":");
    appendString(out, e.FInside->AText());
    // The flag is a bare JSON literal, not a quoted string.
    out += QStringLiteral(",\"italic\":%1,\"field\":{")
               .arg(e.FInside->AFontStyle().italic ? u"true" : u"false");
    appendBox(out, *e.FInside);
    out += u'}';
  }
  const std::pair<const char*, const PEqBody*> children[] = {
      {"body", &e.Body}, {"indH", &e.IndH}, {"indL", &e.IndL}};
  for (const auto& [key, slot] : children) {
    // A slot counts only when both it and its element are set. The recursion goes as deep as the
    // formula nests.
    if (!*slot || !slot->element()) continue;
    out += QStringLiteral(",\"%1\":").arg(QLatin1String(key));
    appendElement(out, **slot);
  }
  if (e.FTemplate == TElist) {
    out += QStringLiteral(",\"row\":[");
    // Commas go only between items, so an empty row writes [].
    bool first = true;
    // The walk starts at RowFirst and follows each item's List link until it is null.
    for (const TEqbody* item = RowFirst(e); item; item = item->List.element()) {
      if (!first) out += u',';
      first = false;
      appendElement(out, *item);
    }
    out += u']';
  }
  appendLabel(out, "char", e.Char.get());
  appendLabel(out, "charL", e.CharL.get());
  appendLabel(out, "charR", e.CharR.get());
  out += u'}';
}

}  // namespace

QString LayoutJson(const TEqbody& root) {
  QString out;
  appendElement(out, root);
  out += u'\n';
  return out;
}

}  // namespace formulant::document
