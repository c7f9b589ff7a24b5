#!/usr/bin/env bash
# Start-up time of the editor: from starting the process to the first painted main window, under
# Xvfb, the median of several starts. Build first (./run.sh or cmake --build build).
#   usage: bench/startup.sh [runs=11] [FILE | large]
# With a file the editor opens it at the start, as from the command line; "large" is the
# benchmarks' document of 1 MB (written by build/bench/formulant_bench --write-document). The
# editor tells when each part of its start ended, and the medians of the parts are reported too.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
file=${2:-}
program=build/src/app/formulant
[ -x "$program" ] || { echo "startup.sh: build $program first" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
if [ "$file" = large ]; then
  file=$config/large.tex
  build/bench/formulant_bench --write-document="$file" ||
    { echo "startup.sh: build build/bench/formulant_bench first" >&2; exit 1; }
fi
[ -z "$file" ] || [ -r "$file" ] || { echo "startup.sh: cannot read $file" >&2; exit 1; }
# Each start prints one line: its moments, "name milliseconds" after the process began.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  runs=$1; program=$2; config=$3; file=$4
  # Its own settings, and no recovery file of a formula left over to ask about.
  export XDG_CONFIG_HOME=$config XDG_STATE_HOME=$config/state
  # In Polish, as the figures before the start followed the desktop'"'"'s language.
  export LANGUAGE=pl
  FORMULANT_QUIT_AFTER_FIRST_PAINT=1 "$program" ${file:+"$file"} >/dev/null 2>&1  # warm the file cache
  for ((i = 0; i < runs; i++)); do
    FORMULANT_QUIT_AFTER_FIRST_PAINT=$(date +%s%N) "$program" ${file:+"$file"} 2>&1 >/dev/null |
      awk "/^(main|window|read|built|painted) [0-9.]+\$/ { printf \"%s %s \", \$1, \$2 } END { print \"\" }"
  done' _ "$runs" "$program" "$config" "$file" | awk '
  function median(name,   n, i, j, v, t) {
    n = 0
    for (i = 1; i <= runs; i++) if ((i, name) in at) v[++n] = at[i, name]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n ? v[int((n + 1) / 2)] : -1
  }
  NF { runs++; for (i = 1; i < NF; i += 2) at[runs, $i] = $(i + 1) }
  END {
    if (!runs) { print "startup.sh: the editor told nothing" > "/dev/stderr"; exit 1 }
    lo = hi = at[1, "painted"]
    for (i = 2; i <= runs; i++) { v = at[i, "painted"]; if (v < lo) lo = v; if (v > hi) hi = v }
    printf "start to first paint: median %.0f ms (min %.0f, max %.0f, %d runs)\n", median("painted"), lo, hi, runs
    # Each part runs from the moment before it: medians of the parts of each start.
    for (i = 1; i <= runs; i++) {
      at[i, "p:libraries"] = at[i, "main"]
      at[i, "p:window"] = at[i, "window"] - at[i, "main"]
      if ((i, "read") in at) {
        at[i, "p:read"] = at[i, "read"] - at[i, "window"]
        at[i, "p:built"] = at[i, "built"] - at[i, "read"]
        at[i, "p:painted"] = at[i, "painted"] - at[i, "built"]
        at[i, "p:open"] = at[i, "painted"] - at[i, "window"]
      } else {
        at[i, "p:painted"] = at[i, "painted"] - at[i, "window"]
      }
    }
    printf "  program loaded %.1f, window made and shown %.1f", median("p:libraries"), median("p:window")
    if ((1, "read") in at)
      printf ", document read %.1f, formula built and laid out %.1f, paper painted %.1f ms\n" \
             "open of the document to first paint: median %.1f ms\n",
             median("p:read"), median("p:built"), median("p:painted"), median("p:open")
    else
      printf ", paper painted %.1f ms\n", median("p:painted")
  }'
