/*
 * Gives tests folders where writes fail: a shell helper, started under unshare in its own user and
 * mount namespaces, mounts a small tmpfs and a read-only bind mount on two subfolders of a
 * temporary folder and holds them until its standard input closes. This process stays outside the
 * namespace and reaches both mounts through the helper's /proc root. NoFileGrows instead sets the
 * file size limit to 0 for as long as it lives.
 */
#include "failing_places.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <csignal>

namespace formulant::testing {

namespace {

// The small disk's size: a few hundred blocks, filled in an instant.
constexpr int kSmallDiskKiB = 1024;

// The helper: mounts the tmpfs on $1 and $2 over itself read-only, says "ready" and waits for
// its standard input to close (the mounts go with it, and with this process if it dies first).
const char kHelper[] =
    "mount -t tmpfs -o size=%1k,mode=0777 formulant-test \"$1\" && "
    "mount --bind \"$2\" \"$2\" && mount -o remount,bind,ro \"$2\" && "
    "echo ready && exec cat >/dev/null";

}  // namespace

SmallDisks::SmallDisks() {
  if (!m_base.isValid() || !QDir(m_base.path()).mkdir(QStringLiteral("full")) ||
      !QDir(m_base.path()).mkdir(QStringLiteral("read-only"))) {
    m_unavailable = QStringLiteral("no temporary folder");
    return;
  }
  // The second "sh" becomes $0 of the script, so the full and read-only folders arrive as $1 and
  // $2.
  m_helper.start(
      QStringLiteral("unshare"),
      {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
       QStringLiteral("sh"), QStringLiteral("-c"), QString::fromLatin1(kHelper).arg(kSmallDiskKiB),
       QStringLiteral("sh"), m_base.filePath(QStringLiteral("full")),
       m_base.filePath(QStringLiteral("read-only"))});
  if (!m_helper.waitForStarted(5000)) {
    m_unavailable = QStringLiteral("unshare cannot be started: ") + m_helper.errorString();
    return;
  }
  // Waits until a whole line is buffered, giving up when the helper exits or stays silent for 5
  // seconds.
  while (!m_helper.canReadLine() && m_helper.state() == QProcess::Running &&
         m_helper.waitForReadyRead(5000)) {
  }
  if (m_helper.readLine().trimmed() != "ready") {
    m_unavailable = QStringLiteral("no user and mount namespace: ") +
                    QString::fromLocal8Bit(m_helper.readAllStandardError()).trimmed();
    return;
  }
  // The helper's root as seen from here: its mounts show only below this prefix, so every folder
  // handed out starts with it.
  m_root = QStringLiteral("/proc/%1/root").arg(m_helper.processId());
  if (!QFileInfo(fullFolder()).isDir()) m_unavailable = m_root + QStringLiteral(" is out of reach");
}

SmallDisks::~SmallDisks() {
  if (m_helper.state() == QProcess::NotRunning) return;
  // Closing standard input ends the helper's cat, and the mounts go when the helper exits.
  m_helper.closeWriteChannel();
  if (!m_helper.waitForFinished(5000)) {
    m_helper.kill();
    m_helper.waitForFinished(5000);
  }
}

QString SmallDisks::fullFolder() const {
  return m_root + m_base.filePath(QStringLiteral("full"));
}

bool SmallDisks::clearFull() const {
  bool cleared = true;
  const QDir folder(fullFolder());
  for (const QFileInfo& entry :
       folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    cleared &= entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                   : QFile::remove(entry.filePath());
  return cleared;
}

bool SmallDisks::fillFull(int room) const {
  const QString folder = fullFolder();
  const qint64 block = blockSize();
  QFile filler(folder + QStringLiteral("/filler"));
  if (block <= 0 || !filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
    return false;
  const QByteArray chunk(64 * 1024, 'f');
  // Writing is unbuffered, so the write that meets the full disk fails right here; with 4096-byte
  // blocks and room 2, a 250-block filler is cut back to 248 blocks.
  while (filler.write(chunk) > 0) {
  }
  // The room given back from the filler's end, in whole blocks.
  if (room > 0 && !filler.resize((filler.size() / block - room) * block)) return false;
  filler.close();
  struct statvfs disk {};
  return statvfs(QFile::encodeName(folder).constData(), &disk) == 0 &&
         qint64(disk.f_bavail) * qint64(disk.f_frsize) == room * block;
}

qint64 SmallDisks::blockSize() const {
  struct statvfs disk {};
  return statvfs(QFile::encodeName(fullFolder()).constData(), &disk) == 0 ? qint64(disk.f_frsize)
                                                                          : 0;
}

QString SmallDisks::readOnlyFolder() const {
  return m_root + m_base.filePath(QStringLiteral("read-only"));
}

QString SmallDisks::readOnlyFiles() const {
  return m_base.filePath(QStringLiteral("read-only"));
}

NoFileGrows::NoFileGrows() {
  if (getrlimit(RLIMIT_FSIZE, &m_was) != 0) return;
  m_signal = std::signal(SIGXFSZ, SIG_IGN);
  if (m_signal == SIG_ERR) return;
  rlimit none = m_was;
  none.rlim_cur = 0;
  m_limited = setrlimit(RLIMIT_FSIZE, &none) == 0;
}

NoFileGrows::~NoFileGrows() {
  if (m_limited) setrlimit(RLIMIT_FSIZE, &m_was);
  if (m_signal && m_signal != SIG_ERR) std::signal(SIGXFSZ, m_signal);
}

}  // namespace formulant::testing
