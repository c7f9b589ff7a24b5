#pragma once

#include <QProcess>

namespace formulant::testing {

/// The process id of a process that has ended (and been waited for): an id nobody holds now.
inline qint64 EndedPid() {
  QProcess ended;
  ended.start(QStringLiteral("true"), {});
  ended.waitForStarted();
  const qint64 pid = ended.processId();
  ended.waitForFinished();
  return pid;
}

}  // namespace formulant::testing
