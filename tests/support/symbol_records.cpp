/*
 * Parses XML symbol records into SymbolRecord values; malformed XML fails the running test, but
 * the records read so far are still returned.
 */
#include "symbol_records.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace formulant::testing {

std::vector<SymbolRecord> ParseSymbolRecords(const QString& records) {
  std::vector<SymbolRecord> out;
  // The records are siblings, so a wrapping root element makes them one well-formed document.
  QXmlStreamReader xml(QStringLiteral("<r>") + records + QStringLiteral("</r>"));
  while (xml.readNextStartElement()) {
    if (xml.name() != u"symbol") continue;
    const auto a = xml.attributes();
    out.push_back(
        {a.value(QLatin1String("left")).toInt(), a.value(QLatin1String("top")).toInt(),
         a.value(QLatin1String("right")).toInt(), a.value(QLatin1String("bottom")).toInt(),
         a.value(QLatin1String("txtdesc")).toString(), a.value(QLatin1String("fontsize")).toInt(),
         a.value(QLatin1String("fontname")).toString()});
    // Skips the record's content, so nested elements never count as records.
    xml.skipCurrentElement();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

}  // namespace formulant::testing
