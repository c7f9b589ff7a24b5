#pragma once

#include <QString>

namespace formulant::app {

/// The moments of the editor's start, for bench/startup.sh: kept only when the environment
/// variable FORMULANT_QUIT_AFTER_FIRST_PAINT holds the start of the process as nanoseconds since
/// the epoch (`date +%s%N`), so that a start that is not measured pays nothing.
void MarkStartup(const char* moment);

/// The moments kept, "name milliseconds" after the start of the process, one per line; empty
/// when none are kept.
QString StartupReport();

}  // namespace formulant::app
