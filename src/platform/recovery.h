#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace formulant::platform {

/// What a recovery file keeps of the formula being edited: its markup, the document's file
/// (none for an untitled formula) and the editor that writes it.
struct RecoveryRecord {
  qint64 pid = 0;
  bool untitled = true;
  QString fileName;
  QString markup;
};

/// The per-user folder of the recovery files: `$XDG_STATE_HOME/Formulant`, by default
/// `~/.local/state/Formulant`.
QString RecoveryDir();
/// The recovery file of the editor with process id `pid` in `dir`: `recovery-<pid>.fmlt`.
QString RecoveryPath(const QString& dir, qint64 pid);

/// The file's bytes: the line "Formulant recovery 1", the lines "pid N", "untitled 0|1" and
/// "file NAME" (the name percent-encoded), an empty line, then the markup; all UTF-8.
QByteArray EncodeRecovery(const RecoveryRecord& record);
/// The record in `bytes`, or nothing when they are no recovery file of this format.
std::optional<RecoveryRecord> DecodeRecovery(const QByteArray& bytes);
/// Writes `record` to `path` through a temporary file renamed over it (readable by the user
/// alone), making the folder when needed. False, with the reason, when it cannot be written; an
/// old file at `path` then stays as it was.
bool WriteRecoveryFile(const QString& path, const RecoveryRecord& record, QString* error = nullptr);

/// Whether the process `pid` is running and is one of `programs` (file names of executables, as
/// "formulant"). A process that has ended but not been reaped counts as ended.
bool ProgramRunning(qint64 pid, const QStringList& programs);
/// Whether the editor that owns a recovery file is running: a process of this program's
/// executable name or "formulant", other than this process (whose pid, reused, may name a
/// file an ended editor left).
bool RecoveryOwnerRunning(qint64 pid);

/// A recovery file an ended editor left.
struct Orphan {
  QString path;
  RecoveryRecord record;
  QDateTime written;
};
/// The recovery files in `dir` whose editor has ended (`running` tells an owner that runs):
/// this process's own pid first (its file would be overwritten by its own), then newest first.
/// A file that cannot be read as a recovery file is left alone and not listed.
std::vector<Orphan> Orphans(const QString& dir,
                            const std::function<bool(qint64)>& running = RecoveryOwnerRunning);

/// Keeps the recovery file of one editor up to date without making the typing wait: changed()
/// only starts a timer; when it runs out (at most one write per interval) the source gives the
/// record of the formula as it is then, and a thread of the keeper's own writes it. A source
/// that gives nothing (the formula has nothing unsaved) has the file removed.
class RecoveryKeeper : public QObject {
 public:
  using Source = std::function<std::optional<RecoveryRecord>()>;
  /// The keeper of `path` for the editor `pid`.
  RecoveryKeeper(const QString& path, qint64 pid, Source source, int intervalMs = 1000,
                 QObject* parent = nullptr);
  /// Waits for the write in progress; the file stays (the formula was not closed normally).
  ~RecoveryKeeper() override;

  const QString& path() const { return m_path; }
  /// The formula changed: it is written when the interval runs out.
  void changed();
  /// Writes the source's record now, waiting for it; false (with the reason) when it could not
  /// be written.
  bool writeNow(QString* error = nullptr);
  /// The editor ends normally: the file is removed, and nothing is written after.
  void finish();
  /// Waits until every write asked for so far is done.
  void waitIdle();
  /// How many writes were made, and the reason the last failed one failed.
  int writes() const;
  QString lastError() const;
  /// `told` gets the reason of a failed write in the thread the keeper lives in, once for each
  /// run of failures (a write that succeeds ends the run).
  void tellFailures(std::function<void(const QString&)> told);

 private:
  void snapshot();

  struct Worker;
  QString m_path;
  qint64 m_pid;
  Source m_source;
  QTimer m_timer;
  bool m_finished = false;
  std::unique_ptr<Worker> m_worker;
};

}  // namespace formulant::platform
