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
  ASSERT_TRUE(PrepareDataFolder(folder, kArchive, &error)) << error.toStdString();
  EXPECT_FALSE(testing::FileBytes(folder + QStringLiteral("/_tipsy.dat")).isEmpty());
  EXPECT_FALSE(testing::FileBytes(folder + QStringLiteral("/wzory.wiz")).isEmpty());
  // An existing folder is never touched again.
  QFile::remove(folder + QStringLiteral("/_tipsy.dat"));
  ASSERT_TRUE(PrepareDataFolder(folder, kArchive, &error));
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/_tipsy.dat")));

  // A missing archive is told; the folder stays, so the next start does not try again.
  const QString other = dir.filePath(QStringLiteral("other"));
  EXPECT_FALSE(PrepareDataFolder(other, dir.filePath(QStringLiteral("none.zip")), &error));
  EXPECT_TRUE(error.contains(u"none.zip")) << error.toStdString();
  EXPECT_TRUE(QDir(other).exists());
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

  // Tips: the count, then each tip ended by a line "#eqtip".
  const QStringList tips =
      model::cp1250::decode(testing::FileBytes(dir.filePath(QStringLiteral("_tipsy.dat"))))
          .split(QStringLiteral("\r\n"));
  const int count = tips.front().trimmed().toInt();
  EXPECT_GE(count, 20);
  EXPECT_EQ(tips.count(QStringLiteral("#eqtip")), count);

  // The library: "@MFRMWIZ@", then description, markup lines and "@" for each entry; every
  // entry reads back to the markup it holds.
  const QStringList lines =
      model::cp1250::decode(testing::FileBytes(dir.filePath(QStringLiteral("wzory.wiz"))))
          .split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.front(), u"@MFRMWIZ@");
  int entries = 0;
  for (qsizetype i = 1; i + 1 < lines.size();) {
    const QString description = lines[i++];
    QString markup;
    while (i < lines.size() && lines[i] != u"@") markup += lines[i++] + QStringLiteral("\r\n");
    ++i;
    ASSERT_FALSE(description.isEmpty());
    EXPECT_EQ(testing::ReadBack(markup), markup::TrimBlanks(markup).toString())
        << description.toStdString();
    ++entries;
  }
  EXPECT_GE(entries, 20);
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
