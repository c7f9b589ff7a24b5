// The link with LibreOffice Writer, against a real headless office of the test's own: no office,
// no UNO module, the document's folder, what stands beside the cursor, a picture inserted linked
// as a character at the size its file gives (a small one too), replaced, and saved as a link.

#include "platform/word_processor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <cstdio>

#include "office.h"
#include "platform/metafile.h"

namespace formulant::platform {
namespace {

using Neighbour = WordProcessor::Neighbour;

// A classic metafile of `size` units (96 to the inch) with a framed rectangle in it.
void WriteMetafile(const QString& path, QSize size) {
  Metafile picture(MetafileKind::Classic, size);
  {
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(QPoint(2, 2), size - QSize(4, 4)));
  }
  QString error;
  const QByteArray data = picture.data(&error);
  ASSERT_FALSE(data.isEmpty()) << error.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

// The size, in 1/100 mm, of a picture of `units` at 96 units to the inch.
int Hundredths(int units) {
  return int(std::lround(units * 2540.0 / 96));
}

struct Picture {
  QString url;
  int width, height;
  QString anchor;
  bool linked;
};

std::vector<Picture> Pictures(testing::Office& office) {
  QString output;
  EXPECT_TRUE(office.run({QStringLiteral("pictures")}, &output)) << output.toStdString();
  std::vector<Picture> pictures;
  for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
    const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
    pictures.push_back({o[u"url"].toString(), o[u"width"].toInt(), o[u"height"].toInt(),
                        o[u"anchor"].toString(), o[u"linked"].toBool()});
  }
  return pictures;
}

void Drive(testing::Office& office, const QStringList& arguments) {
  QString output;
  ASSERT_TRUE(office.run(arguments, &output)) << output.toStdString();
}

const QString kHelper = QStringLiteral(FORMULANT_WRITER_HELPER);

TEST(WriterLink, NoOfficeOnThePipeIsNotRunning) {
  WriterLink link(kHelper,
                  QStringLiteral("formulant_nobody_%1").arg(QCoreApplication::applicationPid()));
  QString reason;
  EXPECT_EQ(link.connect(&reason), WordProcessor::Connection::NotRunning) << reason.toStdString();
}

TEST(WriterLink, AMissingBridgeIsToldWithThePackageToInstall) {
  QTemporaryDir dir;
  // A helper whose Python cannot import the UNO module answers as the real one does.
  const QString helper = dir.filePath(QStringLiteral("writer_link.py"));
  QFile script(helper);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("print('[\"nobridge\", \"No module named \\'uno\\'\"]')\n");
  script.close();
  QString reason;
  EXPECT_EQ(WriterLink(helper, QStringLiteral("any")).connect(&reason),
            WordProcessor::Connection::NoBridge);
  EXPECT_TRUE(reason.contains(QLatin1String("python3-uno"))) << reason.toStdString();
  EXPECT_EQ(WriterLink(dir.filePath(QStringLiteral("missing.py")), QStringLiteral("any"))
                .connect(&reason),
            WordProcessor::Connection::NoBridge);
}

TEST(WriterLink, InsertsLinkedPicturesAsCharactersAtTheirTrueSize) {
  QString skip;
  testing::Office* office = testing::Office::Shared(QStringLiteral(FORMULANT_WRITER_DRIVER), &skip);
  if (!office) GTEST_SKIP() << skip.toStdString();
  QTemporaryDir dir;
  // A folder whose name the document's URL writes with escapes.
  const QString folder = dir.path() + QStringLiteral("/mój folder/");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Smaller than 96 units on both sides: the size Writer would show it at on its own is larger.
  const QString small = folder + QStringLiteral("_#eq1.wmf");
  WriteMetafile(small, QSize(53, 65));

  Drive(*office, {QStringLiteral("closeall")});
  Drive(*office, {QStringLiteral("new"), QStringLiteral("Ala ma kota")});
  WriterLink link(kHelper, office->pipe());
  QString error;
  QElapsedTimer clock;
  clock.start();
  ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running) << error.toStdString();
  const qint64 connectMs = clock.restart();

  // A document never saved has no folder; text before the cursor, the end of the text after.
  EXPECT_EQ(link.documentFolder(&error), QString());
  const qint64 folderMs = clock.restart();
  std::optional<Neighbour> n = link.before(&error);
  const qint64 beforeMs = clock.restart();
  ASSERT_TRUE(n) << error.toStdString();
  EXPECT_FALSE(n->picture);
  n = link.after(&error);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->picture);

  clock.restart();
  ASSERT_TRUE(link.insertPicture(small, &error)) << error.toStdString();
  const qint64 insertMs = clock.restart();
  std::vector<Picture> pictures = Pictures(*office);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0].linked);
  EXPECT_EQ(pictures[0].anchor, u"AS_CHARACTER");
  EXPECT_EQ(QUrl(pictures[0].url).toLocalFile(), small);
  EXPECT_EQ(pictures[0].width, Hundredths(53));
  EXPECT_EQ(pictures[0].height, Hundredths(65));
  // Left selected, it counts as the picture before the cursor; for a document never saved its
  // link is the whole name.
  n = link.before(&error);
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->picture);
  EXPECT_EQ(n->link, QString(small).replace(u'#', QStringLiteral("%23")));
  link.disconnect();
  std::printf("[ link latency ] connect %lld ms, folder %lld ms, before %lld ms, insert %lld ms\n",
              connectMs, folderMs, beforeMs, insertMs);

  // Saved: the folder, and the link relative to it with "#" written "%23", from either side of
  // the picture, which stays where it was in the text.
  Drive(*office, {QStringLiteral("save"), folder + QStringLiteral("doc.odt")});
  Drive(*office, {QStringLiteral("end")});
  ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running);
  EXPECT_EQ(link.documentFolder(&error), folder);
  n = link.before(&error);
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->picture);
  EXPECT_EQ(n->link, u"_%23eq1.wmf");
  link.disconnect();
  Drive(*office, {QStringLiteral("left"), QStringLiteral("1")});
  ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running);
  n = link.before(&error);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->picture);  // the "a" of "kota"
  n = link.after(&error);
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->picture);
  EXPECT_EQ(n->link, u"_%23eq1.wmf");

  // The selected picture replaced by its file written anew, larger: one picture, the new size.
  WriteMetafile(small, QSize(300, 80));
  ASSERT_TRUE(link.insertPicture(small, &error)) << error.toStdString();
  pictures = Pictures(*office);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0].linked);
  EXPECT_EQ(pictures[0].anchor, u"AS_CHARACTER");
  EXPECT_EQ(pictures[0].width, Hundredths(300));
  EXPECT_EQ(pictures[0].height, Hundredths(80));
  // A new picture after text goes in where the cursor is, after the old one.
  const QString second = folder + QStringLiteral("_#eq2.wmf");
  WriteMetafile(second, QSize(120, 40));
  link.disconnect();
  Drive(*office, {QStringLiteral("type"), QStringLiteral(" i dalej")});
  ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running);
  ASSERT_TRUE(link.insertPicture(second, &error)) << error.toStdString();
  link.disconnect();
  pictures = Pictures(*office);
  ASSERT_EQ(pictures.size(), 2u);

  // The saved document links both files, none is held inside it.
  Drive(*office, {QStringLiteral("save"), folder + QStringLiteral("doc.odt")});
  QString links;
  ASSERT_TRUE(office->run({QStringLiteral("links"), folder + QStringLiteral("doc.odt")}, &links));
  EXPECT_TRUE(links.contains(QLatin1String("../_%23eq1.wmf\n"))) << links.toStdString();
  EXPECT_TRUE(links.contains(QLatin1String("../_%23eq2.wmf\n"))) << links.toStdString();
  EXPECT_EQ(links.count(QLatin1String(".wmf")), 2) << links.toStdString();
  Drive(*office, {QStringLiteral("closeall")});
}

TEST(WriterLink, InsertsAtTheCursorAndKeepsTheTextAround) {
  QString skip;
  testing::Office* office = testing::Office::Shared(QStringLiteral(FORMULANT_WRITER_DRIVER), &skip);
  if (!office) GTEST_SKIP() << skip.toStdString();
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("_#eq1.wmf"));
  WriteMetafile(picture, QSize(120, 40));
  struct Case {
    const char* name;
    const char* at;  // the cursor's offset and how many characters are selected
    const char* text;
  };
  const Case cases[] = {
      {"in the middle of a word", "5 0", "Ala m[PIC]a kota"},
      {"after a word", "3 0", "Ala[PIC] ma kota"},
      {"at the start", "0 0", "[PIC]Ala ma kota"},
      {"at the end", "11 0", "Ala ma kota[PIC]"},
      {"a selected word stays", "4 2", "Ala ma[PIC] kota"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(*office, {QStringLiteral("closeall")});
    Drive(*office, {QStringLiteral("new"), QStringLiteral("Ala ma kota")});
    Drive(*office, {QStringLiteral("at"), QLatin1String(c.at)});
    WriterLink link(kHelper, office->pipe());
    QString error;
    ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running) << error.toStdString();
    EXPECT_TRUE(link.insertPicture(picture, &error)) << error.toStdString();
    QString text;
    EXPECT_TRUE(office->run({QStringLiteral("text")}, &text));
    EXPECT_EQ(text.trimmed(), QLatin1String(c.text));
    link.disconnect();
  }
}

}  // namespace
}  // namespace formulant::platform
