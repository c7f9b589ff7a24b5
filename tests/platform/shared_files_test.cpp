// The files every running copy of the program shares (the recently-used list, the formula library
// and the settings), written by two copies at once: nothing either of them wrote is lost.

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "files.h"
#include "markup/library.h"
#include "platform/recent.h"
#include "platform/settings.h"

namespace formulant::platform {
namespace {

// How many times each copy writes: enough for their writes to meet, few enough for a second.
constexpr int kWrites = 40;

struct Case {
  const char* mode;
  const char* file;
  QByteArray before;  // the file as the copies find it; none when empty
  const char* names[2];
  std::function<void(const QString& path)> check;
};

void checkRecent(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QDomDocument xbel;
  ASSERT_TRUE(xbel.setContent(&file));
  QSet<QString> files;
  const QDomNodeList bookmarks = xbel.elementsByTagName(QStringLiteral("bookmark"));
  for (int i = 0; i < bookmarks.size(); ++i)
    files.insert(QUrl(bookmarks.at(i).toElement().attribute(QStringLiteral("href"))).fileName());
  EXPECT_EQ(bookmarks.size(), 2 * kWrites);
  QStringList missing;
  for (const char* name : {"a", "b"})
    for (int i = 1; i <= kWrites; ++i)
      if (!files.contains(QStringLiteral("%1-%2.tex").arg(name).arg(i)))
        missing << QStringLiteral("%1-%2").arg(name).arg(i);
  EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

void checkLibrary(const QString& path) {
  const markup::LibraryContents library = markup::LoadLibrary(path);
  EXPECT_TRUE(library.messages.isEmpty()) << library.messages.join(u' ').toStdString();
  EXPECT_EQ(library.entries.size(), std::size_t(2 * kWrites));
  QSet<QString> descriptions;
  for (const markup::LibraryEntry& entry : library.entries) {
    EXPECT_EQ(entry.markup,
              QStringLiteral("\\MFRMplain{%1}%2@").arg(entry.description, QString(500, u'x')));
    descriptions.insert(entry.description);
  }
  EXPECT_EQ(descriptions.size(), 2 * kWrites);
}

void checkSettings(const QString& path) {
  const Config read = ReadConfig(SettingsStore(path));
  EXPECT_TRUE(read.rememberFileTypes);
  EXPECT_EQ(read.openFilter, kWrites);
  EXPECT_EQ(read.saveFilter, kWrites);
  EXPECT_TRUE(read.autoInsert) << "a setting neither copy changed";
}

TEST(SharedFiles, TwoCopiesWritingAtOnceLoseNothing) {
  const Case cases[] = {
      {"recent", "recently-used.xbel", {}, {"a", "b"}, checkRecent},
      {"library", "wzory.wiz", {}, {"a", "b"}, checkLibrary},
      {"settings",
       "QM3.ini",
       "[General]\nKursorneg=tak\nPamTypPliku=tak\nPokPor=nie\nAutoWst=tak\nStylXP=nie\n"
       "GrekaKurs=tak\nPrzezroczystePNG=nie\nTypplikuO=0\nTypplikuZ=0\n",
       {"open", "save"},
       checkSettings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(c.file));
    if (!c.before.isEmpty()) {
      ASSERT_TRUE(testing::WriteBytes(path, c.before));
    }
    std::unique_ptr<QProcess> copies[2];
    for (int i = 0; i < 2; ++i) {
      copies[i] = std::make_unique<QProcess>();
      copies[i]->start(
          QStringLiteral(FORMULANT_SHARED_WRITER),
          {QLatin1String(c.mode), path, QLatin1String(c.names[i]), QString::number(kWrites)});
      ASSERT_TRUE(copies[i]->waitForReadyRead(10000)) << "copy " << i << " did not start";
    }
    // Both are ready: they start writing together.
    for (auto& copy : copies) {
      copy->write("\n");
      copy->waitForBytesWritten(10000);
    }
    for (auto& copy : copies) {
      ASSERT_TRUE(copy->waitForFinished(60000));
      EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(copy->exitCode(), 0) << "a write failed";
    }
    c.check(path);
  }
}

TEST(SharedFiles, ABusyListIsLeftAloneAndAnAbandonedLockIsTakenOver) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
  const QString document = dir.filePath(QStringLiteral("a.tex"));
  ASSERT_TRUE(AddRecentDocument(document, list));
  const QByteArray before = testing::FileBytes(list);
  QProcess holder;
  holder.start(QStringLiteral(FORMULANT_SHARED_WRITER), {QStringLiteral("hold"), list});
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  // Another copy holds the list for longer than an editor waits: the list stays as it was.
  EXPECT_FALSE(AddRecentDocument(dir.filePath(QStringLiteral("b.tex")), list));
  EXPECT_EQ(testing::FileBytes(list), before);
  // That copy ends without giving the lock back: the next editor takes it over (long before the
  // lock would count as abandoned by its age).
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  ASSERT_TRUE(QFile::exists(list + QStringLiteral(".lock")));
  EXPECT_TRUE(AddRecentDocument(dir.filePath(QStringLiteral("b.tex")), list));
  EXPECT_TRUE(testing::FileBytes(list).contains("b.tex"));
}

}  // namespace
}  // namespace formulant::platform
