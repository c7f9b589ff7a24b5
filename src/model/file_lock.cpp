/*
 * Takes the lock by polling every 5 ms until the deadline, and keeps retrying only while another
 * copy holds it.
 */
#include "file_lock.h"

#include <QDeadlineTimer>
#include <QThread>

namespace formulant::model {

SharedFileLock::SharedFileLock(const QString& path, int wait, int staleTime)
    : m_lock(path + QStringLiteral(".lock")) {
  m_lock.setStaleLockTime(staleTime);
  const QDeadlineTimer deadline(wait);
  bool locked = m_lock.tryLock(0);
  while (!locked && m_lock.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
    QThread::msleep(5);
    locked = m_lock.tryLock(0);
  }
  // Any other error means the lock file could not be made.
  if (locked)
    m_state = State::Held;
  else
    m_state = m_lock.error() == QLockFile::LockFailedError ? State::Busy : State::Failed;
}

}  // namespace formulant::model
