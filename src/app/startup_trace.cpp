#include "startup_trace.h"

#include <QtGlobal>
#include <ctime>
#include <utility>
#include <vector>

namespace formulant::app {
namespace {

// The start of the process in nanoseconds since the epoch, or 0 when the start is not measured.
qint64 launched() {
  static const qint64 start = [] {
    bool number = false;
    const qint64 ns = qEnvironmentVariable("FORMULANT_QUIT_AFTER_FIRST_PAINT").toLongLong(&number);
    return number && ns > 0 ? ns : 0;
  }();
  return start;
}

std::vector<std::pair<const char*, qint64>>& moments() {
  static std::vector<std::pair<const char*, qint64>> kept;
  return kept;
}

}  // namespace

void MarkStartup(const char* moment) {
  if (!launched()) return;
  // The wall clock, as the shell that starts the process reads it.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  moments().emplace_back(moment, qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
}

QString StartupReport() {
  QString report;
  for (const auto& [moment, ns] : moments())
    report += QStringLiteral("%1 %2\n")
                  .arg(QLatin1String(moment))
                  .arg((ns - launched()) / 1e6, 0, 'f', 1);
  return report;
}

}  // namespace formulant::app
