// The settings: the fallbacks of a missing or damaged store, value names in any case, and a
// write followed by a read.

#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace formulant::platform {
namespace {

QString writeIni(const QTemporaryDir& dir, const QByteArray& text) {
  const QString path = dir.filePath(QStringLiteral("QM3.ini"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\n" + text);
  return path;
}

TEST(Settings, ReadingFollowsTheStoredValuesAndTheirFallbacks) {
  struct Case {
    const char* name;
    QByteArray ini;
    Config expected;
  };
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
  Config brokenType;  // reading stops at the file types: the rest keep their design state
  brokenType.rememberFileTypes = true;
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
    SaveConfig(store, config);
  }
  const SettingsStore store(path);
  const Config read = ReadConfig(store);
  EXPECT_FALSE(read.negCursor);
  EXPECT_EQ(read.openFilter, 2) << "the value under the other spelling was replaced";
  EXPECT_EQ(read.saveFilter, 4);
  EXPECT_TRUE(read.autoInsert);
  EXPECT_FALSE(read.greekItalic);
  EXPECT_EQ(store.value(QStringLiteral("StylXP")), QStringLiteral("nie"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("TypplikuO=2")) << text.constData();
  EXPECT_FALSE(text.contains("TypPlikuO")) << text.constData();
}

}  // namespace
}  // namespace formulant::platform
