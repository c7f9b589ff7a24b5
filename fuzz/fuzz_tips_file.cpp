#include <QStringList>
#include <optional>

#include "fuzz_file.h"
#include "markup/tips.h"

using namespace formulant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Any bytes as the tips file, read for the first tips, for one far on, and for the random
  // counter the editor starts from.
  const QString path = fuzz::fileWith(QStringLiteral("_tipsy.dat"), data, size);
  for (const int counter : {0, 1, 2, 999, 1 << 30}) {
    const std::optional<QStringList> tip = markup::ReadTip(path, counter);
    if (!tip) continue;
    for (const QString& line : *tip)
      if (line.contains(u'\n') || line.contains(u'\r') || line == u"#eqtip")
        fuzz::broken("a tip holds a line break or the separator");
  }
  return 0;
}
