// The recovery files: their format, the atomic write, the keeper that writes at most once per
// interval off the typing path, and which files an ended editor left.

#include "platform/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "files.h"
#include "processes.h"

namespace formulant::platform {
namespace {

std::optional<RecoveryRecord> ReadRecord(const QString& path) {
  return DecodeRecovery(testing::FileBytes(path));
}

TEST(RecoveryFile, KeepsTheRecordWhole) {
  const RecoveryRecord records[] = {
      {41, true, {}, QStringLiteral("\\MFRMplain{}")},
      // Names and markup with line breaks, blank lines, percent signs and Polish letters.
      {7, false, QStringLiteral("/tmp/wzór 50%\nnowy.tex"),
       QStringLiteral("\\MFRMfrac{\\MFRMplain{ą}}\n\n{\\MFRMplain{ż}}\n")},
      {123456, false, QStringLiteral("/home/u/a.png"), QString()},
  };
  for (const RecoveryRecord& r : records) {
    const QByteArray bytes = EncodeRecovery(r);
    EXPECT_TRUE(bytes.startsWith("Formulant recovery 1\n")) << bytes.constData();
    const std::optional<RecoveryRecord> back = DecodeRecovery(bytes);
    ASSERT_TRUE(back) << bytes.constData();
    EXPECT_EQ(back->pid, r.pid);
    EXPECT_EQ(back->untitled, r.untitled);
    EXPECT_EQ(back->fileName, r.fileName);
    EXPECT_EQ(back->markup, r.markup);
  }
}

TEST(RecoveryFile, RefusesWhatItDidNotWrite) {
  const char* const bad[] = {
      "",
      "\\MFRMplain{a}",
      "Formulant recovery 2\npid 5\nuntitled 1\nfile \n\nx",  // a later format
      "Formulant recovery 1\nuntitled 1\nfile \n\nx",         // no editor
      "Formulant recovery 1\npid 0\nuntitled 1\n\nx",
      "Formulant recovery 1\npid -3\nuntitled 1\n\nx",
      "Formulant recovery 1\npid 5\nfile a\n\nx",  // untitled or not is not told
      "Formulant recovery 1\npid 5\nuntitled 2\n\nx",
      "Formulant recovery 1\npid 5\nuntitled 1\nfile a",  // cut off before the markup
  };
  for (const char* bytes : bad) EXPECT_FALSE(DecodeRecovery(bytes)) << bytes;
  // Keys of later versions are passed over.
  EXPECT_TRUE(DecodeRecovery("Formulant recovery 1\npid 5\nzoom 200\nuntitled 1\n\nx"));
}

TEST(RecoveryFile, IsReplacedAtOnceAndMadeWhereItsFolderIsMissing) {
  QTemporaryDir dir;
  const QString path = RecoveryPath(dir.filePath(QStringLiteral("state/Formulant")), 77);
  EXPECT_TRUE(path.endsWith(QStringLiteral("/state/Formulant/recovery-77.fmlt")));
  ASSERT_TRUE(WriteRecoveryFile(path, {77, true, {}, QStringLiteral("old")}));
  EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
  // A reader of the old file reads it whole while the new one takes its place: the new one is
  // another file renamed over it, never the old one rewritten.
  QFile reader(path);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  ASSERT_TRUE(
      WriteRecoveryFile(path, {77, false, QStringLiteral("/a.tex"), QStringLiteral("new")}));
  EXPECT_EQ(DecodeRecovery(reader.readAll())->markup, u"old");
  EXPECT_EQ(ReadRecord(path)->markup, u"new");
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("recovery-77.fmlt")});
  // A place that cannot be written is told, and nothing is spoilt.
  QString error;
  EXPECT_FALSE(WriteRecoveryFile(dir.path(), {77, true, {}, QStringLiteral("x")}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(RecoveryFile, LivesInTheUsersStateFolder) {
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", "/srv/state");
  EXPECT_EQ(RecoveryDir(), u"/srv/state/Formulant");
  // An unset or relative value means the default.
  qputenv("XDG_STATE_HOME", "state");
  EXPECT_EQ(RecoveryDir(), QDir::homePath() + QStringLiteral("/.local/state/Formulant"));
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(RecoveryDir(), QDir::homePath() + QStringLiteral("/.local/state/Formulant"));
  if (!saved.isNull()) qputenv("XDG_STATE_HOME", saved);
}

// A source of records whose formula the test changes, counting how often it is asked.
struct Formula {
  std::optional<RecoveryRecord> record() {
    ++asked;
    if (markup.isEmpty()) return std::nullopt;
    return RecoveryRecord{0, true, {}, markup};
  }
  QString markup;
  int asked = 0;
};

TEST(RecoveryKeeper, WritesTheLatestFormulaAtMostOncePerInterval) {
  QTemporaryDir dir;
  Formula formula;
  const QString path = RecoveryPath(dir.path(), 42);
  RecoveryKeeper keeper(
      path, 42, [&formula] { return formula.record(); }, 200);
  // A burst of typing: every change returns at once without reading the formula.
  for (int i = 1; i <= 30; ++i) {
    formula.markup = QStringLiteral("\\MFRMplain{%1}").arg(i);
    keeper.changed();
    EXPECT_EQ(formula.asked, 0);
  }
  EXPECT_FALSE(QFile::exists(path));
  QTRY_COMPARE_WITH_TIMEOUT(keeper.writes(), 1, 2000);
  EXPECT_EQ(formula.asked, 1);
  const std::optional<RecoveryRecord> written = ReadRecord(path);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->markup, u"\\MFRMplain{30}");
  EXPECT_EQ(written->pid, 42);
  // Nothing more without a change; the next change is written in its turn.
  QTest::qWait(300);
  EXPECT_EQ(keeper.writes(), 1);
  formula.markup = QStringLiteral("\\MFRMplain{31}");
  keeper.changed();
  QTRY_COMPARE_WITH_TIMEOUT(keeper.writes(), 2, 2000);
  EXPECT_EQ(ReadRecord(path)->markup, u"\\MFRMplain{31}");
  // Nothing left unsaved: the file goes.
  formula.markup.clear();
  keeper.changed();
  QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 2000);
}

TEST(RecoveryKeeper, ANormalEndRemovesTheFileForGood) {
  QTemporaryDir dir;
  Formula formula{QStringLiteral("\\MFRMplain{a}")};
  const QString path = RecoveryPath(dir.path(), 42);
  RecoveryKeeper keeper(
      path, 42, [&formula] { return formula.record(); }, 50);
  ASSERT_TRUE(keeper.writeNow());
  EXPECT_TRUE(QFile::exists(path));
  // A change waiting for its turn when the editor ends is not written after the end.
  keeper.changed();
  keeper.finish();
  EXPECT_FALSE(QFile::exists(path));
  keeper.changed();
  QTest::qWait(150);
  keeper.waitIdle();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(keeper.writes(), 1);
}

TEST(RecoveryKeeper, AFailedWriteIsTold) {
  QTemporaryDir dir;
  Formula formula{QStringLiteral("\\MFRMplain{a}")};
  // The keeper's file is a folder: it cannot be written.
  const QString path = RecoveryPath(dir.path(), 42);
  ASSERT_TRUE(QDir().mkpath(path));
  RecoveryKeeper keeper(
      path, 42, [&formula] { return formula.record(); }, 50);
  QStringList told;
  keeper.tellFailures([&told](const QString& why) { told << why; });
  QString error;
  EXPECT_FALSE(keeper.writeNow(&error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
  // The editor is told once for a run of failures, in its own thread, and again after a write
  // that succeeded.
  EXPECT_FALSE(keeper.writeNow());
  QCoreApplication::processEvents();
  EXPECT_EQ(told, QStringList{error});
  ASSERT_TRUE(QDir(path).removeRecursively());
  EXPECT_TRUE(keeper.writeNow());
  ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
  EXPECT_FALSE(keeper.writeNow());
  QCoreApplication::processEvents();
  EXPECT_EQ(told.size(), 2);
}

// The state letter of process `pid` ('Z' for one that has ended and is not yet reaped).
char ProcessState(qint64 pid) {
  const QByteArray stat = testing::FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype close = stat.lastIndexOf(") ");
  return close < 0 || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

TEST(RecoveryOwner, IsAProcessThatRunsThisProgram) {
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  QProcess other;
  other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(other.waitForStarted());
  const qint64 otherPid = other.processId();
  // A process that has ended but is not yet reaped (as an editor just killed).
  const pid_t zombie = fork();
  if (zombie == 0) _exit(0);
  ASSERT_GT(zombie, 0);
  QTRY_COMPARE_WITH_TIMEOUT(ProcessState(zombie), 'Z', 2000);
  const struct {
    qint64 pid;
    QStringList programs;
    bool running;
  } cases[] = {
      {QCoreApplication::applicationPid(), {self}, true},
      {QCoreApplication::applicationPid(), {QStringLiteral("formulant")}, false},
      {otherPid, {QStringLiteral("sleep")}, true},
      // A pid an ended editor had, now another program's.
      {otherPid, {QStringLiteral("formulant"), self}, false},
      {testing::EndedPid(), {QStringLiteral("true"), self}, false},
      {zombie, {self}, false},
      {0, {self}, false},
      {-1, {self}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramRunning(c.pid, c.programs), c.running) << c.pid;
  // This process is never the running owner of a file: its pid, reused, names one an ended
  // editor left.
  EXPECT_FALSE(RecoveryOwnerRunning(QCoreApplication::applicationPid()));
  EXPECT_FALSE(RecoveryOwnerRunning(otherPid));
  waitpid(zombie, nullptr, 0);
  other.kill();
  other.waitForFinished();
}

// Sets the time a file was last written.
void Age(const QString& path, int seconds) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                               QFileDevice::FileModificationTime));
}

TEST(RecoveryOrphans, AreTheFilesOfEndedEditorsNewestFirst) {
  QTemporaryDir dir;
  const qint64 self = QCoreApplication::applicationPid();
  const std::set<qint64> running = {200, 300, self};
  for (qint64 pid : {100, 200, 300, 400, 500}) {
    ASSERT_TRUE(WriteRecoveryFile(RecoveryPath(dir.path(), pid),
                                  {pid, true, {}, QStringLiteral("\\MFRMplain{%1}").arg(pid)}));
  }
  ASSERT_TRUE(WriteRecoveryFile(RecoveryPath(dir.path(), self), {self, true, {}, QString()}));
  Age(RecoveryPath(dir.path(), 100), 60);
  Age(RecoveryPath(dir.path(), 400), 30);
  Age(RecoveryPath(dir.path(), self), 90);
  // Files that are not recovery files, or not readable as one, stay where they are.
  ASSERT_TRUE(testing::WriteBytes(RecoveryPath(dir.path(), 600), "zepsuty"));
  ASSERT_TRUE(testing::WriteBytes(dir.filePath(QStringLiteral("recovery-7.fmlt~")),
                                  EncodeRecovery({7, true, {}, {}})));
  ASSERT_TRUE(testing::WriteBytes(dir.filePath(QStringLiteral("notes.txt")), "x"));

  std::vector<qint64> offered;
  for (const Orphan& o : Orphans(dir.path(), [&](qint64 pid) { return running.count(pid) > 0; })) {
    offered.push_back(o.record.pid);
    EXPECT_EQ(o.path, RecoveryPath(dir.path(), o.record.pid));
  }
  // This process's pid first (an ended editor had it before), then the newest.
  EXPECT_EQ(offered, (std::vector<qint64>{self, 500, 400, 100}));
  EXPECT_TRUE(QFile::exists(RecoveryPath(dir.path(), 600)));
  EXPECT_TRUE(Orphans(dir.filePath(QStringLiteral("missing"))).empty());
}

TEST(RecoveryOrphans, TwoEditorsKeepTheirOwnFiles) {
  QTemporaryDir dir;
  Formula first{QStringLiteral("\\MFRMplain{a}")}, second{QStringLiteral("\\MFRMplain{b}")};
  RecoveryKeeper one(
      RecoveryPath(dir.path(), 1001), 1001, [&] { return first.record(); }, 50);
  RecoveryKeeper two(
      RecoveryPath(dir.path(), 1002), 1002, [&] { return second.record(); }, 50);
  one.changed();
  two.changed();
  QTRY_VERIFY_WITH_TIMEOUT(one.writes() == 1 && two.writes() == 1, 2000);
  EXPECT_EQ(ReadRecord(one.path())->markup, u"\\MFRMplain{a}");
  EXPECT_EQ(ReadRecord(two.path())->markup, u"\\MFRMplain{b}");
  // While both run, a third editor is offered neither.
  std::set<qint64> running = {1001, 1002};
  const auto runs = [&running](qint64 pid) { return running.count(pid) > 0; };
  EXPECT_TRUE(Orphans(dir.path(), runs).empty());
  // The first closes normally, the second is killed: only the second's formula is offered.
  one.finish();
  running = {};
  const std::vector<Orphan> orphans = Orphans(dir.path(), runs);
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0].record.pid, 1002);
  EXPECT_EQ(orphans[0].record.markup, u"\\MFRMplain{b}");
}

}  // namespace
}  // namespace formulant::platform
