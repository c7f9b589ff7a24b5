// The settings: the fallbacks of a missing or damaged store, value names in any case, a write
// followed by a read, and editors that close one after another keeping each other's changes.

#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "files.h"

namespace formulant::platform {
namespace {

// Writes the text under a "[General]" header into QM3.ini and returns the path; the QFile closes
// on return, so the bytes are on disk before a store opens them. EXPECT_TRUE is used because gtest
// allows ASSERT_ only in functions returning void.
QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
  const QString path = dir.filePath(QStringLiteral("QM3.ini"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\n" + text);
  return path;
}

// Each case reads one store and compares all eight fields of the result with the expected Config,
// so a field read from the wrong key or left unread shows up as a mismatch in that case.
TEST(Settings, ReadingFollowsTheStoredValuesAndTheirFallbacks) {
  struct Case {
    const char* name;
    QByteArray ini;
    Config expected;
  };
  // A missing store gives a default Config except that Greek letters are upright.
  Config none;  // no store: the cursor in negative, "Greka kursywą" unchecked
  none.greekItalic = false;
  Config everything;
  everything.negCursor = false;
  everything.rememberFileTypes = true;
  everything.openFilter = 3;
  everything.saveFilter = 7;
  everything.showTips = true;
  everything.autoInsert = true;
  everything.greekItalic = true;
  everything.transparentPng = true;
  // The reading stops once a file type is missing or not decimal, so only rememberFileTypes is
  // set. TypPlikuO=3, read before the stop, and PokPor=tak, after it, both leave their fields at
  // the defaults.
  Config brokenType;  // reading stops at the file types: the rest keep their design state
  brokenType.rememberFileTypes = true;
  // "NIE" and "TAK" match neither word, so these fields stay as they are when nothing is stored.
  Config capitals;
  capitals.greekItalic = false;
  const Case cases[] = {
      {"missing store", "", none},
      {"every value",
       "Kursorneg=nie\nPamTypPliku=tak\nTypPlikuO=3\nTypPlikuZ=7\nPokPor=tak\nAutoWst=tak\n"
       "GrekaKurs=tak\nPrzezroczystePNG=tak\n",
       everything},
      {"names in another case",
       "kursorneg=nie\npamtyppliku=tak\nTypplikuO=3\nTYPPLIKUZ=7\npokpor=tak\nautowst=tak\n"
       "grekakurs=tak\nprzezroczystepng=tak\n",
       everything},
      {"remembered types, one missing", "PamTypPliku=tak\nTypPlikuO=3\nPokPor=tak\nGrekaKurs=nie\n",
       brokenType},
      {"remembered types, one not decimal",
       "PamTypPliku=tak\nTypPlikuO=3\nTypPlikuZ=7x\nPokPor=tak\n", brokenType},
      {"values compared exactly", "Kursorneg=NIE\nGrekaKurs=TAK\n", capitals},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // For the empty case the path names a file that is never created, which is how a missing store
    // is tested.
    const QString path =
        c.ini.isEmpty() ? dir.filePath(QStringLiteral("none.ini")) : writeIni(dir, c.ini);
    const Config read = ReadConfig(SettingsStore(path));
    EXPECT_EQ(read.negCursor, c.expected.negCursor) << c.name;
    EXPECT_EQ(read.rememberFileTypes, c.expected.rememberFileTypes) << c.name;
    EXPECT_EQ(read.openFilter, c.expected.openFilter) << c.name;
    EXPECT_EQ(read.saveFilter, c.expected.saveFilter) << c.name;
    EXPECT_EQ(read.showTips, c.expected.showTips) << c.name;
    EXPECT_EQ(read.autoInsert, c.expected.autoInsert) << c.name;
    EXPECT_EQ(read.greekItalic, c.expected.greekItalic) << c.name;
    EXPECT_EQ(read.transparentPng, c.expected.transparentPng) << c.name;
  }
}

TEST(Settings, WrittenSettingsReadBack) {
  QTemporaryDir dir;
  // The stored names are spelled differently from the ones SaveConfig writes, so the save has to
  // replace them rather than add a second key.
  const QString path = writeIni(dir, "TypPlikuO=5\nkursorneg=tak\n");
  Config config;
  config.negCursor = false;
  config.rememberFileTypes = true;
  config.openFilter = 2;
  config.saveFilter = 4;
  config.autoInsert = true;
  config.greekItalic = false;
  {
    SettingsStore store(path);
    // The store lives only in this block, so the checks below read the file through a fresh store.
    SaveConfig(store, config, ReadConfig(store));
  }
  const SettingsStore store(path);
  const Config read = ReadConfig(store);
  EXPECT_FALSE(read.negCursor);
  EXPECT_EQ(read.openFilter, 2) << "the value under the other spelling was replaced";
  EXPECT_EQ(read.saveFilter, 4);
  EXPECT_TRUE(read.autoInsert);
  EXPECT_FALSE(read.greekItalic);
  // StylXP, absent from the store and from Config, is written as "nie".
  EXPECT_EQ(store.value(QStringLiteral("StylXP")), QStringLiteral("nie"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("TypplikuO=2")) << text.constData();
  EXPECT_FALSE(text.contains("TypPlikuO")) << text.constData();
}

// Returns the file's non-empty lines, the "[General]" header among them.
QStringList fileLines(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Each editor saves against the Config it read at start, while the file changed under both of
// them. Whichever closes first, the result must hold both editors' changes, the third writer's
// change and its unknown key.
TEST(Settings, EditorsClosingOneAfterAnotherKeepEachOthersChanges) {
  const QByteArray complete =
      "Kursorneg=tak\nPamTypPliku=nie\nPokPor=nie\nAutoWst=nie\nStylXP=nie\nGrekaKurs=tak\n"
      "PrzezroczystePNG=nie\nTypplikuO=1\nTypplikuZ=1\n";
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst ? "the first closes first" : "the second closes first");
    QTemporaryDir dir;
    const QString path = writeIni(dir, complete);
    // Both start; the first turns automatic insertion on, the second the negative cursor off.
    SettingsStore firstStore(path);
    SettingsStore secondStore(path);
    const Config firstRead = ReadConfig(firstStore);
    const Config secondRead = ReadConfig(secondStore);
    Config first = firstRead;
    first.autoInsert = true;
    Config second = secondRead;
    second.negCursor = false;
    // Meanwhile a third one turns transparent pictures on, and a value no editor here knows
    // comes in.
    QByteArray third = "[General]\n" + complete + "Nowy=1\n";
    third.replace("PrzezroczystePNG=nie", "PrzezroczystePNG=tak");
    ASSERT_TRUE(testing::WriteBytes(path, third));
    // Both orders run, so neither editor's save may overwrite the other's change with its stale
    // value.
    if (firstClosesFirst) {
      SaveConfig(firstStore, first, firstRead);
      SaveConfig(secondStore, second, secondRead);
    } else {
      SaveConfig(secondStore, second, secondRead);
      SaveConfig(firstStore, first, firstRead);
    }
    const SettingsStore store(path);
    const Config read = ReadConfig(store);
    EXPECT_TRUE(read.autoInsert);
    EXPECT_FALSE(read.negCursor);
    EXPECT_TRUE(read.transparentPng);
    EXPECT_TRUE(read.greekItalic);
    EXPECT_EQ(store.value(QStringLiteral("Nowy")), QStringLiteral("1"));
  }
}

// Each case saves an unchanged Config over its store and checks which lines the file then holds.
TEST(Settings, ClosingCompletesTheStoreAndMendsWhatCannotBeRead) {
  // The editor changed nothing since it read the store.
  struct Case {
    const char* name;
    QByteArray ini;
    QStringList lines;  // the file holds these among its lines
  };
  const Case cases[] = {
      {"missing store",
       "",
       {"Kursorneg=tak", "PamTypPliku=nie", "PokPor=nie", "AutoWst=nie", "StylXP=nie",
        "GrekaKurs=nie", "PrzezroczystePNG=nie", "JednoPole=nie", "TypplikuO=1", "TypplikuZ=1"}},
      // The reading stops at the file type it cannot take: that one is written anew, the
      // settings after it, not read, stay as they are.
      {"values the reading cannot take",
       "Kursorneg=NIE\nPamTypPliku=tak\nTypPlikuO=abc\nTypPlikuZ=7\nPokPor=tak\nAutoWst=tak\n"
       "StylXP=tak\nGrekaKurs=nie\nPrzezroczystePNG=tak\n",
       {"Kursorneg=tak", "PamTypPliku=tak", "TypplikuO=1", "TypPlikuZ=7", "PokPor=tak",
        "AutoWst=tak", "StylXP=nie", "GrekaKurs=nie", "PrzezroczystePNG=tak"}},
      {"file types kept while not remembered",
       "Kursorneg=nie\nPamTypPliku=nie\nTypPlikuO=3\nTypPlikuZ=4\nPokPor=nie\nAutoWst=nie\n"
       "StylXP=nie\nGrekaKurs=tak\nPrzezroczystePNG=nie\n",
       {"Kursorneg=nie", "TypPlikuO=3", "TypPlikuZ=4", "GrekaKurs=tak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path =
        c.ini.isEmpty() ? dir.filePath(QStringLiteral("none.ini")) : writeIni(dir, c.ini);
    {
      SettingsStore store(path);
      const Config read = ReadConfig(store);
      // The same Config is passed as both the new and the earlier one, as for an editor that
      // changed nothing.
      SaveConfig(store, read, read);
    }
    const QStringList lines = fileLines(path);
    // Only the listed lines are checked. In the second case JednoPole is not listed, yet it must
    // be added for the count below to hold.
    for (const QString& line : c.lines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                        << lines.join(u'\n').toStdString();
    // Eleven is the header plus ten keys: Kursorneg, PamTypPliku, PokPor, AutoWst, StylXP,
    // GrekaKurs, PrzezroczystePNG, JednoPole, TypplikuO and TypplikuZ. A key kept under another
    // spelling, such as TypPlikuZ, counts as one line, not two.
    EXPECT_EQ(lines.size(), 11) << "one line of each setting under [General]";
  }
}

}  // namespace
}  // namespace formulant::platform
