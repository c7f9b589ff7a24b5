#pragma once

#include <sys/resource.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace formulant::testing {

/// Folders every write fails in, for the tests of what a failed write leaves behind: one on a
/// small file system (a tmpfs) that is filled to its last block, one on a read-only mount. Both
/// are mounts of a helper process's own mount namespace, made with `unshare`, which needs no
/// privileges where the system allows user namespaces; this process reaches them through
/// /proc/<helper>/root, so that it stays outside the namespace, with its threads.
class SmallDisks {
 public:
  SmallDisks();
  ~SmallDisks();
  SmallDisks(const SmallDisks&) = delete;
  SmallDisks& operator=(const SmallDisks&) = delete;

  /// Empty when the folders are there; otherwise why not.
  const QString& unavailable() const { return m_unavailable; }

  /// The folder on the small disk, as this process reaches it.
  QString fullFolder() const;
  /// Empties the small disk.
  bool clearFull() const;
  /// Fills the small disk (the files already on it stay), all but `room` blocks of it; false when
  /// the room left is another.
  bool fillFull(int room = 0) const;
  /// The size of the small disk's blocks (0 when it cannot be told).
  qint64 blockSize() const;

  /// The read-only folder, as this process reaches it.
  QString readOnlyFolder() const;
  /// The same folder where this process may write: what it holds shows in readOnlyFolder().
  QString readOnlyFiles() const;

 private:
  QTemporaryDir m_base;
  QProcess m_helper;
  QString m_root;
  QString m_unavailable;
};

/// While it lives, no file of this process or of the processes it starts may grow by a byte (the
/// limit of a file's size is 0): every write of a file fails, as on a disk that takes nothing
/// more, on any file system and with no privileges. SIGXFSZ is ignored meanwhile, so that the
/// write fails (EFBIG) instead of ending the process.
class NoFileGrows {
 public:
  NoFileGrows();
  ~NoFileGrows();
  NoFileGrows(const NoFileGrows&) = delete;
  NoFileGrows& operator=(const NoFileGrows&) = delete;

  bool ok() const { return m_limited; }

 private:
  rlimit m_was{};
  void (*m_signal)(int) = nullptr;
  bool m_limited = false;
};

}  // namespace formulant::testing
