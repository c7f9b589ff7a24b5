// Every writer of the program against a full disk, a read-only folder and writes that fail: the
// write reports failure, its message names the file and says why in the program's words, the old
// file stays byte for byte as it was, and nothing of the new one is left beside it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "chart/xygraph.h"
#include "document/outputs.h"
#include "failing_places.h"
#include "files.h"
#include "laid.h"
#include "markup/library.h"
#include "model/language.h"
#include "platform/archive.h"
#include "platform/recent.h"
#include "platform/recovery.h"
#include "platform/settings.h"
#include "platform/speech.h"

namespace formulant {
namespace {

using model::Tr;

// What a writer told.
struct Outcome {
  bool ok = false;
  QString message;
};

// One of the program's writers: the files it writes in a folder, with the old contents the test
// puts there first, and the write itself.
struct Writer {
  QString name;
  std::map<QString, QByteArray> old;  // the files' names in the folder and their contents
  std::function<Outcome(const QString& folder)> write;
  QStringList named = {};  // names in the folder the message may name besides the files
  int room = 0;            // the blocks a full disk keeps free for it
};

// A library of one entry, its size no multiple of a disk's block: part of an entry added to it
// fits in its last block, and goes in before the disk is full.
const QByteArray kOldLibrary = "@MFRMWIZ@\r\nStary wzór\r\n\\MFRMplain\r\n{x}\r\n@\r\n";

// An entry longer than any disk's block: it cannot go into the old library's last block whole.
QString LongMarkup() {
  return QStringLiteral("\\MFRMplain{%1}").arg(QString(128 * 1024, u'x'));
}

Outcome saved(const document::Written& written) {
  return {written.ok(), written ? QString() : written.error().reason};
}

// formulant-cli writing `format` of a formula to `path`, in Polish.
Outcome cli(const QString& format, const QString& path) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("LANGUAGE"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(FORMULANT_CLI_PATH),
          {QStringLiteral("convert"), QStringLiteral("--from"), QStringLiteral("markup"),
           QStringLiteral("--to"), format, QStringLiteral("-"), path});
  p.write("\\MFRMplain{x}");
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) return {false, QStringLiteral("formulant-cli did not end")};
  return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
          QString::fromLocal8Bit(p.readAllStandardError())};
}

// Every writer: each output of a formula and of the chart (the documents and pictures, the plot
// window's EMF, the command line's files) and every file the program keeps for itself.
std::vector<Writer> Writers(const testing::Laid& formula, const chart::TxyGraph& graph) {
  std::vector<Writer> writers;
  for (const document::Output& output : document::Outputs()) {
    const bool chart = output.source == document::Output::Chart;
    const QString base = chart ? QStringLiteral("wykres") : QStringLiteral("wzor");
    const QString file = base + QLatin1String(output.ending);
    Writer writer{(chart ? QStringLiteral("chart ") : QString()) + QLatin1String(output.name),
                  {{file, "old " + file.toLatin1()}},
                  [&formula, &graph, &output, file, chart](const QString& folder) {
                    document::Subject subject;
                    if (chart) {
                      subject.graph = &graph;
                      subject.size = QSize(240, 180);
                      // Points, so that the list of points has lines too.
                      subject.curves = {{QPointF(0, 1), QPointF(0.5, 2)}};
                    } else {
                      subject = document::FormulaSubject(formula.root());
                    }
                    return saved(document::Save(output, subject, folder + u'/' + file));
                  }};
    // The symbol list and the bitmap it names.
    if (!output.make) writer.old[base + QStringLiteral(".bmp")] = "old bitmap";
    writers.push_back(std::move(writer));
  }
  for (const char* format : {"markup", "png"}) {
    const QString file = QStringLiteral("cli.") + QLatin1String(format);
    writers.push_back({QStringLiteral("cli ") + QLatin1String(format),
                       {{file, "old " + file.toLatin1()}},
                       [format, file](const QString& folder) {
                         return cli(QLatin1String(format), folder + u'/' + file);
                       }});
  }
  writers.push_back({QStringLiteral("speech wav"),
                     {{QStringLiteral("mowa.wav"), "old speech"}},
                     [](const QString& folder) {
                       QString error;
                       const bool ok = platform::Speech::instance().speakToWav(
                           QStringLiteral("x"), folder + QStringLiteral("/mowa.wav"), &error);
                       return Outcome{ok, error};
                     }});
  const platform::RecoveryRecord record{77, true, {}, QStringLiteral("\\MFRMplain{y}")};
  const QByteArray oldRecovery = platform::EncodeRecovery({77, true, {}, QStringLiteral("old")});
  writers.push_back({QStringLiteral("recovery file"),
                     {{QStringLiteral("recovery-77.fmlt"), oldRecovery}},
                     [record](const QString& folder) {
                       QString error;
                       const bool ok = platform::WriteRecoveryFile(
                           platform::RecoveryPath(folder, 77), record, &error);
                       return Outcome{ok, error};
                     }});
  writers.push_back({QStringLiteral("recovery keeper"),
                     {{QStringLiteral("recovery-77.fmlt"), oldRecovery}},
                     [record](const QString& folder) {
                       platform::RecoveryKeeper keeper(platform::RecoveryPath(folder, 77), 77,
                                                       [record] { return record; });
                       QString error;
                       const bool ok = keeper.writeNow(&error);
                       return Outcome{ok, error};
                     }});
  writers.push_back({QStringLiteral("settings"),
                     {{QStringLiteral("QM3.ini"), "[General]\nAutoWst=nie\n"}},
                     [](const QString& folder) {
                       platform::SettingsStore store(folder + QStringLiteral("/QM3.ini"));
                       const platform::Config read = platform::ReadConfig(store);
                       platform::Config changed = read;
                       changed.autoInsert = !read.autoInsert;
                       QString error;
                       const bool ok = platform::SaveConfig(store, changed, read, &error);
                       return Outcome{ok, error};
                     }});
  writers.push_back({QStringLiteral("recent list"),
                     {{QStringLiteral("recently-used.xbel"),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"/>\n"}},
                     [](const QString& folder) {
                       QString error;
                       const bool ok = platform::AddRecentDocument(
                           folder + QStringLiteral("/wzor.tex"),
                           folder + QStringLiteral("/recently-used.xbel"), &error);
                       return Outcome{ok, error};
                     }});
  writers.push_back({QStringLiteral("library"),
                     {{QStringLiteral("wzory.wiz"), kOldLibrary}},
                     [](const QString& folder) {
                       const QString markup = LongMarkup();
                       QString error;
                       const bool ok =
                           markup::AppendToLibrary(folder + QStringLiteral("/wzory.wiz"), markup,
                                                   QStringLiteral("Nowy"), &error);
                       return Outcome{ok, error};
                     }});
  const QString archive = QStringLiteral(FORMULANT_SUPPORT_ARCHIVE);
  writers.push_back({QStringLiteral("support archive"),
                     {{QString::fromLatin1(platform::kLibraryFile), kOldLibrary}},
                     [archive](const QString& folder) {
                       QString error;
                       const bool ok = platform::ExtractArchive(
                           archive, folder, &error, {QString::fromLatin1(platform::kLibraryFile)});
                       return Outcome{ok, error};
                     }});
  writers.push_back({QStringLiteral("data folder"),
                     {},
                     [archive](const QString& folder) {
                       QString error;
                       const bool ok = platform::PrepareDataFolder(
                           folder + QStringLiteral("/Formulant"), archive, false, &error);
                       return Outcome{ok, error};
                     },
                     {QStringLiteral("Formulant")}});
  return writers;
}

// Every file under `folder` (the names below it), with its size.
std::map<std::string, qint64> FilesUnder(const QString& folder) {
  std::map<std::string, qint64> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    files[QDir(folder).relativeFilePath(it.filePath()).toStdString()] = it.fileInfo().size();
  }
  return files;
}

// A place every write fails in.
struct Place {
  // Puts the writer's old files in and makes writes fail; the folder the writer writes in.
  std::function<QString(const Writer& writer)> prepare;
  // Runs the write while writes fail.
  std::function<Outcome(const std::function<Outcome()>& write)> run = [](const auto& write) {
    return write();
  };
  // Ends the failure (the old files stay where they are, to be compared).
  std::function<void()> done = [] {};
  // Why a write fails there, in the program's words: the message holds one of them.
  std::function<QStringList(const QString& folder)> whys;
};

// Runs each writer in `place`: each fails, says so and why, and leaves the folder as it was.
void EachFailsSoundly(const Place& place, const std::vector<Writer>& writers) {
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name.toStdString());
    const QString folder = place.prepare(writer);
    ASSERT_FALSE(folder.isEmpty());
    const std::map<std::string, qint64> before = FilesUnder(folder);
    const Outcome outcome = place.run([&] { return writer.write(folder); });
    const std::map<std::string, qint64> after = FilesUnder(folder);
    place.done();
    const std::string message = outcome.message.toStdString();
    EXPECT_FALSE(outcome.ok) << "success reported: " << message;
    QStringList named = writer.named;
    for (const auto& [name, bytes] : writer.old) named << name;
    EXPECT_TRUE(std::any_of(
        named.begin(), named.end(),
        [&](const QString& name) { return outcome.message.contains(folder + u'/' + name); }))
        << "the file is not named: " << message;
    const QStringList whys = place.whys(folder);
    EXPECT_TRUE(std::any_of(whys.begin(), whys.end(),
                            [&](const QString& why) { return outcome.message.contains(why); }))
        << "no reason the program gives: " << message;
    for (const auto& [name, bytes] : writer.old)
      EXPECT_EQ(testing::FileBytes(folder + u'/' + name), bytes) << name.toStdString();
    EXPECT_EQ(after, before) << "files made or changed beside the old ones";
  }
}

// Puts the old files in `folder` in place of whatever it held. The folder itself stays: it may
// be mounted elsewhere.
bool PutOldFiles(const QString& folder, const std::map<QString, QByteArray>& old) {
  if (!QDir().mkpath(folder)) return false;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot))
    if (!(entry.isDir() ? QDir(entry.filePath()).removeRecursively()
                        : QFile::remove(entry.filePath())))
      return false;
  for (const auto& [name, bytes] : old)
    if (!testing::WriteBytes(folder + u'/' + name, bytes)) return false;
  return true;
}

// The small disk, filled to the room the writer is given once its old files are on it.
Place FullDisk(const testing::SmallDisks& disks) {
  Place full;
  full.prepare = [&disks](const Writer& writer) {
    const QString folder = disks.fullFolder();
    if (!disks.clearFull()) return QString();
    for (const auto& [name, bytes] : writer.old)
      if (!testing::WriteBytes(folder + u'/' + name, bytes)) return QString();
    return disks.fillFull(writer.room) ? folder : QString();
  };
  full.whys = [](const QString&) { return QStringList{Tr("brak miejsca na dysku")}; };
  return full;
}

// The formula and the chart the outputs are made of.
struct Subjects {
  testing::Laid formula{
      QStringLiteral("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}\\MFRMplain{=1}")};
  chart::TxyGraph graph;
};

TEST(WritersOnAFullDisk, FailSaySoAndKeepTheOldFile) {
  const testing::SmallDisks disks;
  if (!disks.unavailable().isEmpty())
    GTEST_SKIP() << "no small disk (" << disks.unavailable().toStdString()
                 << "); WritersWhoseWritesFail covers the same writers";
  const Subjects subjects;
  EachFailsSoundly(FullDisk(disks), Writers(subjects.formula, subjects.graph));
}

// A disk with room for a writer's first step alone: the lock file of the files every copy of the
// program shares, the symbol list's bitmap. The step after it fails, and the first is undone.
TEST(WritersOnAFullDisk, WithRoomForTheFirstStepAlone) {
  const testing::SmallDisks disks;
  if (!disks.unavailable().isEmpty())
    GTEST_SKIP() << "no small disk (" << disks.unavailable().toStdString() << ")";
  const Subjects subjects;
  const std::vector<Writer> all = Writers(subjects.formula, subjects.graph);
  std::vector<Writer> writers;
  for (const char* name : {"library", "settings", "recent list"}) {
    const auto writer =
        std::find_if(all.begin(), all.end(), [name](const Writer& w) { return w.name == name; });
    ASSERT_NE(writer, all.end()) << name;
    writers.push_back(*writer);
    writers.back().room = 1;
  }
  // The list names a symbol of the formula a line: a long formula's list takes more than the
  // block the old bitmap gives back.
  const testing::Laid symbols(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}").repeated(20));
  QTemporaryDir scratch;
  const QString list = scratch.filePath(QStringLiteral("wzor.xml"));
  ASSERT_TRUE(document::SaveSymbolList(symbols.root(), list));
  const qint64 bitmap = QFileInfo(scratch.filePath(QStringLiteral("wzor.bmp"))).size();
  ASSERT_GT(QFileInfo(list).size(), disks.blockSize());
  writers.push_back(
      {QStringLiteral("symbol list"),
       {{QStringLiteral("wzor.xml"), "old list"}, {QStringLiteral("wzor.bmp"), "old bitmap"}},
       [&symbols](const QString& folder) {
         return saved(
             document::SaveSymbolList(symbols.root(), folder + QStringLiteral("/wzor.xml")));
       },
       {},
       int((bitmap + disks.blockSize() - 1) / disks.blockSize())});
  EachFailsSoundly(FullDisk(disks), writers);
}

TEST(WritersInAReadOnlyFolder, FailSaySoAndKeepTheOldFile) {
  const testing::SmallDisks disks;
  Place readOnly;
  std::unique_ptr<QTemporaryDir> locked;
  if (disks.unavailable().isEmpty()) {
    readOnly.prepare = [&disks](const Writer& writer) {
      return PutOldFiles(disks.readOnlyFiles(), writer.old) ? disks.readOnlyFolder() : QString();
    };
  } else if (geteuid() != 0) {
    // Without a read-only mount, a folder whose permissions refuse writing does, to all but root.
    locked = std::make_unique<QTemporaryDir>();
    const QString folder = locked->filePath(QStringLiteral("locked"));
    readOnly.prepare = [folder](const Writer& writer) {
      if (!PutOldFiles(folder, writer.old)) return QString();
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
      return folder;
    };
    readOnly.done = [folder] {
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
  } else {
    GTEST_SKIP() << "no read-only mount (" << disks.unavailable().toStdString()
                 << ") and root writes in any folder; WritersWhoseWritesFail covers the same "
                    "writers";
  }
  readOnly.whys = [](const QString& folder) {
    return QStringList{Tr("plik jest tylko do odczytu"),
                       Tr("brak uprawnień do zapisu w folderze %1").arg(folder)};
  };
  const Subjects subjects;
  EachFailsSoundly(readOnly, Writers(subjects.formula, subjects.graph));
}

// Wherever it runs: no file may grow, so every write fails as on a disk that takes nothing more
// (the system's error is another, and so is the program's reason).
TEST(WritersWhoseWritesFail, FailSaySoAndKeepTheOldFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("folder"));
  Place failing;
  failing.prepare = [folder](const Writer& writer) {
    return PutOldFiles(folder, writer.old) ? folder : QString();
  };
  failing.run = [](const std::function<Outcome()>& write) {
    const testing::NoFileGrows limit;
    if (!limit.ok()) return Outcome{true, QStringLiteral("the limit of a file's size not set")};
    return write();
  };
  failing.whys = [](const QString&) { return QStringList{Tr("błąd zapisu na dysk")}; };
  const Subjects subjects;
  EachFailsSoundly(failing, Writers(subjects.formula, subjects.graph));
}

// The command line's standard output on a full device: the failure is told, with its status.
TEST(WritersOnAFullDisk, CommandLineStandardOutput) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("LANGUAGE"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
  p.setProcessEnvironment(env);
  p.setStandardOutputFile(QStringLiteral("/dev/full"));
  p.start(QStringLiteral(FORMULANT_CLI_PATH), {QStringLiteral("convert")});
  p.write("\\MFRMplain{x}");
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_EQ(
      QString::fromLocal8Bit(p.readAllStandardError()),
      QStringLiteral("formulant-cli: ") + Tr("nie można zapisać na standardowe wyjście") + u'\n');
}

}  // namespace
}  // namespace formulant
