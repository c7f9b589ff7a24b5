#include <QStringList>

#include "fuzz_file.h"
#include "markup/textfile.h"

using namespace formulant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Any bytes as a language file, read as the language switch reads one: Windows-1250, or UTF-8
  // or UTF-16 after a byte order mark. Its lines hold no line break.
  QStringList lines;
  QString error;
  if (!markup::ReadTextLines(fuzz::fileWith(QStringLiteral("pol.lng"), data, size), &lines, &error))
    fuzz::broken("a language file could not be read");
  for (const QString& line : lines)
    if (line.contains(u'\n') || line.contains(u'\r')) fuzz::broken("a line holds a line break");
  return 0;
}
