// The link with LibreOffice Writer, against a real headless office of the test's own: no office,
// no UNO module, the document's folder, what stands beside the cursor, a picture inserted linked
// as a character at the size its file gives (a small one too), replaced, and saved as a link;
// a wait on an office that stands still, given up.

#include "platform/word_processor.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "files.h"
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

// The processes whose command line, its words joined by spaces, holds `needle` (none that has
// ended).
std::vector<qint64> ProcessesWith(const QString& needle) {
  std::vector<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    QByteArray line = testing::FileBytes(QStringLiteral("/proc/%1/cmdline").arg(pid));
    line.replace('\0', ' ');
    if (QString::fromLocal8Bit(line).contains(needle)) found.push_back(pid);
  }
  return found;
}

// Whether `done` comes true within `ms`, the events handled meanwhile.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

// While it lives, the office stands still as a hung one does: it takes connections and answers
// nothing.
class StoppedOffice {
 public:
  explicit StoppedOffice(std::vector<qint64> pids) : m_pids(std::move(pids)) {
    for (const qint64 pid : m_pids) kill(pid_t(pid), SIGSTOP);
  }
  ~StoppedOffice() {
    for (const qint64 pid : m_pids) kill(pid_t(pid), SIGCONT);
  }
  StoppedOffice(const StoppedOffice&) = delete;
  StoppedOffice& operator=(const StoppedOffice&) = delete;

 private:
  std::vector<qint64> m_pids;
};

// Gives every wait up once it has lasted `ms`; keeps what it was asked.
struct GivingUp : WordProcessor::Waiting {
  explicit GivingUp(int ms) : after(ms) {}
  bool goOn(int waitedMs) override {
    asked.push_back(waitedMs);
    return waitedMs < after;
  }
  void over() override { ++overs; }
  int after;
  std::vector<int> asked;
  int overs = 0;
};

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

TEST(WriterLink, AWaitGivenUpEndsAtOnceAndTheInsertionUnderWayIsFinishedWhole) {
  QString skip;
  testing::Office* office = testing::Office::Shared(QStringLiteral(FORMULANT_WRITER_DRIVER), &skip);
  if (!office) GTEST_SKIP() << skip.toStdString();
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("_#eq1.wmf"));
  WriteMetafile(picture, QSize(120, 40));
  Drive(*office, {QStringLiteral("closeall")});
  Drive(*office, {QStringLiteral("new"), QStringLiteral("Ala ma kota")});
  const std::vector<qint64> officePids =
      ProcessesWith(QStringLiteral("--accept=pipe,name=%1;").arg(office->pipe()));
  ASSERT_FALSE(officePids.empty());
  const QString helperLine = kHelper + u' ' + office->pipe();
  const QString gaveUp = QStringLiteral("Przerwano czekanie na odpowiedź programu LibreOffice.");
  const auto helperEnds = [&helperLine](int ms) {
    return WaitFor([&helperLine] { return ProcessesWith(helperLine).empty(); }, ms);
  };
  QElapsedTimer clock;
  QString error;

  // Connecting to an office that answers nothing: the wait is asked about a few times a second,
  // ends as soon as it is given up, and so does the helper.
  {
    const StoppedOffice stopped(officePids);
    WriterLink link(kHelper, office->pipe());
    GivingUp waiting(300);
    link.setWaiting(&waiting);
    clock.start();
    EXPECT_EQ(link.connect(&error), WordProcessor::Connection::GaveUp);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(error, gaveUp);
    EXPECT_EQ(waiting.overs, 1);
    ASSERT_FALSE(waiting.asked.empty());
    int longestGap = waiting.asked.front();
    for (size_t i = 1; i < waiting.asked.size(); ++i)
      longestGap = std::max(longestGap, waiting.asked[i] - waiting.asked[i - 1]);
    EXPECT_LE(longestGap, 250);
    EXPECT_TRUE(helperEnds(2000)) << "the helper goes on waiting";
  }

  // An insertion the office stands still in: given up at once; when the office goes on, the
  // helper finishes it whole, with Writer's warning about linked pictures back on, and ends.
  WriterLink link(kHelper, office->pipe());
  ASSERT_EQ(link.connect(&error), WordProcessor::Connection::Running) << error.toStdString();
  GivingUp waiting(300);
  link.setWaiting(&waiting);
  {
    const StoppedOffice stopped(officePids);
    clock.start();
    EXPECT_FALSE(link.insertPicture(picture, &error));
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(error, gaveUp);
    // Still there: it ends once the insertion is done.
    EXPECT_FALSE(ProcessesWith(helperLine).empty());
  }
  EXPECT_TRUE(helperEnds(30000)) << "the helper does not end";
  QString text;
  EXPECT_TRUE(office->run({QStringLiteral("text")}, &text));
  EXPECT_EQ(text.trimmed(), u"Ala ma kota[PIC]");
  QString warning;
  EXPECT_TRUE(
      office->run({QStringLiteral("option"),
                   QStringLiteral("/org.openoffice.Office.Common/Misc ShowLinkWarningDialog")},
                  &warning));
  EXPECT_EQ(warning.trimmed(), u"True");
  // The connection has ended.
  EXPECT_FALSE(link.documentFolder(&error));
  Drive(*office, {QStringLiteral("closeall")});
}

}  // namespace
}  // namespace formulant::platform
