// The tips of the day: which lines the tip counter shows.

#include "markup/tips.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files.h"
#include "printers.h"

namespace formulant::markup {
namespace {

// One table row: the bytes written as the tip file (nullopt writes no file at all), the counter
// handed to ReadTip, and the lines expected back, where nullopt means ReadTip reported no tip.
struct TipCase {
  const char* name;
  std::optional<QByteArray> file;  // nothing: no file at all
  int counter;
  std::optional<QStringList> tip;
};

// The rows show the counter taken modulo the count in the first line (998 with 3 tips gives 998 %
// 3 = 2, the third tip). A count larger than the tips in the file gives an empty list rather than
// none. A count of zero, below zero or unreadable gives none.
TEST(Tips, CounterPicksTheTipAndBadFilesGiveNone) {
  // A count line, then three tips each closed by a "#eqtip" line; the second tip spans two lines.
  const QByteArray three = "3\r\nA\r\n#eqtip\r\nB1\r\nB2\r\n#eqtip\r\nC\r\n#eqtip\r\n";
  const TipCase cases[] = {
      {"first tip", three, 0, QStringList{"A"}},
      {"tip of two lines", three, 1, QStringList{"B1", "B2"}},
      {"last tip", three, 2, QStringList{"C"}},
      {"after the last, the first again", three, 3, QStringList{"A"}},
      {"a random start counts on", three, 998, QStringList{"C"}},
      {"lines ended by a lone LF", "3\nA\n#eqtip\nB1\nB2\n#eqtip\nC\n#eqtip\n", 1,
       QStringList{"B1", "B2"}},
      {"blanks before the number, the rest ignored", "  2 extra\r\nA\r\n#eqtip\r\nB\r\n#eqtip\r\n",
       1, QStringList{"B"}},
      {"separator compared exactly", "2\r\nA\r\n#EQTIP\r\n #eqtip\r\n#eqtip\r\nB\r\n#eqtip\r\n", 0,
       QStringList{"A", "#EQTIP", " #eqtip"}},
      {"Windows-1250 text", "1\r\nPrzycisk \xbf\xf3\xb3ty\r\n#eqtip\r\n", 0,
       QStringList{QStringLiteral("Przycisk żółty")}},
      {"the file ends before the tip", "5\r\nA\r\n#eqtip\r\n", 3, QStringList{}},
      {"a count near the largest number", "2147483000\r\nA\r\n#eqtip\r\n", 999, QStringList{}},
      {"zero tips", "0\r\nA\r\n#eqtip\r\n", 0, std::nullopt},
      {"a negative count", "-2\r\nA\r\n#eqtip\r\n", 0, std::nullopt},
      {"no number", "tips\r\nA\r\n#eqtip\r\n", 0, std::nullopt},
      {"empty file", "", 0, std::nullopt},
      {"missing file", std::nullopt, 0, std::nullopt},
  };
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory per case, so a case that writes nothing really finds no file, which the
    // "missing file" row needs.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("_tipsy.dat"));
    if (c.file) {
      ASSERT_TRUE(testing::WriteBytes(path, *c.file));
    }
    EXPECT_EQ(ReadTip(path, c.counter), c.tip);
  }
}

// Reads the shipped tip file counter by counter until the first tip comes round again, checking on
// the way that each tip has visible text and differs from every tip before it.
TEST(Tips, EveryShippedTipHasText) {
  const QString path = QStringLiteral(FORMULANT_RESOURCES "/_tipsy.dat");
  const std::optional<QStringList> first = ReadTip(path, 0);
  ASSERT_TRUE(first);
  QStringList seen;
  for (int counter = 0;; ++counter) {
    const std::optional<QStringList> tip = ReadTip(path, counter);
    ASSERT_TRUE(tip);
    // Counter 0 is the first tip itself, so only a later return to it ends the walk.
    if (counter > 0 && *tip == *first) break;  // round again
    // Bounds the loop should the tips never come round to the first one again.
    ASSERT_LT(counter, 1000);
    EXPECT_FALSE(tip->join(QString()).trimmed().isEmpty()) << "tip " << counter;
    EXPECT_FALSE(seen.contains(tip->join(u'\n'))) << "tip " << counter << " repeats an earlier one";
    seen << tip->join(u'\n');
  }
  // More than one distinct tip must have been seen before the wrap.
  EXPECT_GT(seen.size(), 1);
}

}  // namespace
}  // namespace formulant::markup
