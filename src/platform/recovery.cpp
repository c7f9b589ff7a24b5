/*
 * Keeps per-editor recovery files: a small text header followed by the markup, written through a
 * temporary file and found again by Orphans once their editor has ended. RecoveryKeeper ties the
 * editor to its file. changed() starts a single-shot timer, snapshot() asks the source for the
 * current record, and the Worker thread writes the encoded bytes, or removes the file when the
 * source gives nothing. The keeper and its thread share only the Worker's fields, which are read
 * and written under its mutex. A request that has not yet been carried out is replaced by the next
 * one, so only the latest state reaches the disk.
 */
#include "platform/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "model/file_write.h"
#include "model/language.h"

namespace formulant::platform {

namespace {

// DecodeRecovery rejects bytes whose first header line differs from this one, so changing it makes
// every existing recovery file unreadable.
const QByteArray kMagic = QByteArrayLiteral("Formulant recovery 1");

// The file name of the executable of process `pid`, or empty when it cannot be told (the process
// has ended, or is a zombie, or belongs to someone else and has no readable command line).
QString ExecutableName(qint64 pid) {
  const QString proc = QStringLiteral("/proc/%1").arg(pid);
  // The /proc exe link names the running binary; the link cannot be read for an ended process or
  // for another user's process.
  QString exe = QFile::symLinkTarget(proc + QStringLiteral("/exe"));
  // A program rebuilt or reinstalled while it runs.
  exe.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
  if (exe.isEmpty()) {
    QFile cmdline(proc + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly)) return {};
    const QByteArray arguments = cmdline.read(4096);
    // The command line is a list of NUL-separated arguments, and the first one is taken as the
    // executable.
    exe = QString::fromLocal8Bit(arguments.left(arguments.indexOf('\0')));
  }
  // Only the bare name is compared, so "/usr/bin/formulant" gives "formulant".
  return QFileInfo(exe).fileName();
}

// Writes `bytes` to `path` through a temporary file renamed over it, readable by the user alone
// (the formula is the user's own), making the folder when needed.
bool WriteAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  const auto written = model::WriteFileWhole(path, bytes, {.makeFolder = true, .ownerOnly = true});
  // `noFolder` tells a failure to create the folder apart from a failure to write the file.
  if (!written && error)
    *error = written.error().noFolder
                 ? model::Tr("Nie można utworzyć folderu %1.").arg(QFileInfo(path).absolutePath())
                 : model::CannotWrite(path, written.error());
  return written.ok();
}

}  // namespace

QString RecoveryDir() {
  // The state folder of the XDG base directories; a relative value is to be ignored.
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // For example, XDG_STATE_HOME="state" is ignored, which gives ~/.local/state/Formulant.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/Formulant");
}

QString RecoveryPath(const QString& dir, qint64 pid) {
  // For example, pid 4242 gives recovery-4242.fmlt, the only name form that Orphans' pattern
  // accepts.
  return dir + QStringLiteral("/recovery-%1.fmlt").arg(pid);
}

QByteArray EncodeRecovery(const RecoveryRecord& record) {
  QByteArray bytes = kMagic + '\n';
  bytes += "pid " + QByteArray::number(record.pid) + '\n';
  bytes += QByteArray("untitled ") + (record.untitled ? '1' : '0') + '\n';
  // Percent-encoding keeps '/' but encodes line breaks, so a file name can never close the header
  // early.
  bytes += "file " + QUrl::toPercentEncoding(record.fileName, "/") + '\n';
  // This empty line is the first "\n\n" in the bytes; the decoder splits the header from the
  // markup there.
  bytes += '\n';
  bytes += record.markup.toUtf8();
  return bytes;
}

std::optional<RecoveryRecord> DecodeRecovery(const QByteArray& bytes) {
  // Only the first "\n\n" counts, so blank lines inside the markup stay in the markup.
  const qsizetype end = bytes.indexOf("\n\n");
  if (end < 0) return std::nullopt;
  const QList<QByteArray> lines = bytes.left(end).split('\n');
  if (lines.isEmpty() || lines.front() != kMagic) return std::nullopt;
  RecoveryRecord record;
  bool pid = false, untitled = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const qsizetype space = line.indexOf(' ');
    const QByteArray key = line.left(space), value = space < 0 ? QByteArray() : line.mid(space + 1);
    if (key == "pid") {
      record.pid = value.toLongLong(&pid);
      // A pid of zero or a negative pid, as "pid -3", makes the record invalid.
      pid = pid && record.pid > 0;
    } else if (key == "untitled") {
      untitled = value == "0" || value == "1";
      record.untitled = value == "1";
    } else if (key == "file") {
      record.fileName = QUrl::fromPercentEncoding(value);
    }
    // Other keys are of later versions: they are passed over.
  }
  // The "file" line is optional; the "pid" and "untitled" lines must both be present and valid.
  if (!pid || !untitled) return std::nullopt;
  // The offset end + 2 skips both line breaks of the separator.
  record.markup = QString::fromUtf8(bytes.mid(end + 2));
  return record;
}

bool WriteRecoveryFile(const QString& path, const RecoveryRecord& record, QString* error) {
  return WriteAtomically(path, EncodeRecovery(record), error);
}

bool ProgramRunning(qint64 pid, const QStringList& programs) {
  if (pid <= 0) return false;
  const QString name = ExecutableName(pid);
  return !name.isEmpty() && programs.contains(name);
}

bool RecoveryOwnerRunning(qint64 pid) {
  // This process is never counted as an owner, so a file left under a reused pid is offered as an
  // orphan.
  if (pid == QCoreApplication::applicationPid()) return false;
  static const QStringList programs = {
      QFileInfo(QCoreApplication::applicationFilePath()).fileName(), QStringLiteral("formulant")};
  return ProgramRunning(pid, programs);
}

std::vector<Orphan> Orphans(const QString& dir, const std::function<bool(qint64)>& running) {
  static const QRegularExpression name(QStringLiteral("^recovery-([0-9]+)\\.fmlt$"));
  std::vector<Orphan> found;
  const qint64 self = QCoreApplication::applicationPid();
  for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
    if (!name.match(info.fileName()).hasMatch()) continue;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    std::optional<RecoveryRecord> record = DecodeRecovery(file.readAll());
    // A file that cannot be decoded is skipped. When `running` is empty, every decodable file is
    // listed.
    if (!record || (record->pid != self && running && running(record->pid))) continue;
    found.push_back({info.filePath(), std::move(*record), info.lastModified()});
  }
  // The stable sort puts this process's pid first, then newest first; files written at the same
  // moment keep their directory order.
  std::stable_sort(found.begin(), found.end(), [self](const Orphan& a, const Orphan& b) {
    const bool aSelf = a.record.pid == self, bSelf = b.record.pid == self;
    if (aSelf != bSelf) return aSelf;
    return a.written > b.written;
  });
  return found;
}

// The keeper's writing thread: it takes the latest request (bytes to write, or the removal of
// the file) and carries it out, so that a slow disk holds up nobody but itself.
struct RecoveryKeeper::Worker {
  // `thread` is declared last, so it starts only after every member that run() reads has been
  // constructed.
  explicit Worker(const QString& path) : path(path), thread([this] { run(); }) {}
  ~Worker() {
    {
      const std::lock_guard lock(mutex);
      // run() checks `requested` before `stop`, so a request posted before destruction is still
      // carried out before the thread ends.
      stop = true;
    }
    wake.notify_all();
    thread.join();
  }

  void post(std::optional<QByteArray> bytes) {
    {
      const std::lock_guard lock(mutex);
      // A later post overwrites an unprocessed one: three posts during one slow write lead to a
      // single further write, of the third.
      pending = std::move(bytes);
      requested = true;
    }
    wake.notify_all();
  }

  void waitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !requested && !busy; });
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return requested || stop; });
      if (!requested) return;
      const std::optional<QByteArray> bytes = std::move(pending);
      requested = false;
      busy = true;
      // The mutex is released during disk work, so posts and counter reads never wait for the
      // disk.
      lock.unlock();
      QString why;
      const bool ok = bytes ? WriteAtomically(path, *bytes, &why)
                            : (QFile::remove(path) || !QFile::exists(path));
      lock.lock();
      // Only successful writes are counted; removals are not.
      if (bytes && ok) ++writes;
      if (!ok) error = bytes ? why : model::Tr("Nie można usunąć pliku %1.").arg(path);
      // The first failure of a run is told where the keeper lives.
      if (!ok && !failing && told)
        QMetaObject::invokeMethod(
            keeper, [told = told, e = error] { told(e); }, Qt::QueuedConnection);
      // Only the change from success to failure is reported; a later success resets `failing`.
      failing = !ok;
      busy = false;
      idle.notify_all();
    }
  }

  const QString path;
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::optional<QByteArray> pending;
  bool requested = false, busy = false, stop = false;
  int writes = 0;
  QString error;
  bool failing = false;  // the last write failed
  QObject* keeper = nullptr;
  std::function<void(const QString&)> told;
  std::thread thread;
};

RecoveryKeeper::RecoveryKeeper(const QString& path, qint64 pid, Source source, int intervalMs,
                               QObject* parent)
    : QObject(parent),
      m_path(path),
      m_pid(pid),
      m_source(std::move(source)),
      m_worker(std::make_unique<Worker>(path)) {
  // Single-shot: changes are gathered and written once per interval at most.
  m_timer.setSingleShot(true);
  m_timer.setInterval(intervalMs);
  connect(&m_timer, &QTimer::timeout, this, [this] { snapshot(); });
}

// Destroying `m_worker` finishes the pending request and joins the thread; the file is not
// removed.
RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::changed() {
  // Changes while the timer runs are taken with the one that started it.
  if (!m_finished && !m_timer.isActive()) m_timer.start();
}

void RecoveryKeeper::snapshot() {
  if (m_finished) return;
  std::optional<RecoveryRecord> record = m_source ? m_source() : std::nullopt;
  // A source that gives nothing, or no source, asks for the file's removal.
  if (!record) return m_worker->post(std::nullopt);
  // The keeper's own pid overrides whatever pid the source filled in.
  record->pid = m_pid;
  m_worker->post(EncodeRecovery(*record));
}

bool RecoveryKeeper::writeNow(QString* error) {
  // Stopping the timer keeps the same change from being written again when the interval ends.
  m_timer.stop();
  const int before = writes();
  snapshot();
  m_worker->waitIdle();
  // The result is true only when the count of writes rose; a removal, or a failed write, leaves it
  // unchanged.
  if (writes() > before) return true;
  if (error) *error = lastError();
  return false;
}

void RecoveryKeeper::finish() {
  // The flag is set first, so snapshot() posts nothing more after the removal.
  m_finished = true;
  m_timer.stop();
  // The removal replaces any write still pending.
  m_worker->post(std::nullopt);
  m_worker->waitIdle();
}

void RecoveryKeeper::waitIdle() {
  m_worker->waitIdle();
}

int RecoveryKeeper::writes() const {
  // The worker thread updates this count, so it is read under the worker's mutex.
  const std::lock_guard lock(m_worker->mutex);
  return m_worker->writes;
}

QString RecoveryKeeper::lastError() const {
  const std::lock_guard lock(m_worker->mutex);
  return m_worker->error;
}

void RecoveryKeeper::tellFailures(std::function<void(const QString&)> told) {
  const std::lock_guard lock(m_worker->mutex);
  // `keeper` is the context of the queued call, so `told` runs in this object's thread.
  m_worker->keeper = this;
  m_worker->told = std::move(told);
}

}  // namespace formulant::platform
