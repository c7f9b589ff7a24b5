#pragma once

#include <QLockFile>
#include <QString>

namespace formulant::model {

/// A lock file beside a file every running copy of the program shares ("<path>.lock"), taken
/// with a bounded wait and given back when the object goes. Another copy holds the lock only for
/// one short write, so the wait is polled in short steps; a lock left behind by a copy that ended
/// without giving it back is taken over (at once when its process is gone, after `staleTime`
/// otherwise).
class SharedFileLock {
 public:
  enum class State {
    Held,    ///< this copy holds the lock
    Busy,    ///< another copy held it for the whole wait
    Failed,  ///< the lock file could not be made (a folder that is missing or not writable)
  };

  /// Waits at most `wait` milliseconds for the lock of the file at `path`. A lock older than
  /// `staleTime` milliseconds (by default far longer than any one write) is taken over.
  SharedFileLock(const QString& path, int wait, int staleTime = 30000);

  State state() const { return m_state; }
  bool held() const { return m_state == State::Held; }

 private:
  QLockFile m_lock;
  State m_state;
};

}  // namespace formulant::model
