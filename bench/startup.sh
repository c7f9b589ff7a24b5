#!/usr/bin/env bash
# Start-up time of the editor: from starting the process to the first painted main window, under
# Xvfb, the median of several starts. Build first (./run.sh or cmake --build build).
#   usage: bench/startup.sh [runs=11]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
program=build/src/app/formulant
[ -x "$program" ] || { echo "startup.sh: build $program first" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  runs=$1; program=$2; config=$3
  # Its own settings, and no recovery file of a formula left over to ask about.
  export XDG_CONFIG_HOME=$config XDG_STATE_HOME=$config/state FORMULANT_QUIT_AFTER_FIRST_PAINT=1
  # In Polish, as the figures before the start followed the desktop's language.
  export LANGUAGE=pl
  "$program" >/dev/null 2>&1  # warm the file cache once
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
  done' _ "$runs" "$program" "$config" | sort -n | awk '
  { t[NR] = $1 } END { printf "start to first paint: median %d ms (min %d, max %d, %d runs)\n", t[int((NR + 1) / 2)], t[1], t[NR], NR }'
