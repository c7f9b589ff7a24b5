#!/usr/bin/env bash
# Crash recovery through the real program on an X server of its own (run under xvfb-run):
# a formula is typed, the editor is killed, and the next start offers the formula back; a
# normal end afterwards leaves no recovery file.
#   recovery_run.sh PROGRAM
set -euo pipefail
# The editor starts in the desktop's language; these checks read its Polish texts.
export LANGUAGE=pl
program=$1
source "$(dirname "$0")/editor_run.sh"
state=$XDG_STATE_HOME/Formulant

fail() {
  echo "recovery_run: $*" >&2
  ls -l "$state" >&2 || true
  exit 1
}

"$program" & first=$!
pids+=("$first")
wait_for window_named "bez tytułu - Formulant 2014" || fail "the editor did not start"
# Enter starts editing the field, the letters go in, Enter ends the editing.
xdotool key Return
xdotool type --delay 20 xy
xdotool key Return
# The kept formula is written within a second of the last change.
wait_for grep -q '{xy}' "$state/recovery-$first.fmlt" || fail "the typed formula was not kept"
kill -KILL "$first"
wait "$first" || true

"$program" & second=$!
pids+=("$second")
wait_for window_named "Formulant 2014 - Pytanie" || fail "the recovery question was not asked"
xdotool key Return  # "Tak"
# The restored formula has unsaved changes: its caption is marked.
wait_for window_named "\\*bez tytułu - Formulant 2014" || fail "the editor did not come back"
# The second editor keeps the restored formula in its own file; the first one's file is gone.
wait_for grep -q '{xy}' "$state/recovery-$second.fmlt" || fail "the formula did not come back"
[[ ! -e $state/recovery-$first.fmlt ]] || fail "the ended editor's file stayed"

# A normal end: File > Koniec, and the changes given up ("Nie"): no recovery file is left.
xdotool key alt+p
sleep 0.3
xdotool key k
wait_for window_named "Formulant 2014 - Pytanie" || fail "the question about the changes was not asked"
xdotool key alt+n
for _ in $(seq 50); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
wait "$second" || fail "the editor did not end normally"
[[ -z $(ls -A "$state") ]] || fail "a recovery file was left after a normal end"
echo "recovery_run: ok"
