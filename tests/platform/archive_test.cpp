// The support files: the archive built beside the program fills a new data folder once, refuses
// names that leave the folder, and holds a tips file and a formula library the editor can read.

#include "platform/archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "read_back.h"

namespace formulant::platform {
namespace {

const QString kArchive = QStringLiteral(FORMULANT_SUPPORT_ARCHIVE);

TEST(SupportFiles, FillANewDataFolderOnlyOnce) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("data/Formulant"));
  QString error;
  ASSERT_TRUE(PrepareDataFolder(folder, kArchive, false, &error)) << error.toStdString();
  EXPECT_FALSE(testing::FileBytes(folder + QStringLiteral("/_tipsy.dat")).isEmpty());
  EXPECT_FALSE(testing::FileBytes(folder + QStringLiteral("/wzory.wiz")).isEmpty());
  // An existing folder is never touched again.
  QFile::remove(folder + QStringLiteral("/_tipsy.dat"));
  ASSERT_TRUE(PrepareDataFolder(folder, kArchive, false, &error));
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/_tipsy.dat")));

  // A missing archive is told; the folder stays, so the next start does not try again.
  const QString other = dir.filePath(QStringLiteral("other"));
  EXPECT_FALSE(PrepareDataFolder(other, dir.filePath(QStringLiteral("none.zip")), false, &error));
  EXPECT_TRUE(error.contains(u"none.zip")) << error.toStdString();
  EXPECT_TRUE(QDir(other).exists());
}

// The library is made in the language of the first start, one file under its one name; the
// tips are there in both languages, and a folder of an earlier version gets the English ones
// when they are first asked for.
TEST(SupportFiles, TheLibraryInTheLanguageOfTheFirstStartTheTipsInBoth) {
  QTemporaryDir dir;
  QTemporaryDir unpacked;
  QString error;
  ASSERT_TRUE(ExtractArchive(kArchive, unpacked.path(), &error)) << error.toStdString();
  for (const bool english : {false, true}) {
    const QString folder = dir.filePath(english ? QStringLiteral("en") : QStringLiteral("pl"));
    ASSERT_TRUE(PrepareDataFolder(folder, kArchive, english, &error)) << error.toStdString();
    EXPECT_EQ(testing::FileBytes(folder + QStringLiteral("/wzory.wiz")),
              testing::FileBytes(unpacked.filePath(english ? QStringLiteral("wzory_en.wiz")
                                                           : QStringLiteral("wzory.wiz"))));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/wzory_en.wiz")));
    for (const bool tipsInEnglish : {false, true})
      EXPECT_TRUE(QFile::exists(TipsFile(folder, kArchive, tipsInEnglish)));
  }
  const QString earlier = dir.filePath(QStringLiteral("pl"));
  QFile::remove(earlier + QStringLiteral("/_tipsy.dat"));
  QFile::remove(earlier + QStringLiteral("/_tipsy_en.dat"));
  EXPECT_TRUE(QFile::exists(TipsFile(earlier, kArchive, true)));
  EXPECT_FALSE(QFile::exists(TipsFile(earlier, kArchive, false)))
      << "the folder's own files are never brought back";
}

TEST(SupportFiles, NamesLeavingTheFolderAreRefused) {
  QTemporaryDir dir;
  const QString archive = dir.filePath(QStringLiteral("evil.zip"));
  int code = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE, &code);
  ASSERT_NE(zip, nullptr);
  static const char kText[] = "x";
  zip_source_t* source = zip_source_buffer(zip, kText, 1, 0);
  ASSERT_GE(zip_file_add(zip, "../outside.txt", source, 0), 0);
  ASSERT_EQ(zip_close(zip), 0);
  QDir(dir.path()).mkdir(QStringLiteral("in"));
  QString error;
  EXPECT_FALSE(ExtractArchive(archive, dir.filePath(QStringLiteral("in")), &error));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("outside.txt"))));
}

TEST(SupportFiles, TipsAndLibraryAreReadable) {
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(ExtractArchive(kArchive, dir.path(), &error)) << error.toStdString();

  // Tips, in Polish and in English alike: the count, then each tip ended by a line "#eqtip".
  for (const char* name : {"_tipsy.dat", "_tipsy_en.dat"}) {
    const QStringList tips =
        model::cp1250::decode(testing::FileBytes(dir.filePath(QString::fromLatin1(name))))
            .split(QStringLiteral("\r\n"));
    const int count = tips.front().trimmed().toInt();
    EXPECT_GE(count, 20) << name;
    EXPECT_EQ(tips.count(QStringLiteral("#eqtip")), count) << name;
  }

  // The library, in Polish and in English with the same formulas: "@MFRMWIZ@", then
  // description, markup lines and "@" for each entry; every entry reads back to the markup it
  // holds.
  QStringList formulas[2];
  for (int english : {0, 1}) {
    const QStringList lines =
        model::cp1250::decode(
            testing::FileBytes(dir.filePath(english ? QStringLiteral("wzory_en.wiz")
                                                    : QStringLiteral("wzory.wiz"))))
            .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.front(), u"@MFRMWIZ@");
    for (qsizetype i = 1; i + 1 < lines.size();) {
      const QString description = lines[i++];
      QString markup;
      while (i < lines.size() && lines[i] != u"@") markup += lines[i++] + QStringLiteral("\r\n");
      ++i;
      ASSERT_FALSE(description.isEmpty());
      EXPECT_EQ(testing::ReadBack(markup), markup::TrimBlanks(markup).toString())
          << description.toStdString();
      formulas[english] << markup;
    }
  }
  EXPECT_GE(formulas[0].size(), 20);
  EXPECT_EQ(formulas[0], formulas[1]);
}

TEST(SupportFiles, FailuresAreToldInTheProgramsWords) {
  // The reason stands in Polish, never in the system's words ("No such file").
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("text.zip"));
  ASSERT_TRUE(testing::WriteBytes(text, "not an archive at all"));
  const struct {
    QString archive;
    const char16_t* reason;
  } cases[] = {{dir.filePath(QStringLiteral("fmlt.zip")), u": nie ma takiego pliku"},
               {text, u": to nie jest archiwum ZIP"},
               {dir.path(), u": to jest folder, a nie plik"}};
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ExtractArchive(c.archive, dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("Nie można otworzyć pliku %1").arg(c.archive) +
                         QString::fromUtf16(c.reason));
  }
  // A file of the archive whose place a folder takes.
  const QString folder = dir.filePath(QStringLiteral("in"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/_tipsy.dat")));
  QString error;
  EXPECT_FALSE(ExtractArchive(kArchive, folder, &error));
  EXPECT_TRUE(error.endsWith(u"_tipsy.dat: to jest folder, a nie plik")) << error.toStdString();
}

}  // namespace
}  // namespace formulant::platform
